#pragma once

// Editing marks that more than one tool draws.

#include "graphicstate.h"
#include "pathsegments.h"

/// The side of the square that shows the first point of a draft line.
inline constexpr ASFixed START_SQUARE_SIZE = 0x2000;

/// The state of a line that the user is drawing point by point.
GraphicState draftLineStyle(PDDoc document, const RGBColor& color, bool overprint);

/// A stroked path that is only the square at `start`; lines are added to it.
Ref<PDEPath> createDraftLine(ASFixedPoint start, const PDEGraphicState& style);

void addLineTo(PDEPath path, ASFixedPoint point);

/// Drops the last line of a draft line. False, and no change, when only its square is left.
bool removeLastLine(PDEPath path);

/// The mark of a selected object: a thin black line along the path, with small squares on its anchors.
Ref<PDEPath> createStrokeOutline(PDEPath path);
