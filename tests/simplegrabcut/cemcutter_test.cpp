/*
 * Tests CEMCutter on drawn tiles whose right answer is known. A mask from maskOf or knownShape is
 * coloured by printed or one of its variants, Cutter passes the tile to init, and cutArea cuts it
 * and turns the outlines back into a mask. overlap then compares that with the expected mask,
 * where 1 means equal to the pixel. The later tests check error codes through errorOf, and the
 * last makes OpenCV's own allocations fail.
 */
#include "cemcutter.h"
#include "contours.h"
#include "errorcode.h"

#include <gmock/gmock.h>

#include <functional>

using test::errorOf;

namespace {

using Scope = std::vector<CEMrealPoint>;
using Strokes = std::vector<CEMstrokeInfo>;
using Outlines = std::vector<CEMpostItPoint>;

constexpr int SIDE = 200;
const Scope SQUARE_SCOPE{{6, 6}, {194, 6}, {194, 194}, {6, 194}};
// The scope includes its corner pixels: 194 - 6 + 1 = 189.
const cv::Rect SQUARE_SCOPE_AREA(6, 6, 189, 189);
const cv::Scalar PAPER = cv::Scalar::all(255);
const cv::Scalar INK(30, 30, 200);

// For 200 by 200 this gives {230, 20, 30, 220, 200, 200}: 230 - 30 is the height and 220 - 20 the
// width. The offsets keep the box away from the origin.
CEMboundingBox boxOf(int width, int height)
{
    return {height + 30, 20, 30, width + 20, height, width};
}

// The areas are joined where they overlap. An empty rectangle adds nothing, which the stroke cases
// use for "no change".
cv::Mat maskOf(std::initializer_list<cv::Rect> areas)
{
    cv::Mat mask = cv::Mat::zeros(SIDE, SIDE, CV_8UC1);
    for (const cv::Rect& area : areas)
        mask(area) = MASK_SET;
    return mask;
}

/// A disc with a spike.
cv::Mat knownShape()
{
    // The disc spans x 35 to 145 and y 50 to 160 and the spike reaches x 180, so all of it lies
    // inside SQUARE_SCOPE.
    cv::Mat shape = maskOf({});
    cv::circle(shape, {90, 105}, 55, MASK_SET, cv::FILLED);
    fillContour(shape, {{90, 60}, {180, 30}, {130, 120}}, MASK_SET);
    return shape;
}

cv::Mat printed(const cv::Mat& shape, const cv::Scalar& ink = INK, const cv::Scalar& paper = PAPER)
{
    return cv::Mat(shape.size(), CV_8UC3, paper).setTo(ink, shape);
}

/// The pixels at the edge of the shape are only partly inked.
cv::Mat printedSmoothly(const cv::Mat& shape, const cv::Scalar& ink, const cv::Scalar& paper)
{
    cv::Mat tile = printed(shape, ink, paper);
    cv::Mat blurred;
    cv::GaussianBlur(tile, blurred, {3, 3}, 0);
    // Only pixels of the shape take the blurred values, so the paper stays a single flat colour.
    blurred.copyTo(tile, shape);
    return tile;
}

/// The paper is one colour but for three specks, which are off by the least amount that a channel can be.
cv::Mat printedWithSpecks(const cv::Mat& shape)
{
    cv::Mat tile = printedSmoothly(shape, INK, PAPER);
    // Three neighbouring pixels in row 20 each lose 1 in a different channel, from 255 to 254.
    for (int channel = 0; channel < 3; ++channel)
        --tile.at<cv::Vec3b>(20, 20 + channel)[channel];
    return tile;
}

cv::Mat onNoisyGradient(const cv::Mat& shape)
{
    cv::Mat tile = printed(shape, {70, 80, 150}, {130, 110, 70});
    // The brightening grows from 0 at the left to about 70 at the right edge, for shape and paper
    // alike.
    for (int x = 0; x < SIDE; ++x)
        tile.col(x) += cv::Scalar::all(0.35 * x);
    // Noise has negative values, so it is signed; the sum is then clamped to 0 to 255. The fixed
    // seed gives the same tile in every run.
    cv::Mat noise(tile.size(), CV_16SC3);
    cv::RNG(1).fill(noise, cv::RNG::NORMAL, 0, 12);
    cv::add(tile, noise, tile, cv::noArray(), CV_8U);
    return tile;
}

/// The tile pixels that the outlines enclose.
cv::Mat areaOf(const Outlines& outlines)
{
    cv::Mat area = maskOf({});
    Contour contour;
    for (const CEMpostItPoint& point : outlines) {
        // Undoes the shift by one pixel that ReportsTheCornersOnePixelRightAndDown expects of the
        // cutter.
        contour.emplace_back(point.x - 1, point.y - 1);
        // The exchange leaves an empty contour for the next outline. Points after the last end
        // mark would be dropped.
        if (point.endOfContour)
            fillContour(area, std::exchange(contour, {}), MASK_SET);
    }
    return area;
}

/// Intersection over union.
double overlap(const cv::Mat& a, const cv::Mat& b)
{
    // A result one pixel short of a shape of 100 gives 99 / 100 = 0.99. Two empty masks give 0 /
    // 0, which is not a number and fails every comparison made here.
    return double(cv::countNonZero(a & b)) / cv::countNonZero(a | b);
}

struct Cutter : CEMCutter
{
    explicit Cutter(const cv::Mat& tile, const Scope& scope = SQUARE_SCOPE, CEMboundingBox box = boxOf(SIDE, SIDE))
    {
        // Several tests pass a temporary tile that is gone before the first cut, so init must not
        // rely on this pointer later.
        init(&tile, box, scope, int(scope.size()));
    }

