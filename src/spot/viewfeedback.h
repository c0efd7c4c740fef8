#pragma once

// What follows the pointer while the button is down. It is drawn on the view and not into the page, so the next
// redraw erases it. A host that fails to draw it says why in an alert, and the work goes on.

#include "comcolorinfo.h"
#include "sdk.h"

void drawFeedbackPoint(AVPageView view, ASFixedPoint point, const RGBColor& color);
void drawFeedbackLine(AVPageView view, ASFixedPoint from, ASFixedPoint to, const RGBColor& color);
