/*
 * Checks the reduction of traced paths at two levels: a drafter that turns one path into a path
 * with few anchors, and a designer that puts such paths in place of objects on a page. The
 * drafter's tests build a one-page PDF, simplify the last path on it and look at the result, where
 * no path at all means that the source is to stay as it is. The designer's tests share a fixture
 * with two selected objects and their stroke outlines. They set the targets first, and those that
 * undo or save commit before that.
 */
#include "designerhost.h"
#include "draftmarks.h"
#include "ocmsimplepathdesigner.h"
#include "pagecontent.h"
#include "pdffixture.h"
#include "plates.h"
#include "zqjundo.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using test::tracedCircle;
using testing::UnorderedElementsAre;

/// In page space.
std::vector<std::pair<double, double>> anchorsOf(PDEPath path)
{
    std::vector<std::pair<double, double>> anchors;
    for (const pdePathSegmentInfo& segment : readPageSegments(path)) {
        // A close adds no anchor of its own, so a closed square yields four points.
        if (segment.op != PathOp::ClosePath)
            anchors.emplace_back(ASFixedToFloat(segment.endPoint().h), ASFixedToFloat(segment.endPoint().v));
    }
    return anchors;
}

/// The anchors of the reduced path; none when the path is left as it is.
std::vector<std::pair<double, double>> reduce(const std::string& path, double epsilon = 2)
{
    // The fill operator is added here, so callers pass the construction of the path alone. The
    // host stays alive until the anchors have been read.
    const test::DesignerHost host(test::makeOnePagePdf(path + " f"));
    OCMSimplePathDrafter drafter;
    drafter.setEpsilon(epsilon);
    const SimplifiedPathPair pair = drafter.simplify(lastPathOf(PageContent(host.document(), 0).content()));
    return pair.objectPath ? anchorsOf(pair.objectPath) : decltype(anchorsOf(nullptr))();
}

TEST(SimplePathDrafter, TracesADiscWholeWhereverAndHoweverItIsStored)
{
    // All cases come to a radius of 100 in page space. Scaled down, 0.1 times 3000 is 300 and 0.1
    // times the radius of 1000 is 100; the turned case maps the origin to 300, 400.
    const struct
    {
        const char* name;
        std::string path;
        double x, y;
    } cases[] = {
        {"inside the page", tracedCircle(300, 400, 100), 300, 400},
        {"around the origin", tracedCircle(0, 0, 100), 0, 0},
        {"far beyond the page", tracedCircle(2000, 3000, 100), 2000, 3000},
        {"scaled down", "0.1 0 0 0.1 0 0 cm " + tracedCircle(3000, 4000, 1000), 300, 400},
        {"scaled up", "100 0 0 100 0 0 cm " + tracedCircle(3, 4, 1), 300, 400},
        {"turned and moved", "0 1 -1 0 300 400 cm " + tracedCircle(0, 0, 100), 300, 400},
    };
    for (const auto& [name, path, x, y] : cases) {
        SCOPED_TRACE(name);
        const auto anchors = reduce(path);
        // Twelve is the fewest that even spacing allows: the middle of an edge then lies at 100 *
        // cos(15°) = 96.6, which is 3.4 off the circle and within the 3.5 below. With eleven it
        // would be 4.1 off.
        ASSERT_GE(anchors.size(), 12u);
        EXPECT_LE(anchors.size(), 90u);

        // Truncation to whole units adds up to 1.5 to the tolerance, which the middles of the edges use up.
        auto previous = anchors.back();
        // Starting from the last anchor checks the closing edge too, so a disc that was traced in
        // part fails.
        for (const auto& anchor : anchors) {
            const double middleX = std::midpoint(anchor.first, previous.first);
            const double middleY = std::midpoint(anchor.second, previous.second);
            EXPECT_NEAR(std::hypot(middleX - x, middleY - y), 100, 3.5);
            previous = anchor;
        }
    }
}

