/*
 * Builds the paths of editing marks. A draft line starts as a single rectangle segment, and its
 * lines are then added to and dropped from the end of that same path, so the rectangle stays its
 * first segment throughout. The outline of a selected object is a new path instead, computed from
 * a copy of the source's segments, and leaves the source as it was.
 */
#include "draftmarks.h"

namespace {

constexpr ASFixed OUTLINE_WIDTH = fixedOne / 2;
constexpr ASFixed ANCHOR_SQUARE_SIZES[] = {fixedOne * 3 / 2, fixedOne / 2};

// The rectangle starts from its lower left corner, hence the shift by half a side: a centre at 10
// and a size of 1.5 give a corner at 9.25 and a far side at 10.75.
pdePathSegmentInfo squareAround(ASFixedPoint centre, ASFixed size)
{
    return {PathOp::Rectangle, {subtractFixed(centre.h, size / 2), subtractFixed(centre.v, size / 2)}, {size, size}};
}

/// The segments, then the squares on their end points.
PathSegments buildOutlinePath(const PathSegments& segments)
{
    PathSegments outline = segments;
    for (const pdePathSegmentInfo& segment : segments) {
        // Closing only leads back to the start of the subpath, so there is no new anchor to mark.
        if (segment.op == PathOp::ClosePath)
            continue;
        for (const ASFixed size : ANCHOR_SQUARE_SIZES)
            outline.push_back(squareAround(segment.endPoint(), size));
    }
    return outline;
}

} // namespace

GraphicState draftLineStyle(PDDoc document, const RGBColor& color, bool overprint)
{
    return GraphicState(makeRGBColorSpec(color)).setExtGState(createOverprintState(document, overprint));
}

Ref<PDEPath> createDraftLine(ASFixedPoint start, const PDEGraphicState& style)
{
    // `start` becomes a corner of the square, not its centre.
    return createPath({{PathOp::Rectangle, start, {START_SQUARE_SIZE, START_SQUARE_SIZE}}}, PaintOp::Stroke, style);
}

void addLineTo(PDEPath path, ASFixedPoint point)
{
    PDEPathAddSegment(path, PathOp::LineTo, point, {}, {});
}

bool removeLastLine(PDEPath path)
{
    PathSegments segments = readPathSegments(path);
    // Testing for one or fewer also keeps `pop_back` from running on an empty list.
    if (segments.size() <= 1)
        return false;
    segments.pop_back();
    PDEPathSetData(path, toPathData(segments));
    return true;
}

Ref<PDEPath> createStrokeOutline(PDEPath path)
{
    GraphicState style(makeRGBColorSpec(RGB_BLACK));
    style.lineWidth = OUTLINE_WIDTH;
    // In page space, so that the line and the squares have their size whatever matrix the path is stored under.
    return createPath(buildOutlinePath(readPageSegments(path)), PaintOp::Stroke, style);
}
