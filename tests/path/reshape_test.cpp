/*
 * Plays presses, drags and releases on small one-page documents and compares the reshaped path
 * with the outline or drawing expected. Workbench stands in for the window: a press hit-tests and
 * begins reshaping, the test then selects, grabs or edits, and a release commits if the path
 * changed. Paths are written in PDF notation on both sides, so a case reads as before and after.
 * The reshape mode lives in the shared environment and decides which marks are drawn. Marks sit in
 * the page content as tagged containers until reshaping ends, which is why a file is saved through
 * finishAndSave.
 */
#include "designerhost.h"
#include "ocmreshapedesigner.h"
#include "pdfchecks.h"
#include "pdffixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using test::fixedPoint;
using testing::ElementsAre;

constexpr const char* SQUARE = "100 100 m 300 100 l 300 300 l 100 300 l h";
constexpr const char* TRIANGLE = "100 100 m 300 100 l 200 300 l h";
/// Returns explicitly, and has both handles at its start anchor.
constexpr const char* DROP = "100 100 m 150 50 250 50 300 100 c 300 300 l 100 300 l 50 250 50 150 100 100 c h";

// The tag is what makes a path an object that can be reshaped. q and Q keep its graphics state to
// itself, and the newline lets callers append further content directly.
std::string object(const std::string& painting)
{
    return "/ZQJObject BMC q " + painting + " Q EMC\n";
}

std::string filled(const std::string& path)
{
    return object(path + " f");
}

/// In PDF's notation, to the nearest whole point.
std::string describe(const PathSegments& segments)
{
    // Indexed by the value of the segment's operator, so the order here must match that
    // enumeration.
    constexpr const char* operators[] = {"m", "l", "c", "v", "y", "re", "h"};
    std::ostringstream text;
    for (const auto& [op, pt0, pt1, pt2] : segments) {
        text << (text.tellp() > 0 ? " " : "");
        // A segment has room for three points, but only the first pointCount(op) belong to its
        // operator; the others must not be printed.
        const std::array points{pt0, pt1, pt2};
        for (const ASFixedPoint operand : std::span(points).first(pointCount(op)))
            text << std::lround(ASFixedToFloat(operand.h)) << ' ' << std::lround(ASFixedToFloat(operand.v)) << ' ';
        text << operators[static_cast<int>(op)];
    }
    return text.str();
}

/// A designer at work on a one-page document, called as the window calls it.
class Workbench
{
public:
    explicit Workbench(const std::string& content, ReshapeMode mode = RESHAPE_MODE_MOVE)
        : file(test::makeOnePagePdf(content)), host(file)
    {
        // The environment is not part of the bench. Setting the mode each time keeps one test's
        // choice from leaking into the next.
        environment().setReshapeMode(mode);
    }

    ~Workbench()
    {
        // The designer still lives while this body runs, so it has to let go before the host is
        // asked. After finishAndSave this is a second call, which must do no harm.
        designer.endReshape();
        EXPECT_TRUE(host.holdsNothing());
    }

    const ReshapeTargetInfo& press(double x, double y)
    {
        const AVDevPoint at = host.toDevice(x, y);
        // The flag is cleared before anything is grabbed, so that afterwards it tells about this
        // press alone.
        designer.setSelectionChanged(false);
        designer.setHitTarget(OCMReshapeDesigner::hitTest(host.pageView(), at.x, at.y, OBJECT_AND_MARK_TAG_LIST));
        designer.beginReshape();
        return designer.getHitTarget();
    }

    void release()
    {
        designer.refreshDrafter();
        // A click that moved nothing must not leave an undo step, so the commit depends on a
        // changed path.
        if (designer.isPathChanged())
            designer.commitReshape();
    }

    // The default point lies inside SQUARE, TRIANGLE and DROP alike. At height 180 the triangle
    // still spans 140 to 260.
    void select(double x = 200, double y = 180)
    {
        ASSERT_TRUE(OCMReshapeDesigner::canReshape(press(x, y)));
        designer.selectObject();
        release();
    }

    void grab(double x, double y)
    {
        ASSERT_EQ(press(x, y).tag, TAG_ANCHOR_POINT);
        designer.selectAnchorAt();
    }

