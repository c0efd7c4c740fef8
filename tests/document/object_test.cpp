/*
 * Covers artwork with the object tool and checks where the covers land: their shape on the plates,
 * their place among the elements, and what is passed over. The plates are made from the saved
 * file, so a shape that matches has come through reading, covering and writing. No test here
 * chooses a tool colour; the cover shows up on the plate Clear.
 */
#include "documenttest.h"

using namespace test;
using ObjectDesigner = DocumentTest;

namespace {

/// The area on which exactly one of the two plates has ink, as a share of the first one's inked area.
double mismatch(const Plates& plates, const std::string& first, const std::string& second)
{
    // The inked area of the first plate becomes the shape that the second is laid over. Full
    // agreement gives an overlap of 1 and a mismatch of 0.
    const Shape shape = [&](double x, double y) { return plates.coverageAt(first, x, y) > 0; };
    return 1 - plates.overlap(second, shape);
}

/// Takes two bytes a character. It is not embedded: the plates show it in a substitute.
std::string compositeFont(const std::string& encoding)
{
    // The /W array gives the codes 65 and 66 the widths 900 and 1300; others, such as 67 in
    // <0043>, fall back to the default of 1000. The encoding decides whether the text runs across
    // or down.
    return "<< /Type /Font /Subtype /Type0 /BaseFont /Wide /Encoding /" + encoding +
           " /DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Wide /W [65 [900 1300]]"
           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement 0 >>"
           " /FontDescriptor << /Type /FontDescriptor /FontName /Wide /Flags 4 >> >>] >>";
}

} // namespace

TEST_F(ObjectDesigner, ThePlateLiesExactlyOnTextsAndPaths)
{
    // These vary what moves a glyph or shapes a line: kerning, spacing, scale, rise, turned and
    // tiny matrices, dashes and clips. In the tiny one 0.00001 * 60000 * 100 makes a 60 point text
    // at (50, 300). Word spacing holds for one-byte blanks only, so the two-byte <0020> must not
    // be widened by 30 Tw.
    const char* const artworks[] = {
        "BT /F1 60 Tf 40 600 Td [(A) 120 (V) -300 (atar)] TJ (s) Tj 0 -70 Td 4 Tc 80 Tz 9 Ts (next line) Tj ET",
        "BT /F1 1 Tf 42 42 -42 42 200 200 Tm (Turned) Tj ET",
        "0.00001 0 0 0.00001 0 0 cm BT /F1 100 Tf 60000 0 0 60000 5000000 30000000 Tm (Tiny matrix) Tj ET",
        "BT /F1 50 Tf 40 400 Td (one ) Tj /Span BMC (two ) Tj EMC (three) Tj ET",
        "BT /Across 60 Tf 40 400 Td 30 Tw [<00410020> 200 <00420043>] TJ <0044> Tj ET",
        "BT /Down 60 Tf 300 700 Td [<00410042> -300 <0043>] TJ <0044> Tj ET",
        "2 0 0 5 0 0 cm 6 w 1 J [10 12] 3 d 20 20 m 100 120 200 20 250 100 c S",
        "100 100 m 500 100 l 300 500 l W n 0 0 400 400 re 250 150 80 80 re f*",
    };
    for (const char* artwork : artworks) {
        // Black for fill and stroke alike puts all of the artwork on one plate, the one Clear is
        // compared with.
        open(makePdf({{.content = std::string("0 0 0 1 k 0 0 0 1 K ") + artwork,
                       .fonts = "/Across " + compositeFont("Identity-H") + "/Down " + compositeFont("Identity-V")}}));
        ASSERT_GT(coverEverything(), 0) << artwork;

        const Plates plates(host.save(), 1, 144);
        EXPECT_GT(plates.inkedArea("Clear"), 500) << artwork;
        EXPECT_LT(mismatch(plates, "Black", "Clear"), 0.001) << artwork;
        EXPECT_TRUE(plates.hasProcessPlatesOf(Plates(original, 1, 144))) << artwork;
    }
}

