// The settings store's two XML files: the user's settings and the product version.

#include "comenvironment.h"

#include "logutil/logutil.h"
#include "platformfiles.h"
#include "platformpaths.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <sstream>

namespace pt = boost::property_tree;

namespace {

constexpr const char* BACKUP_SUFFIX = ".bak";
constexpr const char* VERSION_FILE = "ZQJVersionSetting.xml";
constexpr const char* VERSION_KEY = "ZQJVersionSetting.version";

constexpr const char* SPOT_COLORS_KEY = "root.setting.spotColor";
constexpr const char* LANGUAGE_KEY = "root.setting.locale.language";
constexpr const char* RESOLUTION_KEY = "root.setting.resolutionSetting.value";

constexpr int INDENT_WIDTH = 2;
// Holds in both directions: readXml() passes it to readFile(), and writeXml() compares its output
// with it, so a save that load() would find too large fails instead.
constexpr std::uintmax_t MAX_XML_SIZE = 1024 * 1024;

// One row per display preference. loadPreferences() and save() walk the same table, so a row added
// to DISPLAY_KEYS is both read and written with no further code.
struct DisplayKey
{
    const char* key;
    int EnvironmentSetting::*field;
    // When true, a stored value counts only if isPaletteColor() accepts it, that is from 0 to 8.
    // Sizes are taken as they stand, since an unknown size code counts as medium.
    bool isPaletteIndex;
};

constexpr DisplayKey DISPLAY_KEYS[] = {
    {"root.setting.environmentSetting.colorProcessingRangeLine", &EnvironmentSetting::colorProcessingRangeLine, true},
    {"root.setting.environmentSetting.colorInside", &EnvironmentSetting::colorInside, true},
    {"root.setting.environmentSetting.colorOutside", &EnvironmentSetting::colorOutside, true},
    {"root.setting.environmentSetting.colorOutline", &EnvironmentSetting::colorOutline, true},
    {"root.setting.environmentSetting.sizeDot", &EnvironmentSetting::sizeDot, false},
    {"root.setting.environmentSetting.sizeLine", &EnvironmentSetting::sizeLine, false},
    {"root.setting.environmentSetting.sizeOutline", &EnvironmentSetting::sizeOutline, false},
};

/// The tree's own translator follows the process locale, which may group digits.
pt::translator_between<std::string, int>::type decimal()
{
    return pt::translator_between<std::string, int>::type(std::locale::classic());
}

/// The XML reader recurses once for each level of nesting. Counting what may open an element bounds that, and no
/// comment or attribute can fool a count. A full colour list has some 600 elements.
bool hasTooManyElements(const std::string& xml)
{
    constexpr int MAX_ELEMENTS = 2048;
    int count = 0;
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        // A '<' at the very end is no overrun: the string's terminating null is read and counted
        // as an opening. Comments and declarations count as well, so the result can only be too
        // high. "<a><b/></a>" counts 2.
        if (xml[at + 1] != '/' && ++count > MAX_ELEMENTS)
            return true;
    }
    return false;
}

/// The reader makes a null byte of "&#0;". Written out, that would end the file; nor can a PDF name hold one.
std::string withoutNulls(std::string text)
{
    std::erase(text, '\0');
    return text;
}

ColorMode colorModeOf(int stored)
{
    // An unknown number falls back to RGB, so an odd mode alone does not make parseColorInfo()
    // fail.
    const auto mode = static_cast<ColorMode>(stored);
    return mode == ColorMode::CMYK || mode == ColorMode::Lab ? mode : ColorMode::RGB;
}

// The ranges depend on the mode, so the mode must be set before this is called. CMYK_K is held to
// its range in every mode.
void clampComponents(COMColorInfo& color)
{
    const bool isLab = color.getColorMode() == ColorMode::Lab;
    const int highest = color.getColorMode() == ColorMode::CMYK ? CMYK_MAX : RGB_MAX;
    const auto clampSecondOrThird = [&](int value) {
        return isLab ? std::clamp(value, LAB_AB_MIN, LAB_AB_MAX) : std::clamp(value, 0, highest);
    };
    color.setRCL(std::clamp(color.getRCL(), 0, isLab ? LAB_L_MAX : highest));
    color.setGMa(clampSecondOrThird(color.getGMa()));
    color.setBYb(clampSecondOrThird(color.getBYb()));
    color.setCMYK_K(std::clamp(color.getCMYK_K(), 0, CMYK_MAX));
}

// The keys must match those in parseColorInfo(), which throws when one is missing. A key required
// there but absent from a user's file makes load() treat that whole file as damaged.
pt::ptree makeColorNode(const COMColorInfo& color)
{
    pt::ptree node;
    node.put("colorID", color.getColorID(), decimal());
    node.put("colorName", color.getColorName());
    node.put("colorType", static_cast<int>(color.getColorType()), decimal());
    node.put("colorMode", static_cast<int>(color.getColorMode()), decimal());
    node.put("RCL", color.getRCL(), decimal());
    node.put("GMa", color.getGMa(), decimal());
    node.put("BYb", color.getBYb(), decimal());
    node.put("CMYK_K", color.getCMYK_K(), decimal());
    return node;
}

} // namespace

std::string COMEnvironment::getVersion() const
{
    pt::ptree tree;
    return readXml(tree, platform::joinPath(m_resourcePath, VERSION_FILE)) ? tree.get(VERSION_KEY, "") : "";
}

