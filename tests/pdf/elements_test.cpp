// What the plug-in sees of a page, and the rules of handles.

#include "pageeditor.h"
#include "pdfchecks.h"
#include "pdffixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace host::pdf;
using namespace host::calls;
using testing::HasSubstr;

// Reads and changes page elements through the calls a plug-in uses, and checks shapes, values,
// sharing and the lifetime of handles. Handles that a PageEditor gives out are borrowed from the
// page, while those wrapped by hold own a reference and return it at the end of their scope.
// Changes reach the document at commit, which works out whether anything differs, and savedContent
// then shows what was written.
Held<PDEContainer> makeContainer()
{
    return hold(PDEContainerCreate(ASAtomFromString("Box")));
}

// Reading the saved file back shows the numbers as they were written out, and not as the handles
// report them.
std::string savedContent(Document& document)
{
    const Path saved = scratchFile("saved.pdf");
    document.save(saved);
    return contentOf(saved);
}

TEST(HitTest, FollowsTheRealShape)
{
    // Both squares run in the same direction. Filling with f therefore covers the inner one, while
    // f* leaves it as a hole, so (150, 150) is a hit in one case and a miss in the other.
    const std::string ring = "0 0 300 300 re 100 100 100 100 re ";
    // The points lie close to the edge on either side. In the circle of radius 50, (134, 134) is
    // 48.1 from the centre and (137, 137) is 52.3. With y scaled by 5, a width of 4 reaches 2
    // sideways but 10 up and down, so y 91 hits the edge at 100 and x 105 misses. Very thin shapes
    // get some tolerance: 0.5 away still hits, 1.9 does not. The turned picture is missed at (120,
    // 20), inside its box but outside its shape.
    const struct
    {
        std::string content;
        Point on;
        Point off;
    } cases[] = {
        {ring + "f", {150, 150}, {301, 150}},
        {ring + "f*", {50, 150}, {150, 150}},
        {circlePath(100, 100, 50) + " f", {134, 134}, {137, 137}},
        {"20 w 100 100 m 200 100 l S", {150, 109}, {95, 100}},
        {"20 w 2 J 100 100 m 200 100 l S", {92, 108}, {150, 112}},
        {"20 w 1 J 100 100 m 100 100 l S", {106, 106}, {109, 109}},
        {"1 0 0 5 0 0 cm 4 w 100 20 100 20 re S", {150, 91}, {105, 150}},
        {"0 w 0 0 m 200 200 l S", {100, 100.6}, {100, 103}},
        {"100 100 200 .1 re f", {150, 100.6}, {150, 102}},
        {"100 100 -100 100 200 0 cm /Im1 Do", {200, 100}, {120, 20}},
        {"BT /F1 50 Tf 100 100 Td [(H) -3000 (H)] TJ ET", {300, 120}, {200, 120}},
        {"BT /F1 50 Tf 0 1 -1 0 100 100 Tm (HH) Tj ET", {80, 160}, {130, 120}},
    };
    for (const auto& [content, on, off] : cases) {
        const Document document(makeOnePagePdf(content));
        const PageEditor page(document);
        EXPECT_TRUE(PDEElementIsAtPoint(page.element(0), toFixed(on))) << content;
        EXPECT_FALSE(PDEElementIsAtPoint(page.element(0), toFixed(off))) << content;
    }
}

