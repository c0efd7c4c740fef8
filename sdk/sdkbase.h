#pragma once

// The numbers, geometry and error type that every table of the host uses. All texts are UTF-8.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

/// What any host call throws when it fails. The text can be shown to the user.
class HostError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An interned text: equal texts give equal atoms.
using ASAtom = std::uint32_t;
inline constexpr ASAtom ASAtomNull = 0;

/// 16.16 fixed point. The host keeps more than this: a value beyond the range reads as the nearest end of it.
using ASFixed = std::int32_t;
inline constexpr ASFixed fixedOne = 0x10000;

/// Rounds to the nearest value and saturates; not-a-number gives 0.
inline ASFixed FloatToASFixed(double value)
{
    constexpr double limit = std::numeric_limits<ASFixed>::max();
    if (std::isnan(value))
        return 0;
    const double scaled = std::clamp(value * fixedOne, -limit, limit);
    return static_cast<ASFixed>(scaled + std::copysign(0.5, scaled));
}

constexpr double ASFixedToFloat(ASFixed value)
{
    return static_cast<double>(value) / fixedOne;
}

/// A point in page space: the page's unrotated user space, v growing upwards.
struct ASFixedPoint
{
    ASFixed h = 0;
    ASFixed v = 0;

    bool operator==(const ASFixedPoint&) const = default;
};

/// A rectangle in page space: left <= right and bottom <= top.
struct ASFixedRect
{
    ASFixed left = 0;
    ASFixed top = 0;
    ASFixed right = 0;
    ASFixed bottom = 0;

    bool operator==(const ASFixedRect&) const = default;
};

/// Maps (x, y) to (a x + c y + h, b x + d y + v).
struct ASFixedMatrix
{
    ASFixed a = fixedOne;
    ASFixed b = 0;
    ASFixed c = 0;
    ASFixed d = fixedOne;
    ASFixed h = 0;
    ASFixed v = 0;

    bool operator==(const ASFixedMatrix&) const = default;
};

inline ASFixedPoint ASFixedMatrixTransform(const ASFixedMatrix& matrix, ASFixedPoint point)
{
    const double x = ASFixedToFloat(point.h);
    const double y = ASFixedToFloat(point.v);
    return {FloatToASFixed(ASFixedToFloat(matrix.a) * x + ASFixedToFloat(matrix.c) * y + ASFixedToFloat(matrix.h)),
            FloatToASFixed(ASFixedToFloat(matrix.b) * x + ASFixedToFloat(matrix.d) * y + ASFixedToFloat(matrix.v))};
}
