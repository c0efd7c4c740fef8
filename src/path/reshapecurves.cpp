#include "reshapecurves.h"

#include <complex>

namespace {

using Vector = std::complex<double>;

constexpr float SEARCH_STEP = 0.001F;
constexpr double CUBIC_SEARCH_REACH = 3;
constexpr std::size_t POINTS_OF_A_CUBIC = 4;

Vector toVector(ASFixedPoint point)
{
    return {ASFixedToFloat(point.h), ASFixedToFloat(point.v)};
}

ASFixedPoint toPoint(Vector vector)
{
    return {FloatToASFixed(vector.real()), FloatToASFixed(vector.imag())};
}

bool isWithinReach(Vector offset)
{
    const auto reaches = [](double value) { return -CUBIC_SEARCH_REACH <= value && value < CUBIC_SEARCH_REACH; };
    return reaches(offset.real()) && reaches(offset.imag());
}

} // namespace

float curvePointAt(const BezierCurve& curve, ASFixedPoint click)
{
    struct Nearest
    {
        float t = 0;
        double distance = std::numeric_limits<double>::infinity();

        void offer(float candidate, double candidateDistance)
        {
            if (candidateDistance < distance) {
                t = candidate;
                distance = candidateDistance;
            }
        }
    };

    // Zoomed far out, the frame line is wider than the reach, and a click on it may lie beyond. The nearest point of
    // all is then still where the user meant, whereas the start would only put a second anchor on the first.
    Nearest withinReach;
    Nearest anywhere;
    for (float t = 0; t <= 1; t += SEARCH_STEP) {
        const Vector offset = toVector(splitCurve(curve, t).before.back()) - toVector(click);
        anywhere.offer(t, std::abs(offset));
        if (curve.size() != POINTS_OF_A_CUBIC || isWithinReach(offset))
            withinReach.offer(t, std::abs(offset));
    }
    return std::isinf(withinReach.distance) ? anywhere.t : withinReach.t;
}

SplitCurve splitCurve(const BezierCurve& curve, float t)
{
    std::vector<Vector> points(curve.size());
    std::ranges::transform(curve, points.begin(), toVector);

    // De Casteljau: the two ends of each ever shorter polygon are control points of the two halves.
    SplitCurve halves;
    for (; !points.empty(); points.pop_back()) {
        halves.before.push_back(toPoint(points.front()));
        halves.after.insert(halves.after.begin(), toPoint(points.back()));
        for (std::size_t index = 0; index + 1 < points.size(); ++index)
            points[index] += (points[index + 1] - points[index]) * double{t};
    }
    return halves;
}

ASFixedPoint turnAbout(ASFixedPoint centre, ASFixedPoint point, ASFixedPoint from, ASFixedPoint to)
{
    if (from == centre || to == centre)
        return point;
    const Vector origin = toVector(centre);
    const double angle = std::arg(toVector(to) - origin) - std::arg(toVector(from) - origin);
    return toPoint(origin + (toVector(point) - origin) * std::polar(1.0, angle));
}
