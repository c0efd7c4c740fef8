/*
 * Decides which element a point of page space hits. findTopmost walks the content from the top
 * down and leaves the verdict on each visible leaf to the caller's predicate, for which showsAt is
 * the general choice. That one tells texts from other elements, and both ways end with the clip
 * test. Where the host's own shape test raises an error, a bounding box takes its place, so an
 * element that the host cannot test can still be picked.
 */
#include "hittest.h"

namespace {

/// More than the host allows beside a hairline.
constexpr ASFixed BEYOND_HIT_SLACK = 2 * fixedOne;

bool isRunAtPoint(PDEText text, int run, ASFixedPoint point)
{
    try {
        return PDETextIsAtPoint(text, run, point);
    } catch (const HostError&) {
        // The box is that of this run alone, so a point in a gap between two runs does not count
        // as a hit.
        return isStrictlyInside(PDETextGetBBox(text, run), point);
    }
}

bool shows(TextRenderMode mode)
{
    return mode != TextRenderMode::Invisible && mode != TextRenderMode::Clip;
}

/// Each run of a text in a clip lets through, whatever it paints itself: even one that paints nothing (7 Tr).
bool hasGlyphAt(PDEText text, ASFixedPoint point)
{
    for (int run = 0, runs = PDETextGetNumRuns(text); run < runs; ++run)
        if (isRunAtPoint(text, run, point))
            return true;
    return false;
}

} // namespace

bool isStrictlyInside(const ASFixedRect& box, ASFixedPoint point)
{
    // A point on an edge is outside: with sides at 10 and 20, 10 fails and 10.5 passes. A box
    // without width or height therefore holds no point.
    return box.left < point.h && point.h < box.right && box.bottom < point.v && point.v < box.top;
}

bool isNearBox(const ASFixedRect& box, ASFixedPoint point, ASFixed reach)
{
    // Widened to 64 bits because the sums can leave the range of ASFixed: 32767 plus a reach of 2
    // would overflow. The limits count as near, so a box from 10 to 20 with a reach of 2 takes 8
    // to 22.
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
    // Without a clip the count is 0, the loop is skipped and the point passes. Otherwise the parts
    // intersect, so the first one that misses the point settles the answer.
    for (int index = 0, count = clip ? PDEClipGetNumElems(clip) : 0; index < count; ++index) {
        const PDEElement part = PDEClipGetElem(clip, index);
        const bool holds =
            PDEObjectGetType(part) == ElementType::Text ? hasGlyphAt(part, point) : isElementAtPoint(part, point);
        if (!holds)
            return false;
    }
    return true;
}

bool hitTestShape(PDEElement element, ASFixedPoint point)
{
    return isElementAtPoint(element, point) && isInsideClip(element, point);
}

bool hitTestText(PDEText text, ASFixedPoint point)
{
    for (int run = 0, runs = PDETextGetNumRuns(text); run < runs; ++run) {
        if (shows(PDETextGetTextState(text, run).renderMode) && isRunAtPoint(text, run, point))
            return isInsideClip(text, point);
    }
    return false;
}

bool showsAt(PDEElement element, ASFixedPoint point)
{
    return PDEObjectGetType(element) == ElementType::Text ? hitTestText(element, point) : hitTestShape(element, point);
}

std::optional<ElementPlace> findTopmost(PDEContent content, ASFixedPoint point,
                                        const std::function<bool(PDEElement)>& isHit)
{
    return walkBackward(content, [&](const ElementPlace& place) {
        // This comes before the container test, so a hidden container is passed over with all it
        // holds. Its children would not reveal that, since each is asked only about itself.
        if (!isVisibleInOC(place.element))
            return Walk::Pass;
        // The slack keeps a hairline on the container's edge within reach. With the right side at
        // 100, a point at 101.5 still enters, as 99.5 is not beyond it, while one at 103 does not.
        if (isContainer(place.element))
            return isNearBox(PDEElementGetBBox(place.element), point, BEYOND_HIT_SLACK) ? Walk::Enter : Walk::Pass;
        return isHit(place.element) ? Walk::Stop : Walk::Pass;
    });
}
