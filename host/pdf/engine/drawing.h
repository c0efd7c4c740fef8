#pragma once

// Pages as pixels, on white. A damaged page is drawn as far as it goes, and an endless one for a
// limited time.

#include "pdfrecords.h"
#include "sdkdocument.h"

namespace host::pdf {

class PdfFile;

/// With annotations, and clipped to the crop box.
void drawView(const PdfFile& file, int pageNumber, const Matrix& pageToBuffer, const ViewBuffer& buffer);

/// The content alone. Raises when the time runs out.
void drawContents(const PdfFile& file, int pageNumber, const Matrix& pageToBitmap, const PDBitmap& bitmap);

} // namespace host::pdf
