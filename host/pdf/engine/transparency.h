#pragma once

#include "engine/pdffile.h"

namespace host::pdf {

/// Whether a press composites the page, as the file has it, in RGB or grey: the page asks for such a blending space,
/// and has something transparent. Many programs ask for one on every page, and then nothing is composited.
bool isCompositedInLight(const PdfFile& file, int pageNumber);

/// Whether anything on the page, in its forms, patterns or printed annotations, is transparent.
bool usesTransparency(const PdfFile& file, int pageNumber);

} // namespace host::pdf