    void dragBy(double dx, double dy)
    {
        // The distances are relative and add up over calls: 4 5 followed by 6 15 moves the anchor
        // by 10 20.
        designer.moveAnchorBy(FloatToASFixed(dx), FloatToASFixed(dy));
        designer.refreshDrafter();
    }

    void moveAnchor(double x, double y, double dx, double dy)
    {
        grab(x, y);
        dragBy(dx, dy);
        release();
    }

    /// The containers with the tag, topmost first.
    std::vector<PDEContainer> containers(std::string_view tag) const
    {
        std::vector<PDEContainer> found;
        // Walking backward meets the topmost element first. Entering containers, matches included,
        // finds objects nested in a layer as well.
        walkBackward(PageContent(host.pageView()).content(), [&](const ElementPlace& place) {
            if (tagOf(place.element) == tag)
                found.push_back(place.element);
            return Walk::Enter;
        });
        return found;
    }

    // With no object on the page, at(0) throws and the test fails, rather than reading past the
    // end.
    PDEContainer topObject() const { return containers(TAG_OBJECT).at(0); }
    std::string outline() const { return describe(readPageSegments(pathInContainer(topObject()))); }

    test::Path finishAndSave()
    {
        // Ending first takes the marks off the page; they would be saved as content otherwise.
        designer.endReshape();
        return host.save();
    }

    // The order matters: the host is built from the file, and the designer, declared last, is
    // destroyed before the host it works on.
    test::Path file;
    test::DesignerHost host;
    OCMReshapeDesigner designer;
};

TEST(Reshape, TakesOnlyVisibleSinglePathObjectsOfThreeAnchors)
{
    // Three distinct anchors are the least. The open triangle passes because filling closes it,
    // while the curve with a line back to its start still has only two anchors. 90000 is beyond
    // the 32767 that a 16.16 fixed number can hold. In the clipped case the press at 200 180 falls
    // outside the visible 150 by 150 corner, and in the next one the page-wide rectangle on top
    // takes the hit. The last path carries no tag.
    const struct
    {
        std::string content;
        bool accepted;
    } cases[] = {
        {filled(TRIANGLE), true},
        {filled("100 100 m 300 100 l 200 300 l 100 100 l h"), true},
        {filled("100 100 m 300 100 l 200 300 l"), true},
        {filled("100 100 200 200 re"), true},
        {"/Layer BMC " + filled(TRIANGLE) + " EMC", true},
        {filled("100 100 m 100 300 300 300 300 100 c h"), false},
        {filled("100 100 m 100 300 300 300 300 100 c 100 100 l h"), false},
        {filled("100 100 m 90000 100 l 200 300 l h"), false},
        {object(std::string(SQUARE) + " f " + TRIANGLE + " f"), false},
        {filled(std::string("0 0 150 150 re W n ") + SQUARE), false},
        {filled(SQUARE) + "0 0 600 800 re f", false},
        {std::string(SQUARE) + " f", false},
    };
    for (const auto& [content, accepted] : cases) {
        Workbench bench(content);
        EXPECT_EQ(OCMReshapeDesigner::canReshape(bench.press(200, 180)), accepted) << content;
    }
}

TEST(Reshape, MovesAnAnchorWithItsTwinAndHandlesAsOneUndoStep)
{
    Workbench bench(filled(DROP));
    // Holding a reference keeps the element alive while it is off the page, so that comparing
    // pointers after the undo is meaningful.
    const Ref original = retain(bench.topObject());
    bench.select();
    bench.grab(100, 100);
    EXPECT_TRUE(bench.designer.isSelectionChanged());
    bench.release();
    EXPECT_FALSE(bench.host.canUndo());

    bench.grab(100, 100);
    // The anchor was grabbed already, so this press selects nothing new.
    EXPECT_FALSE(bench.designer.isSelectionChanged());
    bench.dragBy(4, 5);
    bench.dragBy(6, 15);
    bench.release();
    // Everything tied to 100 100 goes along by 10 20: the start, its twin at the end, and the
    // handles 150 50 and 50 150, now 160 70 and 60 170. The other anchors stay.
    const std::string moved = "110 120 m 160 70 250 50 300 100 c 300 300 l 100 300 l 50 250 60 170 110 120 c h";
    EXPECT_EQ(bench.outline(), moved);

    bench.host.undo();
    EXPECT_EQ(bench.topObject(), original.get());
    // Both drags went into a single step, so one undo uses up the history.
    EXPECT_FALSE(bench.host.canUndo());
    bench.host.redo();
    EXPECT_EQ(bench.outline(), moved);
}

