/*
 * Fills a colour record of type User from a name, a mode and four numbers, whose order in the
 * array decides their channel.
 */
#include "usercolor.h"

namespace test {

COMColorInfo userColor(const std::string& name, ColorMode mode, std::array<int, 4> components)
{
    COMColorInfo color;
    color.setColorName(name);
    color.setColorType(ColorType::User);
    color.setColorMode(mode);
    color.setRCL(components[0]);
    color.setGMa(components[1]);
    color.setBYb(components[2]);
    color.setCMYK_K(components[3]);
    return color;
}

} // namespace test
