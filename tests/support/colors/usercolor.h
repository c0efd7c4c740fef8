#pragma once

#include "comcolorinfo.h"

#include <array>
#include <string>

namespace test {

/// A colour of the user's own; the components are those of the mode, the fourth being CMYK's black.
COMColorInfo userColor(const std::string& name, ColorMode mode = ColorMode::RGB, std::array<int, 4> components = {});

} // namespace test