TEST(Reshape, EveryChangeThatStaysOnThePageIsUndoable)
{
    Workbench bench(filled(SQUARE));
    const Ref original = retain(bench.topObject());
    bench.select();

    bench.grab(300, 300);
    bench.dragBy(20, 0);
    // The sum of the drags is zero. The path equals the original again, and the release must not
    // replace the object.
    bench.dragBy(-20, 0);
    bench.release();
    EXPECT_EQ(bench.topObject(), original.get()) << "there and back again";

    bench.grab(300, 300);
    bench.dragBy(20, 0);
    // There is no release here: ending reshaping drops the draft instead of committing it.
    bench.designer.endReshape();
    EXPECT_EQ(bench.topObject(), original.get()) << "ended in mid-drag";
    EXPECT_FALSE(bench.host.canUndo());

    bench.select();
    // describe rounds to whole points and could miss a quarter of one, so the check is that the
    // object was replaced.
    bench.moveAnchor(300, 300, 0.25, 0);
    EXPECT_NE(bench.topObject(), original.get()) << "a fraction of a point";
    bench.host.undo();
    EXPECT_EQ(bench.topObject(), original.get());
}

TEST(Reshape, TurnsTheOppositeHandleEvenInSmallSteps)
{
    Workbench bench(filled("100 100 m 200 100 290 100 300 100 c 400 100 300 200 300 300 c 100 300 l h"));
    bench.select();
    bench.grab(300, 100);
    bench.release();

    ASSERT_EQ(bench.press(400, 100).tag, TAG_HANDLE_V);
    // The 100 steps carry the handle from 400 100 to 300 200, a quarter turn about the anchor 300
    // 100. The opposite handle is only 10 points long and moves about 0.16 points a step, so
    // rounding it away would leave it behind. It must end at 300 90, a quarter turn from 290 100
    // with its length kept.
    for (int step = 0; step < 100; ++step)
        bench.designer.rotateOppositeHandle(fixedPoint(400 - step, 100 + step), fixedPoint(399 - step, 101 + step),
                                            TAG_HANDLE_V);
    bench.release();
    EXPECT_EQ(bench.outline(), "100 100 m 200 100 300 90 300 100 c 300 200 300 200 300 300 c 100 300 l h");
}

TEST(Reshape, TellsCloseAnchorsApartWhenZoomedIn)
{
    Workbench bench(filled("100 100 m 300 100 l 300.5 100 l 300.5 100.5 l 200 300 l h"));
    // At 16 times, the anchors at 300 and 300.5 are 8 pixels apart. The press halfway, 4 pixels
    // from each, must reach the line between them, so their marks may not meet.
    AVPageViewZoomTo(bench.host.pageView(), 16 * fixedOne);
    bench.select();
    EXPECT_EQ(OCMReshapeDrafter::getMarkAnchor(bench.press(300, 100).element), fixedPoint(300, 100));
    EXPECT_EQ(bench.press(300.25, 100).tag, TAG_FRAME_LINE);
}

// One edit made by a press at x y in page space. `after` is the whole outline as describe writes
// it, so a needless change of an operator fails the case too.
struct EditCase
{
    const char* what;
    const char* before;
    int x;
    int y;
    const char* after;
};

