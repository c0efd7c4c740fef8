#include "colorconversion.h"
#include "comcolor.h"
#include "comcolorinfo.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ColorConversion, BetweenRgbAndCmyk)
{
    EXPECT_EQ(cmykToRgb({0, 0, 0, 0}), (RGBColor{255, 255, 255}));
    EXPECT_EQ(cmykToRgb({0, 0, 0, 100}), (RGBColor{0, 0, 0}));
    EXPECT_EQ(cmykToRgb({10, 20, 30, 40}), (RGBColor{138, 123, 108}));
    EXPECT_EQ(cmykToRgb({-50, 200, 0, 0}), (RGBColor{255, 0, 255}));

    EXPECT_EQ(rgbToCmyk({0, 0, 0}), (CMYKFraction{0, 0, 0, 1}));
    EXPECT_EQ(rgbToCmyk({255, 0, 0}), (CMYKFraction{0, 1, 1, 0}));
    EXPECT_EQ(rgbToCmyk({228, 226, 225}), (CMYKFraction{0, 0.01, 0.02, 0.11}));
}

TEST(ColorConversion, BetweenRgbAndLabRoundsUp)
{
    EXPECT_EQ(rgbToLab({255, 255, 255}), (LabColor{100, 1, 0}));
    EXPECT_EQ(rgbToLab({255, 0, 0}), (LabColor{54, 81, 68}));
    EXPECT_EQ(rgbToLab({0, 0, 255}), (LabColor{33, 80, -107}));
    EXPECT_EQ(rgbToLab({5, 5, 5}).l, 2);
    EXPECT_EQ(xyzToLab({5, 0.1, 0.1}).a, 127);
    EXPECT_FALSE(std::signbit(rgbToLab({255, 255, 255}).b));

    EXPECT_EQ(labToRgb({0, 0, 0}), (RGBColor{1, 1, 1}));
    EXPECT_EQ(labToRgb({100, 0, 0}), (RGBColor{255, 255, 255}));
    EXPECT_EQ(labToRgb({50, -20, 30}), (RGBColor{103, 128, 67}));
}

TEST(ColorConversion, ASwatchFollowsTheColorsMode)
{
    COMColorInfo color;
    color.setRCL(10);
    color.setGMa(20);
    color.setBYb(30);
    EXPECT_EQ(spotColorToRgb(color), (RGBColor{10, 20, 30}));
    color.setColorMode(ColorMode::Lab);
    EXPECT_EQ(spotColorToRgb(color), labToRgb({10, 20, 30}));
    color.setColorMode(ColorMode::CMYK);
    color.setCMYK_K(40);
    EXPECT_EQ(spotColorToRgb(color), cmykToRgb({10, 20, 30, 40}));
}

TEST(Palette, AnIndexWithoutARowIsUnknown)
{
    COMColor color(PALETTE_LIGHT_GRAY);
    EXPECT_EQ(color.getName(), "Light Gray");
    EXPECT_EQ(color.getRGB(), (RGBColor{133, 133, 133}));
    for (const int index : {-1, 9, 40}) {
        color.setColor(index);
        EXPECT_EQ(color.getName(), "Unknown");
        EXPECT_EQ(color.getRGB(), (RGBColor{-255, -255, -255}));
    }
}

TEST(SpotColorName, IsReservedWhenItNamesAProcessPlateOrAllOrNoneInAnyCase)
{
    for (const char* name : {"All", "none", "CYAN", "Magenta", "yellow", "bLaCk"})
        EXPECT_TRUE(isReservedColorantName(name)) << name;
    for (const char* name : {"", "Clear", "clear", "Black Varnish", " Black", "Blacks", "Gold", "Allnone", "Ä"})
        EXPECT_FALSE(isReservedColorantName(name)) << name;
}
