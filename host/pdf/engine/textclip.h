#pragma once

#include "engine/engine.h"

namespace host::pdf {

/// Has a draw device clip to the outlines of a text's glyphs, as it clips to a path. On a page or in a group that is
/// composited, MuPDF paints a see-through colour within a text clip as if nothing had been drawn there before the
/// clip was set, and so hides what lies beneath. A Type 3 text, which has no outlines, is left to MuPDF.
void clipTextByItsOutlines(fz_device& drawDevice);

} // namespace host::pdf
