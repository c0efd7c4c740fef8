/*
 * Finds the user's and the program's folders and turns paths into the forms that the system and a
 * browser take. The settings and state folders come from an environment variable if it holds an
 * absolute path, and otherwise from a default below the home folder. Joining and URL building send
 * their input through nativePath(), so either separator may come in.
 */
#include "platformpaths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char FOREIGN_SEPARATOR = '\\';

/// The base-directory convention has relative values ignored.
std::string absolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == SEPARATOR ? value : "";
}

std::string homeFolder()
{
    if (std::string home = absolutePathIn("HOME"); !home.empty())
        return home;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

std::string baseFolder(const char* variable, std::string_view defaultBelowHome)
{
    if (std::string folder = absolutePathIn(variable); !folder.empty())
        return folder;
    const std::string home = homeFolder();
    // Joined to an empty home, the default would become a relative path and lead into the working
    // directory.
    return home.empty() ? home : joinPath(home, defaultBelowHome);
}

bool standsForItselfInUrl(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("/-._~").find(c) != std::string_view::npos;
}

std::string percentEncoded(unsigned char byte)
{
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    // The upper and the lower four bits give one digit each: byte 233 is 14 * 16 + 9 and becomes
    // "%E9".
    return {'%', HEX_DIGITS[byte / HEX_DIGITS.size()], HEX_DIGITS[byte % HEX_DIGITS.size()]};
}

} // namespace

std::string applicationDataFolder()
{
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

std::string systemFolder()
{
    const std::string state = baseFolder("XDG_STATE_HOME", ".local/state");
    return state.empty() ? state : joinPath(state, "ZQJ");
}

std::string executableFolder()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// `position` must be less than the length of `path`; it is not checked.
bool isSeparatorAt(std::string_view path, std::size_t position)
{
    constexpr unsigned char FIRST_NON_ASCII = 0x80;
    const bool followsLeadByte = position > 0 && static_cast<unsigned char>(path[position - 1]) >= FIRST_NON_ASCII;
    return path[position] == SEPARATOR || (path[position] == FOREIGN_SEPARATOR && !followsLeadByte);
}

std::string nativePath(std::string_view path)
{
    std::string native(path);
    std::ranges::replace(native, FOREIGN_SEPARATOR, SEPARATOR);
    return native;
}

std::string joinPath(std::string_view folder, std::string_view relative)
{
    // relative_path() drops a leading separator, since an absolute right side would make the
    // operator discard the folder. So "/a" and "\b" give "/a/b".
    return std::filesystem::path(nativePath(folder)) / std::filesystem::path(nativePath(relative)).relative_path();
}

std::string fileUrl(std::string_view path)
{
    std::string url = "file://";
    for (const char c : nativePath(path))
        url += standsForItselfInUrl(c) ? std::string(1, c) : percentEncoded(static_cast<unsigned char>(c));
    return url;
}

} // namespace platform
