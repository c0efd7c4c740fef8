#pragma once

// The X server's own pointer and keyboard.

#include "command.h"

#include <iterator>
#include <sstream>

namespace test {

/// Carries out the steps, whose words are separated by blanks.
inline void xdotool(const std::string& steps)
{
    std::istringstream words("xdotool " + steps);
    outputOf({std::istream_iterator<std::string>(words), {}});
}

/// The step that moves the pointer to a pixel of the screen.
inline std::string moveTo(int x, int y)
{
    return " mousemove " + std::to_string(x) + " " + std::to_string(y) + " ";
}

} // namespace test
