#pragma once

// What the tools need to know of the page view in order to judge the pointer and size their marks.

#include "sdk.h"

/// Whether the device point lies strictly inside the crop box of the page on view.
bool isPointInPage(AVPageView view, int x, int y);

/// The zoom of the active document's view; 1 is 100 %.
float activeZoom();

/// Whether `point` is near enough to `start` to close an outline. The tolerance shrinks as the view zooms in.
bool isNearStartPoint(ASFixedPoint start, ASFixedPoint point);

inline constexpr int UNSCALED_PERCENT = 100;

/// The host's display scale in percent: 100, 300, or a value from 110 to 290.
int displayScalePercent();
