#pragma once

#include "engine/pdffile.h"

namespace host::pdf {

/// How a font's strings divide into glyphs, and how much room these take. Lengths are for a font size of 1.
class Font
{
public:
    struct Glyph
    {
        Rect cell; ///< around the pen
        double advance = 0;
        bool isWordSpace = false;
    };

    /// A font that cannot be loaded is measured as the one that is drawn in its place.
    Font(const PdfFile& file, const FileObject& dictionary, const FileObject& resources);

    bool isVertical() const { return m_font->wmode != 0; }
    bool isType3() const { return m_font->font->t3procs != nullptr; }

    /// Takes the first glyph off `bytes`, which must not be empty.
    Glyph takeGlyph(std::string_view& bytes) const;

private:
    void readSimpleWidths(const FileObject& dictionary);
    void readCompositeWidths(const FileObject& widths);
    double widthOf(int character) const;
    Rect horizontalCell(int character, double width) const;

    const Engine& m_engine;
    Owned<pdf_font_desc> m_font;
    /// MuPDF rounds widths to whole thousandths, which adds up along a line. These are as the file has them.
    std::map<int, double> m_exactWidths;
};

} // namespace host::pdf
