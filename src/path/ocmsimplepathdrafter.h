#pragma once

#include "hostref.h"

/// Both null when nothing was made.
struct SimplifiedPathPair
{
    Ref<PDEPath> outlineMark{}; ///< the selection outline of `objectPath`
    Ref<PDEPath> objectPath{};  ///< painted as the source, a fill by the even-odd rule; its state, matrix and clip
};

/// The geometry of the anchor reduction. It never touches a page.
///
/// Each subpath is taken as the polygon through its anchors, drawn into a mask at one pixel per unit, and traced
/// again within the tolerance. The unit is that of the path's own space, or the point where that is the finer one,
/// and the new anchors lie on whole units.
class OCMSimplePathDrafter
{
public:
    /// How many units the new outline may stray from the traced one.
    void setEpsilon(double epsilon) { m_epsilon = epsilon; }

    /// Makes nothing when that would leave no fewer points than the path stores records (so a rectangle stays as it
    /// is, under any matrix), leave no area, need a mask of unreasonable size, or close a stroked line that is open.
    SimplifiedPathPair simplify(PDEPath path) const;

private:
    double m_epsilon = 0.0;
};