TEST(SimplePathDrafter, JoinsTheEndsOfSegmentsOnWholePoints)
{
    // Coordinates lose their fraction towards zero: -3.7 becomes -3 and 100.9 becomes 100. The
    // point at 50 lies on a straight edge and drops out. Curves count by their end points, however
    // far the control points bulge, and a lone move or a second close adds nothing.
    const char* const spellingsOfASquare[] = {
        "-3.7 -3.7 m 50 -3.7 l 100.9 -3.7 l 100.9 100.9 l -3.7 100.9 l",
        "-3 -3 m 20 -80 70 -80 100 -3 c 180 50 100 100 v 50 180 -3 100 y h",
        "500 500 m -3 -3 m 100 -3 l 100 100 l -3 100 l h h",
    };
    for (const char* path : spellingsOfASquare) {
        using Point = std::pair<double, double>;
        EXPECT_THAT(reduce(path), UnorderedElementsAre(Point(-3, -3), Point(100, -3), Point(100, 100), Point(-3, 100)))
            << path;
    }
}

TEST(SimplePathDrafter, LeavesAPathThatItCannotImproveOrTraceWhole)
{
    // In order: four corners that cannot become fewer; two slivers 1 unit high, less than the
    // tolerance of 2; a good disc beside one 40000 units across, where neither may be reduced
    // alone; and a disc that is small on the page but reaches 33500 in its own coordinates, past
    // the 32767 that an ASFixed holds.
    const std::string paths[] = {
        "100 100 200 200 re",
        "0 0 m 50 0 l 100 0 l 100 1 l h 0 50 m 50 50 l 100 50 l 100 51 l h",
        tracedCircle(300, 400, 100) + tracedCircle(0, 0, 20000),
        "0.01 0 0 0.01 0 0 cm " + tracedCircle(32500, 32500, 1000),
    };
    for (const std::string& path : paths)
        EXPECT_THAT(reduce(path), testing::IsEmpty()) << path.substr(0, 60);
}

TEST(SimplePathDrafter, LeavesRectanglesAsTheyAreUnderAnyMatrix)
{
    // The offsets put corners on fractions and below zero. Under the second matrix the first
    // corner lands at 2.5 * 30.4 - 90.3 = -14.3.
    const char* const matrices[] = {
        "1 0 0 1 0 0",       "2.5 0 0 2.5 -90.3 -110.6", "0.8 0.6 -0.6 0.8 310 20", "1.2 0.9 -0.9 1.2 310 20.4",
        "3 0 1.7 3 -40 -35", "0 -2 2 0 -60.2 610.5",
    };
    // The second path adds a rectangle inside the first one and another apart from it, above.
    const std::string rectangles[] = {
        "30.4 40.3 100.7 50.2 re",
        "30.4 40.3 100.7 50.2 re 60 60 20.5 10.5 re 20.2 120.8 10.3 10.6 re",
    };
    for (const char* matrix : matrices) {
        SCOPED_TRACE(matrix);
        const std::string placed = std::string(matrix) + " cm ";
        for (const std::string& path : rectangles)
            EXPECT_THAT(reduce(placed + path), testing::IsEmpty()) << path;
        // Under the same matrix, a path of another shape is still reduced.
        EXPECT_THAT(reduce(placed + tracedCircle(100, 100, 50)),
                    testing::SizeIs(testing::AllOf(testing::Gt(8u), testing::Lt(100u))));
    }
}

TEST(SimplePathDrafter, PaintsTheReducedPathAsTheSourceWasPainted)
{
    const std::string disc = tracedCircle(300, 400, 100);
    // Cutting at the last line operator also drops whatever follows it. With the operator put back
    // below, the outline stays open: a fill closes it by itself, but a stroke would show the gap,
    // so stroked arcs must be left alone.
    const std::string arc = disc.substr(0, disc.rfind('l'));
    const struct
    {
        std::string path;
        std::optional<PaintOp> reduced;
    } cases[] = {
        {disc + "f", PaintOp::EvenOddFill},  {disc + "f*", PaintOp::EvenOddFill},
        {disc + "S", PaintOp::Stroke},       {disc + "B", PaintOp::EvenOddFillAndStroke},
        {arc + "l f", PaintOp::EvenOddFill}, {arc + "l S", std::nullopt},
        {arc + "l B", std::nullopt},
    };
    for (const auto& [path, reduced] : cases) {
        const test::DesignerHost host(test::makeOnePagePdf(path));
        OCMSimplePathDrafter drafter;
        drafter.setEpsilon(2);
        const SimplifiedPathPair pair = drafter.simplify(lastPathOf(PageContent(host.document(), 0).content()));
        const std::optional<PaintOp> paintOp =
            pair.objectPath ? std::optional(PDEPathGetPaintOp(pair.objectPath)) : std::nullopt;
        EXPECT_EQ(paintOp, reduced) << path.substr(path.size() - 3);
    }
}

