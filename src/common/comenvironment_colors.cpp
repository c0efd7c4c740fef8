// The settings store's spot colours: the list, its IDs, and the tools that refer to them.

#include "comenvironment.h"

#include "logutil/logutil.h"

#include <algorithm>

namespace {

template <typename Colors>
auto findColor(Colors& colors, int colorID)
{
    return std::ranges::find(colors, colorID, &COMColorInfo::getColorID);
}

bool hasColor(const std::vector<COMColorInfo>& colors, int colorID)
{
    return findColor(colors, colorID) != colors.end();
}

COMColorInfo makeRgbColor(int colorID, const char* name, int red, int green, int blue)
{
    COMColorInfo color;
    color.setColorID(colorID);
    color.setColorName(name);
    color.setRCL(red);
    color.setGMa(green);
    color.setBYb(blue);
    return color;
}

/// A record's ID never changes, so a colour gets another one by way of a fresh record.
COMColorInfo withColorID(const COMColorInfo& color, int colorID)
{
    COMColorInfo copy =
        makeRgbColor(colorID, color.getColorName().c_str(), color.getRCL(), color.getGMa(), color.getBYb());
    copy.setColorType(color.getColorType());
    copy.setColorMode(color.getColorMode());
    copy.setCMYK_K(color.getCMYK_K());
    return copy;
}

float fractionOfRgb(int value)
{
    return static_cast<float>(static_cast<double>(value) / RGB_MAX);
}

float fractionOfInk(int percent)
{
    return static_cast<float>(percent) / CMYK_MAX;
}

} // namespace

std::vector<COMColorInfo> COMEnvironment::getSpotColorList() const
{
    return logutil::reportingOutOfMemory([this] { return m_spotColorList; });
}

COMColorInfo COMEnvironment::findColorInfo(int colorID) const
{
    const auto found = findColor(m_spotColorList, colorID);
    return found != m_spotColorList.end() ? *found : COMColorInfo();
}

bool COMEnvironment::addSpotColor(COMColorInfo color)
{
    return logutil::reportingOutOfMemory([&] {
        std::vector<COMColorInfo> colors = m_spotColorList;
        color.setColorID(lowestFreeColorID(colors));
        colors.push_back(std::move(color));
        return commitSpotColors(std::move(colors));
    });
}

bool COMEnvironment::updateSpotColor(const COMColorInfo& color)
{
    if (m_spotColorList.empty())
        return false;
    std::vector<COMColorInfo> colors = getSpotColorList();
    if (const auto found = findColor(colors, color.getColorID()); found != colors.end())
        *found = color;
    return commitSpotColors(std::move(colors));
}

bool COMEnvironment::deleteSpotColor(int colorID)
{
    if (m_spotColorList.empty())
        return false;
    std::vector<COMColorInfo> colors = getSpotColorList();
    if (const auto found = findColor(colors, colorID); found != colors.end())
        colors.erase(found);
    if (!commitSpotColors(std::move(colors)))
        return false;
    validateToolColors();
    return true;
}

void COMEnvironment::setSeparationColor(const COMColorInfo& color)
{
    m_separationColor.colorMode = color.getColorMode();
    m_separationColor.colorName = color.getColorName();

    const std::array values{color.getRCL(), color.getGMa(), color.getBYb()};
    auto& components = m_separationColor.components;
    switch (color.getColorMode()) {
    case ColorMode::RGB:
        std::ranges::transform(values, components.begin(), fractionOfRgb);
        break;
    case ColorMode::CMYK:
        std::ranges::transform(values, components.begin(), fractionOfInk);
        components.back() = fractionOfInk(color.getCMYK_K());
        break;
    case ColorMode::Lab:
        std::ranges::copy(values, components.begin());
        break;
    }
}

COMSeparationColor COMEnvironment::getSeparationColor(const ToolColorSetting& tool)
{
    setSeparationColor(findColorInfo(tool.colorID));
    return m_separationColor;
}

COMColorInfo COMEnvironment::makeDefaultColor(int colorID)
{
    switch (colorID) {
    case COLOR_ID_CLEAR:
        return makeRgbColor(colorID, "Clear", 0, 255, 255);
    case COLOR_ID_WHITE:
        return makeRgbColor(colorID, "White", 228, 226, 225);
    default:
        return {};
    }
}

bool COMEnvironment::compareColorID(const COMColorInfo& first, const COMColorInfo& second)
{
    return first.getColorID() < second.getColorID();
}

int COMEnvironment::lowestFreeColorID(std::vector<COMColorInfo> colors)
{
    std::ranges::sort(colors, compareColorID);
    int candidate = COLOR_ID_NONE + 1;
    for (const COMColorInfo& color : colors) {
        if (color.getColorID() == candidate)
            ++candidate;
    }
    return candidate;
}

void COMEnvironment::resetSpotColors()
{
    m_spotColorList = {makeDefaultColor(COLOR_ID_CLEAR), makeDefaultColor(COLOR_ID_WHITE)};
}

void COMEnvironment::adoptSpotColors(std::vector<COMColorInfo> colors)
{
    if (!hasColor(colors, COLOR_ID_CLEAR))
        colors.insert(colors.begin(), makeDefaultColor(COLOR_ID_CLEAR));
    if (!hasColor(colors, COLOR_ID_WHITE))
        colors.insert(colors.begin() + 1, makeDefaultColor(COLOR_ID_WHITE));

    // Tools find their colour by its ID: of two colours that share one, the second would print on the first's plate.
    for (auto color = colors.begin(); color != colors.end(); ++color) {
        if (color->getColorID() <= COLOR_ID_NONE || findColor(colors, color->getColorID()) != color)
            *color = withColorID(*color, lowestFreeColorID(colors));
    }
    // A colour whose name no spot colour may have keeps it until its user renames it. Clear and White cannot be
    // renamed, and every tool starts on Clear and falls back to it: they take their own names back.
    for (COMColorInfo& color : colors) {
        if (isBuiltInColor(color.getColorID()) && isReservedColorantName(color.getColorName()))
            color.setColorName(makeDefaultColor(color.getColorID()).getColorName());
    }
    m_spotColorList = std::move(colors);
}

bool COMEnvironment::commitSpotColors(std::vector<COMColorInfo> colors)
{
    if (!save(m_language, colors))
        return false;
    m_spotColorList = std::move(colors);
    notify(ASPECT_SPOT_COLOR_LIST);
    return true;
}

void COMEnvironment::validateToolColors()
{
    for (ToolColorSetting* tool : toolColors()) {
        if (!hasColor(m_spotColorList, tool->colorID))
            tool->colorID = COLOR_ID_CLEAR;
    }
}

std::array<ToolColorSetting*, 5> COMEnvironment::toolColors()
{
    return {&m_spotToolColor, &m_freeToolColor, &m_objectToolColor, &m_frameToolColor, &m_editToolColor};
}
