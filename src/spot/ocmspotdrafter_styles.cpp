#include "ocmspotdrafter.h"

#include "pathsegments.h"
#include "separation.h"

namespace {

constexpr ASFixed THIN_LINE = 0x5555;
constexpr ASFixed THICK_LINE = 0x1A8F5;

GraphicState makeMarkStyle(const MarkerInfo& marker)
{
    GraphicState style(makeRGBColorSpec(OCMSpotDrafter::getMarkColor(marker.kind)));
    style.lineWidth = OCMSpotDrafter::getLineWidth(marker.width);
    // A dot is a line without length, of which only the round caps show.
    style.lineCap = LineCap::Round;
    return style;
}

ASFixed contourLineWidth()
{
    return OCMSpotDrafter::getLineWidth(environment().getEnvironmentSetting().sizeOutline);
}

ColorSpec contourLineColor()
{
    return makeRGBColorSpec(environment().getOutlineColor());
}

std::vector<PDEPath> lastElements(PDEContent content, int count)
{
    const int end = PDEContentGetNumElems(content);
    std::vector<PDEPath> elements;
    for (int index = end - count; index < end; ++index)
        elements.push_back(PDEContentGetElem(content, index));
    return elements;
}

} // namespace

ASFixed OCMSpotDrafter::getLineWidth(int sizeCode)
{
    switch (sizeCode) {
    case MARK_SIZE_SMALL:
        return THIN_LINE;
    case MARK_SIZE_LARGE:
        return THICK_LINE;
    default:
        return fixedOne;
    }
}

RGBColor OCMSpotDrafter::getMarkColor(MarkerKind kind)
{
    const bool isInside = kind == MarkerKind::Inside || kind == MarkerKind::InsideDot || kind == MarkerKind::InsideLine;
    return isInside ? environment().getInsideColor() : environment().getOutsideColor();
}

Ref<PDEPath> OCMSpotDrafter::createMarkPath(const MarkerInfo& marker)
{
    return createPath({{PathOp::MoveTo, marker.start()}, {PathOp::LineTo, marker.end()}}, PaintOp::FillAndStroke,
                      makeMarkStyle(marker));
}

void OCMSpotDrafter::applyMarkStyle(PDEPath mark, const MarkerInfo& marker)
{
    PDEElementSetGState(mark, makeMarkStyle(marker));
}

void OCMSpotDrafter::moveLastPoint(PDEContent content, ASFixedPoint point)
{
    const PDEPath line = lastPathOf(content);
    if (!line)
        return;
    PathSegments segments = readPathSegments(line);
    segments.back().endPoint() = point;
    PDEPathSetData(line, toPathData(segments));
}

Ref<PDEPath> OCMSpotDrafter::createContourPath(const std::vector<ASFixedPoint>& points)
{
    return createPath(polygonSegments(points), PaintOp::None, GraphicState(contourLineColor()));
}

void OCMSpotDrafter::setContourPaint(PDDoc document, PDEContent content, bool strokeOnly, int count)
{
    GraphicState style = SpotInk(document, environment().getSpotToolColor()).graphicState();
    style.wasSetFlags = EVERYTHING_WAS_SET;
    style.setStroke(contourLineColor());
    style.lineWidth = contourLineWidth();

    for (const PDEPath contour : lastElements(content, count)) {
        PDEElementSetGState(contour, style);
        PDEPathSetPaintOp(contour, strokeOnly ? PaintOp::Stroke : PaintOp::Fill);
    }
}

void OCMSpotDrafter::setContourStrokeColor(PDEContent content, int count)
{
    for (const PDEPath contour : lastElements(content, count))
        changeGraphicState(contour, [](GraphicState& state) { state.setStroke(contourLineColor()); });
}

void OCMSpotDrafter::setContourLineWidth(PDEContent content, int count)
{
    for (const PDEPath contour : lastElements(content, count))
        changeGraphicState(contour, [](GraphicState& state) { state.lineWidth = contourLineWidth(); });
}

void OCMSpotDrafter::setColorRGB(PDEPath path, const RGBColor& color)
{
    changeGraphicState(path, [&](GraphicState& state) { state.setColor(makeRGBColorSpec(color)); });
}

void OCMSpotDrafter::setStrokeColorRGB(PDEPath path, const RGBColor& color)
{
    changeGraphicState(path, [&](GraphicState& state) { state.setStroke(makeRGBColorSpec(color)); });
}

void OCMSpotDrafter::setPathVisible(PDEContent content, int index, bool visible)
{
    const PDEElement element = PDEContentGetElem(content, index);
    if (isPath(element))
        PDEPathSetPaintOp(element, visible ? PaintOp::FillAndStroke : PaintOp::None);
}
