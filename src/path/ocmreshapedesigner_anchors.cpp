#include "ocmreshapedesigner.h"

#include "reshapecurves.h"

namespace {

using SegmentPair = std::array<pdePathSegmentInfo, 2>;

/// Gives a line or a curve that control point, or takes it away. A move has none and stays as it is.
void setControl(pdePathSegmentInfo& segment, std::optional<ASFixedPoint> SegmentPoints::*control,
                std::optional<ASFixedPoint> point)
{
    if (segment.op == PathOp::MoveTo)
        return;
    SegmentPoints points = readSegmentPoints(segment);
    points.*control = point;
    segment = makeSegment(points);
}

/// The whole edge is compared, because an outline may pass through one point several times.
std::optional<std::size_t> findEdge(const PathSegments& outline, const PathSegments& edge)
{
    for (std::size_t position = 0; position < countAnchors(outline); ++position) {
        if (edgeFrom(outline, position) == edge)
            return position;
    }
    return std::nullopt;
}

SplitCurve splitNear(const BezierCurve& curve, ASFixedPoint click)
{
    return splitCurve(curve, curvePointAt(curve, click));
}

SegmentPair splitLineAt(const pdePathSegmentInfo& line, ASFixedPoint click)
{
    return {{{PathOp::LineTo, click}, line}};
}

SegmentPair splitCurveAt(const pdePathSegmentInfo& curve, ASFixedPoint start, ASFixedPoint click)
{
    const auto [before, after] = splitNear({start, curve.pt0, curve.pt1, curve.pt2}, click);
    return {{{curve.op, before[1], before[2], before[3]}, {curve.op, after[1], after[2], after[3]}}};
}

/// A curve with one control point is split as the quadratic curve through that point.
SegmentPair splitShortCurveAt(const pdePathSegmentInfo& curve, ASFixedPoint start, ASFixedPoint click)
{
    const auto [before, after] = splitNear({start, curve.pt0, curve.pt1}, click);
    return {{{curve.op, before[1], before[2]}, {curve.op, after[1], after[2]}}};
}

SegmentPair splitSegment(const pdePathSegmentInfo& segment, ASFixedPoint start, ASFixedPoint click)
{
    if (segment.op == PathOp::CurveTo)
        return splitCurveAt(segment, start, click);
    return segment.hasOneControlPoint() ? splitShortCurveAt(segment, start, click) : splitLineAt(segment, click);
}

void deleteStartAnchor(PathSegments& outline)
{
    if (returnsExplicitly(outline))
        outline.erase(outline.end() - 2);
    outline.erase(outline.begin());
    outline.front() = {PathOp::MoveTo, outline.front().endPoint()};
}

void deleteInnerAnchor(PathSegments& outline, std::size_t position)
{
    setControl(outline[nextSegment(outline, position)], &SegmentPoints::firstControl, std::nullopt);
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(position));
}

/// A closing line that is only implied cannot carry a handle. Gives the position of the segment made for it.
std::size_t addClosingLine(PathSegments& outline)
{
    outline.insert(outline.end() - 1, {PathOp::LineTo, outline.front().endPoint()});
    return outline.size() - 2;
}

/// Gives the position of the segment that ends at the anchor afterwards.
std::size_t smoothIncoming(PathSegments& outline, std::size_t position)
{
    if (position == 0)
        position = addClosingLine(outline);
    setControl(outline[position], &SegmentPoints::secondControl, outline[position].endPoint());
    return position;
}

void smoothOutgoing(PathSegments& outline, std::size_t position)
{
    if (nextSegment(outline, position) == 0)
        addClosingLine(outline);
    setControl(outline[nextSegment(outline, position)], &SegmentPoints::firstControl, outline[position].endPoint());
}

} // namespace

void OCMReshapeDesigner::addAnchorAt(AVPageView view, int x, int y)
{
    const auto position = findEdge(m_segments, readPathSegments(m_hitTarget.element));
    if (!position)
        return;
    clearGrabbedPoints();

    const auto anchor = m_segments.begin() + static_cast<std::ptrdiff_t>(*position);
    const auto edge = anchor + 1;
    const auto [before, after] = splitSegment(*edge, anchor->endPoint(), AVPageViewDevicePointToPage(view, x, y));
    *edge = after;
    m_segments.insert(edge, before);
}

bool OCMReshapeDesigner::canDeleteAnchor() const
{
    return countAnchors(m_segments) > MIN_ANCHORS;
}

void OCMReshapeDesigner::deleteAnchorAt()
{
    const auto position = findHitAnchor();
    if (!position)
        return;
    clearGrabbedPoints();

    if (*position == 0 || isReturningSegment(m_segments, *position))
        deleteStartAnchor(m_segments);
    else
        deleteInnerAnchor(m_segments, *position);
}

void OCMReshapeDesigner::convertGrabbedAnchor(bool smooth)
{
    if (!isAnchorGrabbed() || m_hitTarget.tag != TAG_ANCHOR_POINT)
        return;
    const std::size_t position = findSegmentByAnchor(*m_anchor, m_segments).value();
    if (smooth)
        makeAnchorSmooth(position);
    else
        makeAnchorCorner(position);
}

void OCMReshapeDesigner::makeAnchorSmooth(std::size_t position)
{
    position = smoothIncoming(m_segments, position);
    smoothOutgoing(m_segments, position);
    grabAnchor(position);
}

void OCMReshapeDesigner::makeAnchorCorner(std::size_t position)
{
    setControl(m_segments[position], &SegmentPoints::secondControl, std::nullopt);
    setControl(m_segments[nextSegment(m_segments, position)], &SegmentPoints::firstControl, std::nullopt);
    grabAnchor(position);
}
