/*
 * Joins copies of a text; zero copies give an empty string.
 */
#pragma once

#include <string>

namespace test {

inline std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

} // namespace test
