#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The log's paths and files. The functions on path texts find the separators by platform::isSeparatorAt.
namespace logutil {

/// Ends every line of the log and of the INI template, on every system.
inline constexpr const char* LINE_END = "\r\n";

/// `path` with slashes as its separators.
std::string normalizeSeparators(std::string_view path);
bool endsWithSeparator(std::string_view path);
std::string withTrailingSeparator(const std::string& folder);
std::string removeTrailingSeparator(std::string_view path);

/// What follows the last separator.
std::string getBaseName(std::string_view path);

/// What precedes the last separator but for a trailing one, normalised; empty when there is none.
std::string getParentDirectory(std::string_view path);

bool isFile(std::string_view path);
bool isDirectory(std::string_view path);
/// True for a directory or a regular file.
bool exists(std::string_view path);

/// Creates the directory with its missing parents. False when it exists already.
bool createDirectories(std::string_view path);

/// True when the directory that holds `path` exists afterwards.
bool ensureParentDirectory(std::string_view path);

/// True only when every byte arrived.
bool copyFile(std::string_view source, std::string_view target);

/// True also when there is no such file; false for a directory.
bool removeFile(std::string_view path);

/// 0 for anything but a regular file; the largest value for a file of 4 GiB or more.
std::uint32_t getFileSize(std::string_view path);

} // namespace logutil
