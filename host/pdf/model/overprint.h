#pragma once

// The extended graphic states of our own making: opaque paint that overprints, or knocks out.

#include "model/graphicstate.h"
#include "model/text.h"

namespace host::pdf {

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint);

/// Whether the state is nothing but our overprinting one, made just now or read back from a file that we saved.
bool isOwnOverprint(const ExtGState* state);

/// Our overprinting state alone.
const std::shared_ptr<ExtGState>& plainOverprint();

/// The state in which we paint the group that holds an overprinting element on a page that is composited in RGB: no
/// overprint, and a blend by Darken. A group of spot ink paints no process ink, which is white in RGB, so the process
/// inks stay as they are by the rules of transparency alone; within the group the element overprints, for presses
/// that leave transparency aside.
const std::shared_ptr<ExtGState>& groupBlend();

/// Whether the state is nothing but `groupBlend`, made just now or read back from a file that we saved.
bool isOwnGroupBlend(const ExtGState* state);

/// The box of all the glyphs of the text, in its own space.
Rect boxOfGlyphs(const Text& text);

/// That box with room to spare, in whole units. Where the writer fills it within the text as a clip, the reader takes
/// the two for the text again; a fill of less than the glyphs' box would be something else.
Rect clippedFillBox(const Text& text);

} // namespace host::pdf
