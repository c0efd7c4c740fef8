#pragma once

// The outline that the Reshape tool edits: one subpath in page space, as a move, lines and curves, and a close.
// An anchor is the end point of a segment. The move's point is the start anchor.

#include "pathsegments.h"

#include <optional>

/// A point inside a segment list, or null. It lasts until a segment is inserted or erased.
using PointRef = ASFixedPoint*;

/// In fixed-point units.
inline constexpr ASFixed ANCHOR_MATCH_TOLERANCE = 10;

enum class SegmentPoint
{
    FirstControl,  ///< the one next to the segment's start
    SecondControl, ///< the one next to its end
    End,
};

/// A line or a curve by what it has, whichever operator stores it.
struct SegmentPoints
{
    std::optional<ASFixedPoint> firstControl{};
    std::optional<ASFixedPoint> secondControl{};
    ASFixedPoint end{};
};

inline ASFixedPoint offsetPoint(ASFixedPoint point, ASFixed dx, ASFixed dy)
{
    return {addFixed(point.h, dx), addFixed(point.v, dy)};
}

inline ASFixedPoint offsetBetween(ASFixedPoint from, ASFixedPoint to)
{
    return {subtractFixed(to.h, from.h), subtractFixed(to.v, from.v)};
}

/// Null when the segment's operator has no such point.
PointRef getSegmentPoint(pdePathSegmentInfo& segment, SegmentPoint which);

SegmentPoints readSegmentPoints(pdePathSegmentInfo segment);

/// The line, or the kind of curve, that stores exactly these points.
pdePathSegmentInfo makeSegment(const SegmentPoints& points);

/// Whether `point` lies in [anchor - tolerance, anchor + tolerance) on both axes.
bool isAtAnchor(ASFixedPoint point, ASFixedPoint anchor);

/// The last segment that ends at the anchor. Of marks that lie on one another, its mark is the one on top.
std::optional<std::size_t> findSegmentByAnchor(ASFixedPoint anchor, const PathSegments& outline);

/// Whether the segment before the close ends exactly at the start anchor, which then occurs twice.
bool returnsExplicitly(const PathSegments& outline);

/// Whether the segment is the one by which the outline returns explicitly.
bool isReturningSegment(const PathSegments& outline, std::size_t position);

/// Counts the start anchor once.
std::size_t countAnchors(const PathSegments& outline);

/// The segment that follows around the outline. The move stands for a closing line that is only implied.
std::size_t nextSegment(const PathSegments& outline, std::size_t position);

/// The edge that leaves the anchor at `position` as a path of its own: a move and one line or curve.
PathSegments edgeFrom(const PathSegments& outline, std::size_t position);

/// The first subpath of a path, closed if it is open. Empty when the path has none, or when it reaches beyond the
/// range of fixed-point numbers and so could not be written back.
PathSegments readOutline(PDEPath path);

/// A copy of `path` with `outline` as its first subpath. All else prints as before; an open line stays open.
Ref<PDEPath> replaceOutline(PDEPath path, const PathSegments& outline);
