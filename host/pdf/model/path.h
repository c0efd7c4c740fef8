/*
 * Holds an outline together with the operator that paints it, as one element of a page. Whether it
 * fills, strokes or uses the even-odd rule is derived from that single operator, so these answers
 * cannot contradict each other.
 */
#pragma once

#include "model/element.h"
#include "model/outline.h"

namespace host::pdf {

class Path final : public StatefulElement
{
public:
    Path(Placement placement, StatePtr state, Outline outline, PaintOp paintOp);

    ElementType type() const override { return ElementType::Path; }
    std::shared_ptr<Element> copy() const override { return std::make_shared<Path>(*this); }

    /// In the path's own space.
    const Outline& outline() const { return m_outline; }
    PaintOp paintOp() const { return m_paintOp; }
    // Filling is whatever is left after `None` and `Stroke`, so a new `PaintOp` value counts as
    // filling unless it is excluded here.
    bool isFilled() const { return m_paintOp != PaintOp::None && m_paintOp != PaintOp::Stroke; }
    bool isStroked() const;
    bool isEvenOdd() const { return m_paintOp == PaintOp::EvenOddFill || m_paintOp == PaintOp::EvenOddFillAndStroke; }

    // Setting what is already there is no change.
    void setOutline(Outline outline);
    void setPaintOp(PaintOp paintOp);
    void setState(StatePtr state);

    void addSegment(const Segment& segment);

private:
    Rect measure() const override;
    bool paints(Point point) const override;

    bool isOnStroke(const std::vector<Polyline>& shape, Point point) const;

    Outline m_outline;
    PaintOp m_paintOp;
};

} // namespace host::pdf
