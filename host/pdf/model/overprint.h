#pragma once

// The extended graphic states of our own making: opaque paint that overprints, or knocks out. And a colour that paints
// nothing.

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

/// A colour that paints nothing: a coloured tiling pattern with an empty cell. On a page with transparency the writer
/// lets an overprinting text of ours that only strokes also fill, in this colour, since Ghostscript wipes out the
/// process inks of see-through artwork beneath a text that only strokes, and not beneath one that fills and strokes.
const Color& emptyPattern();

/// The box of all the glyphs of the text, in its own space.
Rect boxOfGlyphs(const Text& text);

/// That box with room to spare, in whole units. Where the writer fills it within the text as a clip, the reader takes
/// the two for the text again; a fill of less than the glyphs' box would be something else.
Rect clippedFillBox(const Text& text);

} // namespace host::pdf
