// Paths as the plug-in reads and sets them.

#include "model/path.h"
#include "model/syntax.h"
#include "sdkhost.h"

#include <map>

namespace host::calls {

using namespace pdf;

namespace {

// An operator comes from the caller as a mere number, so it is checked here before `pointCount` or
// an outline sees it.
PathOp checked(PathOp op)
{
    if (op < PathOp::MoveTo || op > PathOp::ClosePath)
        throw HostError("There is no such path operator.");
    return op;
}

Point toDecimalPoint(ASFixedPoint point)
{
    return {toDecimal(point.h), toDecimal(point.v)};
}

// The data is one flat row of words, an operator and then two words for each of its points. Empty
// data gives an empty outline.
Outline decode(const PDEPathData& data)
{
    Outline outline;
    for (auto word = data.begin(); word != data.end();) {
        Segment& segment = outline.emplace_back(Segment{checked(static_cast<PathOp>(*word++))});
        // This has to precede the reads below, which rely on it to stay inside the data. An
        // operator with three points needs six more words, so five raise.
        if (data.end() - word < 2 * pointCount(segment.op))
            throw HostError("The path data ends in the middle of a segment.");
        for (int i = 0; i < pointCount(segment.op); ++i, word += 2)
            segment.points[i] = toDecimalPoint({word[0], word[1]});
    }
    return outline;
}

// The second operand of a rectangle is its width and height rather than a place.
bool isSize(const Segment& segment, int index)
{
    return segment.op == PathOp::Rectangle && index == 1;
}

// A size takes the scale but not the shift. With a = 2, d = 3 and e = 10, the size (4, 5) becomes
// (8, 15), while a point at x = 4 goes to 18. For a size this leaves out b and c, so callers pass
// the outline through `mappable` first.
Point mapOperand(const Segment& segment, int index, const Matrix& matrix)
{
    const Point point = segment.points[index];
    return isSize(segment, index) ? Point{point.x * matrix.a, point.y * matrix.d} : matrix.apply(point);
}

/// The outline in a form whose operands `matrix` can map one by one.
Outline mappable(const Outline& outline, const Matrix& matrix)
{
    // Once a matrix turns or skews, a corner and a size no longer describe the shape, so
    // rectangles have to go first.
    return matrix.b == 0 && matrix.c == 0 ? outline : withoutRectangles(outline);
}

PDEPathData encode(const Outline& outline, const Matrix& matrix)
{
    PDEPathData data;
    for (const Segment& segment : mappable(outline, matrix)) {
        data.push_back(static_cast<std::int32_t>(segment.op));
        for (int i = 0; i < pointCount(segment.op); ++i) {
            const ASFixedPoint point = toFixed(mapOperand(segment, i, matrix));
            data.insert(data.end(), {point.h, point.v});
        }
    }
    return data;
}

/// Finds the exact operands of an outline again by what they read as under a matrix.
class ExactOperands
{
public:
    // The outline is kept in its mappable form, as `setData` brings the new data into that form
    // with the same matrix and positions then correspond.
    ExactOperands(const Outline& outline, const Matrix& matrix) : m_outline(mappable(outline, matrix)), m_matrix(matrix)
    {
        // Where several operands read alike, `emplace` keeps the first.
        for (const Segment& segment : m_outline)
            for (int i = 0; i < pointCount(segment.op); ++i)
                m_byReading.emplace(readingOf(segment, i, matrix), segment.points[i]);
    }

    /// For an operand of `given`, the segment at `position` of new data.
    std::optional<Point> find(const Segment& given, std::size_t position, int index) const
    {
        // Several operands can read alike, such as those out of range, so the one in the same place comes first.
        const Reading reading = readingOf(given, index, {});
        // The operators must agree as well, because `index` counts the operands of the given
        // segment and the old one may have fewer.
        if (position < m_outline.size() && m_outline[position].op == given.op &&
            readingOf(m_outline[position], index, m_matrix) == reading)
            return m_outline[position].points[index];
        // This finds operands whose segment has moved, for instance because another was inserted
        // before it.
        const auto found = m_byReading.find(reading);
        return found != m_byReading.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    using Reading = std::tuple<ASFixed, ASFixed, bool>;

    static Reading readingOf(const Segment& segment, int index, const Matrix& matrix)
    {
        // The flag keeps a size of (10, 10) from being taken for a point at (10, 10), which reads
        // the same but maps differently.
        const ASFixedPoint point = toFixed(mapOperand(segment, index, matrix));
        return {point.h, point.v, isSize(segment, index)};
    }

    Outline m_outline;
    Matrix m_matrix;
    std::map<Reading, Point> m_byReading;
};

/// `matrix` maps the path's own space to that of the data.
void setData(Path& path, const PDEPathData& data, const Matrix& matrix)
{
    // Data written back as it was read leaves the path alone, rectangles included. Coming before
    // the inverse, this also works under a matrix that has none.
    if (data == encode(path.outline(), matrix))
        return;
    const auto toOwnSpace = matrix.inverse();
    if (!toOwnSpace)
        throw HostError("The path is flattened by its matrix and cannot be reshaped.");

    const ExactOperands exact(path.outline(), matrix);
    Outline outline = mappable(decode(data), matrix);
    for (std::size_t position = 0; position < outline.size(); ++position) {
        Segment& segment = outline[position];
        // An operand that still reads as before gets its exact value back, and the others go
        // through the inverse. Thus the rounding of the fixed-point numbers does not creep into
        // what the caller left alone.
        for (int i = 0; i < pointCount(segment.op); ++i)
            segment.points[i] = exact.find(segment, position, i).value_or(mapOperand(segment, i, *toOwnSpace));
    }
    path.setOutline(std::move(outline));
}

} // namespace

PDEPath PDEPathCreate()
{
    return handOver<PDEPath>(std::make_shared<Path>(Placement{}, initialState(), Outline{}, PaintOp::None));
}

PDEPathData PDEPathGetData(PDEPath path)
{
    // The empty matrix is the identity, so the data stays in the path's own space.
    return encode(resolve<Path>(path).outline(), {});
}

PDEPathData PDEPathGetPageData(PDEPath handle)
{
    const Path& path = resolve<Path>(handle);
    return encode(path.outline(), path.matrix());
}

void PDEPathSetData(PDEPath path, const PDEPathData& data)
{
    setData(resolve<Path>(path), data, {});
}

void PDEPathSetPageData(PDEPath handle, const PDEPathData& data)
{
    Path& path = resolve<Path>(handle);
    setData(path, data, path.matrix());
}

// The caller passes three points whatever the operator, and those beyond its `pointCount` are
// ignored. For a rectangle the second is the size.
void PDEPathAddSegment(PDEPath path, PathOp op, ASFixedPoint first, ASFixedPoint second, ASFixedPoint third)
{
    const ASFixedPoint given[] = {first, second, third};
    // A bad operator raises here, before it is used to count points and before the path is
    // touched.
    Segment segment{checked(op)};
    std::transform(given, given + pointCount(op), segment.points.begin(), toDecimalPoint);
    resolve<Path>(path).addSegment(segment);
}

PaintOp PDEPathGetPaintOp(PDEPath path)
{
    return resolve<Path>(path).paintOp();
}

void PDEPathSetPaintOp(PDEPath path, PaintOp paintOp)
{
    if (paintOp < PaintOp::None || paintOp > PaintOp::EvenOddFillAndStroke)
        throw HostError("There is no such way to paint a path.");
    resolve<Path>(path).setPaintOp(paintOp);
}

} // namespace host::calls
