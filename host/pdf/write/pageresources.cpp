/*
 * Chooses the names by which page content calls its resources, then builds the dictionary that
 * gives those names a meaning. `nameOf` records the names in use, the resources to add and,
 * between `startForm` and `finishForm`, what a form uses. `makeDictionary` only reads these
 * records, so it must run after the content has been written. A name that begins with OWN_PREFIX
 * marks an entry of our making, and just such entries are erased when unused.
 */
#include "write/pageresources.h"

#include "model/syntax.h"
#include "read/font.h"

#include <ranges>

namespace host::pdf {

namespace {

std::vector<std::string> ownNamesIn(const FileObject& entries)
{
    std::vector<std::string> names = entries.keys();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with(OWN_PREFIX); });
    return names;
}

bool haveSameData(const FileObject& made, const FileObject& found)
{
    constexpr std::size_t LONGEST = 1 << 16;
    try {
        std::string madeData;
        std::string foundData;
        made.appendData(madeData, LONGEST);
        found.appendData(foundData, LONGEST);
        return madeData == foundData;
    } catch (const HostError&) {
        // Data that cannot be read counts as different, so the entry is not reused.
        return false;
    }
}

/// `made` has no cycles, which bounds the comparison.
bool haveSameValue(const FileObject& made, const FileObject& found)
{
    if (made.isArray()) {
        const auto sameItem = [&](int index) { return haveSameValue(made.at(index), found.at(index)); };
        // The sizes are compared first, so no index beyond the end of `found` is asked for.
        return made.size() == found.size() && std::ranges::all_of(std::views::iota(0, made.size()), sameItem);
    }
    if (made.isDictionary()) {
        // Encryption lengthens a stream.
        const auto sameEntry = [&](const auto& key) { return key == "Length" || haveSameValue(made[key], found[key]); };
        // The data of a stream is compared last, once the cheaper entries agree.
        return made.keys().size() == found.keys().size() && std::ranges::all_of(made.keys(), sameEntry) &&
               (!made.isStream() || haveSameData(made, found));
    }
    return made.spelling() == found.spelling();
}

} // namespace

const std::string& PageResources::nameOf(const ResourcePtr& resource)
{
    // Recorded before the lookup, since a form needs an entry of its own even for a resource that
    // the page has named already. A repeated resource only puts the same entry again.
    if (m_namedInForm)
        m_namedInForm->push_back(resource);
    if (const auto known = m_names.find(resource); known != m_names.end())
        return known->second;

    const std::string name = isAtHome(*resource) ? resource->name : chooseName(resource);
    // This also covers a name kept from an earlier save, whose entry `makeDictionary` would
    // otherwise erase.
    if (name.starts_with(OWN_PREFIX))
        m_ownNamesInUse.insert(name);
    return m_names[resource] = name;
}

void PageResources::startForm()
{
    // Starting anew discards what an unfinished form had recorded, so forms cannot be nested.
    m_namedInForm.emplace();
}

ResourcePtr PageResources::finishForm(std::string content, const Rect& box)
{
    std::string bounds = "[";
    for (const double side : {box.x0, box.y0, box.x1, box.y1}) {
        appendNumber(bounds, side);
        bounds += ' ';
    }
    // The bracket replaces the last space, as in `[0 0 100 50]`.
    bounds.back() = ']';
    // The group entry makes the form an isolated transparency group: its content is composited on
    // an empty backdrop, not on what lies beneath it.
    const std::vector<CosValue> entries{CosValue::name("Type"),    CosValue::name("XObject"),
                                        CosValue::name("Subtype"), CosValue::name("Form"),
                                        CosValue::name("BBox"),    CosValue::spelled(bounds),
                                        CosValue::name("Group"),   CosValue::spelled("<</S/Transparency/I true>>")};
    auto form = std::make_shared<const Resource>(
        Resource{category::XOBJECT, {CosValue::Kind::Stream, std::move(content), entries}, {}, {}});
    // Needs a `startForm` before it. The form must be entered here before it is named, because
    // `chooseName` tells our forms from other made resources by this map.
    m_formResources[form] = std::move(*m_namedInForm);
    m_namedInForm.reset();
    return form;
}

std::string PageResources::chooseName(const ResourcePtr& resource)
{
    // The default page id marks a resource of our making. Any other belongs to a page, and can be
    // used only within the same file.
    const bool isMade = resource->home == PageId{};
    if (!isMade && resource->home.file != m_page.file)
        throw HostError("The page holds an object of another document.");

    const FileObject all = m_file.sourceResources(m_page.number);
    const FileObject entries = all[resource->category];
    // A form of ours is given its resources only on the way out, and is made anew for every writing.
    if (isMade && !m_formResources.contains(resource))
        for (const std::string& name : ownNamesIn(entries))
            if (haveSameValue(m_file.objectFor(resource), entries[name]))
                return name;

    // Reached when no existing entry will do, so `makeDictionary` has to write this one.
    m_added.push_back(resource);

    std::string name;
    // The number rises until the name is free in all categories of the page, not just in this one.
    // If 1 and 2 are taken, the third try ends in 3. The count is not reset, so later calls go on
    // from there.
    do
        name = std::string(OWN_PREFIX) + std::to_string(++m_lastNumber);
    while (std::ranges::any_of(all.keys(), [&](const std::string& category) { return all[category][name].get(); }));
    return name;
}

bool PageResources::clipsAlikeEverywhere(const ResourcePtr& font) const
{
    if (!font || font->home.file != m_page.file || font->name.empty())
        return false;
    const FileObject resources = m_file.sourceResources(font->home.number);
    const FileObject definition = resources[category::FONT][font->name];
    // Asked of the font as it is drawn, which may be of Type 3 whatever its dictionary calls it.
    return definition.isDictionary() && !Font(m_file, definition, resources).isType3();
}

FileObject PageResources::makeDictionary(PdfFile& target) const
{
    const FileObject source = target.sourceResources(m_page.number);
    FileObject dictionary = target.copyDictionary(source);
    // Copies a category before its first change and gives back that copy afterwards. While both
    // dictionaries hold the same object, a change would reach the source as well.
    const auto ownEntries = [&](const std::string& category) {
        if (dictionary[category].get() == source[category].get())
            dictionary.put(category, target.copyDictionary(source[category]));
        return dictionary[category];
    };

    for (const std::string& category : source.keys())
        for (const std::string& name : ownNamesIn(source[category]))
            if (!m_ownNamesInUse.contains(name))
                ownEntries(category).erase(name);
    for (const ResourcePtr& resource : m_added)
        ownEntries(resource->category).put(m_names.at(resource), target.objectFor(resource));

    // A form of ours finds its resources under the names of the page.
    for (const auto& [form, named] : m_formResources) {
        FileObject resources = target.newDictionary();
        for (const ResourcePtr& resource : named) {
            if (resources[resource->category].isNull())
                resources.put(resource->category, target.newDictionary());
            const std::string& name = m_names.at(resource);
            // Taken from the page's new dictionary, so this must follow the erasing and adding
            // above.
            resources[resource->category].put(name, dictionary[resource->category][name]);
        }
        FileObject object = target.objectFor(form);
        object.put("Resources", resources);
    }
    return dictionary;
}

} // namespace host::pdf
