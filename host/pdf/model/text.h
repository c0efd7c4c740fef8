#pragma once

#include "model/element.h"

namespace host::pdf {

/// Where a run starts, in the terms in which the source put it.
struct TextPosition
{
    enum class Move
    {
        None,     ///< it goes on where the run before it ended
        NextLine, ///< by `step` from the start of the line before
        Absolute,
    };

    Matrix textMatrix; ///< as last set by Tm
    Point line;        ///< the start of the line, in the space of that matrix
    Point pen;         ///< from the start of the line; the only part that rests on our reading of glyph widths
    Move move = Move::Absolute;
    Point step;
};

/// What one text-showing operator shows.
struct Glyphs
{
    std::string operation; ///< the source's operand, with Tj or TJ
    TextPosition position;
    std::size_t serial = 0;  ///< counts the page's runs: `position.move` starts from the one before
    std::vector<Rect> cells; ///< in the space of the text matrix
    Rect extent;             ///< of all cells
};

struct TextRun
{
    std::shared_ptr<const Glyphs> glyphs;
    StatePtr state;
};

/// The runs of a text object, or of as much of one as lies between two other elements. Never without a run.
class Text final : public Element
{
public:
    Text(Placement placement, std::vector<TextRun> runs) : Element(std::move(placement)), m_runs(std::move(runs)) {}

    ElementType type() const override { return ElementType::Text; }
    std::shared_ptr<Element> copy() const override { return std::make_shared<Text>(*this); }

    const std::vector<TextRun>& runs() const { return m_runs; }
    /// Raises for a bad index.
    const TextRun& run(int index) const;
    void setState(int index, StatePtr state);

    Rect boxOf(const TextRun& run) const;
    bool isRunAt(const TextRun& run, Point point) const;

private:
    Rect measure() const override;
    bool paints(Point point) const override;

    Matrix cellsToPage(const TextRun& run) const { return run.glyphs->position.textMatrix.then(matrix()); }

    std::vector<TextRun> m_runs;
};

bool addsToClip(TextRenderMode mode);
TextRenderMode withoutClipping(TextRenderMode mode);

} // namespace host::pdf
