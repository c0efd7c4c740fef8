#pragma once

#include <string>
#include <string_view>

/// The operating system. Paths are UTF-8, and both the slash and the backslash separate their parts.
namespace platform {

/// Where the user's settings live ($XDG_CONFIG_HOME). It need not exist yet. Empty when the user has no home.
std::string applicationDataFolder();

/// The folder below which logs go by default (in $XDG_STATE_HOME). Empty when the user has no home.
std::string systemFolder();

/// The folder of the running program, which is the host. Empty when the system does not tell.
std::string executableFolder();

inline constexpr char SEPARATOR = '/';

/// For a path that may be in a double-byte code page, where a backslash after a non-ASCII byte is the second half of a
/// letter and separates nothing.
bool isSeparatorAt(std::string_view path, std::size_t position);

/// `path` with the system's own separators.
std::string nativePath(std::string_view path);

/// The native path of `relative` below `folder`, with one separator between them; `relative` alone when `folder`
/// is empty.
std::string joinPath(std::string_view folder, std::string_view relative);

/// The `file:` URL of an absolute path, with spaces, non-ASCII letters and reserved characters percent-encoded.
std::string fileUrl(std::string_view path);

} // namespace platform