TEST(Reshape, AddsAnAnchorOnTheEdgeThatWasClicked)
{
    // The cubic curve is split at its middle: the height is (100 + 3 * 20 + 3 * 20 + 100) / 8 =
    // 40, with handles at 150 40 and 250 40. The v curve is halved as a quadratic with its control
    // point at 200 20, which gives 150 60, 200 60 and 250 60. On the closing line the new anchor
    // goes in just before h. In the last case two edges leave 100 100, and the press at 70 100
    // must split the second.
    const EditCase cases[] = {
        {"line", SQUARE, 300, 150, "100 100 m 300 100 l 300 150 l 300 300 l 100 300 l h"},
        {"implied closing line", SQUARE, 100, 150, "100 100 m 300 100 l 300 300 l 100 300 l 100 150 l h"},
        {"cubic curve", "100 100 m 100 20 300 20 300 100 c 200 300 l h", 200, 40,
         "100 100 m 100 60 150 40 200 40 c 250 40 300 60 300 100 c 200 300 l h"},
        {"one control point, as a quadratic curve", "100 100 m 200 20 300 100 v 200 300 l h", 200, 65,
         "100 100 m 150 60 200 60 v 250 60 300 100 v 200 300 l h"},
        {"second edge from one point", "100 100 m 300 100 l 200 300 l 100 100 l 40 100 l 40 40 l h", 70, 100,
         "100 100 m 300 100 l 200 300 l 100 100 l 70 100 l 40 100 l 40 40 l h"},
    };
    for (const auto& [what, before, x, y, after] : cases) {
        Workbench bench(filled(before), RESHAPE_MODE_ADD_DELETE);
        bench.select();
        ASSERT_EQ(bench.press(x, y).tag, TAG_FRAME_LINE) << what;
        const AVDevPoint click = bench.host.toDevice(x, y);
        bench.designer.addAnchorAt(bench.host.pageView(), click.x, click.y);
        bench.release();
        EXPECT_EQ(bench.outline(), after) << what;
    }
}

TEST(Reshape, AddsAnAnchorOnACurveWhereverItsWideFrameLineWasClicked)
{
    // Zoomed out to a fifth, the frame line is 7.5 points wide, and a pixel 5 points high: this one lies 3.5 points
    // off the curve.
    Workbench bench(filled("100 102 m 100 24 300 24 300 102 c 200 300 l h"), RESHAPE_MODE_ADD_DELETE);
    AVPageViewZoomTo(bench.host.pageView(), FloatToASFixed(0.2));
    bench.select();
    ASSERT_EQ(bench.press(200, 40).tag, TAG_FRAME_LINE);
    const AVDevPoint click = bench.host.toDevice(200, 40);
    bench.designer.addAnchorAt(bench.host.pageView(), click.x, click.y);
    bench.release();

    // The new anchor is the curve's nearest point, not its start.
    const PathSegments outline = readPageSegments(pathInContainer(bench.topObject()));
    // The five are m, the two halves of the curve, l and h, so pt2 of the second segment is the
    // new anchor. The curve's middle is (102 + 3 * 24 + 3 * 24 + 102) / 8 = 43.5 high. Being flat
    // there, the curve allows a looser check sideways than in height.
    ASSERT_EQ(outline.size(), 5);
    EXPECT_NEAR(ASFixedToFloat(outline[1].pt2.h), 200, 0.5);
    EXPECT_NEAR(ASFixedToFloat(outline[1].pt2.v), 43.5, 0.01);
}

TEST(Reshape, DeletesAnAnchorWithItsHandles)
{
    // Without its start the path begins at the next anchor, and a start that recurs at the end
    // loses both places. A handle goes with its anchor: without 100 300 and its 50 250, the curve
    // keeps only 50 150 and becomes a v; the y curve loses its one handle and becomes a line. A
    // path closed by hand gets an h, as the line that closed it is gone.
    const EditCase cases[] = {
        {"start", SQUARE, 100, 100, "300 100 m 300 300 l 100 300 l h"},
        {"last", SQUARE, 100, 300, "100 100 m 300 100 l 300 300 l h"},
        {"start that occurs twice", DROP, 100, 100, "300 100 m 300 300 l 100 300 l h"},
        {"before a curve", DROP, 100, 300, "100 100 m 150 50 250 50 300 100 c 300 300 l 50 150 100 100 v h"},
        {"before a curve of its handle alone", "100 100 m 300 100 l 350 200 300 300 y 100 300 l h", 300, 100,
         "100 100 m 300 300 l 100 300 l h"},
        {"second visit of the start", "100 100 m 300 100 l 200 300 l 100 100 l 40 100 l h", 100, 100,
         "100 100 m 300 100 l 200 300 l 40 100 l h"},
        {"start of a line closed by hand", "100 100 m 300 100 l 300 300 l 100 300 l 100 100 l", 100, 100,
         "300 100 m 300 300 l 100 300 l h"},
    };
    for (const auto& [what, before, x, y, after] : cases) {
        Workbench bench(filled(before), RESHAPE_MODE_ADD_DELETE);
        bench.select();
        ASSERT_EQ(bench.press(x, y).tag, TAG_ANCHOR_POINT) << what;
        ASSERT_TRUE(bench.designer.canDeleteAnchor()) << what;
        bench.designer.deleteAnchorAt();
        bench.release();
        EXPECT_EQ(bench.outline(), after) << what;
        // Three anchors are the least a path may keep. The case named here starts with five and
        // still has four; the others are down to three.
        EXPECT_EQ(bench.designer.canDeleteAnchor(), what == std::string("second visit of the start")) << what;
    }
}

