/*
 * Follows the pen while strings are shown and gives each glyph a cell in the space that the text
 * matrix has yet to map. show first copies the position into its result, then layOut and advance
 * move the pen on. Between shows, nextLine adds up the steps, so a writer can repeat the move.
 */
#include "read/textcursor.h"

namespace host::pdf {

namespace {

constexpr std::size_t MOST_GLYPHS = 10'000'000;
constexpr double PERCENT = 0.01;
constexpr double ADJUSTMENT_UNIT = -0.001;

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

} // namespace

void TextCursor::setMatrix(const Matrix& matrix)
{
    // This also clears the line, pen and step, but not the counters, which run through the whole
    // page.
    m_position = {};
    m_position.textMatrix = matrix;
}

void TextCursor::nextLine(Point step)
{
    m_position.line = m_position.line + step;
    // Two steps of -12 before the next show add up to -24.
    m_position.step = m_position.step + step;
    m_position.pen = {};
    // A move other than None stays, so a line step does not hide a new matrix.
    if (m_position.move == TextPosition::Move::None)
        m_position.move = TextPosition::Move::NextLine;
}

std::shared_ptr<const Glyphs> TextCursor::show(const Operand& shown, const Font& font, const TextState& state)
{
    const bool isArray = shown.kind == Operand::Kind::Array;
    auto glyphs = std::make_shared<Glyphs>();
    glyphs->operation.append(shown.source).append(isArray ? " TJ" : " Tj");
    glyphs->position = m_position;
    // Serials rise by one with each show, which tells whether two runs followed each other
    // directly.
    glyphs->serial = ++m_runCount;

    if (!isArray)
        layOut(shown, font, state, *glyphs);
    for (const Operand& item : shown.items)
        layOut(item, font, state, *glyphs);

    m_position.move = TextPosition::Move::None;
    m_position.step = {};
    return glyphs;
}

void TextCursor::layOut(const Operand& item, const Font& font, const TextState& state, Glyphs& glyphs)
{
    const double size = state.font.size;
    // An adjustment of 200 at size 10 gives -2, which moves the pen back.
    if (item.kind == Operand::Kind::Number)
        return advance(item.number * ADJUSTMENT_UNIT * size, font, state);
    if (item.kind != Operand::Kind::String)
        throw HostError("a text holds something other than strings and numbers");

    for (std::string_view bytes = item.text; !bytes.empty();) {
        if (++m_glyphCount > MOST_GLYPHS)
            throw HostError("it has too much text");
        const Font::Glyph glyph = font.takeGlyph(bytes);
        const Point pen = m_position.line + m_position.pen;
        // The rise shifts the cell but not the pen, and the horizontal scale narrows or widens x
        // alone.
        const Matrix toText{size * state.horizontalScale * PERCENT, 0, 0, size, pen.x, pen.y + state.rise};
        glyphs.extent.include(glyphs.cells.emplace_back(toText.bounds(glyph.cell)));
        advance(glyph.advance * size + state.characterSpacing + (glyph.isWordSpace ? state.wordSpacing : 0), font,
                state);
    }
}

void TextCursor::advance(double distance, const Font& font, const TextState& state)
{
    // Vertical text ignores the horizontal scale. In horizontal text a distance of 10 at scale 50
    // moves the pen by 5.
    if (font.isVertical())
        m_position.pen.y += distance;
    else
        m_position.pen.x += distance * state.horizontalScale * PERCENT;
}

} // namespace host::pdf
