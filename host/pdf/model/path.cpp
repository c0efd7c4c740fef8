/*
 * Edits, measures and hit-tests a path. The setters return early when nothing changes, and
 * otherwise call willChange() before they assign, so that the cached box is dropped. Measuring and
 * hit-testing flatten the outline afresh each time. Fills are tested on the mapped polylines in
 * page space, strokes on the unmapped ones in the path's own space.
 */
#include "model/path.h"

namespace host::pdf {

namespace {

std::vector<Polyline> mapped(std::vector<Polyline> shape, const Matrix& matrix)
{
    for (Polyline& line : shape)
        for (Point& point : line.points)
            point = matrix.apply(point);
    return shape;
}

} // namespace

Path::Path(Placement placement, StatePtr state, Outline outline, PaintOp paintOp)
    : StatefulElement(std::move(placement), std::move(state)), m_outline(std::move(outline)), m_paintOp(paintOp)
{
}

void Path::setOutline(Outline outline)
{
    if (outline == m_outline)
        return;
    willChange();
    m_outline = std::move(outline);
}

void Path::setPaintOp(PaintOp paintOp)
{
    if (paintOp == m_paintOp)
        return;
    willChange();
    m_paintOp = paintOp;
}

void Path::setState(StatePtr state)
{
    // Compared by pointer, so an equal state in another object still counts as a change and renews
    // the stamp.
    if (state == m_state)
        return;
    willChange();
    m_state = std::move(state);
}

void Path::addSegment(const Segment& segment)
{
    // Unlike the setters, this is always a change, so a frozen path always raises here.
    willChange();
    m_outline.push_back(segment);
}

bool Path::isStroked() const
{
    return m_paintOp == PaintOp::Stroke || m_paintOp == PaintOp::FillAndStroke ||
           m_paintOp == PaintOp::EvenOddFillAndStroke;
}

Rect Path::measure() const
{
    Rect bounds;
    // The matrix serves twice: flatten() needs it to choose the number of steps, and mapped() to
    // move the points to the page.
    for (const Polyline& line : mapped(flatten(m_outline, matrix()), matrix()))
        for (const Point point : line.points)
            bounds.include(point);
    return isStroked() ? withStroke(bounds, *m_state, matrix()) : bounds;
}

bool Path::paints(Point point) const
{
    const std::vector<Polyline> shape = flatten(m_outline, matrix());
    const std::vector<Polyline> onPage = mapped(shape, matrix());
    if ((isFilled() && fillContains(onPage, isEvenOdd(), point)) || (isStroked() && isOnStroke(shape, point)))
        return true;

    // Rules are as often thin filled rectangles as they are strokes.
    const bool needsSlack = isStroked() || (isFilled() && std::min(box().width(), box().height()) < HIT_SLACK);
    // A round pen of width 1.5 reaches 0.75 to either side in page space, so even a stroke of
    // width 0 can be hit.
    return needsSlack && std::ranges::any_of(onPage, [point](const Polyline& line) {
               return strokeContains(line, 2 * HIT_SLACK, LineCap::Round, point);
           });
}

bool Path::isOnStroke(const std::vector<Polyline>& shape, Point point) const
{
    // The pen is round in the path's own space only.
    const auto toOwnSpace = matrix().inverse();
    // Under a matrix without an inverse no point is on the stroke itself, and only the slack in
    // paints() can still give a hit.
    return toOwnSpace && std::ranges::any_of(shape, [&](const Polyline& line) {
               return strokeContains(line, std::abs(m_state->lineWidth), m_state->lineCap, toOwnSpace->apply(point));
           });
}

} // namespace host::pdf
