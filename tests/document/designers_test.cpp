/*
 * Drives the delete, recolouring, whole-page and covering tools on small pages and checks what
 * they leave behind: the outline of the elements, the undo state, the inks on the plates or the
 * objects in the saved file. The pages are written as content streams and read in by the host, so
 * the tools meet elements as they come from a file. Where a test chooses a tool's colour, it does
 * so in the shared environment before the designer paints.
 */
#include "command.h"
#include "documenttest.h"
#include "errorcode.h"
#include "logutil/logutil.h"
#include "ocmdeletedesigner.h"
#include "ocmeditdesigner.h"
#include "ocmframedesigner.h"
#include "usercolor.h"

using namespace test;

namespace {

/// The file's objects, each word and bracket apart by one blank.
std::string objectsOf(const Path& pdf)
{
    // In this form qpdf writes the streams uncompressed and each object by itself, to standard
    // output, so that a plain text search also reaches the page content and the functions.
    std::istringstream listing(outputOf({"qpdf", "--qdf", "--object-streams=disable", pdf, "-"}));
    std::string text;
    // Reading word by word drops line breaks and indentation, so an array spread over several
    // lines comes out as "/C0 [ 0 0 0 0 ]", just as the expected parts are spelled.
    for (std::string word; listing >> word;)
        text += word + " ";
    return text;
}

class PageTools : public DocumentTest
{
protected:
    /// A file whose layer /Off is hidden.
    static Path withHiddenLayer(const std::string& content)
    {
        // The layer is hidden because the default configuration lists it under /OFF. The page's
        // /Properties tie it to the name that "/OC /Off BDC" uses in the content; without that
        // entry the mark would point to no layer.
        PdfFixture fixture;
        const std::string off = fixture.addObject("<< /Type /OCG /Name (Off) >>");
        fixture.addCatalogEntries("/OCProperties << /OCGs [" + off + "] /D << /OFF [" + off + "] >> >>");
        fixture.addPage({.content = content, .resources = "/Properties << /Off " + off + " >>"});
        return fixture.write();
    }
};

} // namespace

TEST_F(PageTools, DeleteAllTakesEverySpotObjectAndUndoPutsEachBackInItsPlace)
{
    const std::string object = "/ZQJObject BMC 0 0 9 9 re f EMC ";
    open(withHiddenLayer(object + "/Art BMC " + object + "/ZQJObject BMC " + object + "EMC EMC " + object +
                         "/zqjobject BMC 0 0 9 9 re f EMC /OC /Off BDC " + object + "EMC"));
    // The content has to arrive as exactly this tree, or the outlines after the deletion would
    // prove nothing.
    const std::string before = outline();
    ASSERT_EQ(before, "ZQJObject[P] Art[ZQJObject[P] ZQJObject[ZQJObject[P]]] ZQJObject[P] zqjobject[P] "
                      "OC[ZQJObject[P]]");

    EXPECT_TRUE(deleteAll());
    const std::string after = outline();
    EXPECT_EQ(after, "Art[] zqjobject[P] OC[]") << "nested and hidden ones go too, and the tag is matched exactly";
    // A call that finds nothing must not leave an undo step either, since the single undo below
    // has to reach the first deletion.
    EXPECT_FALSE(deleteAll());

    host.undo();
    EXPECT_EQ(outline(), before);
    host.redo();
    EXPECT_EQ(outline(), after);
}

TEST_F(PageTools, ChangeObjectColorReplacesTheTopmostTextOrPathOrItsOutermostSpotObject)
{
    // Holds the clicked point (50, 50), so there is something to hit beneath the upper object. The
    // two picture cases over it show that a click does not fall through a picture to this path.
    const std::string under = "0 0 100 100 re f ";
    // A doubly wrapped spot object starts as "P ZQJObject[ZQJObject[P]]" and ends as "P
    // ZQJObject[P]", because the outermost one is replaced as a whole. Art is not a spot object,
    // so it stays around the new one.
    const struct
    {
        std::string content;
        std::string recolored; ///< the page afterwards; empty when nothing may change
    } cases[] = {
        {under, "P"},
        {under + "/ZQJObject BMC /ZQJObject BMC 0 0 100 100 re f EMC EMC", "P ZQJObject[P]"},
        {under + "/Art BMC /ZQJObject BMC 0 0 100 100 re f EMC EMC", "P Art[ZQJObject[P]]"},
        {under + "BT 1 Tr /F1 90 Tf 0 10 Td (A) Tj 0 Tr (B) Tj ET", "P T"},
        {under + "/OC /Off BDC 0 0 100 100 re f EMC", "P OC[P]"},
        {"BT 4 Tr /F1 200 Tf 0 10 Td (H) Tj ET", "T"},
        {under + "BT 2 Tr /F1 200 Tf 0 10 Td (H) Tj ET", "P T"},
        {under + "q 100 0 0 100 0 0 cm /Im1 Do Q", ""},
        {under + "/ZQJObject BMC q 100 0 0 100 0 0 cm /Im1 Do Q EMC", ""},
    };
    environment().setEditToolColor({COLOR_ID_WHITE, 50, false});
    for (const auto& [content, recolored] : cases) {
        open(withHiddenLayer(content));
        const std::string before = outline();

        EXPECT_EQ(recolorAt(50, 50), !recolored.empty()) << content;
        if (recolored.empty()) {
            EXPECT_EQ(outline(), before) << content;
            EXPECT_FALSE(host.canUndo()) << content;
            continue;
        }
        EXPECT_EQ(outline(), recolored) << content;
        EXPECT_THAT(Plates(host.save()).spotInks(), testing::ElementsAre("White")) << content;
        host.undo();
        // The outline carries no colours, and a recoloured plain path is "P" before and after, so
        // the undo is checked by the drawing.
        EXPECT_TRUE(drawsTheSame(original, host.save())) << content;
    }
}

