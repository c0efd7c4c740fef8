#pragma once

#include "model/text.h"
#include "read/font.h"
#include "read/scanner.h"

namespace host::pdf {

/// Follows the text position through a page.
class TextCursor
{
public:
    void setMatrix(const Matrix& matrix);
    void nextLine(Point step);

    /// Lays out a string, or an array of strings and adjustments, and moves past it.
    std::shared_ptr<const Glyphs> show(const Operand& shown, const Font& font, const TextState& state);

private:
    void layOut(const Operand& item, const Font& font, const TextState& state, Glyphs& glyphs);
    void advance(double distance, const Font& font, const TextState& state);

    TextPosition m_position;
    std::size_t m_runCount = 0;
    std::size_t m_glyphCount = 0;
};

} // namespace host::pdf
