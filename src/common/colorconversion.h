#pragma once

// Conversions between the colour modes, for swatches and for keeping the edit controls in step. No input is checked.
// Results other than XYZ are clamped to their range and rounded up, so a round trip may drift: Lab black comes back
// as RGB 1, 1, 1.

#include "comcolorinfo.h"

/// CMYK as it goes into a conversion: each from 0 to 100.
struct CMYKPercent
{
    double c = 0, m = 0, y = 0, k = 0;
};

/// CMYK as it comes out of a conversion: each from 0 to 1, with two decimals.
struct CMYKFraction
{
    double c = 0, m = 0, y = 0, k = 0;

    bool operator==(const CMYKFraction&) const = default;
};

/// White has y = 1.
struct XYZColor
{
    double x = 0, y = 0, z = 0;
};

struct LabColor
{
    double l = 0, a = 0, b = 0;

    bool operator==(const LabColor&) const = default;
};

RGBColor cmykToRgb(const CMYKPercent& cmyk);
CMYKFraction rgbToCmyk(const RGBColor& rgb);
XYZColor rgbToXyz(const RGBColor& rgb);
RGBColor xyzToRgb(const XYZColor& xyz);
LabColor xyzToLab(const XYZColor& xyz);
XYZColor labToXyz(const LabColor& lab);
LabColor rgbToLab(const RGBColor& rgb);
RGBColor labToRgb(const LabColor& lab);
LabColor cmykToLab(const CMYKPercent& cmyk);
CMYKFraction labToCmyk(const LabColor& lab);

/// How a spot colour looks on the screen, whatever its mode.
RGBColor spotColorToRgb(const COMColorInfo& color);
