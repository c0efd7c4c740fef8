#include "covers.h"

#include "pathsegments.h"
#include "tags.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far, in points, a clip may stick out of a shape and still count as lying within it: producers round.
constexpr double ROUNDING_SLACK = 0.05;

constexpr std::size_t CORNER_COUNT = 4;
using Corners = std::vector<ASFixedPoint>;

/// Anchors and control points: the outline never leaves their convex hull.
std::vector<ASFixedPoint> hullPoints(const PathSegments& segments)
{
    std::vector<ASFixedPoint> points;
    for (const pdePathSegmentInfo& segment : segments) {
        const ASFixedPoint all[] = {segment.pt0, segment.pt1, segment.pt2};
        points.insert(points.end(), all, all + pointCount(segment.op));
    }
    return points;
}

/// How far `point` lies to the left of the line through `from` and `to`.
double distanceToLeft(ASFixedPoint from, ASFixedPoint to, ASFixedPoint point)
{
    const auto span = [](ASFixed start, ASFixed end) { return ASFixedToFloat(end) - ASFixedToFloat(start); };
    const double dx = span(from.h, to.h);
    const double dy = span(from.v, to.v);
    return (dx * span(from.v, point.v) - dy * span(from.h, point.h)) / std::hypot(dx, dy);
}

/// False for a parallelogram without area.
bool liesWithin(const PathSegments& outline, const Corners& parallelogram)
{
    const double turn = distanceToLeft(parallelogram[0], parallelogram[1], parallelogram[2]);
    if (!(std::abs(turn) > 0))
        return false;

    return std::ranges::all_of(hullPoints(outline), [&](ASFixedPoint point) {
        for (std::size_t side = 0; side < parallelogram.size(); ++side) {
            const double left =
                distanceToLeft(parallelogram[side], parallelogram[(side + 1) % parallelogram.size()], point);
            if ((turn > 0 ? left : -left) < -ROUNDING_SLACK)
                return false;
        }
        return true;
    });
}

/// The corners of an outline that is one upright rectangle, otherwise none.
Corners rectangleCorners(const PathSegments& outline)
{
    Corners corners;
    for (const pdePathSegmentInfo& segment : outline) {
        if (segment.op == (corners.empty() ? PathOp::MoveTo : PathOp::LineTo))
            corners.push_back(segment.pt0);
        else if (&segment != &outline.back() || segment.op != PathOp::ClosePath)
            return {};
    }
    if (corners.size() == CORNER_COUNT + 1 && corners.back() == corners.front())
        corners.pop_back();
    if (corners.size() != CORNER_COUNT)
        return {};

    const ASFixedPoint across{corners[2].h, corners[0].v};
    const ASFixedPoint up{corners[0].h, corners[2].v};
    const bool upright = (corners[1] == across && corners[3] == up) || (corners[1] == up && corners[3] == across);
    return upright ? corners : Corners();
}

Corners imageCorners(PDEElement image)
{
    const ASFixedMatrix matrix = PDEElementGetMatrix(image);
    Corners corners{{0, 0}, {fixedOne, 0}, {fixedOne, fixedOne}, {0, fixedOne}};
    for (ASFixedPoint& corner : corners)
        corner = ASFixedMatrixTransform(matrix, corner);
    return corners;
}

/// Closed, in page space. Empty for a text.
PathSegments clipOutline(PDEElement clipElement)
{
    if (!isPath(clipElement))
        return {};
    PathSegments outline = expandRectangles(readPageSegments(clipElement));
    if (!outline.empty() && outline.back().op != PathOp::ClosePath)
        outline.push_back({PathOp::ClosePath});
    return outline;
}

/// The clip path that alone decides what shows of the image: it lies within the image, and the rest of the clip
/// is rectangles around it. Null when there is none.
PDEPath findFramingPath(PDEClip clip, const Corners& image)
{
    std::vector<PathSegments> outlines;
    for (int index = 0, count = clip ? PDEClipGetNumElems(clip) : 0; index < count; ++index)
        outlines.push_back(clipOutline(PDEClipGetElem(clip, index)));

    for (const PathSegments& outline : outlines) {
        const auto leavesItWhole = [&](const PathSegments& other) {
            if (&other == &outline)
                return true;
            const Corners box = rectangleCorners(other);
            return !box.empty() && liesWithin(outline, box);
        };
        if (!outline.empty() && liesWithin(outline, image) && std::ranges::all_of(outlines, leavesItWhole))
            return PDEClipGetElem(clip, static_cast<int>(&outline - outlines.data()));
    }
    return nullptr;
}

Ref<PDEPath> createClippedCover(const PathSegments& outline, PDEElement covered, const PDEGraphicState& state)
{
    Ref<PDEPath> cover = createPath(outline, PaintOp::FillAndStroke, state);
    PDEElementSetClip(cover, PDEElementGetClip(covered));
    return cover;
}

} // namespace

Ref<PDEPath> colorImage(PDEElement image, PDEGraphicState state)
{
    const Corners corners = imageCorners(image);
    const PDEPath frame = findFramingPath(PDEElementGetClip(image), corners);
    const PathSegments outline = frame ? clipOutline(frame) : polygonSegments(corners);

    // The mitre of a sharp corner would reach several line widths into the artwork around.
    const bool upright = !rectangleCorners(outline).empty();
    if (!upright)
        state.lineJoin = LineJoin::Round;

    if (!frame)
        return createClippedCover(upright ? rectangleSegments(PDEElementGetBBox(image)) : outline, image, state);
    const bool evenOdd = PDEPathGetPaintOp(frame) == PaintOp::EvenOddFill;
    return createPath(outline, evenOdd ? PaintOp::EvenOddFillAndStroke : PaintOp::FillAndStroke, state);
}

Ref<PDEPath> colorForm(PDEForm form, const PDEGraphicState& state)
{
    return createClippedCover(rectangleSegments(PDEFormGetBBox(form)), form, state);
}
