/*
 * Splits and joins the log's paths as text, and wraps the platform's file calls in the stricter
 * rules that the log needs. ensureParentDirectory() combines both halves: it cuts the parent out
 * of a path, then creates it if necessary.
 */
#include "logutil/fileutil.h"

#include "platformfiles.h"
#include "platformpaths.h"

#include <algorithm>
#include <limits>

namespace logutil {

using platform::isSeparatorAt;
using platform::SEPARATOR;

std::string normalizeSeparators(std::string_view path)
{
    // Replaces byte for byte, so an index found in the result also fits `path`; getBaseName()
    // relies on that.
    std::string normalized(path);
    for (size_t position = 0; position < path.size(); ++position) {
        if (isSeparatorAt(path, position))
            normalized[position] = SEPARATOR;
    }
    return normalized;
}

bool endsWithSeparator(std::string_view path)
{
    return !path.empty() && isSeparatorAt(path, path.size() - 1);
}

std::string withTrailingSeparator(const std::string& folder)
{
    return endsWithSeparator(folder) ? folder : folder + SEPARATOR;
}

std::string removeTrailingSeparator(std::string_view path)
{
    return std::string(endsWithSeparator(path) ? path.substr(0, path.size() - 1) : path);
}

std::string getBaseName(std::string_view path)
{
    const size_t slash = normalizeSeparators(path).rfind(SEPARATOR);
    return std::string(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string getParentDirectory(std::string_view path)
{
    const std::string normalized = normalizeSeparators(removeTrailingSeparator(path));
    const size_t slash = normalized.rfind(SEPARATOR);
    if (slash == std::string::npos)
        return {};
    // "/tmp/a/" gives "/tmp". For "/log" the separator is at 0, and max() keeps one character,
    // "/", instead of nothing.
    return normalized.substr(0, std::max<size_t>(slash, 1)); // the root is its separator
}

bool isFile(std::string_view path)
{
    return platform::fileKind(path) == platform::FileKind::File;
}

bool isDirectory(std::string_view path)
{
    return platform::fileKind(path) == platform::FileKind::Folder;
}

bool exists(std::string_view path)
{
    // The separator is removed so that "a/b" as a file also counts for "a/b/", and
    // createDirectories() refuses the taken name.
    return isDirectory(path) || isFile(removeTrailingSeparator(path));
}

bool createDirectories(std::string_view path)
{
    return !exists(path) && platform::createFolders(path);
}

bool ensureParentDirectory(std::string_view path)
{
    const std::string parent = getParentDirectory(path);
    // The directory is tested first because createDirectories() returns false for one that exists.
    return isDirectory(parent) || createDirectories(parent);
}

bool copyFile(std::string_view source, std::string_view target)
{
    return isFile(source) && platform::copyFile(source, target);
}

bool removeFile(std::string_view path)
{
    if (path.empty() || isDirectory(path))
        return false;
    return !isFile(path) || platform::removeFile(path);
}

std::uint32_t getFileSize(std::string_view path)
{
    constexpr std::uintmax_t LARGEST = std::numeric_limits<std::uint32_t>::max();
    // A plain cast would wrap: 4294967297 bytes would become 1, and the log would look too small
    // to rotate.
    return static_cast<std::uint32_t>(std::min(platform::fileSize(path), LARGEST));
}

} // namespace logutil