TEST(Reshape, MakesAnAnchorSmoothAndACornerAgain)
{
    const struct
    {
        int x;
        int y;
        const char* smooth;
        const char* corner;
    } cases[] = {
        {300, 100, "100 100 m 310 120 300 100 v 290 80 200 300 y h", TRIANGLE},
        {100, 100, "100 100 m 90 80 300 100 y 200 300 l 110 120 100 100 v h",
         "100 100 m 300 100 l 200 300 l 100 100 l h"},
        {200, 300, "100 100 m 300 100 l 210 320 200 300 v 190 280 100 100 y h",
         "100 100 m 300 100 l 200 300 l 100 100 l h"},
    };
    for (const auto& [x, y, smooth, corner] : cases) {
        Workbench bench(filled(TRIANGLE), RESHAPE_MODE_CONVERT);
        bench.select();
        bench.grab(x, y);
        bench.designer.convertGrabbedAnchor(true);
        // The incoming handle goes by 10 20 and the outgoing one by the opposite: at 300 100 they
        // land on 310 120 and 290 80.
        bench.designer.moveHandleBy(10 * fixedOne, 20 * fixedOne, TAG_ANCHOR_POINT, true);
        bench.release();
        EXPECT_EQ(bench.outline(), smooth);

        bench.grab(x, y);
        // Back to a corner, both handles vanish. Where the closing edge had become a curve, it
        // stays written out as a line to 100 100 before h, so only the first case returns to
        // TRIANGLE exactly.
        bench.designer.convertGrabbedAnchor(false);
        bench.release();
        EXPECT_EQ(bench.outline(), corner);
    }
}

// The replacement has to keep direction, painting, clip and matrix, not just the points. A hole
// drawn with negative height exists only because it runs against its frame. Under the scaling
// matrix a move by 40 20 on the page is 20 5 in the path, so 150 75 becomes 170 80. In the last
// case the second subpath starts where h returned to, and needs its own move to 300 300 once the
// first start has gone elsewhere.
TEST(Reshape, ChangesNothingButTheAnchorThatWasMoved)
{
    // Each has an anchor at 300 300, which goes to 340 320.
    const struct
    {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"hole by direction", "100 100 200 200 re 150 250 100 -50 re f",
         "100 100 m 300 100 l 340 320 l 100 300 l h 150 250 100 -50 re f"},
        {"hole by direction, mirrored", "-1 0 0 1 400 0 cm 100 100 200 200 re 150 250 100 -50 re f",
         "-1 0 0 1 400 0 cm 100 100 m 300 100 l 300 300 l 60 320 l h 150 250 100 -50 re f"},
        {"hole by rule, line and clip", "0 0 320 800 re W n 1 0 0 RG 8 w 100 100 200 200 re 150 200 100 50 re B*",
         "0 0 320 800 re W n 1 0 0 RG 8 w 100 100 m 300 100 l 340 320 l 100 300 l h 150 200 100 50 re B*"},
        {"dashes under a matrix", "2 0 0 4 0 0 cm 1 0 0 RG 4 w [13 7] 0 d 50 25 100 50 re B",
         "2 0 0 4 0 0 cm 1 0 0 RG 4 w [13 7] 0 d 50 25 m 150 25 l 170 80 l 50 75 l h B"},
        {"open line", "1 0 0 RG 8 w 100 100 m 300 100 l 300 300 l 100 300 l 400 400 m 500 500 l B",
         "1 0 0 RG 8 w 100 100 m 300 100 l 340 320 l 100 300 l 400 400 m 500 500 l B"},
        {"subpath without a move", "300 300 m 100 100 l 300 100 l h 300 500 l 500 500 l f",
         "340 320 m 100 100 l 300 100 l h 300 300 m 300 500 l 500 500 l f"},
    };
    for (const auto& [what, before, after] : cases) {
        SCOPED_TRACE(what);
        Workbench bench(object(before));
        bench.select(250, 150);
        bench.moveAnchor(300, 300, 40, 20);
        EXPECT_TRUE(test::drawsTheSame(test::makeOnePagePdf(after), bench.finishAndSave()));
        // The undo comes after reshaping has ended, so the step must not depend on the designer's
        // state.
        bench.host.undo();
        EXPECT_TRUE(test::drawsTheSame(bench.file, bench.host.save()));
    }
}

