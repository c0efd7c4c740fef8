/*
 * Loads a font through MuPDF and turns the bytes of a shown string into glyphs, each with a cell
 * and an advance in units of the font size. The constructor gathers the widths that the file
 * states; takeGlyph then decodes one code at a time, asks widthOf for its width and horizontalCell
 * for its box, and shifts the box for vertical writing.
 */
#include "read/font.h"

namespace host::pdf {

namespace {

constexpr double GLYPH_UNIT = 0.001;
constexpr int LAST_CHARACTER = 0xFFFF;
constexpr int LAST_SIMPLE_CHARACTER = 0xFF;

Owned<pdf_font_desc> loadFont(const PdfFile& file, const FileObject& dictionary, const FileObject& resources)
{
    try {
        if (dictionary.isDictionary())
            return file.engine().make(pdf_drop_font, pdf_load_font, file.get(), resources.get(), dictionary.get());
    } catch (const HostError&) {
        // The substitute below serves for a broken font as for a missing one.
    }
    // Reached when the entry is no dictionary or fails to load. An error from the substitute
    // itself is passed on.
    return file.engine().make(pdf_drop_font, pdf_load_hail_mary_font, file.get());
}

/// Fonts often state no height, or an absurd one.
double plausible(double extent, double usual)
{
    constexpr double LEAST_SHARE = 0.5;
    constexpr double GREATEST_SHARE = 2;
    // With a usual ascent of 0.8, values from 0.4 to 1.6 are kept, while 0, 3 or a negative one
    // gives 0.8.
    return extent >= usual * LEAST_SHARE && extent <= usual * GREATEST_SHARE ? extent : usual;
}

} // namespace

Font::Font(const PdfFile& file, const FileObject& dictionary, const FileObject& resources)
    : m_engine(file.engine()), m_font(loadFont(file, dictionary, resources))
{
    readSimpleWidths(dictionary);
    readCompositeWidths(dictionary["DescendantFonts"].at(0)["W"]);
}

void Font::readSimpleWidths(const FileObject& dictionary)
{
    const FileObject widths = dictionary["Widths"];
    const int first = std::clamp(dictionary["FirstChar"].integer(), 0, LAST_SIMPLE_CHARACTER);
    // A width of 500 becomes 0.5, but a Type 3 font scales by its own matrix: 50 with a factor of
    // 0.01 is also 0.5.
    const double unit = isType3() ? dictionary["FontMatrix"].matrix().a : GLYPH_UNIT;
    // Stops at code 255: ten widths from 250 on fill only six entries.
    for (int i = 0; i < widths.size() && first + i <= LAST_SIMPLE_CHARACTER; ++i)
        m_exactWidths[first + i] = widths.at(i).number() * unit;
}

void Font::readCompositeWidths(const FileObject& widths)
{
    // Bounds the work over the whole array, since overlapping ranges could otherwise repeat it
    // without end.
    int budget = 2 * LAST_CHARACTER;
    for (int i = 0; i + 1 < widths.size();) {
        const int first = std::clamp(widths.at(i++).integer(), 0, LAST_CHARACTER);
        const FileObject listOrLast = widths.at(i++);
        const bool isList = listOrLast.isArray();
        // Entries take two forms: `10 [500 600]` gives 10 and 11 their own widths, and `20 22 750`
        // gives 20 to 22 the same one. A range that runs backwards has a count of zero or less and
        // sets nothing.
        const int count = isList ? listOrLast.size() : std::clamp(listOrLast.integer(), 0, LAST_CHARACTER) - first + 1;
        const double common = isList ? 0 : widths.at(i++).number();
        for (int k = 0; k < count && budget > 0; ++k, --budget)
            m_exactWidths[first + k] = (isList ? listOrLast.at(k).number() : common) * GLYPH_UNIT;
    }
}

double Font::widthOf(int character) const
{
    const auto exact = m_exactWidths.find(character);
    if (exact != m_exactWidths.end())
        return exact->second;
    // The engine keeps widths as whole numbers, so 277.8 would lose its fraction; it is asked only
    // where the file states no width.
    return m_engine.call(pdf_lookup_hmtx, m_font.get(), character).w * GLYPH_UNIT;
}

Rect Font::horizontalCell(int character, double width) const
{
    constexpr double USUAL_ASCENT = 0.8;
    constexpr double USUAL_DESCENT = 0.2;
    Rect cell;
    if (isType3()) {
        // Such a font chooses its own scale, so only the glyph itself tells its height.
        const fz_rect ink = m_engine.call(fz_bound_glyph, m_font->font, character, fz_identity);
        if (!fz_is_empty_rect(ink) && !fz_is_infinite_rect(ink))
            cell = {ink.x0, ink.y0, ink.x1, ink.y1};
    } else {
        // Fonts disagree on the sign of the descent, so its size is taken and placed below the
        // baseline.
        cell = {0, -plausible(std::abs(m_font->descent) * GLYPH_UNIT, USUAL_DESCENT), 0,
                plausible(m_font->ascent * GLYPH_UNIT, USUAL_ASCENT)};
    }
    // Both ends of the advance are included so that a blank glyph, such as a space, still has a
    // cell of its width.
    cell.include(Point{0, 0});
    cell.include(Point{width, 0});
    return cell;
}

Font::Glyph Font::takeGlyph(std::string_view& bytes) const
{
    auto* start = const_cast<unsigned char*>(asBytes(bytes));
    unsigned code = 0;
    const int length = pdf_decode_cmap(m_font->encoding, start, start + bytes.size(), &code);
    // Removes at least one byte, so a caller's loop always moves on. The view must not be empty on
    // entry.
    bytes.remove_prefix(std::clamp<std::size_t>(length, 1, bytes.size()));

    // A code without a mapping yields -1 and is treated as character 0.
    const int character = std::max(pdf_lookup_cmap(m_font->encoding, code), 0);
    const double width = widthOf(character);
    // Word spacing applies only to the single-byte code 32, so a two-byte code of the same value
    // does not count as a space.
    Glyph glyph{horizontalCell(character, width), width, length == 1 && code == ' '};
    if (isVertical()) {
        const pdf_vmtx metrics = m_engine.call(pdf_lookup_vmtx, m_font.get(), character);
        // Vertical metrics give the origin relative to the horizontal one: (500, 880) moves the
        // cell by (-0.5, -0.88), and a w of -1000 advances one unit down.
        glyph.cell = Matrix::translation(-metrics.x * GLYPH_UNIT, -metrics.y * GLYPH_UNIT).bounds(glyph.cell);
        glyph.advance = metrics.w * GLYPH_UNIT;
    }
    return glyph;
}

} // namespace host::pdf
