#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

/// The integer that the text starts with, after any blanks: 0 when there is none, clamped to the range of int.
inline int leadingInteger(const std::string& text)
{
    constexpr int DECIMAL = 10;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, DECIMAL), Limits::min(), Limits::max()));
}
