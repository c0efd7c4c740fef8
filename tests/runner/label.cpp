/*
 * Compares labels by their stems: the constructor gathers the English and translated ones, and
 * matches() strips the shown text the same way before looking it up.
 */
#include "label.h"

#include "script.h"

#include <algorithm>
#include <wx/translation.h>

namespace scenario {
namespace {

constexpr std::string_view ENDINGS[] = {"...", "…", ":", " "};

std::string stemOf(std::string label)
{
    // Each ending goes at most once, in this order: "Name :" loses the colon, then the blank.
    for (const std::string_view ending : ENDINGS)
        if (label.ends_with(ending))
            label.resize(label.size() - ending.size());
    return label;
}

} // namespace

std::string translated(const std::string& english)
{
    return wxGetTranslation(wxString::FromUTF8(english)).utf8_string();
}

Label::Label(const std::string& english) : m_english(english)
{
    const std::string stem = stemOf(english);
    if (stem.empty())
        throw ScriptError("a label cannot be empty");
    m_stems = {stem, stemOf(translated(stem))};
    // The catalogue may hold the label just with its ending, so the stem is also looked up with
    // each one.
    for (const std::string_view ending : ENDINGS)
        m_stems.push_back(stemOf(translated(stem + std::string(ending))));
}

bool Label::matches(const std::string& shown) const
{
    return std::ranges::count(m_stems, stemOf(shown)) > 0;
}

std::string Label::quoted() const
{
    return inQuotes(m_english);
}

} // namespace scenario