TEST_F(PageTools, WholePageTakesOnlyPointsStrictlyInsideTheCropBox)
{
    open(makePdf({{}, {.cropBox = "20 20 580 780"}}));
    // The page view counts from 0 and getPageNumberAt from 1, so going to 1 here shows the page
    // that the cases call 2.
    AVPageViewGoTo(host.pageView(), 1);
    const struct
    {
        double x, y;
        int pageNumber;
    } cases[] = {{20, 300, NO_PAGE}, {21, 300, 2}, {579, 779, 2}, {580, 300, NO_PAGE}, {300, 780, NO_PAGE}};
    const OCMFrameDesigner designer;
    for (const auto& [x, y, pageNumber] : cases) {
        const AVDevPoint point = host.toDevice(x, y);
        EXPECT_EQ(designer.getPageNumberAt(host.pageView(), point.x, point.y), pageNumber) << x << " " << y;
    }
}

TEST_F(PageTools, NoToolPaintsInAColourNamedAfterAProcessPlate)
{
    open(makeOnePagePdf("0 0 0 1 k 100 100 200 200 re f"));
    const std::string before = outline();
    // A /Separation named Black stands for the process plate itself, and None for no mark at all.
    // Both are refused at painting time, not when the colour is added, and "none" shows that the
    // lower-case spelling is refused too.
    for (const char* name : {"Black", "none"}) {
        ASSERT_TRUE(environment().addSpotColor(userColor(name)));
        const int colorID = environment().getSpotColorList().back().getColorID();
        environment().setObjectToolColor({colorID, 100, true});
        EXPECT_EQ(errorOf(coverEverything), ERROR_UNEXPECTED) << name;
        EXPECT_EQ(outline(), before) << name;
        // Takes the colour out again, so the next round adds its name to the same list and the
        // environment keeps nothing of this one.
        ASSERT_TRUE(environment().deleteSpotColor(colorID));
    }
    const Path saved = host.save();
    EXPECT_THAT(Plates(saved).spotInks(), testing::IsEmpty());
    EXPECT_TRUE(processPlatesUnchanged(original, saved));
}

TEST_F(PageTools, WholePageStoresEachSpotColourWithItsAlternateFromWhiteToTheColour)
{
    // The order matters: the cases below reach Gold Leaf as COLOR_ID_WHITE + 1 and Silver as
    // COLOR_ID_WHITE + 2.
    ASSERT_TRUE(environment().addSpotColor(userColor("Gold Leaf", ColorMode::CMYK, {10, 20, 30, 40})));
    ASSERT_TRUE(environment().addSpotColor(userColor("Silver", ColorMode::Lab, {50, -20, 30, 0})));
    // The percentage becomes the tint, so 50 is stored as "0.5 scn", and the flag becomes /op.
    // CMYK components are divided by 100, from 10 to .1, while Lab values stay as they are and
    // their fourth number goes unused. A blank in a name is written as #20.
    const struct
    {
        ToolColorSetting choice;
        std::vector<std::string> stored;
    } cases[] = {
        {{COLOR_ID_CLEAR, 50, true},
         {"/Separation /Clear /DeviceRGB", "0.5 scn", "/op true",
          "/C0 [ 1 1 1 ] /C1 [ 0 1 1 ] /Domain [ 0 1 ] /FunctionType 2 /N 1 /Range [ 0 1 0 1 0 1 ]",
          "stream {1.0 exch sub 1.0 1.0} endstream"}},
        {{COLOR_ID_WHITE + 1, 100, false},
         {"/Separation /Gold#20Leaf /DeviceCMYK", "1 scn", "/op false",
          "/C0 [ 0 0 0 0 ] /C1 [ .1 .2 .3 .4 ] /Domain [ 0 1 ] /FunctionType 2 /N 1 /Range [ 0 1 0 1 0 1 0 1 ]",
          "stream {1.0 exch sub 0.0 0.0 0.0} endstream"}},
        {{COLOR_ID_WHITE + 2, 0, true},
         {"/Separation /Silver [ /Lab << /BlackPoint [ 0 0 0 ] /Range [ -128 127 -128 127 ] "
          "/WhitePoint [ .964203 1 .824905 ] >> ]",
          "0 scn",
          "/C0 [ 100 0 0 ] /C1 [ 50 -20 30 ] /Domain [ 0 1 ] /FunctionType 2 /N 1 /Range [ 0 100 -128 127 -128 127 ]",
          "stream {1.0 exch sub 1.0 1.0} endstream"}},
    };
    for (const auto& [choice, stored] : cases) {
        open(makeOnePagePdf(""));
        environment().setFrameToolColor(choice);
        OCMFrameDesigner designer;
        designer.createFrame(1);
        designer.registerUndo();

        const std::string objects = objectsOf(host.save());
        for (const std::string& part : stored)
            EXPECT_THAT(objects, testing::HasSubstr(part)) << choice.colorID;
    }
}
