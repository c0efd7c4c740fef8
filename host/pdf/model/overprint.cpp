/*
 * Makes the extended states and the empty pattern once, on first use, and hands out the same
 * objects from then on. A tag on each dictionary lets the isOwn functions recognise a state
 * without reading its entries. The two box functions measure a text's glyphs, exactly or with room
 * to spare.
 */
#include "model/overprint.h"

#include <algorithm>
#include <cmath>

namespace host::pdf {

namespace {

std::shared_ptr<const StateDictionary> makeDictionary(const std::string& entries, OwnState own)
{
    auto dictionary = std::make_shared<StateDictionary>();
    dictionary->resource =
        internResource(category::EXT_GSTATE, CosValue::spelled("<</Type/ExtGState" + entries + ">>"));
    // The parameter bits stay 0, since only the resource and the tag are filled in.
    dictionary->own = own;
    return dictionary;
}

bool isOnly(const ExtGState* state, OwnState own)
{
    // One more dictionary beside ours makes the answer false, as does a null state.
    return state && state->dictionaries.size() == 1 && state->dictionaries.front()->own == own;
}

std::shared_ptr<ExtGState> makeState(std::shared_ptr<const StateDictionary> dictionary)
{
    auto made = std::make_shared<ExtGState>();
    // Set directly, because ExtGState::add() would drop a dictionary whose parameter bits are 0.
    made->dictionaries = {std::move(dictionary)};
    return made;
}

} // namespace

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint)
{
    static const auto on = makeDictionary("/OP true/op true", OwnState::Overprint);
    // Tagged None, so a state that holds only this one is not taken for our overprinting state.
    static const auto off = makeDictionary("/OP false/op false", OwnState::None);
    return overprint ? on : off;
}

bool isOwnOverprint(const ExtGState* state)
{
    return isOnly(state, OwnState::Overprint);
}

const std::shared_ptr<ExtGState>& plainOverprint()
{
    // All callers share this one state, so states that use it compare equal by identity. It must
    // not be added to, or it would change for all of them.
    static const auto state = makeState(overprintDictionary(true));
    return state;
}

const std::shared_ptr<ExtGState>& groupBlend()
{
    static const auto state = makeState(makeDictionary("/OP false/op false/BM/Darken", OwnState::GroupBlend));
    return state;
}

bool isOwnGroupBlend(const ExtGState* state)
{
    return isOnly(state, OwnState::GroupBlend);
}

const Color& emptyPattern()
{
    static const Color color = [] {
        // Keys and values alternate in one flat list, so an entry must be added or removed as a
        // pair.
        const std::vector<CosValue> entries{
            CosValue::name("Type"),         CosValue::name("Pattern"),   CosValue::name("PatternType"),
            CosValue::spelled("1"),         CosValue::name("PaintType"), CosValue::spelled("1"),
            CosValue::name("TilingType"),   CosValue::spelled("1"),      CosValue::name("BBox"),
            CosValue::spelled("[0 0 1 1]"), CosValue::name("XStep"),     CosValue::spelled("1"),
            CosValue::name("YStep"),        CosValue::spelled("1"),      CosValue::name("Resources"),
            CosValue::spelled("<<>>")};
        auto space = std::make_shared<ColorSpace>();
        space->family = "Pattern";
        space->isPattern = true;
        space->pattern = internResource(category::PATTERN, {CosValue::Kind::Stream, {}, entries});
        // A coloured pattern brings its own colours, so there are no component values.
        return Color{std::move(space), {}};
    }();
    return color;
}

Rect boxOfGlyphs(const Text& text)
{
    Rect box;
    for (const TextRun& run : text.runs())
        box.include(run.glyphs->position.textMatrix.bounds(run.glyphs->extent));
    // Each run's extent goes through its own text matrix but not the element's matrix, so the
    // result is not in page space.
    return box;
}

Rect clippedFillBox(const Text& text)
{
    // Other engines may lay the ink a little beyond what MuPDF measures.
    constexpr double ROOM = 0.125;
    Rect box = boxOfGlyphs(text);
    // The longer side sets the room for both directions, so a long, low line of text gets ample
    // height too.
    const double room = std::max(box.width(), box.height()) * ROOM;
    // A box of 40.5 by 10 from the origin gets 5.0625 on each side; rounded outwards, it runs from
    // (-6, -6) to (46, 16).
    box = box.grown(room, room);
    // In whole units, which the content spells shortly.
    return {std::floor(box.x0), std::floor(box.y0), std::ceil(box.x1), std::ceil(box.y1)};
}

} // namespace host::pdf