/// Artwork, a clipped ring inside another container, and a disc. Both objects are selected.
class SimplePathDesigner : public testing::Test
{
protected:
    SimplePathDesigner()
    {
        // The outlines go into one container that is appended last, so the indexes by which the
        // targets are found stay valid.
        const Ref outlines = createTaggedContainer(TAG_STROKE);
        for (TargetPathElementStruct& target : targets) {
            target.element = retain(pathInContainer(objectOf(target)));
            target.outlineElement = createStrokeOutline(target.element);
            appendElement(PDEContainerGetContent(outlines),
                          wrapInTaggedContainer(target.outlineElement, target.outlineTag));
        }
        appendElement(content(), outlines);
    }

    // This runs before the members are destroyed, so the host and the designer still exist here.
    ~SimplePathDesigner() override { EXPECT_TRUE(host.holdsNothing()); }

    static test::Path makeFile()
    {
        // Half a tint of a spot ink, so that a lost colour shows as a coverage other than 0.5. The
        // clip ends at x = 300 and halves the ring, whose hole comes from the even-odd fill.
        const std::string ink = "/Ink cs 0.5 scn ";
        return test::makePdf(
            {{.content = "0 0 600 50 re f /Layer BMC /ZQJObject BMC q 0 0 300 800 re W n " + ink +
                         tracedCircle(300, 400, 100) + tracedCircle(300, 400, 50) + "f* Q EMC EMC /ZQJObject BMC q " +
                         ink + tracedCircle(450, 650, 40) + "f Q EMC",
              .resources = "/ColorSpace << /Ink [/Separation /Ink /DeviceGray "
                           "<< /FunctionType 2 /Domain [0 1] /C0 [1] /C1 [0] /N 1 >>] >>"}});
    }

    PDEContent content() const { return PageContent(host.document(), 0).content(); }

    PDEContainer objectOf(const TargetPathElementStruct& target) const
    {
        return findElementAt(content(), target.containerPath, target.containerIndex);
    }

    PDEPath outlineOf(const TargetPathElementStruct& target) const
    {
        return lastPathOf(findContainerContentByTag(content(), target.outlineTag));
    }

    // Holding references lets a test compare these objects with what is on the page after the
    // designer has replaced them.
    std::vector<Ref<PDEContainer>> objects() const
    {
        return {retain(objectOf(targets[0])), retain(objectOf(targets[1]))};
    }

    // The order matters: the host opens the file, and the targets and the designer are destroyed
    // before the host.
    const test::Path file = makeFile();
    test::DesignerHost host{file};
    std::vector<TargetPathElementStruct> targets = {
        {.containerIndex = 0, .containerPath = {1}, .pageNumber = 0, .outlineTag = "ZQJStroke0"},
        {.containerIndex = 2, .pageNumber = 0, .outlineTag = "ZQJStroke1"}};
    OCMSimplePathDesigner designer;
};

