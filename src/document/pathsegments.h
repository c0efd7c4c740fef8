#pragma once

#include "hostref.h"

#include <vector>

/// One segment of a path. Its operands fill the points in order (see PathOp); those it does not use are zero.
struct pdePathSegmentInfo
{
    PathOp op = PathOp::MoveTo;
    ASFixedPoint pt0{};
    ASFixedPoint pt1{};
    ASFixedPoint pt2{};

    /// Where the segment ends, which for a rectangle is its origin. Meaningless for a close.
    ASFixedPoint& endPoint() { return op == PathOp::CurveTo ? pt2 : hasOneControlPoint() ? pt1 : pt0; }
    ASFixedPoint endPoint() const { return pdePathSegmentInfo(*this).endPoint(); }

    bool hasOneControlPoint() const { return op == PathOp::CurveToV || op == PathOp::CurveToY; }
    bool operator==(const pdePathSegmentInfo&) const = default;
};

using PathSegments = std::vector<pdePathSegmentInfo>;

/// Sums and differences of coordinates that stop at the end of the range instead of overflowing.
ASFixed addFixed(ASFixed first, ASFixed second);
ASFixed subtractFixed(ASFixed first, ASFixed second);

/// An unknown operator or missing operands end the reading.
PathSegments toSegments(const PDEPathData& data);
PDEPathData toPathData(const PathSegments& segments);

/// In the path's own space.
inline PathSegments readPathSegments(PDEPath path)
{
    return toSegments(PDEPathGetData(path));
}

inline PathSegments readPageSegments(PDEPath path)
{
    return toSegments(PDEPathGetPageData(path));
}

/// The same outline with every rectangle as a move, three lines and a close, in the direction that PDF draws it.
PathSegments expandRectangles(const PathSegments& segments);

/// A move, a line to each further point, and a close.
PathSegments polygonSegments(const std::vector<ASFixedPoint>& points);

/// One rectangle segment, or a polygon when the box is too large for its size to be a fixed-point number.
PathSegments rectangleSegments(const ASFixedRect& box);

/// A new path in page space.
Ref<PDEPath> createPath(const PathSegments& segments, PaintOp paintOp, const PDEGraphicState& state);

/// A copy of `source` with another outline in the same space: its state, matrix and clip are those of `source`.
Ref<PDEPath> copyWithOutline(PDEPath source, const PathSegments& segments, PaintOp paintOp);
