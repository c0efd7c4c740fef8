/*
 * Gives each distinct text a number, its index in a list that only grows, so atoms stay valid and
 * equal texts share one.
 */
#include "sdkhost.h"

#include <deque>
#include <unordered_map>

namespace host::calls {

namespace {

struct AtomTable
{
    // The map's keys point into these strings. A deque does not move its elements when it grows at
    // the end; a vector would.
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, ASAtom> atoms{{"", ASAtomNull}};
};

AtomTable& atomTable()
{
    static AtomTable table;
    return table;
}

} // namespace

ASAtom ASAtomFromString(std::string_view text)
{
    auto& [texts, atoms] = atomTable();
    if (const auto known = atoms.find(text); known != atoms.end())
        return known->second;
    const auto atom = static_cast<ASAtom>(texts.size());
    atoms.emplace(texts.emplace_back(text), atom);
    return atom;
}

std::string_view ASAtomGetString(ASAtom atom)
{
    const auto& texts = atomTable().texts;
    if (atom >= texts.size())
        throw HostError("There is no such atom.");
    return texts[atom];
}

} // namespace host::calls