TEST(Elements, TellTheirTypeBoxClipAndVisibility)
{
    PdfFixture pdf;
    const std::string off = pdf.addObject("<</Type/OCG/Name(Off)>>");
    const std::string on = pdf.addObject("<</Type/OCG/Name(On)>>");
    pdf.addCatalogEntries("/OCProperties<</OCGs[" + off + ' ' + on + "]/D<</OFF[" + off + "]>>>>");
    // The page yields four elements: two empty layer containers, the form and the stroked path.
    // Those at even places belong to the layer that is off, so the loop expects just the odd ones
    // to be visible.
    pdf.addPage(
        {.content = "/OC /Off BDC EMC /OC /On BDC EMC 2 0 0 2 0 0 cm 0 0 50 50 re W n 0 0 9 9 re W* n "
                    "/Form Do 4 w 10 10 20 20 re S",
         .xObjects = "/Form " + pdf.addStream("/Subtype/Form/BBox[0 0 10 20]/Matrix[1 0 0 1 5 5]/OC " + off, ""),
         .resources = "/Properties<</Off " + off + "/On " + on + ">>"});
    const Document document(pdf.write());
    const PageEditor page(document);

    ASSERT_EQ(page.size(), 4);
    for (int index = 0; index < page.size(); ++index)
        EXPECT_EQ(PDEElementIsCurrentlyVisible(page.element(index)), index % 2 == 1) << index;
    // The form's matrix moves its box to 5 5 15 25, and the page's scale of 2 makes that 10 10 30
    // 50.
    EXPECT_EQ(fromFixed(PDEFormGetBBox(page.element(2))), (Rect{10, 10, 30, 50}));
    // The box includes the stroke: half the width of 4 widens 10 to 30 into 8 to 32, and doubling
    // gives 16 to 64.
    EXPECT_EQ(fromFixed(PDEElementGetBBox(page.element(3))), (Rect{16, 16, 64, 64}));

    const PDEClip clip = PDEElementGetClip(page.element(3));
    ASSERT_EQ(PDEClipGetNumElems(clip), 2);
    EXPECT_EQ(PDEPathGetPageData(PDEClipGetElem(clip, 0)), rectangleData(0, 0, 100, 100));
    EXPECT_EQ(PDEPathGetPaintOp(PDEClipGetElem(clip, 1)), PaintOp::EvenOddFill);
    // The path of a clip can be read like any other, but changing it through its handle is
    // refused.
    EXPECT_THROW(PDEPathSetPaintOp(PDEClipGetElem(clip, 1), PaintOp::Fill), HostError);
}

TEST(Setters, KeepEveryValueThatIsSetAsItWasRead)
{
    // Nine decimals and coordinates above 70000 show up any rounding or limiting on the way
    // through the fixed-point values.
    Document document(makeOnePagePdf("0 2 -2 0 0 0 cm .123456789 w [1.23456789] 0 d .987654321 G "
                                     "10.123456789 -20 m 70000.5 -20 l 90000.5 -20 l 50 -60 l S"));
    PageEditor page(document);
    const PDEPath path = page.element(0);
    PDEGraphicState state = PDEElementGetGState(path);
    PDEPathData data = PDEPathGetPageData(path);

    // Values written back as they were read must not count as a change, even though they passed
    // through a coarser form.
    PDEElementSetGState(path, state);
    PDEPathSetPageData(path, data);
    PDEPathSetData(path, PDEPathGetData(path));
    page.commit();
    EXPECT_FALSE(document.isModified());

    state.lineCap = LineCap::Round;
    // The matrix takes (x, y) to (-2y, 2x). Adding 10 to the last page value, a y, therefore adds
    // 5 to the x in the content: 50 becomes 55, while the other numbers must keep their digits.
    data.back() += 10 * fixedOne;
    PDEElementSetGState(path, state);
    PDEPathSetPageData(path, data);
    page.commit();
    const std::string content = savedContent(document);
    for (const char* expected : {"1 J", ".123456789 w", "[1.23456789 ]", ".987654321 G", "10.123456789 -20 m",
                                 "70000.5 -20 l", "90000.5 -20 l", "55 -60 l"})
        EXPECT_THAT(content, HasSubstr(expected));
}

