/*
 * Drives the Spot designer through the steps of a user: draw an area, cut, correct with marks,
 * undo, and commit or discard. The results are read back from the page, as the tags of its
 * containers and the paint, colour and segments of the paths in them, so the tests see what the
 * host would show. Host calls are intercepted for the length of a block to make them fail or to
 * look at their data. Marks and contours that no longer apply are expected to stay in place,
 * painted with None, which is how undo can show them again.
 */
#include "spotfixture.h"

#include "errorcode.h"
#include "logutil/logutil.h"
#include "pathsegments.h"

#include <gmock/gmock.h>

using test::errorOf;

namespace {

using testing::Each;
using testing::ElementsAre;
using Designer = SpotTest;
using enum PaintOp;

// Undo runs in the opposite order to the drawing: first the marks and the cut, then the point that
// closed the area, then whole strokes.
TEST_F(Designer, UndoTakesTheAreaBackStrokeByStroke)
{
    openDisc();
    const auto outline = [this] { return readPathSegments(elementsIn(TAG_SCOPE).at(0)); };
    stroke({{70, 70}});
    stroke({{130, 70}});
    const PathSegments twoClicks = outline();
    // Two clicks and a drag through four points make six segments, one for each point.
    stroke({{130, 130}, {100, 135}, {70, 130}, {70, 100}});
    const PathSegments unclosed = outline();
    EXPECT_EQ(unclosed.size(), 6u);

    // Closing adds a segment back to the first point. undoScopePoint() later takes away just that
    // one, so the outline equals the unclosed one again.
    m_designer.cutClosedScope();
    EXPECT_EQ(outline().back().endPoint(), fixedPoint(70, 70));
    m_designer.undoLastMarker();
    ASSERT_TRUE(m_designer.isMarkerListEmpty());
    m_designer.removeMarkersAndDrafter();
    m_designer.undoScopePoint();
    EXPECT_EQ(outline(), unclosed);

    // One call takes back the whole drag with its four points, the next a single click. The third
    // removes the first point, and with it the area and the drafting state, leaving no undo step
    // behind.
    m_designer.cancelScope();
    EXPECT_EQ(outline(), twoClicks);
    m_designer.cancelScope();
    EXPECT_TRUE(environment().isDrafting());
    m_designer.cancelScope();
    EXPECT_THAT(tags(), ElementsAre(""));
    EXPECT_TRUE(m_host.holdsNothing());
    EXPECT_FALSE(m_host.canUndo());
}

TEST_F(Designer, AnAreaThatTheHostRefusesToDrawEndsTheWork)
{
    openDisc();
    const auto press = [this](double x, double y) {
        const auto [deviceX, deviceY] = m_host.toDevice(x, y);
        return errorOf([&] { m_designer.beginScope(m_host.pageView(), deviceX, deviceY); });
    };
    {
        // The failure lasts only as long as this object; after the block the same press succeeds.
        const Intercepted<PDEContentAddElem> adding([](auto, PDEContent, int, PDEElement) { throw HostError("full"); });
        EXPECT_EQ(press(70, 70), ERROR_UNEXPECTED);
    }
    EXPECT_TRUE(m_designer.isDrafterEmpty());
    EXPECT_FALSE(environment().isDrafting());

    EXPECT_EQ(press(70, 70), 0);
    {
        // This time the area exists already, and only adding its second point fails. The area must
        // survive that with its first point.
        const Intercepted<PDEPathAddSegment> drawing(
            [](auto, PDEPath, PathOp, auto, auto, auto) { throw HostError("full"); });
        EXPECT_EQ(press(130, 70), ERROR_UNEXPECTED);
    }
    // The refused point left nothing behind: this press makes the second segment, not the third,
    // and two points are too few for an area.
    EXPECT_EQ(press(130, 130), 0);
    EXPECT_FALSE(m_designer.hasEnoughPoints());
    EXPECT_EQ(readPathSegments(elementsIn(TAG_SCOPE).at(0)).size(), 2u);
}

TEST_F(Designer, NoMarkIsInThePictureThatIsCut)
{
    open({});
    std::vector<std::uint8_t> drawn;
    // The page is drawn first and copied afterwards, so the copy holds what the cutter receives.
    // Each drawing replaces the copy before it.
    const Intercepted<PDPageDrawContents> drawing([&](auto draw, PDPage page, auto& matrix, auto& bitmap) {
        draw(page, matrix, bitmap);
        drawn.assign(bitmap.pixels, bitmap.pixels + bitmap.bytesPerRow * bitmap.height);
    });

    cutAroundDisc();
    // Each() also accepts an empty list, so it has to be known that something was drawn.
    ASSERT_FALSE(drawn.empty());
    EXPECT_THAT(drawn, Each(255));
    // The outline is painted on the page again, although it was not in the picture.
    EXPECT_THAT(paintIn(TAG_SCOPE), ElementsAre(Stroke));
}

TEST_F(Designer, EachCorrectionIsOneStepAndOnlyTheLatestContoursArePainted)
{
    openDisc();
    cutAroundDisc();
    const auto recut = [this] {
        m_designer.refreshDrafterStyle(false);
        m_designer.recutWithMarkers(1, true);
    };
    // Starts a correction of its own and reports whether the stroke hit a mark that was still
    // shown.
    const auto erase = [this](ASFixedPoint point) {
        m_designer.addMarkerInfo();
        m_designer.addDeletePoint(point);
        m_designer.addDeletePoint(point);
        return m_designer.deleteMarkersOnStroke();
    };

    m_designer.addMarkerInfo();
    m_designer.beginLineMarker(MarkerKind::Outside, fixedPoint(75, 75));
    m_designer.moveLineMarkerEnd(m_host.pageView(), fixedPoint(125, 75));
    recut();
    m_designer.addMarkerInfo();
    m_designer.addDotMarker(MarkerKind::Inside, fixedPoint(100, 100));
    // The line runs from 75 to 125 at height 75, so the point at 110 lies on it. The second
    // attempt finds the line already hidden and returns false.
    EXPECT_TRUE(erase(fixedPoint(110, 75)));
    recut();
    EXPECT_FALSE(erase(fixedPoint(110, 75)));
    EXPECT_THAT(paintIn(TAG_MARKER), ElementsAre(None, FillAndStroke));
    EXPECT_THAT(paintIn(TAG_DRAFTER), ElementsAre(None, None, Fill));

    // This undoes the erasure that hit the line, along with its cut. The later attempt that hit
    // nothing does not count as a step.
    m_designer.undoLastMarker();
    EXPECT_THAT(paintIn(TAG_MARKER), ElementsAre(FillAndStroke, FillAndStroke));
    EXPECT_THAT(paintIn(TAG_DRAFTER), ElementsAre(None, Fill));
    // The dot was never followed by a cut of its own, so only the mark goes and the contours stay
    // as they are.
    m_designer.undoLastMarker();
    EXPECT_THAT(paintIn(TAG_MARKER), ElementsAre(FillAndStroke));
    EXPECT_THAT(paintIn(TAG_DRAFTER), ElementsAre(None, Fill));

    // Only the contour now painted becomes an object. The hidden one before it must not reach the
    // page.
    const PDEPath latest = elementsIn(TAG_DRAFTER).back();
    m_designer.commitDrafter();
    EXPECT_THAT(tags(), ElementsAre("", TAG_OBJECT));
    EXPECT_THAT(elementsIn(TAG_OBJECT), ElementsAre(latest));
}

// Existing marks take the new colours but keep the width they were drawn with; the large dot size
// shows only in the dot added afterwards.
TEST_F(Designer, MarksOnThePageFollowThePreferences)
{
    openDisc();
    cutAroundDisc();
    m_designer.addDotMarker(MarkerKind::Inside, fixedPoint(100, 100));
    m_designer.addDotMarker(MarkerKind::Outside, fixedPoint(75, 75));

    environment().setEnvironmentSetting({.colorProcessingRangeLine = PALETTE_BLACK,
                                         .colorInside = PALETTE_YELLOW,
                                         .colorOutside = PALETTE_CYAN,
                                         .colorOutline = PALETTE_GREEN,
                                         .sizeDot = MARK_SIZE_LARGE,
                                         .sizeOutline = MARK_SIZE_SMALL});
    m_designer.recolorScope();
    m_designer.recolorMarkers();
    m_designer.recolorDrafter();
    m_designer.updateDrafterLineWidth();
    m_designer.addDotMarker(MarkerKind::Inside, fixedPoint(105, 100));

    const struct
    {
        PDEPath path;
        int color;
        // Widths are 16.16 fixed-point numbers: 0x5555 is 21845 / 65536, about 0.333, and 0x1A8F5
        // is about 1.66.
        ASFixed width;
    } marks[] = {
        {elementsIn(TAG_SCOPE).at(0), PALETTE_BLACK, fixedOne},
        {elementsIn(TAG_DRAFTER).at(0), PALETTE_GREEN, 0x5555},
        {elementsIn(TAG_MARKER).at(0), PALETTE_YELLOW, fixedOne},
        {elementsIn(TAG_MARKER).at(1), PALETTE_CYAN, fixedOne},
        {elementsIn(TAG_MARKER).at(2), PALETTE_YELLOW, 0x1A8F5},
    };
    for (const auto& [path, color, width] : marks) {
        const PDEGraphicState state = PDEElementGetGState(path);
        EXPECT_EQ(state.strokeColorSpec.value, makeRGBColorSpec(COMEnvironment::getDisplayColor(color)).value) << color;
        EXPECT_EQ(state.lineWidth, width) << color;
    }
}

// The colours change while the marks are hidden in two ways: one dot has been erased, and then all
// marks are switched off. drawMarkers() and undoLastMarker() must each bring marks back in the new
// colours, not those they were drawn with.
TEST_F(Designer, MarksThatAreShownAgainTakeThePresentColors)
{
    openDisc();
    cutAroundDisc();
    m_designer.addMarkerInfo();
    m_designer.addDotMarker(MarkerKind::Inside, fixedPoint(100, 100));
    m_designer.addMarkerInfo();
    m_designer.addDotMarker(MarkerKind::Outside, fixedPoint(75, 75));
    m_designer.addMarkerInfo();
    m_designer.addDeletePoint(fixedPoint(100, 100));
    ASSERT_TRUE(m_designer.deleteMarkersOnStroke());
    m_designer.drawMarkers(false);

    environment().setEnvironmentSetting({.colorInside = PALETTE_YELLOW, .colorOutside = PALETTE_CYAN});
    m_designer.drawMarkers(true);
    m_designer.undoLastMarker();

    const std::vector<PDEElement> marks = elementsIn(TAG_MARKER);
    const int colors[] = {PALETTE_YELLOW, PALETTE_CYAN};
    for (std::size_t index = 0; index < marks.size(); ++index) {
        EXPECT_EQ(PDEPathGetPaintOp(marks[index]), FillAndStroke) << index;
        EXPECT_EQ(PDEElementGetGState(marks[index]).fillColorSpec.value,
                  makeRGBColorSpec(COMEnvironment::getDisplayColor(colors[index])).value)
            << index;
    }
}

TEST_F(Designer, NoticesWhatOthersDoToThePage)
{
    openDisc();
    cutAroundDisc();
    EXPECT_FALSE(m_designer.existIllegalObjectInDrafter());

    // Stands for an edit made outside the designer. It is noticed when asked for, and adding
    // another mark fails instead of working on a container that is gone.
    removeContainersByTag(page().content(), TAG_MARKER);
    EXPECT_TRUE(m_designer.existIllegalObjectInDrafter());
    EXPECT_EQ(errorOf([&] { m_designer.addDotMarker(MarkerKind::Inside, fixedPoint(100, 100)); }), ERROR_UNEXPECTED);
}

TEST_F(Designer, ACommitThatFailsPartWayAddsNothing)
{
    open({"1 0 0 rg 80 80 15 40 re 105 80 15 40 re f"});
    environment().setSpotDialogSetting({.objectsToGenerate = 2});
    cutAroundDisc();
    {
        const PDEContent pageContent = page().content();
        // Only additions to the page itself are counted, as the content is compared first. The
        // first finds room at 1, the second finds 0 and fails, so one of the two objects is
        // already on the page when the commit breaks off.
        int room = 1;
        const Intercepted<PDEContentAddElem> adding([&](auto add, PDEContent content, int after, PDEElement element) {
            if (content == pageContent && room-- == 0)
                throw HostError("full");
            add(content, after, element);
        });
        EXPECT_THROW(m_designer.commitDrafter(), HostError);
    }
    // After the discard neither that first object nor an undo step may remain.
    m_designer.discardScope();
    EXPECT_THAT(tags(), ElementsAre(""));
    EXPECT_FALSE(m_host.canUndo());
}

TEST_F(Designer, PicksTheTopmostSpotObjectThatIsAPath)
{
    open({"/ZQJObject BMC 0 0 200 200 re f EMC "
          "/Span BMC 0 0 600 800 re f /ZQJObject BMC 100 100 200 200 re f EMC EMC "
          "/ZQJObject BMC BT /F1 40 Tf 250 250 Td (M) Tj ET EMC /ZQJObject BMC EMC"});
    const struct
    {
        test::PagePoint point;
        int index;
        // The index is the element's place on the page, and the path leads on through the
        // containers inside it. At 150, 150 two objects overlap; the upper one is element 1 of the
        // container that is element 1 of the page.
        ContainerPath path;
    } cases[] = {{{50, 50}, 0, {}}, {{150, 150}, 1, {1}}, {{260, 260}, -1, {}}, {{400, 400}, -1, {}}};

    // At 260, 260 the text lies over a path that would match, and the search ends there with
    // nothing. At 400, 400 there is only a path outside any spot object.
    for (const auto& [point, index, path] : cases) {
        const auto [x, y] = m_host.toDevice(point.x, point.y);
        const SimpleTargetElementStruct target = OCMSpotDesigner::hitTestObject(m_host.pageView(), x, y);
        EXPECT_EQ(target.index, index) << point.x;
        EXPECT_EQ(target.path, path) << point.x;
        EXPECT_EQ(target.element != nullptr, index >= 0) << point.x;
    }
}

TEST_F(Designer, TheNameOfARemovedSelectionOutlineIsUsedAgain)
{
    open({"/ZQJObject BMC 0 0 200 200 re f EMC"});
    const auto [x, y] = m_host.toDevice(50, 50);
    // One target more than may be selected, all copies of the same hit, so the last is refused and
    // its tag stays empty.
    std::vector targets(MAX_SELECTED_TARGETS + 1, OCMSpotDesigner::hitTestObject(m_host.pageView(), x, y));
    m_designer.appendContainer(TAG_STROKE);
    for (SimpleTargetElementStruct& target : targets)
        m_designer.addStroke(target);
    EXPECT_EQ(targets.back().strokeTag, "");

    // Nine of the ten outlines remain. The removed one leaves the only gap in the numbering, and
    // the target that was refused before now gets that name.
    m_designer.removeStroke(targets[2]);
    EXPECT_EQ(m_designer.getStrokeCount(), 9);
    m_designer.addStroke(targets.back());
    EXPECT_EQ(targets.back().strokeTag, "ZQJStroke2");
}

} // namespace
