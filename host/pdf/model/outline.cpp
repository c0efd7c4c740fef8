/*
 * Turns paths into polylines and tests points against their fill or stroke. flatten() first
 * replaces rectangles, then starts a line at each move and lets extend() add the points of each
 * further segment. The matrix only decides how finely curves are cut; the points stay in the
 * outline's space. fillContains() and strokeContains() work in whatever space their polylines are
 * in, so the caller must give the point in that same space.
 */
#include "model/outline.h"

namespace host::pdf {

namespace {

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

using Curve = std::array<Point, 4>;

Point pointOn(const Curve& curve, double t)
{
    const double s = 1 - t;
    // The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double weights[] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    Point sum;
    for (std::size_t i = 0; i < curve.size(); ++i)
        sum = {sum.x + weights[i] * curve[i].x, sum.y + weights[i] * curve[i].y};
    return sum;
}

/// The error of a chord falls with the square of the number of steps; this keeps it near a fiftieth of a point.
int stepsFor(const Curve& curve, const Matrix& matrix)
{
    constexpr double STEPS_PER_ROOT_OF_LENGTH = 4;
    constexpr int MOST_STEPS = 128;
    double length = 0;
    // The control polygon is never shorter than the curve. It is measured after mapping, so that
    // an enlarged curve gets more steps.
    for (std::size_t i = 1; i < curve.size(); ++i)
        length += distance(matrix.apply(curve[i - 1]), matrix.apply(curve[i]));
    const double steps = STEPS_PER_ROOT_OF_LENGTH * std::sqrt(length);
    // A length of 100 gives 41 steps, and from 1024 on it is 128. Comparing before the cast keeps
    // an infinite or NaN length out of the int.
    return steps < MOST_STEPS ? static_cast<int>(steps) + 1 : MOST_STEPS;
}

Curve curveOf(const Segment& segment, Point start)
{
    const auto& [first, second, third] = segment.points;
    // Here the current point doubles as the first control point; for CurveToY the end point
    // doubles as the second.
    if (segment.op == PathOp::CurveToV)
        return {start, start, first, second};
    if (segment.op == PathOp::CurveToY)
        return {start, first, second, second};
    return {start, first, second, third};
}

void extend(Polyline& line, const Segment& segment, const Matrix& matrix)
{
    if (segment.op == PathOp::LineTo) {
        line.points.push_back(segment.points[0]);
    } else if (segment.op == PathOp::ClosePath) {
        // The repeated first point makes the closing edge an ordinary one for the stroke test.
        line.points.push_back(line.points.front());
        line.isClosed = true;
    } else {
        const Curve curve = curveOf(segment, line.points.back());
        const int steps = stepsFor(curve, matrix);
        // The start is already the line's last point, so t = 0 is left out; the last step has t =
        // 1 and lands on the end point.
        for (int step = 1; step <= steps; ++step)
            line.points.push_back(pointOn(curve, static_cast<double>(step) / steps));
    }
}

/// Whether the point lies in the band along the line from `a` to `b`, lengthened at either end.
bool bandContains(Point a, Point b, double radius, double beforeA, double afterB, Point point)
{
    const double length = distance(a, b);
    // Without a length there is no direction to project on, and the divisions below would fail.
    if (length == 0)
        return false;
    const double along = ((point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y)) / length;
    const double across = ((point.y - a.y) * (b.x - a.x) - (point.x - a.x) * (b.y - a.y)) / length;
    return std::abs(across) <= radius && along >= -beforeA && along <= length + afterB;
}

} // namespace

Outline withoutRectangles(const Outline& outline)
{
    Outline result;
    for (const Segment& segment : outline) {
        if (segment.op != PathOp::Rectangle) {
            result.push_back(segment);
            continue;
        }
        const auto [x, y] = segment.points[0];
        const auto [width, height] = segment.points[1];
        result.insert(result.end(), {{PathOp::MoveTo, {Point{x, y}}},
                                     {PathOp::LineTo, {Point{x + width, y}}},
                                     {PathOp::LineTo, {Point{x + width, y + height}}},
                                     {PathOp::LineTo, {Point{x, y + height}}},
                                     {PathOp::ClosePath, {}}});
    }
    return result;
}

std::vector<Polyline> flatten(const Outline& outline, const Matrix& matrix)
{
    std::vector<Polyline> lines;
    for (const Segment& segment : withoutRectangles(outline)) {
        if (segment.op == PathOp::MoveTo) {
            lines.push_back({{segment.points[0]}});
        } else if (!lines.empty()) {
            // Drawing on after a close without a move starts a new line at the closed one's first
            // point, which extend() has put last.
            if (lines.back().isClosed && segment.op != PathOp::ClosePath)
                lines.push_back({{lines.back().points.back()}});
            extend(lines.back(), segment, matrix);
        }
    }
    // A move followed by a close has two equal points and stays, so it can still be hit as a round
    // dot.
    std::erase_if(lines, [](const Polyline& line) { return line.points.size() < 2; });
    return lines;
}

bool fillContains(const std::vector<Polyline>& shape, bool evenOdd, Point point)
{
    int winding = 0;
    for (const Polyline& line : shape) {
        // Beginning with the last point joins it to the first, so an open subpath is filled as if
        // closed.
        Point a = line.points.back();
        for (const Point b : line.points) {
            // A corner on the row counts as being on one side only, so two edges that pass through
            // it count once. Level edges never cross, which keeps the division below from zero.
            const bool crossesRow = (a.y <= point.y) != (b.y <= point.y);
            // Only crossings to the right of the point count. In a square from (0, 0) to (10, 10),
            // the point (5, 5) sees just the edge at x = 10, so the winding is 1 or -1.
            if (crossesRow && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) > point.x)
                winding += b.y > a.y ? 1 : -1;
            a = b;
        }
    }
    return evenOdd ? winding % 2 != 0 : winding != 0;
}

bool strokeContains(const Polyline& line, double width, LineCap cap, Point point)
{
    const double radius = width / 2;
    const double overhang = cap == LineCap::Square && !line.isClosed ? radius : 0;
    const auto& points = line.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        // Inner points are round joins, and so are all points of a closed line; the ends of an
        // open one are round only with round caps.
        const bool isRound = cap == LineCap::Round || line.isClosed || (i > 0 && !isLast);
        if (isRound && distance(points[i], point) <= radius)
            return true;
        // For a line from (0, 0) to (10, 0) of width 2, the point (10.5, 0) is missed with butt
        // caps but hit with square ones, whose overhang is 1.
        if (i > 0 &&
            bandContains(points[i - 1], points[i], radius, i == 1 ? overhang : 0, isLast ? overhang : 0, point))
            return true;
    }
    return false;
}

} // namespace host::pdf
