#include "hittest.h"

namespace {

/// More than the host allows beside a hairline.
constexpr ASFixed BEYOND_HIT_SLACK = 2 * fixedOne;

bool isRunAtPoint(PDEText text, int run, ASFixedPoint point)
{
    try {
        return PDETextIsAtPoint(text, run, point);
    } catch (const HostError&) {
        return isStrictlyInside(PDETextGetBBox(text, run), point);
    }
}

} // namespace

bool isStrictlyInside(const ASFixedRect& box, ASFixedPoint point)
{
    return box.left < point.h && point.h < box.right && box.bottom < point.v && point.v < box.top;
}

bool isNearBox(const ASFixedRect& box, ASFixedPoint point, ASFixed reach)
{
    const std::int64_t h = point.h;
    const std::int64_t v = point.v;
    return box.left <= h + reach && h - reach <= box.right && box.bottom <= v + reach && v - reach <= box.top;
}

bool isElementAtPoint(PDEElement element, ASFixedPoint point)
{
    try {
        return PDEElementIsAtPoint(element, point);
    } catch (const HostError&) {
        return isStrictlyInside(PDEElementGetBBox(element), point);
    }
}

bool isInsideClip(PDEElement element, ASFixedPoint point)
{
    const PDEClip clip = PDEElementGetClip(element);
    const int count = clip ? PDEClipGetNumElems(clip) : 0;

    bool hasPath = false;
    for (int index = 0; index < count; ++index) {
        const PDEElement part = PDEClipGetElem(clip, index);
        if (!isPath(part))
            continue;
        if (!isElementAtPoint(part, point))
            return false;
        hasPath = true;
    }
    return hasPath || count == 0;
}

bool hitTestShape(PDEElement element, ASFixedPoint point)
{
    return isElementAtPoint(element, point) && isInsideClip(element, point);
}

bool hitTestText(PDEText text, ASFixedPoint point, bool (*pickable)(TextRenderMode))
{
    const int runs = PDETextGetNumRuns(text);
    for (int run = 0; run < runs && pickable(PDETextGetTextState(text, run).renderMode); ++run) {
        if (isRunAtPoint(text, run, point))
            return isInsideClip(text, point);
    }
    return false;
}

std::optional<ElementPlace> findTopmost(PDEContent content, ASFixedPoint point,
                                        const std::function<bool(PDEElement)>& isHit)
{
    return walkBackward(content, [&](const ElementPlace& place) {
        if (!isVisibleInOC(place.element))
            return Walk::Pass;
        if (isContainer(place.element))
            return isNearBox(PDEElementGetBBox(place.element), point, BEYOND_HIT_SLACK) ? Walk::Enter : Walk::Pass;
        return isHit(place.element) ? Walk::Stop : Walk::Pass;
    });
}