TEST_F(SimplePathDesigner, KeepsHolesClipAndInkAndIsUndoneInOneStep)
{
    const auto originals = objects();
    designer.setTargets(targets, host.pageView());
    // Two tolerances in a row, as when a user tries values. One undo below must go back past both.
    designer.simplifyPaths(5);
    designer.simplifyPaths(1);
    designer.commit();
    const auto reduced = objects();
    EXPECT_LT(anchorsOf(pathInContainer(reduced[0])).size(), 100u);
    EXPECT_EQ(readPathSegments(outlineOf(targets[0])),
              readPathSegments(createStrokeOutline(pathInContainer(reduced[0]))));

    host.undo();
    EXPECT_EQ(objects(), originals);
    EXPECT_EQ(pathInContainer(originals[0]), targets[0].element);
    host.redo();
    EXPECT_EQ(objects(), reduced);

    const test::Path saved = host.save();
    // The ring counts left of x = 300 alone, because the clip has to survive the reduction. The
    // point 225, 400 probed below is 75 from the centre, between the radii 50 and 100.
    const auto ringAndDisc = [](double x, double y) {
        const double distance = std::hypot(x - 300, y - 400);
        return (x < 300 && distance > 50 && distance < 100) || test::disc(450, 650, 40)(x, y);
    };
    const test::Plates plates(saved);
    EXPECT_GT(plates.overlap("Ink", ringAndDisc), 0.95);
    EXPECT_NEAR(plates.coverageAt("Ink", 225, 400), 0.5, 0.01);
    EXPECT_TRUE(test::processPlatesUnchanged(file, saved));
}

TEST_F(SimplePathDesigner, PutsTheVeryOriginalsBack)
{
    const auto originals = objects();
    designer.setTargets(targets, host.pageView());

    designer.simplifyPaths(2);
    // A tolerance of 90 exceeds the disc's radius of 40. The disc must then show its original, not
    // the result of the earlier call with 2.
    designer.simplifyPaths(90); // leaves nothing of the small disc
    EXPECT_NE(objects()[0], originals[0]);
    EXPECT_EQ(objects()[1], originals[1]);

    // Zero takes the reduction back without leaving an undo step, and the commit below then has
    // nothing to record.
    designer.simplifyPaths(0);
    EXPECT_EQ(objects(), originals);
    EXPECT_EQ(outlineOf(targets[0]), targets[0].outlineElement);
    EXPECT_FALSE(host.canUndo());

    designer.commit();
    host.undo();
    host.redo();
    EXPECT_EQ(objects(), originals);
    EXPECT_EQ(PDEContentGetNumElems(content()), 3);
}

TEST_F(SimplePathDesigner, LeavesAloneWhateverHasTakenATargetsPlace)
{
    // An equal copy is still another element than the one the target holds, so it must not be
    // touched.
    replaceElement(content(), 2, copyElement(objectOf(targets[1])));
    const auto before = objects();

    designer.setTargets(targets, host.pageView());
    designer.simplifyPaths(2);
    EXPECT_NE(objects()[0], before[0]);
    EXPECT_EQ(objects()[1], before[1]);
}

TEST_F(SimplePathDesigner, ViewWholeCentresTheTargetsAndGoesBack)
{
    const AVPageView view = host.pageView();
    AVPageViewZoomTo(view, 2 * fixedOne);
    AVPageViewScrollTo(view, 30, 200);
    const AVDevRect before = AVPageViewGetAperture(view);
    designer.setTargets({targets[1]}, view);

    designer.zoomToTargets();
    const AVDevRect aperture = AVPageViewGetAperture(view);
    const int room = std::min(aperture.right - aperture.left, aperture.bottom - aperture.top);
    // The disc is 80 units across. Its size in device pixels must fill about 0.7 of the shorter
    // side of the window: with 800 pixels that is 560, a zoom of 7.
    EXPECT_NEAR(80 * ASFixedToFloat(AVPageViewGetZoom(view)) / room, 0.7, 0.02);
    EXPECT_NEAR(host.toDevice(450, 650).x, std::midpoint(aperture.left, aperture.right), 2);
    EXPECT_NEAR(host.toDevice(450, 650).y, std::midpoint(aperture.top, aperture.bottom), 2);

    designer.restoreView();
    EXPECT_EQ(AVPageViewGetZoom(view), 2 * fixedOne);
    EXPECT_EQ(AVPageViewGetAperture(view).left, before.left);
    EXPECT_EQ(AVPageViewGetAperture(view).top, before.top);
}

} // namespace
