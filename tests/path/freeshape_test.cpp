/*
 * Drives the free shape designer point by point on a two-page document, and checks the draft on
 * the page, the closed object in the saved file and what is left after undoing or giving up.
 * Points are given in page space and turned into device space by `at`. The ink comes from the
 * shared environment, which also tells whether a draft is under way. After each test the fixture
 * checks that the host holds nothing and that drafting has ended.
 */
#include "contentwalk.h"
#include "designerhost.h"
#include "ocmfreedesigner.h"
#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<test::PagePoint> TRIANGLE = {{100, 100}, {400, 150}, {200, 500}};

class FreeShape : public testing::Test
{
protected:
    ~FreeShape() override
    {
        // Members are destroyed only after this body, so the designer has to go here for the
        // checks to see what it leaves behind.
        designer.reset();
        EXPECT_TRUE(host.holdsNothing());
        EXPECT_FALSE(environment().isDrafting());
    }

    /// Calls an operation of the designer with a point of the page on view.
    bool at(test::PagePoint point, auto operation)
    {
        const AVDevPoint device = host.toDevice(point.x, point.y);
        return std::invoke(operation, *designer, host.pageView(), device.x, device.y);
    }

    void draw(const std::vector<test::PagePoint>& corners)
    {
        // The ASSERT leaves only this helper: the test itself goes on with fewer points.
        for (const test::PagePoint corner : corners)
            ASSERT_TRUE(at(corner, &OCMFreeDesigner::addPoint));
    }

    void expectNothingLeft()
    {
        EXPECT_EQ(PDEContentGetNumElems(PageContent(host.document(), 0).content()), 1);
        EXPECT_TRUE(host.holdsNothing());
        EXPECT_FALSE(host.canUndo());
    }

    const test::Path file = test::makePdf({{.content = "1 0 0 0 k 0 0 600 800 re f", .cropBox = "20 20 580 780"}, {}});
    test::DesignerHost host{file};
    std::optional<OCMFreeDesigner> designer{std::in_place};
};

TEST_F(FreeShape, PrintsInTheInkChosenAtTheMomentOfClosing)
{
    environment().setFreeToolColor({COLOR_ID_CLEAR, 100, false});
    draw(TRIANGLE);
    // Changed after the last point and before closing: the shape must come out in White at 40
    // percent, hence the 0.4 below, with nothing of the first choice.
    environment().setFreeToolColor({COLOR_ID_WHITE, 40, true});
    ASSERT_TRUE(designer->closeShape());

    const test::Path saved = host.save();
    const test::Plates plates(saved);
    EXPECT_THAT(plates.spotInks(), ElementsAre("White"));
    EXPECT_NEAR(plates.coverageAt("White", 230, 250), 0.4, 0.01);
    EXPECT_GT(plates.overlap("White", test::polygon(TRIANGLE)), 0.98);
    EXPECT_TRUE(test::processPlatesUnchanged(file, saved));

    host.undo();
    expectNothingLeft();
    host.redo();
    EXPECT_THAT(test::markedContentTags(host.save()), ElementsAre("ZQJObject"));
}

TEST_F(FreeShape, TakesPointsOnlyInsideTheCropBoxOfItsOwnPage)
{
    EXPECT_FALSE(at({20, 300}, &OCMFreeDesigner::canAddPointAt));
    EXPECT_TRUE(at({21, 300}, &OCMFreeDesigner::canAddPointAt));

    draw({TRIANGLE[0], TRIANGLE[1]});
    EXPECT_FALSE(at(TRIANGLE[0], &OCMFreeDesigner::isNearStartPoint));
    draw({TRIANGLE[2]});
    // Each axis counts by itself: 103 97 is about 4.2 points off and near, 104 100 is only 4 off
    // and not.
    EXPECT_TRUE(at({103, 97}, &OCMFreeDesigner::isNearStartPoint));
    EXPECT_FALSE(at({104, 100}, &OCMFreeDesigner::isNearStartPoint));

    AVPageViewGoTo(host.pageView(), 1);
    EXPECT_FALSE(at({300, 300}, &OCMFreeDesigner::canAddPointAt));
    EXPECT_FALSE(at(TRIANGLE[0], &OCMFreeDesigner::isNearStartPoint));

    // The second page is on view, yet the shape belongs on the first, where its points are. Page
    // numbers in markedContentTags start at 1.
    ASSERT_TRUE(designer->closeShape());
    const test::Path saved = host.save();
    EXPECT_THAT(test::markedContentTags(saved, 1), ElementsAre("ZQJObject"));
    EXPECT_THAT(test::markedContentTags(saved, 2), IsEmpty());
}

TEST_F(FreeShape, LeavesNothingBehindWhenItIsGivenUp)
{
    draw({TRIANGLE[0], TRIANGLE[1]});
    designer->closeShape();
    EXPECT_TRUE(environment().isDrafting());
    // Three removals succeed although only two points were drawn, and the page is then as it was.
    for (int press = 0; press < 3; ++press)
        EXPECT_TRUE(designer->removeLastPoint());
    expectNothingLeft();

    draw(TRIANGLE);
    EXPECT_TRUE(designer->removeAllPoints());
    expectNothingLeft();

    draw(TRIANGLE);
    environment().setFreeToolColor({.colorID = 99});
    EXPECT_THROW(designer->closeShape(), int);
    // After the throw, destroying the designer must be enough to clear the page.
    designer.reset();
    expectNothingLeft();
}

TEST_F(FreeShape, EditsOnlyItsOwnPath)
{
    const PageContent page(host.document(), 0);
    const PDEPath artwork = PDEContentGetElem(page.content(), 0);
    const PathSegments outline = readPathSegments(artwork);

    draw(TRIANGLE);
    // Element 0 is the artwork, so 1 is the draft, taken away behind the designer's back. The
    // calls below must then refuse instead of editing the artwork, which is now the last path.
    PDEContentRemoveElem(page.content(), 1);
    EXPECT_FALSE(at({50, 50}, &OCMFreeDesigner::addPoint));
    EXPECT_FALSE(designer->removeLastPoint());
    EXPECT_FALSE(designer->closeShape());
    EXPECT_FALSE(designer->removeAllPoints());
    EXPECT_EQ(lastPathOf(page.content()), artwork);

    draw(TRIANGLE);
    const Ref later = copyElement(artwork);
    // The copy now lies above the draft, so a designer that simply edited the topmost path would
    // add the next point to it.
    appendElement(page.content(), later);
    draw({{50, 50}});
    EXPECT_TRUE(designer->closeShape());
    host.undo();
    EXPECT_EQ(PDEContentGetNumElems(page.content()), 2);
    EXPECT_EQ(lastPathOf(page.content()), later);
    EXPECT_EQ(readPathSegments(later), outline);
    EXPECT_EQ(readPathSegments(artwork), outline);
}

TEST_F(FreeShape, RefusesAPointBeyondItsCapacityAndCanStillBeClosed)
{
    for (int point = 0; point < FREE_DRAFTER_MAX_POINTS; ++point)
        draw({TRIANGLE[point % 3]});
    EXPECT_FALSE(at({50, 50}, &OCMFreeDesigner::addPoint));
    ASSERT_TRUE(designer->closeShape());

    const PageContent page(host.document(), 0);
    const PathSegments shape = readPathSegments(pathInContainer(PDEContentGetElem(page.content(), 1)));
    // One segment for each point and one more for the closing.
    EXPECT_EQ(shape.size(), FREE_DRAFTER_MAX_POINTS + 1u);
}

} // namespace
