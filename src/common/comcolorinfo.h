#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

/// The values are those of the settings file.
enum class ColorMode
{
    RGB = 0,
    CMYK = 1,
    Lab = 2
};

/// The values are those of the settings file.
enum class ColorType
{
    BuiltIn = 0,
    User = 1
};

inline constexpr int COLOR_ID_NONE = 0;
inline constexpr int COLOR_ID_CLEAR = 1;
inline constexpr int COLOR_ID_WHITE = 2;

/// These two can be changed, but neither renamed nor deleted.
constexpr bool isBuiltInColor(int colorID)
{
    return colorID == COLOR_ID_CLEAR || colorID == COLOR_ID_WHITE;
}

/// Whether a spot colour of this name would print where no spot colour belongs: on a process plate (Cyan, Magenta,
/// Yellow, Black), on every plate (All) or on none (None). Case does not matter, for a press need not heed it.
constexpr bool isReservedColorantName(std::string_view name)
{
    constexpr std::string_view RESERVED[] = {"All", "None", "Cyan", "Magenta", "Yellow", "Black"};
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    return std::ranges::any_of(
        RESERVED, [&](std::string_view reserved) { return std::ranges::equal(name, reserved, {}, lower, lower); });
}

/// The most spot colours that a user may have. Whoever adds one checks.
inline constexpr int MAX_SPOT_COLOR_COUNT = 64;

// The ranges of the components. All but a and b start at 0.
inline constexpr int RGB_MAX = 255;
inline constexpr int CMYK_MAX = 100;
inline constexpr int LAB_L_MAX = 100;
inline constexpr int LAB_AB_MIN = -128;
inline constexpr int LAB_AB_MAX = 127;

/// One registered spot colour. The components are R, G, B; or C, M, Y, K in percent; or L, a, b. The record does not
/// check them.
class COMColorInfo
{
public:
    int getColorID() const { return m_colorID; }
    /// The colorant name, in UTF-8.
    std::string getColorName() const { return m_colorName; }
    ColorType getColorType() const { return m_colorType; }
    ColorMode getColorMode() const { return m_colorMode; }
    int getRCL() const { return m_RCL; }
    int getGMa() const { return m_GMa; }
    int getBYb() const { return m_BYb; }
    int getCMYK_K() const { return m_CMYK_K; }

    /// Does nothing once the colour has an ID.
    void setColorID(int colorID)
    {
        if (m_colorID == COLOR_ID_NONE)
            m_colorID = colorID;
    }
    void setColorName(std::string name) { m_colorName = std::move(name); }
    void setColorType(ColorType type) { m_colorType = type; }
    void setColorMode(ColorMode mode) { m_colorMode = mode; }
    void setRCL(int value) { m_RCL = value; }
    void setGMa(int value) { m_GMa = value; }
    void setBYb(int value) { m_BYb = value; }
    void setCMYK_K(int value) { m_CMYK_K = value; }
    void setSpare(int value) { m_spare = value; }

    bool operator==(const COMColorInfo&) const = default;

private:
    int m_colorID = COLOR_ID_NONE;
    std::string m_colorName;
    ColorType m_colorType = ColorType::BuiltIn;
    ColorMode m_colorMode = ColorMode::RGB;
    int m_RCL = 0;
    int m_GMa = 0;
    int m_BYb = 0;
    int m_CMYK_K = 0;
    int m_spare = 0;
};

/// A spot colour in the units of its PDF alternate space.
struct COMSeparationColor
{
    ColorMode colorMode = ColorMode::RGB;
    std::string colorName;
    /// RGB and CMYK from 0 to 1, Lab as it is. The fourth means something in CMYK only.
    std::array<float, 4> components{};
};

/// A colour for the screen, each component from 0 to 255.
struct RGBColor
{
    double r = 0, g = 0, b = 0;

    bool operator==(const RGBColor&) const = default;
};
