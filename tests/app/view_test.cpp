#include "pdffixture.h"
#include "pointertrail.h"
#include "testhost.h"

#include <gmock/gmock.h>

using namespace test;
using namespace testing;

namespace {

AVDevPoint topLeft(const AVDevRect& rect)
{
    return {rect.left, rect.top};
}

} // namespace

TEST(PageView, ShowsThePageUprightAndMapsEveryPixelBackToItself)
{
    const std::pair<int, std::array<double, 2>> cornersAtTopLeft[] = {
        {0, {30.5, 700.25}}, {90, {30.5, -40}}, {180, {500, -40}}, {270, {500, 700.25}}};
    for (const auto& [rotation, corner] : cornersAtTopLeft) {
        TestHost host(makePdf({{.mediaBox = "10 -50 600 800", .cropBox = "30.5 -40 500 700.25", .rotate = rotation}}));
        const AVPageView view = host.pageView();
        for (const double zoom : {0.01, 0.333, 1.0, 1.25, 64.0}) {
            SCOPED_TRACE(std::to_string(rotation) + " degrees, zoom " + std::to_string(zoom));
            host.application().zoomTo(zoom);
            const AVDevRect page = host.application().activeDocument()->view.pageRect();
            EXPECT_EQ(host.toDevice(corner[0], corner[1]), topLeft(page));
            EXPECT_NEAR(page.right - page.left, (rotation % 180 ? 740.25 : 469.5) * zoom, 1);
            for (int step = 0; step < 200; ++step) {
                const AVDevPoint pixel{page.right * step / 199, page.bottom * step / 199};
                ASSERT_EQ(AVPageViewPointToDevice(view, AVPageViewDevicePointToPage(view, pixel.x, pixel.y)), pixel);
            }
        }
    }
}

TEST(PageView, PutsWholePointsOnWholePixelsAtActualSize)
{
    TestHost host(makePdf({{.mediaBox = "0 0 595.276 841.89"}}));
    const AVDevPoint pixel = host.toDevice(150, 250);
    AVPageViewScrollTo(host.pageView(), 0, 30);
    EXPECT_EQ(AVPageViewDevicePointToPage(host.pageView(), pixel.x, pixel.y),
              (ASFixedPoint{150 * fixedOne, 250 * fixedOne}));
}

TEST(PageView, ZoomsAboutItsMiddleAndComesBackToARememberedAperture)
{
    TestHost host(makeOnePagePdf(""));
    const AVPageView view = host.pageView();
    host.application().setViewport({200, 100});
    const AVDevPoint middle = host.toDevice(300, 400);
    AVPageViewScrollTo(view, middle.x - 100, middle.y - 50);
    const AVDevRect remembered = AVPageViewGetAperture(view);

    AVPageViewZoomTo(view, 1000 * fixedOne);
    EXPECT_EQ(AVPageViewGetZoom(view), 64 * fixedOne);
    const AVDevRect zoomed = AVPageViewGetAperture(view);
    EXPECT_EQ(host.toDevice(300, 400), (AVDevPoint{zoomed.left + 100, zoomed.top + 50}));

    AVPageViewScrollTo(view, -5, -5);
    EXPECT_EQ(topLeft(AVPageViewGetAperture(view)), AVDevPoint{});
    AVPageViewZoomTo(view, fixedOne);
    AVPageViewScrollToRect(view, remembered);
    EXPECT_EQ(topLeft(AVPageViewGetAperture(view)), topLeft(remembered));

    host.drag({{300, 400}, {290, 380}});
    EXPECT_EQ(topLeft(AVPageViewGetAperture(view)), (AVDevPoint{remembered.left + 10, remembered.top + 20}));
}

TEST(PointerTrail, ShowsEveryCornerOfAQuickDragToAToolThatSamplesEveryFifthPoll)
{
    const std::vector<AVDevPoint> positions = {{1, 0}, {2, 1}, {300, 0}, {300, 300}, {0, 300}, {1, 299}};
    host::PointerTrail trail({0, 0});
    for (const AVDevPoint position : positions)
        trail.moveTo(position);
    trail.release();

    std::vector<AVDevPoint> seen;
    std::vector<AVDevPoint> sampled;
    AVDevPoint last;
    for (int poll = 1; const auto position = trail.poll(); ++poll) {
        if (*position == last)
            continue;
        last = seen.emplace_back(*position);
        if (poll % 5 == 0)
            sampled.push_back(last);
    }
    EXPECT_EQ(seen, positions);
    EXPECT_EQ(sampled, (std::vector<AVDevPoint>{{300, 0}, {300, 300}, {0, 300}}));
}
