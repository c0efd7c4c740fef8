/*
 * Turns the named resources of one page into the objects of the model. Lookups by name go through
 * cached, so asking again gives the same shared object, which can then be compared by address.
 * Reading a colour space or a state entry also makes its resource, and makeResource notes the file
 * object behind each resource in m_objects. font depends on that note, so it takes only resources
 * that this same object has made.
 */
#include "read/sourceresources.h"

namespace host::pdf {

namespace {

/// The parameters that no operator but `gs` sets. Any key unknown here counts as one more.
constexpr std::string_view PARAMETERS[] = {
    "op",  "OP", "OPM", "BG", "BG2", "UCR", "UCR2", "TR",    "TR2", "HT",
    "HTO", "SM", "SA",  "BM", "CA",  "ca",  "AIS",  "SMask", "TK",  "UseBlackPtComp"};

// "op" gives 1 and "OPM" gives 4. A key that is not listed finds the end of the list, so all such
// keys share bit 20. The list can grow to 31 entries before the shift leaves the 32 bits.
std::uint32_t bitOf(std::string_view key)
{
    return 1u << (std::ranges::find(PARAMETERS, key) - std::begin(PARAMETERS));
}

using Setting = std::function<void(GraphicState&)>;

// The closure holds its own copy of the value, so it can be applied to any number of states later
// on.
template <class Value>
Setting setting(Value GraphicState::*member, Value value)
{
    return [member, value](GraphicState& state) { state.*member = value; };
}

// The entry is a pair: the array of lengths, then the phase.
Dash readDash(const FileObject& entry)
{
    Dash dash{{}, entry.at(1).number()};
    const FileObject lengths = entry.at(0);
    for (int i = 0; i < lengths.size(); ++i)
        dash.lengths.push_back(lengths.at(i).number());
    return dash;
}

/// Empty for a key that stands for no line or colour member of GraphicState.
Setting readSetting(std::string_view key, const FileObject& value)
{
    if (key == "LW")
        return setting(&GraphicState::lineWidth, value.number());
    if (key == "ML")
        return setting(&GraphicState::miterLimit, value.number());
    if (key == "FL")
        return setting(&GraphicState::flatness, value.number());
    // toEnum raises for a number outside the enumerators, which makes reading the whole state
    // entry fail. It cuts off fractions, so 0.5 counts as 0.
    if (key == "LC")
        return setting(&GraphicState::lineCap, toEnum(value.number(), LineCap::Square));
    if (key == "LJ")
        return setting(&GraphicState::lineJoin, toEnum(value.number(), LineJoin::Bevel));
    if (key == "D")
        return setting(&GraphicState::dash, readDash(value));
    // The template deduces its type from the member and the value alike, so the name has to become
    // a string first.
    if (key == "RI")
        return setting(&GraphicState::renderIntent, std::string(value.name()));
    return {};
}

/// 0 for what is no colour space, or a pattern space.
int componentsOf(const FileObject& space)
{
    const std::string_view family = familyOf(space);
    if (const auto device = ColorSpace::device(family))
        return device->components;
    // An Indexed colour is a single index, however many components its base space has.
    if (family == "CalGray" || family == "Indexed" || family == "Separation")
        return 1;
    if (family == "CalRGB" || family == "Lab")
        return 3;
    if (family == "ICCBased")
        return space.at(1)["N"].integer();
    // A DeviceN space has one component for each name in its list: [/DeviceN [/Cyan /Gold] ...]
    // gives 2.
    return family == "DeviceN" ? space.at(1).size() : 0;
}

// Trailing Q operators and white space are stripped, then the last word decides. "0 0 9 9 re W Q"
// leaves "W" and gives Fill, while "0 0 9 9 re W n" ends in "n", which has used the clip up, and
// gives nothing.
std::optional<PaintOp> readDanglingClip(const FileObject& form)
{
    std::string content;
    try {
        form.appendData(content, LONGEST_CONTENT);
    } catch (const HostError&) {
        // The form is written back as it is, however broken.
        return std::nullopt;
    }
    // A pending clip outlasts Q.
    content.erase(content.find_last_not_of("Q \r\n\t") + 1);
    // When no blank is found, npos + 1 wraps to 0 and the whole content is the word. The erasure
    // above likewise empties a content that is all Q and white space.
    const std::string lastWord = content.substr(content.find_last_of(" \r\n\t") + 1);
    if (lastWord != "W" && lastWord != "W*")
        return std::nullopt;
    return lastWord == "W" ? PaintOp::Fill : PaintOp::EvenOddFill;
}

/// The entry of the key, made by `read` when it is first asked for.
template <class Map, class Read>
const typename Map::mapped_type& cached(Map& map, const typename Map::key_type& key, const Read& read)
{
    // If `read` raises, nothing is stored and the next request tries again. The reference stays
    // valid as the map grows, since std::map does not move its entries.
    const auto known = map.find(key);
    return (known != map.end() ? known : map.emplace(key, read()).first)->second;
}

} // namespace

SourceResources::SourceResources(const PdfFile& file, PageId page)
    : m_file(file), m_page(page), m_dictionary(file.sourceResources(page.number))
{
}

// The key keeps only a view of `category`, so those characters must outlive this object.
const ResourcePtr& SourceResources::resource(const char* category, const std::string& name)
{
    return cached(m_resources, {category, name}, [&] { return makeResource(category, object(category, name), name); });
}

const std::shared_ptr<ColorSpace>& SourceResources::colorSpace(const std::string& name)
{
    return cached(m_colorSpaces, name, [&] { return readColorSpace(name); });
}

const SourceResources::StateEntry& SourceResources::stateEntry(const std::string& name)
{
    return cached(m_stateEntries, name, [&] { return readStateEntry(name); });
}

std::optional<PaintOp> SourceResources::danglingClipOf(const std::string& formName)
{
    return cached(m_danglingClips, formName, [&] { return readDanglingClip(object(category::XOBJECT, formName)); });
}

// Fonts are told apart by the address of their resource, not by content. A resource that
// makeResource did not record raises here.
const Font& SourceResources::font(const ResourcePtr& resource)
{
    return cached(m_fonts, resource, [&] { return Font(m_file, m_objects.at(resource), m_dictionary); });
}

// Makes a new resource at each call; sharing is up to the caller. m_objects co-owns it, so its
// address cannot pass to another resource while it serves as a key.
ResourcePtr SourceResources::makeResource(const char* category, const FileObject& object, const std::string& name)
{
    auto resource = std::make_shared<Resource>(Resource{category, CosValue::spelled(object.spelling()), m_page, name});
    m_objects.emplace(resource, object);
    return resource;
}

std::shared_ptr<ColorSpace> SourceResources::readColorSpace(const std::string& name)
{
    // Device names are settled first, so a page's own definition under such a name is not
    // consulted.
    if (auto device = ColorSpace::device(name))
        return device;

    auto space = std::make_shared<ColorSpace>();
    if (name == "Pattern") {
        space->family = name;
        space->isPattern = true;
        return space;
    }

    const FileObject definition = object(category::COLOR_SPACE, name);
    const std::string_view family = familyOf(definition);
    space->resource = resource(category::COLOR_SPACE, name);
    space->isPattern = family == "Pattern";
    space->isTint = family == "Separation" || family == "DeviceN";
    // For a pattern space this counts the components of the underlying space, which colour an
    // uncoloured pattern.
    space->components = componentsOf(space->isPattern ? definition.at(1) : definition);
    // A pattern space may have 0 components, as coloured patterns need no underlying space. For
    // others 0 means that the definition is missing or of an unknown family.
    if (space->components < (space->isPattern ? 0 : 1) || space->components > FZ_MAX_COLORS)
        throw HostError("a colour space is missing or unknown");
    return space;
}

bool SourceResources::isOwnEmptyPattern(const ResourcePtr& pattern) const
{
    // The name is looked up in this page's dictionary, where a pattern from another page could
    // meet a namesake.
    if (!pattern || pattern->home != m_page || !pattern->name.starts_with(OWN_PREFIX))
        return false;
    const FileObject definition = object(category::PATTERN, pattern->name);
    if (!definition.isStream() || definition["PatternType"].spelling() != "1" ||
        definition["PaintType"].spelling() != "1")
        return false;
    try {
        std::string data;
        // The limit of 0 makes this call the test: returning normally counts as empty, while any
        // HostError, even for unreadable data, counts as not empty.
        definition.appendData(data, 0);
        return true;
    } catch (const HostError&) {
        return false;
    }
}

SourceResources::StateEntry SourceResources::readStateEntry(const std::string& name)
{
    const FileObject definition = object(category::EXT_GSTATE, name);
    auto dictionary = std::make_shared<StateDictionary>();
    dictionary->resource = resource(category::EXT_GSTATE, name);
    // The entry shares the dictionary, which is still being filled below.
    StateEntry entry{dictionary, std::nullopt};

    for (const std::string& key : definition.keys()) {
        const FileObject value = definition[key];
        // In PDF a null value means the same as a missing key.
        if (key == "Type" || value.isNull())
            continue;
        if (Setting lineSetting = readSetting(key, value)) {
            dictionary->settings.push_back(std::move(lineSetting));
        } else if (key == "Font") {
            // This font is referred to directly and has no resource name, so it bypasses the cache
            // by name. makeResource still records it, so font can load it.
            const FontChoice font{makeResource(category::FONT, value.at(0), {}), value.at(1).number()};
            dictionary->settings.emplace_back([font](GraphicState& state) { state.text.font = font; });
        } else {
            // Only the presence of the key is noted, not its value: "op" with "OPM" gives 1 | 4 =
            // 5.
            dictionary->parameters |= bitOf(key);
        }
        // SMask has also set its bit above. A dictionary puts a mask in force; another value, such
        // as the name None, takes it away.
        if (key == "SMask")
            entry.hasSoftMask = value.isDictionary();
    }
    // The prefix alone does not decide: the blend mode and "op" must also match one of the two
    // combinations.
    if (name.starts_with(OWN_PREFIX)) {
        const FileObject blendMode = definition["BM"];
        const std::string overprints = definition["op"].spelling();
        if (blendMode.isNull() && overprints == "true")
            dictionary->own = OwnState::Overprint;
        else if (blendMode.name() == "Darken" && overprints == "false")
            dictionary->own = OwnState::GroupBlend;
    }
    return entry;
}

} // namespace host::pdf
