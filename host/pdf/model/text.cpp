/*
 * Finds the bounds of text runs, tests whether a point hits them, and replaces their states. Glyph
 * cells lie in the space of their run's text matrix, so bounds are mapped forward to the page and
 * a tested point is mapped back.
 */
#include "model/text.h"

namespace host::pdf {

const TextRun& Text::run(int index) const
{
    if (index < 0 || index >= std::ssize(m_runs))
        throw HostError("The text has no run at that position.");
    return m_runs[index];
}

void Text::setState(int index, StatePtr state)
{
    if (state == run(index).state)
        return;
    willChange();
    m_runs[index].state = std::move(state);
}

Rect Text::boxOf(const TextRun& run) const
{
    const Rect cells = cellsToPage(run).bounds(run.glyphs->extent);
    const TextRenderMode mode = withoutClipping(run.state->text.renderMode);
    const bool isStroked = mode == TextRenderMode::Stroke || mode == TextRenderMode::FillAndStroke;
    // A stroke reaches beyond the glyph cells, so the box has to grow with it.
    return isStroked ? withStroke(cells, *run.state, matrix()) : cells;
}

bool Text::isRunAt(const TextRun& run, Point point) const
{
    if (!box().contains(point))
        return false;
    const auto pageToCells = cellsToPage(run).inverse();
    if (!pageToCells)
        return false;
    const auto holdsPoint = [inText = pageToCells->apply(point)](const Rect& cell) { return cell.contains(inText); };
    // The extent rules out most points in one test. The cells then decide, so a point in a gap
    // between two of them misses.
    return holdsPoint(run.glyphs->extent) && std::ranges::any_of(run.glyphs->cells, holdsPoint);
}

Rect Text::measure() const
{
    Rect all;
    for (const TextRun& run : m_runs)
        all.include(boxOf(run));
    return all;
}

bool Text::paints(Point point) const
{
    return std::ranges::any_of(m_runs, [&](const TextRun& run) {
        return run.state->text.renderMode != TextRenderMode::Invisible && isRunAt(run, point);
    });
}

bool addsToClip(TextRenderMode mode)
{
    return mode >= TextRenderMode::FillAndClip;
}

TextRenderMode withoutClipping(TextRenderMode mode)
{
    // In PDF's numbering, 5 strokes and clips, and 5 % 4 gives 1, which strokes. Clipping alone,
    // 7, becomes 3, which is invisible.
    return static_cast<TextRenderMode>(static_cast<int>(mode) % static_cast<int>(TextRenderMode::FillAndClip));
}

} // namespace host::pdf
