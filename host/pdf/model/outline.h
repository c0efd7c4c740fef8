#pragma once

// The geometry of paths.

#include "pdfgeometry.h"
#include "sdkdocument.h"

namespace host::pdf {

struct Segment
{
    PathOp op = PathOp::ClosePath;
    std::array<Point, 3> points{}; ///< pointCount(op) of them; a rectangle's second is its size

    bool operator==(const Segment&) const = default;
};

using Outline = std::vector<Segment>;

/// The same outline with every rectangle as a move, three lines and a close.
Outline withoutRectangles(const Outline& outline);

/// A subpath with its curves turned into short lines.
struct Polyline
{
    std::vector<Point> points;
    bool isClosed = false;
};

/// In the outline's own space, fine enough to be mapped by `matrix`. A lone move gives no polyline.
std::vector<Polyline> flatten(const Outline& outline, const Matrix& matrix);

bool fillContains(const std::vector<Polyline>& shape, bool evenOdd, Point point);

/// Takes every join as round, and the line as solid.
bool strokeContains(const Polyline& line, double width, LineCap cap, Point point);

} // namespace host::pdf