TEST(Reshape, FollowsItsObjectAndLetsGoWhenThatIsGone)
{
    Workbench bench("/Under BMC 0 0 50 50 re f EMC /Layer BMC " + filled(SQUARE) +
                    "/Artwork BMC 400 400 50 50 re f EMC EMC");
    bench.select();
    // An empty path names the page's own content and {0} its first container, in which the first
    // element is then removed. The host records no undo step for this.
    const auto removeFirst = [&bench](const ContainerPath& path) {
        const PageContent page(bench.host.pageView());
        PDEContentRemoveElem(resolveContainerPath(page.content(), path), 0);
        page.commit();
    };

    // Removing the first container shifts the layer, so a place remembered by index would now be
    // wrong.
    removeFirst({});
    bench.moveAnchor(300, 300, 10, 10);
    EXPECT_EQ(bench.outline(), "100 100 m 300 100 l 310 310 l 100 300 l h");
    bench.host.undo();
    EXPECT_EQ(bench.outline(), SQUARE);

    bench.select();
    // This removes the object itself, and the artwork takes over its index. The move must not land
    // there: the designer drops its path and commits nothing.
    removeFirst({0});
    bench.moveAnchor(300, 300, 10, 10);
    EXPECT_FALSE(bench.designer.hasSegments());
    EXPECT_FALSE(bench.host.canUndo());
    EXPECT_THAT(test::markedContentTags(bench.host.save()), ElementsAre("Layer", "Artwork"));
}

TEST(Reshape, MarksFollowTheModeAndKeepTheirSizeOnScreen)
{
    Workbench bench(filled(DROP));
    const auto markCounts = [&bench] {
        std::vector<std::size_t> counts;
        for (const auto tag : {TAG_FRAME_LINE, TAG_ANCHOR_POINT, TAG_HANDLE_V, TAG_HANDLE_Y, TAG_WHISKER_V})
            counts.push_back(bench.containers(tag).size());
        return counts;
    };
    bench.select();
    bench.grab(300, 100);
    bench.release();
    // Handles show only for the grabbed anchor. 300 100 has the incoming handle 250 50 and a
    // straight line going out, hence marks for Y and none for V.
    EXPECT_THAT(markCounts(), ElementsAre(2, 10, 0, 2, 0));

    environment().setReshapeMode(RESHAPE_MODE_ADD_DELETE);
    AVPageViewZoomTo(bench.host.pageView(), 2 * fixedOne);
    // Sizes are worked out again after the zoom, then the marks are redrawn with them.
    bench.designer.updateMarkSizes();
    bench.designer.refreshDrafter();
    // In this mode the frame lines grow from two for the outline to two for each of its four
    // edges, and the handles disappear.
    EXPECT_THAT(markCounts(), ElementsAre(8, 10, 0, 0, 0));

    const ASFixedRect square = PDEElementGetBBox(pathInContainer(bench.containers(TAG_ANCHOR_POINT).at(1)));
    // At double zoom 1.6 points cover 3.2 pixels, and the quarter-point line below covers half a
    // pixel.
    EXPECT_NEAR(ASFixedToFloat(square.right - square.left), 1.6, 0.001);
    const PDEPath blackLine = pathInContainer(bench.containers(TAG_FRAME_LINE).at(0));
    EXPECT_EQ(PDEElementGetGState(blackLine).lineWidth, fixedOne / 4);

    EXPECT_THAT(test::markedContentTags(bench.finishAndSave()), ElementsAre("ZQJObject"));
}

} // namespace
