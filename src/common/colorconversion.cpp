#include "colorconversion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr XYZColor WHITE{0.9504, 1.0, 1.0888};

// The sRGB transfer curve: a straight toe, then a power.
constexpr double SRGB_TOE_SLOPE = 12.92;
constexpr double SRGB_TOE_END_ENCODED = 0.04045;
constexpr double SRGB_TOE_END_LINEAR = 0.0031308;
constexpr double SRGB_OFFSET = 0.055;
constexpr double SRGB_SCALE = 1.055;
constexpr double SRGB_GAMMA = 2.4;

// The L*a*b* curve: a straight toe, then a cube root.
constexpr double LAB_TOE_END = 6.0 / 29;
constexpr double LAB_TOE_OFFSET = 4.0 / 29;
constexpr double LAB_L_SCALE = 116;
constexpr double LAB_L_OFFSET = 16;
constexpr double LAB_A_SCALE = 500;
constexpr double LAB_B_SCALE = 200;

double clampAndRoundUp(double value, double lowest, double highest)
{
    // Adding zero turns -0, which would be shown with its sign, into 0.
    return std::ceil(std::clamp(value, lowest, highest)) + 0.0;
}

double roundUpToHundredths(double fraction)
{
    return clampAndRoundUp(fraction * CMYK_MAX, 0, CMYK_MAX) / CMYK_MAX;
}

double linearFromChannel(double channel)
{
    const double value = channel / RGB_MAX;
    return value <= SRGB_TOE_END_ENCODED ? value / SRGB_TOE_SLOPE
                                         : std::pow((value + SRGB_OFFSET) / SRGB_SCALE, SRGB_GAMMA);
}

double channelFromLinear(double linear)
{
    const double value = linear <= SRGB_TOE_END_LINEAR ? SRGB_TOE_SLOPE * linear
                                                       : SRGB_SCALE * std::pow(linear, 1 / SRGB_GAMMA) - SRGB_OFFSET;
    return clampAndRoundUp(std::clamp(value, 0.0, 1.0) * RGB_MAX + 0.5, 0, RGB_MAX);
}

double labCurve(double t)
{
    return t > std::pow(LAB_TOE_END, 3) ? std::pow(t, 1.0 / 3) : t * std::pow(29.0 / 6, 2) / 3 + LAB_TOE_OFFSET;
}

double inverseLabCurve(double f)
{
    return f > LAB_TOE_END ? std::pow(f, 3) : (f - LAB_TOE_OFFSET) * 3 * std::pow(LAB_TOE_END, 2);
}

} // namespace

RGBColor cmykToRgb(const CMYKPercent& cmyk)
{
    const double k = cmyk.k / CMYK_MAX;
    const auto channel = [k](double ink) {
        return clampAndRoundUp((1 - std::min(1.0, ink / CMYK_MAX * (1 - k) + k)) * RGB_MAX, 0, RGB_MAX);
    };
    return {channel(cmyk.c), channel(cmyk.m), channel(cmyk.y)};
}

CMYKFraction rgbToCmyk(const RGBColor& rgb)
{
    const double k = 1 - std::max({rgb.r, rgb.g, rgb.b}) / RGB_MAX;
    const auto ink = [k](double channel) {
        return k == 1 ? 0 : roundUpToHundredths((1 - channel / RGB_MAX - k) / (1 - k));
    };
    return {ink(rgb.r), ink(rgb.g), ink(rgb.b), roundUpToHundredths(k)};
}

XYZColor rgbToXyz(const RGBColor& rgb)
{
    const double r = linearFromChannel(rgb.r);
    const double g = linearFromChannel(rgb.g);
    const double b = linearFromChannel(rgb.b);
    return {.x = 0.4124 * r + 0.3576 * g + 0.1805 * b,
            .y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
            .z = 0.0193 * r + 0.1192 * g + 0.9505 * b};
}

RGBColor xyzToRgb(const XYZColor& xyz)
{
    const auto [x, y, z] = xyz;
    return {.r = channelFromLinear(3.241 * x - 1.5374 * y - 0.4986 * z),
            .g = channelFromLinear(-0.9692 * x + 1.876 * y + 0.0416 * z),
            .b = channelFromLinear(0.0556 * x - 0.204 * y + 1.057 * z)};
}

LabColor xyzToLab(const XYZColor& xyz)
{
    const double fx = labCurve(xyz.x / WHITE.x);
    const double fy = labCurve(xyz.y / WHITE.y);
    const double fz = labCurve(xyz.z / WHITE.z);
    return {.l = clampAndRoundUp(LAB_L_SCALE * fy - LAB_L_OFFSET, 0, LAB_L_MAX),
            .a = clampAndRoundUp(LAB_A_SCALE * (fx - fy), LAB_AB_MIN, LAB_AB_MAX),
            .b = clampAndRoundUp(LAB_B_SCALE * (fy - fz), LAB_AB_MIN, LAB_AB_MAX)};
}

XYZColor labToXyz(const LabColor& lab)
{
    const double fy = (lab.l + LAB_L_OFFSET) / LAB_L_SCALE;
    return {.x = inverseLabCurve(fy + lab.a / LAB_A_SCALE) * WHITE.x,
            .y = inverseLabCurve(fy) * WHITE.y,
            .z = inverseLabCurve(fy - lab.b / LAB_B_SCALE) * WHITE.z};
}

LabColor rgbToLab(const RGBColor& rgb)
{
    return xyzToLab(rgbToXyz(rgb));
}

RGBColor labToRgb(const LabColor& lab)
{
    return xyzToRgb(labToXyz(lab));
}

LabColor cmykToLab(const CMYKPercent& cmyk)
{
    return rgbToLab(cmykToRgb(cmyk));
}

CMYKFraction labToCmyk(const LabColor& lab)
{
    return rgbToCmyk(labToRgb(lab));
}

RGBColor spotColorToRgb(const COMColorInfo& color)
{
    const double first = color.getRCL();
    const double second = color.getGMa();
    const double third = color.getBYb();
    switch (color.getColorMode()) {
    case ColorMode::CMYK:
        return cmykToRgb({first, second, third, static_cast<double>(color.getCMYK_K())});
    case ColorMode::Lab:
        return labToRgb({first, second, third});
    default:
        return {first, second, third};
    }
}
