#include "pathsegments.h"

namespace {

constexpr ASFixedPoint pdePathSegmentInfo::*POINTS[] = {&pdePathSegmentInfo::pt0, &pdePathSegmentInfo::pt1,
                                                        &pdePathSegmentInfo::pt2};

constexpr std::int64_t LARGEST_FIXED = std::numeric_limits<ASFixed>::max();

ASFixed saturate(std::int64_t value)
{
    return static_cast<ASFixed>(std::clamp(value, -LARGEST_FIXED, LARGEST_FIXED));
}

bool isOperator(std::int32_t word)
{
    return word >= static_cast<int>(PathOp::MoveTo) && word <= static_cast<int>(PathOp::ClosePath);
}

PathSegments cornerSegments(ASFixedPoint from, ASFixedPoint to)
{
    return polygonSegments({from, {to.h, from.v}, to, {from.h, to.v}});
}

} // namespace

ASFixed addFixed(ASFixed first, ASFixed second)
{
    return saturate(std::int64_t{first} + second);
}

ASFixed subtractFixed(ASFixed first, ASFixed second)
{
    return saturate(std::int64_t{first} - second);
}

PathSegments toSegments(const PDEPathData& data)
{
    PathSegments segments;
    for (auto word = data.begin(); word != data.end() && isOperator(*word);) {
        pdePathSegmentInfo segment{static_cast<PathOp>(*word++)};
        const int points = pointCount(segment.op);
        if (data.end() - word < 2 * points)
            break;
        for (int point = 0; point < points; ++point, word += 2)
            segment.*POINTS[point] = {word[0], word[1]};
        segments.push_back(segment);
    }
    return segments;
}

PDEPathData toPathData(const PathSegments& segments)
{
    constexpr std::size_t WORDS_OF_A_LINE = 3;

    PDEPathData data;
    data.reserve(segments.size() * WORDS_OF_A_LINE);
    for (const pdePathSegmentInfo& segment : segments) {
        data.push_back(static_cast<std::int32_t>(segment.op));
        for (int point = 0; point < pointCount(segment.op); ++point) {
            data.push_back((segment.*POINTS[point]).h);
            data.push_back((segment.*POINTS[point]).v);
        }
    }
    return data;
}

PathSegments expandRectangles(const PathSegments& segments)
{
    PathSegments expanded;
    for (const pdePathSegmentInfo& segment : segments) {
        if (segment.op != PathOp::Rectangle) {
            expanded.push_back(segment);
            continue;
        }
        const ASFixedPoint opposite{addFixed(segment.pt0.h, segment.pt1.h), addFixed(segment.pt0.v, segment.pt1.v)};
        const PathSegments corners = cornerSegments(segment.pt0, opposite);
        expanded.insert(expanded.end(), corners.begin(), corners.end());
    }
    return expanded;
}

PathSegments polygonSegments(const std::vector<ASFixedPoint>& points)
{
    PathSegments segments;
    segments.reserve(points.size() + 1);
    for (const ASFixedPoint point : points)
        segments.push_back({segments.empty() ? PathOp::MoveTo : PathOp::LineTo, point});
    segments.push_back({PathOp::ClosePath});
    return segments;
}

PathSegments rectangleSegments(const ASFixedRect& box)
{
    const ASFixedPoint origin{box.left, box.bottom};
    const ASFixedPoint size{subtractFixed(box.right, box.left), subtractFixed(box.top, box.bottom)};
    if (size.h == LARGEST_FIXED || size.v == LARGEST_FIXED)
        return cornerSegments(origin, {box.right, box.top});
    return {{PathOp::Rectangle, origin, size}};
}

Ref<PDEPath> createPath(const PathSegments& segments, PaintOp paintOp, const PDEGraphicState& state)
{
    Ref path(PDEPathCreate());
    PDEPathSetData(path, toPathData(segments));
    PDEPathSetPaintOp(path, paintOp);
    PDEElementSetGState(path, state);
    return path;
}

Ref<PDEPath> copyWithOutline(PDEPath source, const PathSegments& segments, PaintOp paintOp)
{
    Ref<PDEPath> path = copyElement(source);
    PDEPathSetData(path, toPathData(segments));
    PDEPathSetPaintOp(path, paintOp);
    return path;
}