TEST_F(ObjectDesigner, AnImageOrFormIsCoveredOnlyWhereItShows)
{
    const std::string image = " 200 0 0 200 100 100 cm /Im1 Do";
    // A clip that cuts nothing off: it adds an entry to the clip but must not change the area
    // expected to be covered.
    const std::string pageClip = "0 0 600 800 re W n ";
    const Shape ring = [](double x, double y) {
        return rectangle(110, 110, 290, 290)(x, y) && !rectangle(150, 150, 250, 250)(x, y);
    };
    // The expected shapes follow from the matrices and clips. An image is a unit square, so 200 0
    // 0 200 100 100 puts it from 100 to 300 both ways, and a clip that starts at x = 200 leaves
    // 200 to 300. Two nested clips leave what they share, here x from 110 to 200.
    const struct
    {
        std::string content;
        Shape shows;
    } cases[] = {
        {image, rectangle(100, 100, 300, 300)},
        {pageClip + image, rectangle(100, 100, 300, 300)},
        {"200 0 400 800 re W n" + image, rectangle(200, 100, 300, 300)},
        {pageClip + circlePath(200, 200, 90) + " W n" + image, disc(200, 200, 90)},
        {"110 110 180 180 re 150 150 100 100 re W* n" + image, ring},
        {"110 110 180 180 re W n 0 0 200 800 re W n" + image, rectangle(110, 110, 200, 290)},
        {"150 150 -150 150 300 100 cm /Im1 Do", polygon({{300, 100}, {450, 250}, {300, 400}, {150, 250}})},
        {"1 0 0 1 100 100 cm /Fm1 Do", rectangle(100, 100, 400, 400)},
        {"0 0 250 250 re W n 1 0 0 1 100 100 cm /Fm1 Do", rectangle(100, 100, 250, 250)},
    };
    for (const auto& [content, shows] : cases) {
        PdfFixture fixture;
        const std::string form = fixture.addStream("/Subtype /Form /BBox [0 0 300 300]", "0 0 300 300 re f");
        fixture.addPage({.content = content, .xObjects = "/Fm1 " + form});
        open(fixture.write());

        // The form counts as one object; the path inside it gets no cover of its own.
        ASSERT_EQ(coverEverything(), 1) << content;
        EXPECT_GT(Plates(host.save(), 1, 144).overlap("Clear", shows), 0.95) << content;
    }
}

TEST_F(ObjectDesigner, AClickCoversTheTopmostThingThatShowsThereOnce)
{
    // The picture reaches from 100 to 500 both ways. The path inside Art is drawn from 200 to 400,
    // but its second clip ends at 300, and render mode 3 makes the text invisible.
    open(makeOnePagePdf("q 400 0 0 400 100 100 cm /Im1 Do Q "
                        "/Art BMC q 0 0 600 800 re W n 0 0 300 300 re W n 200 200 200 200 re f Q EMC "
                        "BT 3 Tr /F1 90 Tf 320 320 Td (Hidden) Tj ET"));

    EXPECT_FALSE(coverAt(50, 50));
    EXPECT_FALSE(host.canUndo());

    EXPECT_TRUE(coverAt(250, 250));
    EXPECT_EQ(outline(), "I Art[P ZQJObject[P]] T");
    EXPECT_FALSE(coverAt(250, 250)) << "a spot object is not covered, nor is what lies under it";

    EXPECT_TRUE(coverAt(350, 350)) << "the path is clipped away here, and the text is invisible";
    // The second cover stands right behind the picture and so below Art, where it cannot paint
    // over the path that lies above.
    EXPECT_EQ(outline(), "I ZQJObject[P] Art[P ZQJObject[P]] T");
}

TEST_F(ObjectDesigner, OnlyWhatIsOnAHiddenLayerIsPassedOver)
{
    PdfFixture fixture;
    const std::string off = fixture.addObject("<< /Type /OCG /Name (Off) >>");
    const std::string on = fixture.addObject("<< /Type /OCG /Name (On) >>");
    // Both layers are listed, but only the first is under /OFF. The three paths are therefore one
    // hidden, one on a visible layer and one on no layer, and two covers are expected.
    fixture.addCatalogEntries("/OCProperties << /OCGs [" + off + " " + on + "] /D << /OFF [" + off + "] >> >>");
    fixture.addPage({.content = "/OC /L1 BDC 0 0 99 99 re f EMC /OC /L2 BDC 100 0 99 99 re f EMC 200 0 99 99 re f",
                     .resources = "/Properties << /L1 " + off + " /L2 " + on + " >>"});
    open(fixture.write());

    EXPECT_FALSE(coverAt(50, 50));
    EXPECT_EQ(coverEverything(), 2);
    EXPECT_EQ(outline(), "OC[P] OC[P ZQJObject[P]] P ZQJObject[P]");
}

TEST_F(ObjectDesigner, OverprintLeavesTheArtworkOfATransparentPageAlone)
{
    const std::string artwork = "BT /F1 90 Tf 40 600 Td (Text) Tj ET q 200 0 0 200 100 100 cm /Im1 Do Q ";
    const std::string seeThrough = "/ExtGState << /Half << /ca 0.5 >> >>";
    const std::string inRgb = "/Group << /S /Transparency /CS /DeviceRGB >>";
    // The pages take the two conditions together and one by one: see-through paint on a page
    // composited in RGB, the RGB group alone, and see-through paint alone.
    const FixturePage pages[] = {
        {.content = artwork + "/Half gs 0 0 50 50 re f", .resources = seeThrough, .entries = inRgb},
        {.content = artwork + "0 0 50 50 re f", .entries = inRgb},
        {.content = artwork + "/Half gs 0 0 50 50 re f", .resources = seeThrough},
    };
    for (const FixturePage& page : pages) {
        open(makePdf({page}));
        coverEverything();
        const Path saved = host.save();
        EXPECT_TRUE(Plates(saved).hasProcessPlatesOf(Plates(original))) << page.content << page.entries;

        // Reads the covers back from the file: each must again be a plain tagged container right
        // behind its artwork, whatever it was wrapped in when saved.
        open(saved);
        EXPECT_EQ(outline(), "T ZQJObject[T] I ZQJObject[P] P ZQJObject[P]");
    }
}