/// False for a file that is missing, unreadable, no XML, or far larger than any of ours.
bool COMEnvironment::readXml(pt::ptree& tree, const std::string& path)
{
    try {
        const std::optional<std::string> xml = platform::readFile(path, MAX_XML_SIZE);
        // The count must precede read_xml(), because the recursion it bounds happens there.
        if (!xml || hasTooManyElements(*xml))
            return false;
        std::istringstream stream(*xml);
        // Comments would otherwise become child nodes, and loadSpotColors() takes every child of
        // the list for a colour, so a comment there would make it fail.
        pt::read_xml(stream, tree, pt::xml_parser::no_comments);
        return true;
    } catch (const pt::xml_parser_error&) {
        // This handler has to stand before the general one, since the parser's error derives from
        // std::exception too.
        return false;
    } catch (const std::exception&) {
        logutil::raiseError(ERROR_UNEXPECTED, "forced termination");
    }
}

/// Refuses a file that readXml() would refuse.
bool COMEnvironment::writeXml(const pt::ptree& tree, const std::string& path)
{
    try {
        std::ostringstream stream;
        pt::write_xml(stream, tree, pt::xml_writer_make_settings<std::string>(' ', INDENT_WIDTH, "utf-8"));
        // The text is complete in memory before the file is touched, so a refusal for size or
        // element count leaves the old file as it was.
        const std::string xml = stream.str();
        return xml.size() <= MAX_XML_SIZE && !hasTooManyElements(xml) && platform::replaceFile(path, xml);
    } catch (const pt::xml_parser_error&) {
        return false;
    }
}

/// Throws the tree's error for a key that is missing or no integer.
COMColorInfo COMEnvironment::parseColorInfo(const pt::ptree& node)
{
    const auto number = [&node](const char* key) { return node.get<int>(key, decimal()); };

    COMColorInfo color;
    color.setColorID(number("colorID"));
    color.setColorName(withoutNulls(node.get<std::string>("colorName")));
    color.setColorType(static_cast<ColorType>(number("colorType")));
    color.setColorMode(colorModeOf(number("colorMode")));
    color.setRCL(number("RCL"));
    color.setGMa(number("GMa"));
    color.setBYb(number("BYb"));
    color.setCMYK_K(number("CMYK_K"));
    // Comes last, as it needs both the mode and all four components.
    clampComponents(color);
    return color;
}

// The colour list alone decides whether the file is good. Preferences are read only after it, and
// a bad one merely keeps its present value.
void COMEnvironment::load()
{
    m_settingsFileDamaged = false;
    if (pt::ptree tree; readXml(tree, m_settingsPath) && loadSpotColors(tree)) {
        loadPreferences(tree);
        return;
    }
    // Must be set before save(), which then moves the old file aside. A missing file takes this
    // path too; save() finds nothing to rename and writes a new one.
    m_settingsFileDamaged = true;
    resetSpotColors();
    save(m_language, m_spotColorList);
}

bool COMEnvironment::loadSpotColors(const pt::ptree& tree)
{
    try {
        // Colours gather in a local list and are adopted only when each has been parsed, so one
        // bad entry leaves the current list alone. A missing list throws in get_child() and ends
        // the same way.
        std::vector<COMColorInfo> colors;
        for (const auto& [name, node] : tree.get_child(SPOT_COLORS_KEY))
            colors.push_back(parseColorInfo(node));
        adoptSpotColors(std::move(colors));
        return true;
    } catch (const pt::ptree_error&) {
        return false;
    }
}

void COMEnvironment::loadPreferences(const pt::ptree& tree)
{
    for (const auto& [key, field, isPaletteIndex] : DISPLAY_KEYS) {
        const boost::optional<int> value = tree.get_optional<int>(key, decimal());
        // A palette index out of range is dropped, whereas the resolution below is clamped:
        // colorInside 12 keeps the old colour, but resolution 500 becomes 300.
        if (value && (!isPaletteIndex || isPaletteColor(*value)))
            m_environmentSetting.*field = *value;
    }
    m_resolution = std::clamp(tree.get(RESOLUTION_KEY, m_resolution, decimal()), MIN_RESOLUTION, MAX_RESOLUTION);
}

bool COMEnvironment::save(const std::string& language, const std::vector<COMColorInfo>& colors)
{
    // A damaged file may hold the only copy of the user's colours, so it is never written over.
    if (m_settingsFileDamaged && platform::fileKind(m_settingsPath) == platform::FileKind::File &&
        !platform::renameFile(m_settingsPath, m_settingsPath + BACKUP_SUFFIX))
        return false;
    // Reached only once no damaged file is left at this path, so later saves write there directly.
    m_settingsFileDamaged = false;

    pt::ptree tree;
    // Put in even when there are no colours: loadSpotColors() then finds an empty list, where a
    // missing node would make the file count as damaged.
    pt::ptree& colorNodes = tree.put_child(SPOT_COLORS_KEY, {});
    // add_child() allows many nodes of one name; put_child() would replace the previous colour
    // each time.
    for (const COMColorInfo& color : colors)
        colorNodes.add_child("colorInfo", makeColorNode(color));
    tree.put(LANGUAGE_KEY, language);
    for (const DisplayKey& display : DISPLAY_KEYS)
        tree.put(display.key, m_environmentSetting.*display.field, decimal());
    tree.put(RESOLUTION_KEY, m_resolution, decimal());
    return writeXml(tree, m_settingsPath);
}
