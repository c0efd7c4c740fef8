#include "ocmreshapedrafter.h"

#include "graphicstate.h"
#include "viewmetrics.h"

#include <numbers>
#include <numeric>

namespace {

// In points, at a zoom and a display scale of 100 %.
constexpr float RESHAPE_ANCHOR_HALF_SIZE = 1.6F;
constexpr float RESHAPE_HANDLE_RADIUS = 2.0F;
constexpr float RESHAPE_THIN_LINE_WIDTH = 0.1F;
constexpr float RESHAPE_FRAME_LINE_WIDTH = 1.5F;

/// How many times wider a line's white border is than its black core.
constexpr float BORDER_TO_CORE = 3;

/// How far, in radii, the control points of a quarter circle lie from its ends.
constexpr double QUARTER_CIRCLE_CONTROL = 4 * (std::numbers::sqrt2 - 1) / 3;

/// A mark is painted twice, so that it shows on any artwork.
struct MarkLayer
{
    PaintOp paintOp;
    GraphicState state;
};
using MarkStyle = std::array<MarkLayer, 2>;

GraphicState makeMarkGraphicState(float lineWidth, const RGBColor& fill, const RGBColor& stroke)
{
    GraphicState state(makeRGBColorSpec(fill));
    state.setStroke(makeRGBColorSpec(stroke));
    state.lineWidth = FloatToASFixed(lineWidth);
    state.lineJoin = LineJoin::Bevel;
    state.wasSetFlags |= LINE_JOIN_WAS_SET;
    return state;
}

MarkStyle lineStyle(float width)
{
    return {{{PaintOp::Stroke, makeMarkGraphicState(width, RGB_WHITE, RGB_WHITE)},
             {PaintOp::Stroke, makeMarkGraphicState(width / BORDER_TO_CORE, RGB_BLACK, RGB_BLACK)}}};
}

MarkStyle pointStyle(float rimWidth, const RGBColor& fill, const RGBColor& rim)
{
    const GraphicState state = makeMarkGraphicState(rimWidth, fill, rim);
    return {{{PaintOp::Fill, state}, {PaintOp::Stroke, state}}};
}

void drawMark(const PageContent& page, std::string_view tag, const PathSegments& shape, const MarkStyle& style)
{
    for (const auto& [paintOp, state] : style)
        appendElement(page.content(), wrapInTaggedContainer(createPath(shape, paintOp, state), tag));
}

/// It starts in the middle of its left side.
PathSegments createAnchorSquare(ASFixedPoint centre, float halfSize)
{
    const ASFixed h = FloatToASFixed(halfSize);
    return polygonSegments({offsetPoint(centre, -h, 0), offsetPoint(centre, -h, h), offsetPoint(centre, h, h),
                            offsetPoint(centre, h, -h), offsetPoint(centre, -h, -h)});
}

PathSegments createCirclePath(ASFixedPoint centre, float radius)
{
    const ASFixed r = FloatToASFixed(radius);
    const ASFixed k = FloatToASFixed(radius * QUARTER_CIRCLE_CONTROL);
    const auto at = [centre](ASFixed dx, ASFixed dy) { return offsetPoint(centre, dx, dy); };
    return {{PathOp::MoveTo, at(-r, 0)},
            {PathOp::CurveTo, at(-r, k), at(-k, r), at(0, r)},
            {PathOp::CurveTo, at(k, r), at(r, k), at(r, 0)},
            {PathOp::CurveTo, at(r, -k), at(k, -r), at(0, -r)},
            {PathOp::CurveTo, at(-k, -r), at(-r, -k), at(-r, 0)},
            {PathOp::ClosePath}};
}

} // namespace

ASFixedPoint OCMReshapeDrafter::getMarkAnchor(PDEPath square)
{
    const PathSegments corners = readPathSegments(square);
    const ASFixedPoint leftMiddle = corners.at(0).pt0;
    const ASFixedPoint topRight = corners.at(2).pt0;
    return {std::midpoint(leftMiddle.h, topRight.h), leftMiddle.v};
}

void OCMReshapeDrafter::updateMarkSizes()
{
    const int wholeDisplayScale = displayScalePercent() / UNSCALED_PERCENT;
    const float magnification = activeZoom() * static_cast<float>(wholeDisplayScale);
    m_anchorHalfSize = RESHAPE_ANCHOR_HALF_SIZE / magnification;
    m_handleRadius = RESHAPE_HANDLE_RADIUS / magnification;
    m_thinLineWidth = RESHAPE_THIN_LINE_WIDTH / magnification;
    m_frameLineWidth = RESHAPE_FRAME_LINE_WIDTH / magnification;
}

void OCMReshapeDrafter::drawFrameLine(const PageContent& page, const PathSegments& outline) const
{
    drawMark(page, TAG_FRAME_LINE, outline, lineStyle(m_frameLineWidth));
}

void OCMReshapeDrafter::drawFrameLineSegments(const PageContent& page, const PathSegments& outline) const
{
    const MarkStyle style = lineStyle(m_frameLineWidth);
    for (std::size_t position = 0; position < countAnchors(outline); ++position)
        drawMark(page, TAG_FRAME_LINE, edgeFrom(outline, position), style);
}

void OCMReshapeDrafter::drawHandles(const PageContent& page, ASFixedPoint anchor, const ASFixedPoint* handleV,
                                    const ASFixedPoint* handleY) const
{
    const auto drawHandle = [&](ASFixedPoint handle, std::string_view whiskerTag, std::string_view handleTag) {
        drawMark(page, whiskerTag, {{PathOp::MoveTo, anchor}, {PathOp::LineTo, handle}}, lineStyle(m_frameLineWidth));
        drawMark(page, handleTag, createCirclePath(handle, m_handleRadius),
                 pointStyle(m_thinLineWidth, RGB_BLACK, RGB_WHITE));
    };
    if (handleY)
        drawHandle(*handleY, TAG_WHISKER_Y, TAG_HANDLE_Y);
    if (handleV)
        drawHandle(*handleV, TAG_WHISKER_V, TAG_HANDLE_V);
}

void OCMReshapeDrafter::drawAnchorPoints(const PageContent& page, const PathSegments& outline,
                                         const ASFixedPoint* grabbed) const
{
    const MarkStyle normalStyle = pointStyle(m_thinLineWidth, RGB_WHITE, RGB_BLACK);
    const MarkStyle grabbedStyle = pointStyle(m_thinLineWidth, RGB_BLACK, RGB_WHITE);
    const std::size_t close = outline.size() - 1;
    const std::size_t grabbedPosition = grabbed ? findSegmentByAnchor(*grabbed, outline).value_or(close) : close;

    for (std::size_t position = 0; position < close; ++position) {
        drawMark(page, TAG_ANCHOR_POINT, createAnchorSquare(outline[position].endPoint(), m_anchorHalfSize),
                 position == grabbedPosition ? grabbedStyle : normalStyle);
    }
}

void OCMReshapeDrafter::removeMarks(const PageContent& page)
{
    removeContainersByTag(page.content(), MARK_TAGS);
}
