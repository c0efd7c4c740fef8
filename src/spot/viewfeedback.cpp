#include "viewfeedback.h"

#include "graphicstate.h"

namespace {

/// In pixels.
constexpr int POINT_SIZE = 2;

template <typename Draw>
void drawOnView(AVPageView view, const RGBColor& color, Draw draw)
{
    try {
        const auto components = makeRGBColorSpec(color).value;
        AVPageViewSetColor(view, {components[0], components[1], components[2]});
        draw();
    } catch (const HostError& error) {
        AVAlertNote(error.what());
    }
}

} // namespace

void drawFeedbackPoint(AVPageView view, ASFixedPoint point, const RGBColor& color)
{
    drawOnView(view, color, [&] {
        const auto [x, y] = AVPageViewPointToDevice(view, point);
        AVPageViewDrawRect(view, {x, y, x + POINT_SIZE, y + POINT_SIZE});
    });
}

void drawFeedbackLine(AVPageView view, ASFixedPoint from, ASFixedPoint to, const RGBColor& color)
{
    drawOnView(view, color, [&] {
        const AVDevPoint ends[] = {AVPageViewPointToDevice(view, from), AVPageViewPointToDevice(view, to)};
        AVPageViewDrawPolygonOutline(view, std::span(ends));
    });
}
