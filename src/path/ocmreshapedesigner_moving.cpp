#include "ocmreshapedesigner.h"

#include "reshapecurves.h"

namespace {

void movePoint(PointRef point, ASFixed dx, ASFixed dy)
{
    if (point)
        *point = offsetPoint(*point, dx, dy);
}

} // namespace

void OCMReshapeDesigner::selectAnchorAt()
{
    const ASFixedPoint* previous = m_anchor;
    clearGrabbedPoints();

    const auto position = findHitAnchor();
    if (!position)
        return;
    grabAnchor(*position);
    if (!previous || !isAtAnchor(*m_anchor, *previous))
        m_selectionChanged = true;
}

void OCMReshapeDesigner::clearGrabbedPoints()
{
    m_anchor = m_anchorTwin = m_handleV = m_handleY = nullptr;
}

void OCMReshapeDesigner::moveAnchorBy(ASFixed dx, ASFixed dy)
{
    for (const PointRef point : {m_anchor, m_anchorTwin, m_handleV, m_handleY})
        movePoint(point, dx, dy);
}

void OCMReshapeDesigner::moveHandleBy(ASFixed dx, ASFixed dy, std::string_view tag, bool symmetric)
{
    if (symmetric)
        moveHandlesSymmetric(dx, dy, tag);
    else
        moveOneHandle(dx, dy, tag);
}

void OCMReshapeDesigner::moveHandlesSymmetric(ASFixed dx, ASFixed dy, std::string_view tag)
{
    const bool draggingV = tag == TAG_HANDLE_V;
    movePoint(draggingV ? m_handleV : m_handleY, dx, dy);
    movePoint(draggingV ? m_handleY : m_handleV, -dx, -dy);
}

void OCMReshapeDesigner::moveOneHandle(ASFixed dx, ASFixed dy, std::string_view tag)
{
    if (tag == TAG_HANDLE_V)
        movePoint(m_handleV, dx, dy);
    else if (tag == TAG_HANDLE_Y)
        movePoint(m_handleY, dx, dy);
}

void OCMReshapeDesigner::rotateOppositeHandle(ASFixedPoint previous, ASFixedPoint current, std::string_view tag)
{
    const auto [dx, dy] = offsetBetween(previous, current);
    moveOneHandle(dx, dy, tag);

    // In page space: rounded to pixels, the small turns of a slow drag would never move a short handle at all.
    if (const PointRef opposite = tag == TAG_HANDLE_V ? m_handleY : m_handleV)
        *opposite = turnAbout(*m_anchor, *opposite, previous, current);
}

std::optional<std::size_t> OCMReshapeDesigner::findHitAnchor() const
{
    return findSegmentByAnchor(OCMReshapeDrafter::getMarkAnchor(m_hitTarget.element), m_segments);
}

void OCMReshapeDesigner::grabAnchor(std::size_t position)
{
    m_anchor = getSegmentPoint(m_segments[position], SegmentPoint::End);
    m_anchorTwin =
        isReturningSegment(m_segments, position) ? getSegmentPoint(m_segments.front(), SegmentPoint::End) : nullptr;
    m_handleY = getSegmentPoint(m_segments[position], SegmentPoint::SecondControl);
    m_handleV = getSegmentPoint(m_segments[nextSegment(m_segments, position)], SegmentPoint::FirstControl);
}
