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

/// Whether the clip lets the element show at the point: each of its paths holds the point, and each of its texts
/// has a glyph there, by the host's test of a text, so that what shows through letters is picked as letters are.
/// True without a clip.
bool isInsideClip(PDEElement element, ASFixedPoint point);

/// Whether a path, an image or anything else but a text shows at the point: its shape and its clip.
bool hitTestShape(PDEElement element, ASFixedPoint point);

/// Whether a run of the text shows at the point, through the clip. A run that is invisible or only clips shows
/// nowhere and hides nothing, so the runs after it still count. Its ink does not matter: fill, stroke or both.
bool hitTestText(PDEText text, ASFixedPoint point);

/// Whether the element shows at the point: a text by its glyphs, anything else by its shape, and both through
/// their clip. Containers are not asked here: `findTopmost` looks into them.
bool showsAt(PDEElement element, ASFixedPoint point);

/// The topmost element that `isHit` finds at the point. It is asked about every visible element but the
/// containers, which are searched in place unless they lie elsewhere.
std::optional<ElementPlace> findTopmost(PDEContent content, ASFixedPoint point,
                                        const std::function<bool(PDEElement)>& isHit);
