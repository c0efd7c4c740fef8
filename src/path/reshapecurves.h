#pragma once

// The arithmetic of the Reshape tool, in page space.

#include "sdk.h"

#include <vector>

/// The control polygon of a Bezier curve, from its start to its end: three points or four.
using BezierCurve = std::vector<ASFixedPoint>;

struct SplitCurve
{
    BezierCurve before;
    BezierCurve after;
};

/// The parameter of the curve's point that is nearest to `click`, to a thousandth. A cubic curve is searched within
/// 3 points of the click on both axes first, and as a whole only when it does not come that near.
float curvePointAt(const BezierCurve& curve, ASFixedPoint click);

/// Two curves of the same degree that together are `curve`.
SplitCurve splitCurve(const BezierCurve& curve, float t);

/// `point` turned about `centre` by the angle that lies, seen from there, between `from` and `to`.
ASFixedPoint turnAbout(ASFixedPoint centre, ASFixedPoint point, ASFixedPoint from, ASFixedPoint to);
