#pragma once

#include "files.h"

#include <array>
#include <cstdint>
#include <vector>

namespace test {

using Rgb = std::array<std::uint8_t, 3>;

/// Pixels row by row, the top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

Picture readTiff(const Path& file);

/// How many pixels differ by more than `levels` in some channel; all of them when the sizes differ.
std::size_t countDifferingPixels(const Picture& first, const Picture& second, int levels);

} // namespace test
