/*
 * Reads, replaces, appends to and manages files with a mix of std::filesystem and direct system
 * calls, and reports failure through the return value. Paths go through nativePath() before they
 * reach the system. Replacing a file takes two stages: writeSuccessor() fills a temporary file
 * beside the target, and a rename then puts it in place. Appending writes straight into the file
 * instead. Both share writeAll() and count a failed close as a failed write.
 */
#include "platformfiles.h"

#include "filedescriptor.h"
#include "platformpaths.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

/// The user's file mask narrows this.
constexpr mode_t NEW_FILE_MODE = 0666;

// Loops because one write may take only part of the bytes: if 4 of 10 go out, the next pass offers
// the other 6. An interrupted call (EINTR) is tried again; after another error, part of the bytes
// may already be in the file.
bool writeAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Writes the file that is to replace `target`, with the permissions of `target`, all the way to the disk.
bool writeSuccessor(const fs::path& successor, const fs::path& target, std::string_view contents)
{
    FileDescriptor file(::open(successor.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE));
    if (!file.isOpen())
        return false;
    // Set through the descriptor, the old mode is not narrowed by the user's file mask. Without an
    // old file, the mode from open() stands.
    if (struct stat old; ::stat(target.c_str(), &old) == 0)
        ::fchmod(file.get(), old.st_mode & ACCESSPERMS);
    // The bytes must be on the disk before the caller renames, or a crash could leave the target's
    // name on an incomplete file.
    return writeAll(file, contents) && ::fsync(file.get()) == 0 && file.close();
}

// A rename asks for write permission on the folder, not on the file it replaces, so a read-only
// file needs this test of its own. A missing file counts as unprotected.
bool isWriteProtected(const fs::path& path)
{
    return ::access(path.c_str(), W_OK) != 0 && errno != ENOENT;
}

} // namespace

FileKind fileKind(std::string_view path)
{
    std::error_code ignored;
    const fs::file_status status = fs::status(nativePath(path), ignored);
    if (fs::is_regular_file(status))
        return FileKind::File;
    if (fs::is_directory(status))
        return FileKind::Folder;
    return fs::exists(status) ? FileKind::Other : FileKind::Missing;
}

std::uintmax_t fileSize(std::string_view path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(nativePath(path), error);
    // On an error the size is the largest value of its type, which must not pass for a length.
    return error ? 0 : size;
}

std::optional<std::string> readFile(std::string_view path, std::uintmax_t maxSize)
{
    if (fileKind(path) != FileKind::File)
        return std::nullopt;

    // Measured through the open stream, because another process may replace the file at any moment.
    std::ifstream stream(nativePath(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    // The position is -1 when the stream did not open, so the sign is tested before the cast. A
    // file of exactly `maxSize` bytes is accepted.
    if (size < 0 || static_cast<std::uintmax_t>(size) > maxSize)
        return std::nullopt;

    std::string contents(static_cast<size_t>(size), '\0');
    // A file that has shrunk since it was measured fails the read, so the caller never gets
    // contents padded with zero bytes.
    if (!stream.seekg(0).read(contents.data(), size))
        return std::nullopt;
    return contents;
}

bool replaceFile(std::string_view path, std::string_view contents)
{
    std::error_code error;
    // With links resolved, the rename replaces the file that a link leads to and not the link. The
    // last parts of the path need not exist yet.
    const fs::path target = fs::weakly_canonical(nativePath(path), error);
    if (error || target.empty() || isWriteProtected(target))
        return false;
    // The error is not looked at here: if the folder is still missing, the open in
    // writeSuccessor() fails.
    fs::create_directories(target.parent_path(), error);

    // The process number keeps two hosts that save at once out of each other's temporary file.
    const fs::path successor = target.string() + "." + std::to_string(::getpid()) + ".tmp";
    if (writeSuccessor(successor, target, contents) && ::rename(successor.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(successor, error);
    return false;
}

bool appendToFile(std::string_view path, std::string_view contents)
{
    // O_APPEND puts each write at the end the file has at that moment, even when another process
    // has added to it meanwhile.
    FileDescriptor file(::open(nativePath(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NEW_FILE_MODE));
    return file.isOpen() && writeAll(file, contents) && file.close();
}

bool createFolders(std::string_view path)
{
    std::error_code ignored;
    return fs::create_directories(nativePath(path), ignored);
}

bool copyFile(std::string_view source, std::string_view target)
{
    std::error_code ignored;
    return fs::copy_file(nativePath(source), nativePath(target), fs::copy_options::overwrite_existing, ignored);
}

bool renameFile(std::string_view source, std::string_view target)
{
    // Unlike a copy, this fails when the two paths are on different file systems.
    return ::rename(nativePath(source).c_str(), nativePath(target).c_str()) == 0;
}

bool removeFile(std::string_view path)
{
    return ::unlink(nativePath(path).c_str()) == 0;
}

} // namespace platform
