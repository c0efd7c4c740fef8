#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Files, by paths as platformpaths.h describes them. A failure is a result, never an exception.
namespace platform {

enum class FileKind
{
    Missing,
    File,
    Folder,
    Other
};

/// What `path` leads to, links followed.
FileKind fileKind(std::string_view path);

/// The length of a regular file in bytes; 0 for anything else.
std::uintmax_t fileSize(std::string_view path);

/// The bytes of a regular file; nothing when it cannot be read or is longer than `maxSize`.
std::optional<std::string> readFile(std::string_view path, std::uintmax_t maxSize);

/// Makes `contents` the file, creating the folders on the way. Whatever happens, a reader finds either the old file
/// whole or the new one. A write-protected file is not replaced; a link stays a link.
bool replaceFile(std::string_view path, std::string_view contents);

/// Creates the file if need be, but not its folder.
bool appendToFile(std::string_view path, std::string_view contents);

/// Creates the folder with its missing parents. False when it was there already.
bool createFolders(std::string_view path);

/// Overwrites `target`.
bool copyFile(std::string_view source, std::string_view target);

/// Overwrites `target`.
bool renameFile(std::string_view source, std::string_view target);

bool removeFile(std::string_view path);

} // namespace platform