TEST(Content, IsSharedAndTellsOfRealChangesAtAnyDepth)
{
    Document document(makePdf({{"/Outer BMC /Inner BMC 0 0 9 9 re f EMC EMC"}, {" "}}));
    std::vector<int> changed;
    document.onPageChanged([&](int number) { changed.push_back(number); });
    const PDEContainer outer = PageEditor(document).element(0);
    PageEditor first(document, 0);
    PageEditor second(document, 1);
    EXPECT_EQ(first.element(0), outer);
    EXPECT_EQ(document.acquisitions(), (Acquisitions{2, 2}));

    // The place lies past the end of an empty page, which is accepted. The container is shared
    // between the pages and not copied, which the later change relies on.
    PDEContentAddElem(second.content(), 5, outer);
    first.commit();
    second.commit();
    second.commit();
    // Only page 1 has changed so far. Committing the untouched page and committing page 1 a second
    // time report nothing.
    EXPECT_THAT(changed, testing::ElementsAre(1));

    const PDEContent inner = PDEContainerGetContent(PDEContentGetElem(PDEContainerGetContent(outer), 0));
    EXPECT_EQ(fromFixed(PDEElementGetBBox(outer)), (Rect{0, 0, 9, 9}));
    // The path sits two containers deep and belongs to both pages, so each of the two commits
    // reports its own page.
    PDEPathSetData(PDEContentGetElem(inner, 0), rectangleData(1, 1, 2, 2));
    first.commit();
    second.commit();
    EXPECT_THAT(changed, testing::ElementsAre(1, 0, 1));
    EXPECT_EQ(fromFixed(PDEElementGetBBox(outer)), (Rect{1, 1, 3, 3}));
}

TEST(Handles, LiveWhileSomethingHoldsThemAndRaiseAfterwards)
{
    std::optional<Document> document(makeOnePagePdf("0 0 9 9 re f BT /F1 9 Tf (a) Tj ET"));
    const PDDoc pdDoc = document->handle();
    std::optional<PageEditor> page(*document);
    const PDEPath path = page->element(0);
    const PDEText text = page->element(1);

    PDERelease(path);
    EXPECT_EQ(PDEObjectGetType(path), ElementType::Path) << "a borrowed handle has no reference to give back";
    // This reference is what keeps the text alive after the page and the document are gone.
    PDEAcquire(text);
    PDEContentRemoveElem(page->content(), 0);
    // Made right after the path was freed, the new object may take its place. The old handle must
    // raise all the same and not answer for the newcomer.
    const auto successor = hold(PDEPathCreate());
    EXPECT_THROW(PDEObjectGetType(path), HostError);
    EXPECT_THROW(PDEPathGetData(text), HostError);
    EXPECT_THROW(PDETextGetBBox(text, 1), HostError);
    EXPECT_THROW(page->element(1), HostError);
    EXPECT_THROW(PDEContentAddElem(page->content(), -2, text), HostError);
    // A curve needs three points, so two numbers are too few. The call has to notice this before
    // it reads past the end.
    EXPECT_THROW(PDEPathSetData(successor.get(), {static_cast<int>(PathOp::CurveTo), 0, 0}), HostError);

    // The editor works on the document, so it has to go first.
    page.reset();
    document.reset();
    EXPECT_THROW(PDDocGetNumPages(pdDoc), HostError);
    EXPECT_EQ(PDETextGetNumRuns(text), 1);
    PDERelease(text);
    EXPECT_THROW(PDETextGetNumRuns(text), HostError);
}

TEST(Containers, NestNeitherInThemselvesNorWithoutEnd)
{
    const auto outer = makeContainer();
    const auto inner = makeContainer();
    PDEContentAddElem(PDEContainerGetContent(outer.get()), AFTER_LAST, inner.get());
    // Outer already holds inner, so this would close a circle that anything walking the content
    // would follow for ever.
    EXPECT_THROW(PDEContentAddElem(PDEContainerGetContent(inner.get()), AFTER_LAST, outer.get()), HostError);

    // Each new container is held by its parent's content once added, so deepest stays valid when
    // next goes out of scope. The call must refuse at some depth below 1000.
    const auto nestDeeply = [deepest = inner.get()]() mutable {
        for (int depth = 0; depth < 1000; ++depth) {
            const auto next = makeContainer();
            PDEContentAddElem(PDEContainerGetContent(deepest), AFTER_LAST, next.get());
            deepest = next.get();
        }
    };
    // The lambda is const but changes its own copy of deepest, so it cannot be called directly.
    // The std::function holds a copy that can.
    EXPECT_THROW(std::function{nestDeeply}(), HostError);
}

} // namespace
} // namespace test