    cv::Mat cutArea(const Strokes& strokes = {}, int regions = 1, bool incremental = false)
    {
        Outlines outlines;
        cut(&strokes, regions, incremental, outlines);
        return areaOf(outlines);
    }
};

TEST(CEMCutter, FindsAKnownShape)
{
    const cv::Mat shape = knownShape();
    const struct
    {
        const char* name;
        cv::Mat tile;
        double overlap;
    } cases[] = {
        {"flat colour", printed(shape), 1},
        {"smoothed flat colour", printedSmoothly(shape, INK, {200, 240, 250}), 0.98},
        {"almost flat paper", printedWithSpecks(shape), 0.98},
        {"grey", printedSmoothly(shape, cv::Scalar::all(90), cv::Scalar::all(200)), 0.98},
        {"black on white", printed(shape, cv::Scalar::all(0)), 1},
        {"white on black", printed(shape, PAPER, cv::Scalar::all(0)), 1},
        {"noisy gradient", onNoisyGradient(shape), 0.95},
    };
    // Flat tiles must match exactly; those with mixed edge pixels or noise may lose a little.
    for (const auto& known : cases)
        EXPECT_GE(overlap(Cutter(known.tile).cutArea(), shape), known.overlap) << known.name;
}

TEST(CEMCutter, ReportsTheCornersOnePixelRightAndDown)
{
    using testing::FieldsAre;
    // The point already in the list must be gone afterwards.
    Outlines outlines{{1, 2, 1}};
    Cutter(printed(maskOf({{10, 20, 3, 3}}))).cut(nullptr, 1, false, outlines);
    // The square covers x 10 to 12 and y 20 to 22, which become 11 to 13 and 21 to 23. The corners
    // run down the left side first, and only the last carries the end mark.
    EXPECT_THAT(outlines, testing::ElementsAre(FieldsAre(11, 21, 0), FieldsAre(11, 23, 0), FieldsAre(13, 23, 0),
                                               FieldsAre(13, 21, 1)));
}

TEST(CEMCutter, KeepsTheRegionsWithTheLongestOutlines)
{
    // Its outline is about 2 * (160 + 6) = 332 long against 200 for the 50 by 50 square, though
    // its area is 960 against 2500. Choosing by area would thus fail the first check.
    const cv::Rect longest(20, 90, 160, 6);
    const cv::Rect largest(20, 20, 50, 50);
    const cv::Rect small(100, 130, 20, 20);
    Cutter cutter(printed(maskOf({longest, largest, small})));

    EXPECT_EQ(overlap(cutter.cutArea({}, 1), maskOf({longest})), 1);
    EXPECT_EQ(overlap(cutter.cutArea({}, 2), maskOf({longest, largest})), 1);
    // Asking for more regions than there are gives all three.
    EXPECT_EQ(overlap(cutter.cutArea({}, 5, true), maskOf({longest, largest, small})), 1);
}

TEST(CEMCutter, StrokesClaimThePixelsUnderThePen)
{
    const cv::Rect object(50, 50, 100, 100);
    // Fractions are cut off, so a dot at 20.9, 30.9 claims pixel 20, 30. Width 3 around x 80
    // claims 79 to 81, and ends beyond the tile are clipped. Width 0 and an unknown kind change
    // nothing.
    const struct
    {
        CEMstrokeInfo stroke;
        cv::Rect gained;
        cv::Rect lost;
    } cases[] = {
        {{CEM_INSIDE_DOT, 1, 20.9f, 30.9f, 0, 0}, {20, 30, 1, 1}, {}},
        {{CEM_INSIDE_LINE, 1, 20, 80, 49, 80}, {20, 80, 30, 1}, {}},
        {{CEM_OUTSIDE_DOT, 1, 50, 50, 0, 0}, {}, {50, 50, 1, 1}},
        {{CEM_OUTSIDE_LINE, 1, 80, 40, 80, 160}, {}, {80, 50, 1, 100}},
        {{CEM_OUTSIDE_LINE, 3, 80, -40, 80, 900}, {}, {79, 50, 3, 100}},
        {{CEM_OUTSIDE_LINE, 0, 80, 40, 80, 160}, {}, {}},
        {{13, 5, 80, 40, 80, 160}, {}, {}},
    };
    for (const auto& [stroke, gained, lost] : cases) {
        Cutter cutter(printed(maskOf({object})));
        // An incremental cut needs an earlier one, without which the cutter raises -9.
        cutter.cutArea();
        // Two regions are asked for, because the inside dot lies apart from the object and would
        // otherwise lose to it.
        EXPECT_EQ(overlap(cutter.cutArea({stroke}, 2, true), maskOf({object, gained}) - maskOf({lost})), 1)
            << "kind " << stroke.kind << ", width " << stroke.width;
    }
}

TEST(CEMCutter, ACorrectionSpreadsOverItsColorAndLastsUntilTheReset)
{
    const cv::Rect object(30, 30, 70, 140);
    // Touches the object, whose last column is 99, so the first cut returns both as one region.
    const cv::Rect neighbor(100, 60, 40, 40);
    cv::Mat tile = printed(maskOf({object}));
    tile(neighbor) = cv::Scalar(200, 60, 0);
    Cutter cutter(tile);
    EXPECT_EQ(overlap(cutter.cutArea(), maskOf({object, neighbor})), 1);

    // Covers only part of the neighbor, yet all of it must go, since it has one colour.
    const Strokes scribble{{CEM_OUTSIDE_LINE, 5, 110, 70, 130, 90}, {CEM_OUTSIDE_DOT, 5, 130, 70, 0, 0}};
    EXPECT_EQ(overlap(cutter.cutArea(scribble), maskOf({object})), 1);

    const cv::Rect dot(170, 170, 1, 1);
    cutter.cutArea({{CEM_INSIDE_DOT, 1, 170, 170, 0, 0}}, 2, true);
    // Without new strokes, both the removal and the dot must still hold.
    EXPECT_EQ(overlap(cutter.cutArea({}, 2, true), maskOf({object, dot})), 1);

    // After the reset the neighbor is back and the dot is gone.
    cutter.resetCut(2);
    EXPECT_EQ(overlap(cutter.cutArea({}, 2, true), maskOf({object, neighbor})), 1);
}

TEST(CEMCutter, GivesTheSameOutlineEveryTime)
{
    // With nothing in it but blotches, the outline depends on how the colours happen to be clustered.
    cv::Mat tile(12, 12, CV_8UC3);
    cv::RNG(1).fill(tile, cv::RNG::UNIFORM, 0, 256);
    // Enlarging without interpolation keeps 12 by 12 blocks of pure random colour.
    cv::resize(tile, tile, {SIDE, SIDE}, 0, 0, cv::INTER_NEAREST);

    const cv::Mat first = Cutter(tile).cutArea();
    // Changes OpenCV's global random state between the cuts; the outline must not depend on it.
    cv::setRNGSeed(12345);
    EXPECT_EQ(overlap(Cutter(tile).cutArea(), first), 1);
}

TEST(CEMCutter, CopesWithOddScopes)
{
    const cv::Rect object(80, 20, 40, 30);
    const cv::Rect atEdge(0, 150, 40, 50);
    const cv::Mat blank = printed(maskOf({}));
    // With nothing but paper, the whole scope is the result. Scopes that leave the tile are cut
    // off at its edge, and those that cross themselves or go round twice still find the object.
    const struct
    {
        const char* name;
        cv::Mat tile;
        Scope scope;
        cv::Rect expected;
    } cases[] = {
        {"one colour", blank, SQUARE_SCOPE, SQUARE_SCOPE_AREA},
        {"one point", blank, {{9, 9}}, {9, 9, 1, 1}},
        {"one pixel inside", blank, {{9, 9}, {11, 9}, {11, 11}, {9, 11}}, {9, 9, 3, 3}},
        {"whole tile", blank, {{0, 0}, {199, 0}, {199, 199}, {0, 199}}, {0, 0, SIDE, SIDE}},
        {"along two edges", printed(maskOf({atEdge})), {{0, 90}, {90, 90}, {90, 199}, {0, 199}}, atEdge},
        {"over two edges", printed(maskOf({atEdge})), {{-30, 90}, {90, 90}, {90, 200}, {-30, 200}}, atEdge},
        {"figure of eight", printed(maskOf({object})), {{6, 6}, {194, 6}, {6, 194}, {194, 194}}, object},
        {"twice around",
         printed(maskOf({object})),
         {{6, 6}, {194, 6}, {194, 194}, {6, 194}, {9, 9}, {190, 9}, {190, 190}, {9, 190}},
         object},
    };
    for (const auto& odd : cases)
        EXPECT_EQ(overlap(Cutter(odd.tile, odd.scope).cutArea(), maskOf({odd.expected})), 1) << odd.name;
}

TEST(CEMCutter, CutsATileThatIsAPixelOffItsBox)
{
    const cv::Mat shape = knownShape();
    const Scope overTheEdges{{6, 6}, {210, 6}, {210, 210}, {6, 210}};
    // The tile keeps its 200 by 200 pixels while the box claims 201 or 199, so it is too small or
    // too large by one, also differently in each direction.
    for (const CEMboundingBox& box : {boxOf(SIDE + 1, SIDE + 1), boxOf(SIDE - 1, SIDE + 1), boxOf(SIDE + 1, SIDE - 1)})
        EXPECT_EQ(overlap(Cutter(printed(shape), overTheEdges, box).cutArea(), shape), 1);
}

TEST(CEMCutter, RaisesItsErrorCodes)
{
    const cv::Mat tile = printed(knownShape());
    const CEMboundingBox box = boxOf(SIDE, SIDE);
    // The tile has a single row, so the height comes from the box alone.
    const auto initWithSize = [](int width, int columns, int height) {
        Cutter(cv::Mat(1, columns, CV_8UC3, PAPER), {{0, 0}}, boxOf(width, height));
    };
    Outlines outlines;

    // The cutter's state is checked before the arguments: a second init, or a call that comes too
    // early, gives -9 even with a null tile or 0 regions, which give -10 otherwise.
    EXPECT_EQ(errorOf([&] { Cutter(tile).init(nullptr, box, {}, 0); }), -9);
    EXPECT_EQ(errorOf([&] { CEMCutter().cut(nullptr, 0, false, outlines); }), -9);
    EXPECT_EQ(errorOf([&] { CEMCutter().resetCut(0); }), -9);
    EXPECT_EQ(errorOf([&] { Cutter(tile).cutArea({}, 0, true); }), -9);
    EXPECT_EQ(errorOf([&] { Cutter(knownShape()).cutArea(); }), -9) << "a tile of one channel";
    EXPECT_EQ(errorOf([&] { Cutter(tile, {{300, 300}, {400, 300}, {400, 400}}).cutArea(); }), -9) << "off the tile";

    EXPECT_EQ(errorOf([&] { CEMCutter().init(nullptr, box, SQUARE_SCOPE, 4); }), -10);
    EXPECT_EQ(errorOf([&] { CEMCutter().init(&tile, box, {}, 4); }), -10);
    EXPECT_EQ(errorOf([&] { CEMCutter().init(&tile, box, SQUARE_SCOPE, 0); }), -10);
    EXPECT_EQ(errorOf([&] { Cutter(tile).cutArea({}, 0); }), -10);
    EXPECT_EQ(errorOf([&] { Cutter(tile).resetCut(0); }), -10);

    // Width, columns and height multiply to 3 * 3 * 11 = 99, which is refused, and to 5 * 5 * 4 =
    // 100, which is accepted.
    EXPECT_EQ(errorOf([&] { initWithSize(3, 3, 11); }), -8);
    EXPECT_EQ(errorOf([&] { initWithSize(5, 5, 4); }), 0);
    EXPECT_EQ(errorOf([&] { initWithSize(1275, 1275, 900); }), 0);
    EXPECT_EQ(errorOf([&] { initWithSize(1275, 1275, 901); }), -5);
    // 2048 * 2048 * 1024 would wrap to 0 in 32 bits and then no longer look too large.
    EXPECT_EQ(errorOf([&] { initWithSize(2048, 2048, 1024); }), -5) << "a product of 2 to the 32";
}

/// While it lives, every new matrix fails in the given way.
class FailingAllocator : public cv::MatAllocator
{
public:
    // Replaces the default allocator of the whole process. The destructor puts back the standard
    // one, not the previous one, so two of these must not be nested.
    explicit FailingAllocator(std::exception_ptr failure) : m_failure(failure) { cv::Mat::setDefaultAllocator(this); }
    ~FailingAllocator() override { cv::Mat::setDefaultAllocator(cv::Mat::getStdAllocator()); }

