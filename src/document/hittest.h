#pragma once

// What lies under a point of page space.

#include "contentwalk.h"

bool isStrictlyInside(const ASFixedRect& box, ASFixedPoint point);

/// Whether optional content lets the element show. The containers around it are not asked.
inline bool isVisibleInOC(PDEElement element)
{
    return PDEElementIsCurrentlyVisible(element);
}

/// Whether the point lies in the box, or at most `reach` beyond its sides.
bool isNearBox(const ASFixedRect& box, ASFixedPoint point, ASFixed reach);

/// The host's test of the element's shape, or of its bounding box when the host fails. The clip is not asked.
bool isElementAtPoint(PDEElement element, ASFixedPoint point);

/// True without a clip. Otherwise the clip must have a path, and each of its paths must hold the point.
bool isInsideClip(PDEElement element, ASFixedPoint point);

/// Whether a path or an image shows at the point: its shape and its clip.
bool hitTestShape(PDEElement element, ASFixedPoint point);

/// Whether a run of the text shows at the point. The first run whose mode is not `pickable` ends the search.
bool hitTestText(PDEText text, ASFixedPoint point, bool (*pickable)(TextRenderMode));

/// The topmost element that `isHit` finds at the point. It is asked about every visible element but the
/// containers, which are searched in place unless they lie elsewhere.
std::optional<ElementPlace> findTopmost(PDEContent content, ASFixedPoint point,
                                        const std::function<bool(PDEElement)>& isHit);
