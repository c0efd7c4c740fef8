#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

using Path = std::filesystem::path;

/// A new, empty folder that is removed when the program ends.
Path scratchFolder();

/// A path of that name in a scratch folder of its own, so that no two calls give the same.
Path scratchFile(std::string_view name);

/// Both throw when the file cannot be opened.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

} // namespace test
