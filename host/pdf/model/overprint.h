#pragma once

// The extended graphic states of our own making: opaque paint that overprints, or knocks out.

#include "model/graphicstate.h"
#include "model/text.h"

namespace host::pdf {

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint);

/// Whether the state is nothing but our overprinting one, made just now or read back from a file that we saved.
bool isOwnOverprint(const ExtGState* state);

/// Overprint that also blends by Darken. A spot colour then leaves the process inks alone by either rule.
const std::shared_ptr<ExtGState>& darkeningOverprint();

/// The box of all the glyphs of the text, in its own space.
Rect boxOfGlyphs(const Text& text);

/// That box with room to spare, in whole units. Where the writer fills it within the text as a clip, the reader takes
/// the two for the text again; a fill of less than the glyphs' box would be something else.
Rect clippedFillBox(const Text& text);

} // namespace host::pdf
