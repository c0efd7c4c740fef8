#include "viewmetrics.h"

#include "hittest.h"
#include "pagecontent.h"

#include <cmath>

namespace {

/// In points.
float nearStartTolerance(float zoom)
{
    constexpr float FAR_ZOOM = 0.5f, FAR_TOLERANCE = 5.0f;
    constexpr float CLOSE_ZOOM = 8.0f, CLOSE_TOLERANCE = 1.0f;
    constexpr float ACTUAL_SIZE_TOLERANCE = 3.3f;

    if (zoom < FAR_ZOOM)
        return FAR_TOLERANCE;
    return zoom <= CLOSE_ZOOM ? ACTUAL_SIZE_TOLERANCE / std::sqrt(zoom) : CLOSE_TOLERANCE;
}

} // namespace

bool isPointInPage(AVPageView view, int x, int y)
{
    return isStrictlyInside(Page(view).cropBox(), AVPageViewDevicePointToPage(view, x, y));
}

float activeZoom()
{
    return static_cast<float>(ASFixedToFloat(AVDocGetViewDef(activeDocument()).zoom));
}

bool isNearStartPoint(ASFixedPoint start, ASFixedPoint point)
{
    const float tolerance = nearStartTolerance(activeZoom());
    const auto isNear = [tolerance](ASFixed first, ASFixed second) {
        return std::abs(static_cast<float>(ASFixedToFloat(first) - ASFixedToFloat(second))) < tolerance;
    };
    return isNear(point.h, start.h) && isNear(point.v, start.v);
}

int displayScalePercent()
{
    constexpr int SMALLEST = UNSCALED_PERCENT, LARGEST = 300, SNAP = 10;

    if (AVAppGetPreference(AVPreference::AutomaticDisplayScale) != 0)
        return SMALLEST;
    const int percent = AVAppGetPreference(AVPreference::DisplayScale);
    if (percent < SMALLEST + SNAP)
        return SMALLEST;
    return percent > LARGEST - SNAP ? LARGEST : percent;
}
