#pragma once

#include <filesystem>
#include <string>

namespace host::pdf {

/// Raises OpenError.
std::string readFile(const std::filesystem::path& path);

/// Puts `bytes` in the file's place in one step, or raises HostError and leaves it whole. A file that is there keeps
/// its permissions, and a symbolic link goes on pointing to it.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace host::pdf
