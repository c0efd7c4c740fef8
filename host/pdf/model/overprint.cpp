#include "model/overprint.h"

#include <algorithm>
#include <cmath>

namespace host::pdf {

namespace {

std::shared_ptr<const StateDictionary> makeDictionary(const std::string& entries, bool isOwnOverprint)
{
    auto dictionary = std::make_shared<StateDictionary>();
    dictionary->resource =
        internResource(category::EXT_GSTATE, CosValue::spelled("<</Type/ExtGState" + entries + ">>"));
    dictionary->isOwnOverprint = isOwnOverprint;
    return dictionary;
}

} // namespace

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint)
{
    static const auto on = makeDictionary("/OP true/op true", true);
    static const auto off = makeDictionary("/OP false/op false", false);
    return overprint ? on : off;
}

bool isOwnOverprint(const ExtGState* state)
{
    return state && state->dictionaries.size() == 1 && state->dictionaries.front()->isOwnOverprint;
}

const std::shared_ptr<ExtGState>& darkeningOverprint()
{
    static const auto state = [] {
        auto made = std::make_shared<ExtGState>();
        made->dictionaries = {makeDictionary("/OP true/op true/BM/Darken", false)};
        return made;
    }();
    return state;
}

Rect boxOfGlyphs(const Text& text)
{
    Rect box;
    for (const TextRun& run : text.runs())
        box.include(run.glyphs->position.textMatrix.bounds(run.glyphs->extent));
    return box;
}

Rect clippedFillBox(const Text& text)
{
    // Other engines may lay the ink a little beyond what MuPDF measures.
    constexpr double ROOM = 0.125;
    Rect box = boxOfGlyphs(text);
    const double room = std::max(box.width(), box.height()) * ROOM;
    box = box.grown(room, room);
    // In whole units, which the content spells shortly.
    return {std::floor(box.x0), std::floor(box.y0), std::ceil(box.x1), std::ceil(box.y1)};
}

} // namespace host::pdf
