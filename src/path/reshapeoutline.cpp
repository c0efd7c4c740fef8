#include "reshapeoutline.h"

namespace {

/// A path cut behind its first subpath.
struct SplitPath
{
    PathSegments outline;
    bool closed = true; ///< false when the outline's close is not in the path
    PathSegments rest;
};

bool beginsSubpath(const pdePathSegmentInfo& segment)
{
    return segment.op == PathOp::MoveTo || segment.op == PathOp::Rectangle;
}

bool endsSubpath(const pdePathSegmentInfo& segment)
{
    return beginsSubpath(segment) || segment.op == PathOp::ClosePath;
}

SplitPath splitFirstSubpath(const PathSegments& segments)
{
    // A move that is at once followed by another subpath paints nothing.
    auto first = segments.begin();
    while (segments.end() - first > 1 && first->op == PathOp::MoveTo && beginsSubpath(first[1]))
        ++first;
    if (first == segments.end() || !beginsSubpath(*first))
        return {};
    if (first->op == PathOp::Rectangle)
        return {expandRectangles({*first}), true, {first + 1, segments.end()}};

    const auto last = std::find_if(first + 1, segments.end(), endsSubpath);
    const bool closed = last != segments.end() && last->op == PathOp::ClosePath;
    SplitPath split{{first, last}, closed, {closed ? last + 1 : last, segments.end()}};
    split.outline.push_back({PathOp::ClosePath});
    return split;
}

bool isWithinFixedRange(const pdePathSegmentInfo& segment)
{
    const auto fits = [](ASFixed value) { return std::abs(std::int64_t{value}) < std::numeric_limits<ASFixed>::max(); };
    return std::ranges::all_of(std::array{segment.pt0, segment.pt1, segment.pt2},
                               [&](ASFixedPoint point) { return fits(point.h) && fits(point.v); });
}

/// Neither a fill rule nor a dash pattern depends on the direction in which such a path runs.
bool isLoneSolidRectangle(PDEPath path, const PathSegments& segments)
{
    return segments.size() == 1 && segments.front().op == PathOp::Rectangle &&
           PDEElementGetGState(path).dash.lengths.empty();
}

} // namespace

PointRef getSegmentPoint(pdePathSegmentInfo& segment, SegmentPoint which)
{
    switch (which) {
    case SegmentPoint::FirstControl:
        return segment.op == PathOp::CurveTo || segment.op == PathOp::CurveToY ? &segment.pt0 : nullptr;
    case SegmentPoint::SecondControl:
        return segment.op == PathOp::CurveTo ? &segment.pt1 : segment.op == PathOp::CurveToV ? &segment.pt0 : nullptr;
    case SegmentPoint::End:
        break;
    }
    return segment.op == PathOp::ClosePath ? nullptr : &segment.endPoint();
}

SegmentPoints readSegmentPoints(pdePathSegmentInfo segment)
{
    const auto read = [&segment](SegmentPoint which) {
        const PointRef point = getSegmentPoint(segment, which);
        return point ? std::optional(*point) : std::nullopt;
    };
    return {read(SegmentPoint::FirstControl), read(SegmentPoint::SecondControl), segment.endPoint()};
}

pdePathSegmentInfo makeSegment(const SegmentPoints& points)
{
    const auto& [first, second, end] = points;
    if (first && second)
        return {PathOp::CurveTo, *first, *second, end};
    if (first)
        return {PathOp::CurveToY, *first, end};
    if (second)
        return {PathOp::CurveToV, *second, end};
    return {PathOp::LineTo, end};
}

bool isAtAnchor(ASFixedPoint point, ASFixedPoint anchor)
{
    const auto matches = [](ASFixed offset) {
        return -ANCHOR_MATCH_TOLERANCE <= offset && offset < ANCHOR_MATCH_TOLERANCE;
    };
    const auto [dx, dy] = offsetBetween(anchor, point);
    return matches(dx) && matches(dy);
}

std::optional<std::size_t> findSegmentByAnchor(ASFixedPoint anchor, const PathSegments& outline)
{
    for (std::size_t position = outline.size(); position-- > 0;) {
        if (outline[position].op != PathOp::ClosePath && isAtAnchor(outline[position].endPoint(), anchor))
            return position;
    }
    return std::nullopt;
}

bool returnsExplicitly(const PathSegments& outline)
{
    return outline.size() > 2 && outline[outline.size() - 2].endPoint() == outline.front().endPoint();
}

bool isReturningSegment(const PathSegments& outline, std::size_t position)
{
    return position + 2 == outline.size() && returnsExplicitly(outline);
}

std::size_t countAnchors(const PathSegments& outline)
{
    return outline.empty() ? 0 : outline.size() - (returnsExplicitly(outline) ? 2 : 1);
}

std::size_t nextSegment(const PathSegments& outline, std::size_t position)
{
    if (outline[position + 1].op != PathOp::ClosePath)
        return position + 1;
    return returnsExplicitly(outline) ? 1 : 0;
}

PathSegments edgeFrom(const PathSegments& outline, std::size_t position)
{
    const pdePathSegmentInfo closingLine{PathOp::LineTo, outline.front().endPoint()};
    const pdePathSegmentInfo& next = outline[position + 1];
    return {{PathOp::MoveTo, outline[position].endPoint()}, next.op == PathOp::ClosePath ? closingLine : next};
}

PathSegments readOutline(PDEPath path)
{
    const PathSegments segments = readPageSegments(path);
    if (!std::ranges::all_of(segments, isWithinFixedRange))
        return {};

    PathSegments outline = splitFirstSubpath(segments).outline;
    if (isLoneSolidRectangle(path, segments))
        std::reverse(outline.begin() + 1, outline.end() - 1); // upwards first, the way the marks run
    return outline;
}

Ref<PDEPath> replaceOutline(PDEPath path, const PathSegments& outline)
{
    const SplitPath source = splitFirstSubpath(readPageSegments(path));
    PathSegments segments = outline;

    // A line that came back to its start needs the close once the edit has taken its last edge away.
    const bool lostClosingEdge = returnsExplicitly(source.outline) && !returnsExplicitly(outline);
    if (!source.closed && !lostClosingEdge)
        segments.pop_back();

    // What follows a close without a move of its own begins at the start anchor, and must not travel with it.
    if (!source.rest.empty() && !endsSubpath(source.rest.front()))
        segments.push_back(source.outline.front());
    segments.insert(segments.end(), source.rest.begin(), source.rest.end());

    Ref<PDEPath> copy = copyElement(path);
    PDEPathSetPageData(copy, toPathData(segments));
    return copy;
}