    cv::UMatData* allocate(int, const int*, int, void*, size_t*, cv::AccessFlag, cv::UMatUsageFlags) const override
    {
        std::rethrow_exception(m_failure);
    }
    // The base class leaves this and deallocate abstract, so both need a body.
    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }
    void deallocate(cv::UMatData*) const override {}

private:
    std::exception_ptr m_failure;
};

TEST(CEMCutter, AFailedCutRaisesACodeGivesNoOutlineAndCanBeRepeated)
{
    // Running out of memory must give -5 whether OpenCV or the standard library reports it.
    const auto libraryError = [](int code) { return std::make_exception_ptr(cv::Exception(code, "", "", "", 0)); };
    const std::pair<std::exception_ptr, int> cases[] = {
        {libraryError(cv::Error::StsInternal), -6},
        {libraryError(cv::Error::StsNoMem), -5},
        {std::make_exception_ptr(std::bad_alloc()), -5},
    };
    for (const auto& [failure, code] : cases) {
        // Built before the allocator is replaced, so that only the cut can fail.
        Cutter cutter(printed(knownShape()));
        Outlines outlines{{1, 2, 1}};
        {
            // The inner block ends its life before the repeated cut, which needs new matrices.
            const FailingAllocator allocator(failure);
            EXPECT_EQ(errorOf([&] { cutter.cut(nullptr, 1, false, outlines); }), code);
        }
        EXPECT_TRUE(outlines.empty());
        EXPECT_EQ(overlap(cutter.cutArea(), knownShape()), 1);
    }
}

} // namespace
