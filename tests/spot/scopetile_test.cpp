/*
 * Checks how a scope, a polygon in page points, becomes an image tile and how positions travel
 * between the two. One test turns tile coordinates into page points, one looks up the pixel under
 * a page point, and one counts the pixels that the host is asked to draw. Each opens its document
 * first, because page() refers to the active one.
 */
#include "spotfixture.h"

#include "errorcode.h"
#include "logutil/logutil.h"

using test::errorOf;

namespace {

using Tile = SpotTest;

// The corners run anticlockwise from the lower left, and the first is not repeated at the end.
std::vector<ASFixedPoint> square(double left, double bottom, double side)
{
    return {fixedPoint(left, bottom), fixedPoint(left + side, bottom), fixedPoint(left + side, bottom + side),
            fixedPoint(left, bottom + side)};
}

TEST_F(Tile, OutlinesComeBackWithTheOffsetsOfTheirPage)
{
    // The tile starts left of and above the scope: in the first case 100 - 98.33 and 141.67 - 140
    // are both 1.67 points, in the third they are 1.97 and 2.57.
    const struct
    {
        const char* mediaBox;
        int rotate;
        int resolution;
        test::PagePoint expected;
    } cases[] = {
        {"0 0 612 792", 0, 300, {98.33, 141.67}},
        {"0 0 612 792", 180, 100, {97.53, 142.47}},
        {"0 0 595.3 841.9", 0, 300, {98.03, 142.57}},
        {"0 0 595.3 841.9", 90, 300, {97.43, 141.97}},
        {"-20.5 30.25 591.5 822.25", 0, 300, {97.83, 140.92}},
    };
    for (const auto& [mediaBox, rotate, resolution, expected] : cases) {
        open({.mediaBox = mediaBox, .rotate = rotate});
        environment().setResolution(resolution);

        // The top left corner of the tile, followed by a point that ends no outline.
        const auto contours = ScopeTile(page(), square(100, 100, 40)).toPage({{0, 0, 1}, {5, 5, 0}});
        ASSERT_EQ(contours.size(), 1u);
        EXPECT_NEAR(ASFixedToFloat(contours[0].at(0).h), expected.x, 0.001) << mediaBox << " " << rotate;
        EXPECT_NEAR(ASFixedToFloat(contours[0].at(0).v), expected.y, 0.001) << mediaBox << " " << rotate;
    }
}

TEST_F(Tile, AMarkerLandsOnThePixelOfTheArtworkUnderIt)
{
    open({.content = "0 0 1 rg -180 1110 4 4 re f", .mediaBox = "-300 1000 300 1800", .cropBox = "-250 1050 250 1700"});
    const ScopeTile tile(page(), square(-200, 1100, 60));
    const auto pixelAt = [&](double x, double y) {
        const CEMrealPoint point = tile.toTile(fixedPoint(x, y));
        // The matrix is indexed by row and then column, so y comes first. Its channels are blue,
        // green, red, hence (255, 0, 0) for the blue artwork.
        return tile.image().at<cv::Vec3b>(static_cast<int>(point.y), static_cast<int>(point.x));
    };

    // The artwork spans -180 to -176 and 1110 to 1114, so each probe lies half a point inside or
    // outside an edge.
    EXPECT_EQ(pixelAt(-179.5, 1110.5), cv::Vec3b(255, 0, 0));
    EXPECT_EQ(pixelAt(-176.5, 1113.5), cv::Vec3b(255, 0, 0));
    EXPECT_EQ(pixelAt(-180.5, 1110.5), cv::Vec3b(255, 255, 255));
    EXPECT_EQ(pixelAt(-176.5, 1114.5), cv::Vec3b(255, 255, 255));
}

TEST_F(Tile, OnlyAnAreaThatCanBeCutIsDrawnAndNoMoreOfThePage)
{
    open({.mediaBox = "0 0 14400 14400"});
    const struct
    {
        std::vector<ASFixedPoint> scope;
        int error;
        int pixelsDrawn;
    } cases[] = {
        {square(7000, 7000, 8), 0, 12 * 12},
        {square(0.5, 0.5, 20), 0, 22 * 22},
        {square(14379.5, 14379.5, 20), 0, 23 * 23},
        {square(7000, 7000, 6), ERROR_TARGET_TOO_SMALL, 0},
        {square(10, 10, 14000), ERROR_OUT_OF_MEMORY, 0},
    };
    for (const auto& each : cases) {
        int pixels = 0;
        // Sums the sizes of the bitmaps handed to the host, then lets it draw. An area refused
        // with an error has to leave the sum at 0.
        const Intercepted<PDPageDrawContents> drawing([&](auto draw, PDPage page, auto& matrix, auto& bitmap) {
            pixels += bitmap.width * bitmap.height;
            draw(page, matrix, bitmap);
        });
        EXPECT_EQ(errorOf([&] { ScopeTile(page(), each.scope); }), each.error);
        EXPECT_EQ(pixels, each.pixelsDrawn);
    }
}

} // namespace
