/*
 * Provides points, rectangles and affine matrices in double precision, and converts them to and
 * from the SDK's fixed-point types. Rectangles grow through `include` from an inverted start, so a
 * union needs no special first case. `then` chains matrices in reading order, `bounds` maps a
 * rectangle and `inverse` gives the way back where there is one.
 */
#pragma once

// The host's geometry, at full precision.

#include "sdkbase.h"

#include <optional>

namespace host::pdf {

struct Point
{
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// An upright rectangle. It starts out empty, holding no point at all.
struct Rect
{
    // With the lower bounds at the top of the range and the upper ones at the bottom, the first
    // point replaces all four. Including (2, 3) gives {2, 3, 2, 3}, which has no area but is not
    // empty.
    static constexpr double FAR = std::numeric_limits<double>::max();

    double x0 = FAR;
    double y0 = FAR;
    double x1 = -FAR;
    double y1 = -FAR;

    bool operator==(const Rect&) const = default;

    // Written as a negation so that a NaN bound also counts as empty.
    bool isEmpty() const { return !(x0 <= x1 && y0 <= y1); }
    // Minus infinity for a rectangle in its starting state, so test `isEmpty` where that matters.
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }

    void include(Point p) { include(Rect{p.x, p.y, p.x, p.y}); }
    void include(const Rect& r)
    {
        *this = {std::min(x0, r.x0), std::min(y0, r.y0), std::max(x1, r.x1), std::max(y1, r.y1)};
    }

    Rect grown(double dx, double dy) const { return isEmpty() ? *this : Rect{x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
    Rect intersected(const Rect& r) const
    {
        const Rect common{std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
        // An inverted result is replaced by the standard empty one, which changes nothing when it
        // is included elsewhere.
        return common.isEmpty() ? Rect{} : common;
    }
};

/// Maps (x, y) to (a x + c y + e, b x + d y + f).
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// This matrix first, then `m`.
    Matrix then(const Matrix& m) const
    {
        // Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, the other way round
        // to 12.
        return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
                c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    /// The bounds of the mapped rectangle.
    Rect bounds(const Rect& r) const
    {
        Rect result;
        // Rotation or shear can put any corner outermost, so all four are mapped. An empty
        // rectangle is left out, as its huge bounds would come back as a real area.
        if (!r.isEmpty())
            for (const Point corner : {Point{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}})
                result.include(apply(corner));
        return result;
    }

    /// Nothing for a matrix that flattens the plane.
    std::optional<Matrix> inverse() const
    {
        const double det = a * d - b * c;
        // Refuses zero, infinite and NaN determinants, and also those so small that dividing by
        // them could overflow.
        if (!std::isnormal(det))
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }
};

inline Point fromFixed(ASFixedPoint p)
{
    return {ASFixedToFloat(p.h), ASFixedToFloat(p.v)};
}

inline Rect fromFixed(const ASFixedRect& r)
{
    Rect result;
    // Including two opposite corners puts the bounds in order even if the source has left and
    // right swapped.
    result.include(fromFixed(ASFixedPoint{r.left, r.bottom}));
    result.include(fromFixed(ASFixedPoint{r.right, r.top}));
    return result;
}

inline Matrix fromFixed(const ASFixedMatrix& m)
{
    return {ASFixedToFloat(m.a), ASFixedToFloat(m.b), ASFixedToFloat(m.c),
            ASFixedToFloat(m.d), ASFixedToFloat(m.h), ASFixedToFloat(m.v)};
}

inline ASFixedPoint toFixed(Point p)
{
    return {FloatToASFixed(p.x), FloatToASFixed(p.y)};
}

/// An empty rectangle gives all zeros.
inline ASFixedRect toFixed(const Rect& r)
{
    if (r.isEmpty())
        return {};
    // The fields run left, top, right, bottom, and the top is `y1` because y grows upwards.
    return {FloatToASFixed(r.x0), FloatToASFixed(r.y1), FloatToASFixed(r.x1), FloatToASFixed(r.y0)};
}

inline ASFixedMatrix toFixed(const Matrix& m)
{
    return {FloatToASFixed(m.a), FloatToASFixed(m.b), FloatToASFixed(m.c),
            FloatToASFixed(m.d), FloatToASFixed(m.e), FloatToASFixed(m.f)};
}

} // namespace host::pdf
