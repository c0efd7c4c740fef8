#include "ocmsimplepathdrafter.h"

#include "draftmarks.h"

#include <opencv2/imgproc.hpp>

#include <numeric>

namespace {

/// A mask takes one byte per pixel. This is room for a poster in points, or an ordinary page in tenths of a point.
constexpr std::int64_t MAX_MASK_PIXELS = 64 << 20;
constexpr int MASK_MARGIN = 1;
constexpr int EDGE_VALUE = 255;

/// The host reads any coordinate beyond the fixed-point range as the end of that range.
constexpr int LARGEST_COORDINATE = std::numeric_limits<ASFixed>::max() / fixedOne;

using Subpath = std::vector<ASFixedPoint>;
using Polygon = std::vector<cv::Point>;
using Polygons = std::vector<Polygon>;

/// Whether a unit of the path's own space is more than a point, and so too coarse to trace in.
bool isEnlarged(PDEPath path)
{
    constexpr double ROUNDING_ALLOWANCE = 1.001;

    const ASFixedMatrix matrix = PDEElementGetMatrix(path);
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)) > fixedOne * ROUNDING_ALLOWANCE;
}

bool strokes(PaintOp paintOp)
{
    return paintOp == PaintOp::Stroke || paintOp == PaintOp::FillAndStroke || paintOp == PaintOp::EvenOddFillAndStroke;
}

/// The source's painting, but a fill by the even-odd rule: the traced outlines have lost their direction, and an
/// inner one must stay a hole.
PaintOp reducedPaintOp(PaintOp source)
{
    switch (source) {
    case PaintOp::Fill:
        return PaintOp::EvenOddFill;
    case PaintOp::FillAndStroke:
        return PaintOp::EvenOddFillAndStroke;
    default:
        return source;
    }
}

/// Whether a subpath draws something and then ends without a close.
bool hasOpenSubpath(const PathSegments& segments)
{
    bool open = false;
    for (const pdePathSegmentInfo& segment : expandRectangles(segments)) {
        if (segment.op == PathOp::MoveTo && open)
            return true;
        open = segment.op != PathOp::MoveTo && segment.op != PathOp::ClosePath;
    }
    return open;
}

/// The anchors of each subpath. A move that nothing follows is no subpath.
std::vector<Subpath> splitSubpaths(const PathSegments& segments)
{
    std::vector<Subpath> subpaths(1);
    for (const pdePathSegmentInfo& segment : expandRectangles(segments)) {
        if (segment.op == PathOp::MoveTo)
            subpaths.emplace_back();
        if (segment.op != PathOp::ClosePath)
            subpaths.back().push_back(segment.endPoint());
        else if (!subpaths.back().empty())
            subpaths.push_back({subpaths.back().front()}); // a line after a close sets out from the same start
    }
    std::erase_if(subpaths, [](const Subpath& subpath) { return subpath.size() < 2; });
    return subpaths;
}

Polygon subpathToPixels(const Subpath& subpath)
{
    const auto truncate = [](ASFixed value) { return static_cast<int>(static_cast<float>(ASFixedToFloat(value))); };

    Polygon polygon;
    for (const ASFixedPoint anchor : subpath)
        polygon.emplace_back(truncate(anchor.h), truncate(anchor.v));
    return polygon;
}

cv::Rect maskAreaOf(const Polygon& polygon)
{
    return cv::boundingRect(polygon) - cv::Point(MASK_MARGIN, MASK_MARGIN) + cv::Size(2 * MASK_MARGIN, 2 * MASK_MARGIN);
}

bool canTraceWhole(const Polygon& polygon)
{
    const cv::Rect area = maskAreaOf(polygon);
    const int farthest = std::max({-area.x, -area.y, area.br().x, area.br().y});
    return farthest < LARGEST_COORDINATE && std::int64_t{area.width} * area.height <= MAX_MASK_PIXELS;
}

/// The polygon's edges in a mask that covers `area`.
cv::Mat rasterizeSubpath(Polygon polygon, const cv::Rect& area)
{
    for (cv::Point& point : polygon)
        point -= area.tl();
    cv::Mat mask = cv::Mat::zeros(area.size(), CV_8UC1);
    cv::polylines(mask, polygon, true, EDGE_VALUE, 1, cv::LINE_8);
    return mask;
}

Polygon traceSimplified(const Polygon& polygon, double epsilon)
{
    // The edges hang together, so there is exactly one outer contour. Filling it first would not change it.
    const cv::Rect area = maskAreaOf(polygon);
    Polygons outer;
    cv::findContours(rasterizeSubpath(polygon, area), outer, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, area.tl());

    Polygon simplified;
    cv::approxPolyDP(outer.at(0), simplified, epsilon, true);
    return simplified;
}

/// One polygon per subpath, or none at all when a subpath cannot be traced.
Polygons simplifySubpaths(const PathSegments& segments, double epsilon)
{
    Polygons polygons;
    for (const Subpath& subpath : splitSubpaths(segments)) {
        const Polygon polygon = subpathToPixels(subpath);
        if (!canTraceWhole(polygon))
            return {};
        polygons.push_back(traceSimplified(polygon, epsilon));
    }
    return polygons;
}

bool isReduction(const Polygons& polygons, const PathSegments& stored)
{
    const std::size_t total =
        std::transform_reduce(polygons.begin(), polygons.end(), std::size_t{0}, std::plus(), std::ranges::size);
    return total < stored.size() &&
           std::ranges::any_of(polygons, [](const Polygon& polygon) { return polygon.size() > 2; });
}

PathSegments polygonsToSubpaths(const Polygons& polygons)
{
    PathSegments segments;
    for (const Polygon& polygon : polygons) {
        Subpath anchors;
        for (const cv::Point& point : polygon)
            anchors.push_back({FloatToASFixed(point.x), FloatToASFixed(point.y)});
        std::ranges::copy(polygonSegments(anchors), std::back_inserter(segments));
    }
    return segments;
}

SimplifiedPathPair buildPathPair(const Polygons& polygons, PDEPath source, bool inPageSpace)
{
    const PathSegments reduced = polygonsToSubpaths(polygons);
    const Ref objectPath = copyWithOutline(source, reduced, reducedPaintOp(PDEPathGetPaintOp(source)));
    if (inPageSpace)
        PDEPathSetPageData(objectPath, toPathData(reduced));
    return {createStrokeOutline(objectPath), objectPath};
}

} // namespace

SimplifiedPathPair OCMSimplePathDrafter::simplify(PDEPath path) const
{
    const bool inPageSpace = isEnlarged(path);
    const PathSegments source = inPageSpace ? readPageSegments(path) : readPathSegments(path);

    // The trace closes every outline. A stroke would gain the closing line, and lose what lies within the others.
    if (strokes(PDEPathGetPaintOp(path)) && hasOpenSubpath(source))
        return {};
    const Polygons polygons = simplifySubpaths(source, m_epsilon);
    // Counted as the path stores them, so that a rectangle is never replaced: in page space, a matrix that turns or
    // skews spells it out as five records.
    return isReduction(polygons, readPathSegments(path)) ? buildPathPair(polygons, path, inPageSpace)
                                                         : SimplifiedPathPair{};
}
