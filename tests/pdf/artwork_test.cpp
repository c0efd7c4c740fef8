// A page that is written anew prints as it did, and covers lie exactly on what they cover.

#include "command.h"
#include "pageeditor.h"
#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"
#include "read/contentreader.h"
#include "repeated.h"
#include "write/contentwriter.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using host::pdf::Document;
using testing::HasSubstr;
using testing::Not;
using namespace host::calls;

// Moves on by one character after a hit, so overlapping occurrences count as well.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != text.npos; ++at)
        ++count;
    return count;
}

/// Written anew, our resources may be numbered otherwise.
std::string withoutOwnNames(std::string stream)
{
    constexpr std::string_view OWN = "/Quorvane";
    for (std::size_t at = 0; (at = stream.find(OWN, at)) != stream.npos;) {
        // Cuts the digits that follow the name, so "/Quorvane12 gs" and "/Quorvane3 gs" both
        // become "/Quorvane gs". Where digits end the stream, the search yields npos and the rest
        // is erased.
        at += OWN.size();
        stream.erase(at, stream.find_first_not_of("0123456789", at) - at);
    }
    return stream;
}

/// One page with this content, and a resource of every kind.
Path makeRichPdf(const std::string& content)
{
    PdfFixture pdf;
    const auto form = [&](const std::string& entries, const std::string& data) {
        return pdf.addStream("/Subtype/Form/BBox[0 0 200 200]" + entries, data);
    };
    // As a luminosity mask this lets through the left half of its box, 0 to 100, and hides the
    // rest. Where that half falls on the page depends on the matrix in force when the state is
    // set, which several traps change afterwards.
    const std::string mask = form("/Group<</S/Transparency/CS/DeviceGray>>", "1 g 0 0 100 200 re f");
    const std::string hidden = pdf.addObject("<</Type/OCG/Name(Off)>>");
    const std::string helvetica = pdf.addObject("<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>");
    // An uncoloured tile: it paints in the colour given along with its name, which the pattern
    // space Tiled takes as RGB.
    const std::string tile = pdf.addStream(
        "/PatternType 1/PaintType 2/TilingType 1/BBox[0 0 20 20]/XStep 20/YStep 20/Resources<<>>", "0 0 10 10 re f");
    // The d1 operator makes this glyph take the colour of the text.
    const std::string box = pdf.addStream("", "61.5 0 0 0 50 70 d1 0 0 50 70 re f");
    pdf.addCatalogEntries("/OCProperties<</OCGs[" + hidden + "]/D<</OFF[" + hidden + "]>>>>");

    FixturePage page{content};
    // The width of 100.49 shows whether widths are rounded. At 50 points, 60 letters advance 60 *
    // 50 * 0.10049 = 301.47; with a width of 100 it would be 300, and the text after a split would
    // sit 1.47 units off.
    page.fonts = "/Odd<</Type/Font/Subtype/Type1/BaseFont/Helvetica/FirstChar 105/LastChar 105/Widths[100.49]>>"
                 "/T3<</Type/Font/Subtype/Type3/FontBBox[0 0 50 70]/FontMatrix[.01 0 0 .01 0 0]/FirstChar 97"
                 "/LastChar 97/Widths[61.5]/Encoding<</Differences[97/a]>>/CharProcs<</a " +
                 box + ">>>>";
    // Neither form has resources of its own. The first names the page's Spot, so it depends on the
    // page that draws it; the second ends with a clip operator that no painting operator
    // completes.
    page.xObjects = "/Inherits " + form("", "10 10 80 80 re B /Spot cs 1 scn 100 10 80 80 re f") + "/Dangling " +
                    form("", "0 0 50 50 re f W");
    // Line sets width, cap, dash, opacity and font in one state, while Half and Multiply set other
    // or overlapping entries. A writer that kept just the last state named would lose some of
    // them.
    page.resources = "/ExtGState<</Mask<</SMask<</S/Luminosity/G " + mask +
                     ">>>>/NoMask<</SMask/None>>/Half<</ca .5/CA .5>>"
                     "/Multiply<</BM/Multiply>>/Line<</LW 20/LC 1/D[[30 30]0]/ca .8/Font[" +
                     helvetica +
                     " 60]>>>>"
                     "/ColorSpace<</Tiled[/Pattern/DeviceRGB]/Palette[/Indexed/DeviceRGB 255<" +
                     repeated("20c040", 256) +
                     ">]"
                     "/DefaultGray[/CalGray<</WhitePoint[.9642 1 .8249]/Gamma 1>>]"
                     "/Spot[/Separation/Gold/DeviceRGB<</FunctionType 2/N 1/Domain[0 1]/C0[1 1 1]/C1[.8 .6 0]>>]>>"
                     "/Pattern<</Tile " +
                     tile + ">>/Properties<</Off " + hidden +
                     ">>"
                     "/Shading<</Ramp<</ShadingType 2/ColorSpace/DeviceRGB/Coords[0 0 600 0]"
                     "/Function<</FunctionType 2/N 1/Domain[0 1]/C0[1 0 0]/C1[0 0 1]>>>>>>";
    page.entries = "/Group<</S/Transparency/CS/DeviceCMYK>>";
    pdf.addPage(page);
    return pdf.write();
}

// The edits that the tests hand to editEveryPage. The last one adds a container with nothing in
// it, which gets the page written anew without changing what it draws.
const auto cover = [](PageEditor& page) { page.coverEverything(); };
const auto uncover = [](PageEditor& page) { page.removeCovers(); };
const auto rewrite = [](PageEditor& page) { page.addEmptyContainer(); };

struct Trap
{
    // Also becomes the name of the test case, so it must be unique and made of letters and digits.
    const char* name;
    std::string content;
};

class Artwork : public testing::TestWithParam<Trap>
{
};

TEST_P(Artwork, SurvivesRewritingAndCoversThatComeAndGo)
{
    const Path source = makeRichPdf(GetParam().content);
    const Path rewritten = editEveryPage(source, rewrite);
    // Covers and removes in two separate edits, so the covers have to be recognised in a file that
    // was written and read again.
    const Path uncovered = editEveryPage(editEveryPage(source, cover), uncover);

    for (const Path& result : {rewritten, uncovered}) {
        EXPECT_TRUE(passesQpdfCheck(result));
        EXPECT_TRUE(drawsTheSame(source, result));
    }
    // Compares the plates as well, since a change from one colour space to another can look the
    // same on screen and still print with other inks.
    EXPECT_TRUE(processPlatesUnchanged(source, uncovered));
}

// Some numbers are chosen to land on the page once they are worked out: 100000000 scaled by
// .000001 is 100, and 90350 moved by -90000 is 350. The flat matrix has no inverse, so nothing
// placed under it can be found by dividing it out. The deep case opens 199 levels and then one
// more, 200 in all. The surplus restores come after the last paint, so they change nothing that is
// drawn.
const Trap TRAPS[] = {
    {"MarkedContentInsideText",
     "BT /F1 60 Tf 2 Tc 9 Tw 90 Tz 70 TL 50 700 Td /P <</MCID 0>> BDC [(A b) -200 (c)] TJ EMC /Span BMC (mid line) Tj "
     "0 -70 Td (next) Tj EMC (more) ' 3 1 (and more) \" 10 -90 TD 20 Ts (up) Tj T* (last) Tj ET"},
    {"FractionalWidthsBeforeASplit",
     "BT /Odd 50 Tf 20 400 Td (" + repeated("i", 60) + ") Tj /S BMC /T3 80 Tf (aa) Tj EMC (aa) Tj ET"},
    {"StateThatCrossesMarkedContent", "/A BMC q 1 0 0 rg 50 50 300 300 re W n 2 0 0 2 0 0 cm 0 0 100 100 re f EMC "
                                      "100 100 200 200 re f /B BMC Q 400 400 100 100 re f EMC EMC /Open BMC q q "
                                      "0 1 0 rg 10 600 90 90 re f"},
    {"SoftMaskBoundToAnEarlierMatrix", "q 2 0 0 3 50 50 cm /Mask gs .5 0 0 .5 0 0 cm 20 20 380 300 re W n 1 0 0 rg "
                                       "0 0 400 200 re f /Half gs 0 200 400 200 re f /NoMask gs 0 100 400 50 re f Q"},
    {"ExtendedStatesThatAddUp", "/Line gs /Multiply gs 1 0 0 RG 50 50 m 500 300 l S 5 w /Half gs 50 300 m 500 50 l S "
                                "BT 50 500 Td (one) Tj /Line gs (two) Tj 0 -80 Td (three) Tj ET"},
    {"TextClips", "q BT /F1 200 Tf 20 500 Td (A) Tj 6 Tr (BC) Tj ET /Ramp sh "
                  "BT 7 Tr 200 520 Td (M) Tj ET q 300 0 0 300 150 450 cm /Im1 Do Q Q 10 10 100 100 re f"},
    {"PaintThatAlsoClips", "20 w 100 100 300 300 re 200 200 100 100 re W* S 0 0 1 rg 0 0 600 250 re f"},
    {"PatternsAndInitialColors", "q 3 0 0 3 0 0 cm /Tiled cs 1 0 0 /Tile scn 10 10 80 80 re f Q /Spot cs 300 10 90 90 "
                                 "re f .3 scn scn 400 10 90 90 re f /Spot cs 500 10 90 90 re f .4 g 10 400 90 90 re f"},
    {"FormThatInheritsStateAndResources", "0 1 0 rg 1 0 1 RG 12 w 1 j 2 0 0 2 50 50 cm /Inherits Do"},
    {"FormThatLeavesAClipPending", "q /Dangling Do 1 0 0 rg 100 100 200 200 re f 0 0 1 rg 200 200 300 300 re f Q "
                                   "400 600 100 100 re f"},
    {"InlineImages", "q 200 0 0 200 50 50 cm BI /W 4 /H 2 /BPC 8 /CS /G ID a EI Q b\nEI Q "
                     "q 200 0 0 200 300 50 cm BI /W 1 /H 1 /BPC 8 /CS /Palette /F /AHx ID 07> EI Q"},
    {"HiddenLayerThatSetsState", "/OC /Off BDC 1 0 0 rg 0 0 300 300 re f EMC 300 300 200 200 re f"},
    {"NumbersBeyondFixedPoint", "q .000001 0 0 .000001 0 0 cm 100000000 100000000 200000000.5 300000000 re f Q "
                                "1 0 0 1 -90000 -90000 cm 90350 90350 100 100 re f"},
    {"ClipUnderAFlatMatrix",
     "q /Mask gs 100000000000000000000 0 0 0 0 0 cm 0 0 9 9 re W n 0 0 9 9 re f 9 0 0 9 0 0 cm 0 0 9 9 re f Q "
     "1 0 0 rg 100 100 200 200 re f"},
    {"MarkedContentAsDeepAsAPageHolds",
     repeated("/S BMC ", 199) + "0 0 90 90 re f /S BMC 9 9 9 9 re f EMC " + repeated("EMC ", 199)},
    {"SoftMaskOverElementsOfTheirOwn", "/Mask gs 0 0 1 rg 2 0 0 2 0 0 cm 0 0 300 400 re f .5 0 0 .5 0 0 cm "
                                       "1 0 0 rg 0 0 600 800 re f 0 0 0 1 k 10 10 m 590 790 l S"},
    {"RestoresMoreThanItSavesAtTheEnd", "q 0 0 1 rg 9 9 90 90 re f Q Q /P BMC EMC Q"},
    {"LongMatrixHistory", repeated("1 0 0 1 12 15 cm 0 0 10 10 re f q 9 0 0 9 20 0 cm /Im1 Do Q ", 40)},
};

INSTANTIATE_TEST_SUITE_P(Traps, Artwork, testing::ValuesIn(TRAPS), [](const auto& info) { return info.param.name; });

TEST(Cover, OfTextHasTheVeryShapeOfTheTextAndSparesTheProcessPlates)
{
    // Turned, kerned and split by marked content, so that any difference in how the cover places
    // its glyphs shows at the edges.
    const Path source = makeOnePagePdf("0 0 0 1 k .8 .6 -.6 .8 200 100 cm BT /F1 70 Tf 20 90 Td [(W) 120 (ave)] TJ "
                                       "/Span BMC (on) Tj EMC 0 -80 Td (end) Tj ET");
    const Plates before(source);
    const Plates after(editEveryPage(source, cover));

    // Makes sure that there is enough black to compare; an empty plate would tell nothing about
    // the cover.
    EXPECT_GT(before.inkedArea("Black"), 3000);
    EXPECT_EQ(after.overlap(COVER_INK, [&](double x, double y) { return before.coverageAt("Black", x, y) > 0; }), 1);
    EXPECT_TRUE(after.hasProcessPlatesOf(before));
}

// The doubled matrix puts the clip at 100 to 300 and the visible half of the mask at 0 to 200. The
// point 250, 250 is therefore inside the clip, but the mask hides the artwork there and Half would
// halve it. Full coverage at that point shows that the cover took over neither.
TEST(Cover, TakesNoStateFromItsNeighboursAndKeepsTheClipItIsGiven)
{
    const Plates plates(editEveryPage(makeRichPdf("2 0 0 2 0 0 cm /Mask gs /Half gs 50 50 100 100 re W n "
                                                  "q 200 0 0 200 0 0 cm /Im1 Do Q"),
                                      cover));
    EXPECT_GT(plates.overlap(COVER_INK, rectangle(100, 100, 300, 300)), 0.97);
    EXPECT_EQ(plates.coverageAt(COVER_INK, 250, 250), 1);
}

/// Black at half strength, under the given entries of the page: texts that fill, only stroke, and fill and stroke.
Path makeSeeThroughText(const std::string& pageEntries, const std::string& alpha = ".5")
{
    // With an alpha of 1 the state keeps its name and the content stream stays the same, so a page
    // with transparency can be compared with one that has none.
    return makePdf({{.content = "0 0 0 1 k /Half gs BT /F1 120 Tf 60 400 Td (Kern) Tj 0 -150 Td (Ink) Tj ET "
                                "4 w BT 1 Tr /F1 100 Tf 40 660 Td (Rim) Tj 2 Tr 0 -100 Td (Bold) Tj ET "
                                "40 40 300 100 re f 20 w 400 100 m 550 700 l S",
                     .resources = "/ExtGState<</Half<</ca " + alpha + "/CA " + alpha + ">>>>",
                     .entries = pageEntries}});
}

// The page entries for which the tests below expect a cover that is written with Darken.
constexpr char COMPOSITED_IN_RGB[] = "/Group<</S/Transparency/CS/DeviceRGB>>";

TEST(Cover, OfSeeThroughArtworkSparesTheProcessPlates)
{
    for (const char* entries : {"", "/Group<</S/Transparency/CS/DeviceCMYK>>", COMPOSITED_IN_RGB}) {
        const Path source = makeSeeThroughText(entries);
        // Both readings below use the same covered file, so one way of writing has to suit a press
        // that composites and one that does not.
        const Path covered = editEveryPage(source, cover);
        // Also by a press that leaves transparency aside.
        for (const Transparency transparency : {Transparency::Composited, Transparency::Ignored}) {
            SCOPED_TRACE(std::string(entries) + (transparency == Transparency::Ignored ? ", opaque" : ""));
            const Plates before(source, 1, 72, transparency);
            const Plates after(covered, 1, 72, transparency);

            EXPECT_GT(before.inkedArea("Black"), 3000);
            EXPECT_TRUE(after.hasProcessPlatesOf(before));
            // Ghostscript sets the dots along the edge of a clip by another rule than those of a fill.
            EXPECT_GT(
                after.overlap(COVER_INK, [&](double x, double y) { return before.coverageAt("Black", x, y) > 0; }),
                0.95);
        }
    }
}

TEST(Cover, OfATextThatOnlyStrokesDrawsAsItWasMadeOnAPageWithTransparency)
{
    // The same text serves the source and the page made by hand, so the two differ in nothing but
    // the cover.
    const std::string text = "4 w BT 1 Tr /F1 100 Tf 40 660 Td (Rim) Tj ET";
    const std::string halfStrength = "/Half<</ca .5/CA .5>>";
    const Path source =
        makePdf({{.content = "/Half gs 0 0 0 1 K " + text, .resources = "/ExtGState<<" + halfStrength + ">>"}});
    // The cover as it was made, drawn by the host as it draws the page before a save, and by hand for the others.
    const Path asMade = makePdf(
        {{.content = "q /Half gs 0 0 0 1 K " + text + " Q q /Over gs /Ink cs /Ink CS 1 scn 1 SCN " + text + " Q",
          .resources = "/ExtGState<<" + halfStrength +
                       "/Over<</OP true/op true>>>>"
                       "/ColorSpace<</Ink[/Separation/Varnish/DeviceRGB<</FunctionType 2"
                       "/N 1/Domain[0 1]/C0[1 1 1]/C1[0 .7 1]>>]>>"}});

    Document document(source);
    PageEditor(document).coverEverything();
    // Drawn from the document in memory, before the save. The reopened file has to give exactly
    // the same pixels.
    const std::vector<std::uint8_t> drawnAsMade = drawPage(document, 0, 300);
    const Path covered = scratchFile("covered.pdf");
    document.save(covered);

    // The source strokes with mode 1. Mode 2 in the saved file shows that the cover was written in
    // another form than it was made, which is what gives the comparisons below their meaning.
    ASSERT_THAT(contentOf(covered), HasSubstr("2 Tr"));
    Document reopened(covered);
    EXPECT_EQ(drawPage(reopened, 0, 300), drawnAsMade);
    EXPECT_TRUE(drawsTheSame(asMade, covered));
    EXPECT_TRUE(Plates(covered).hasProcessPlatesOf(Plates(source)));
}

TEST(Cover, OnAPageWithTransparencyReadsBackAsWhatWasAddedAndComesOffWhole)
{
    using namespace host::pdf;
    // On a page without transparency the same cover is written as it was made.
    const Path plainlyCovered = editEveryPage(makeSeeThroughText("", "1"), cover);
    const std::pair<const char*, OverprintStyle> pages[] = {{"", OverprintStyle::Clipping},
                                                            {COMPOSITED_IN_RGB, OverprintStyle::Darkening}};
    // For each page, the cover read back is written twice: in the style of the page, which must
    // give the stream of the file again, and plainly, which must give the stream of the page
    // without transparency.
    for (const auto& [entries, style] : pages) {
        SCOPED_TRACE(entries);
        const Path source = makeSeeThroughText(entries);
        const Path covered = editEveryPage(source, cover);

        const std::string bytes = readFile(covered);
        PdfFile file(bytes);
        const PageId page{1, 0};
        const auto content = ContentReader::read(file, page);
        // The content, and whether an extended state that it names blends by Darken.
        const auto rewritten = [&](OverprintStyle writtenStyle) {
            // Fresh resources for each writing, so that a state added for one style cannot turn up
            // in the check of the other. The dictionary is made after the stream, when the writer
            // has had its use of the resources.
            PageResources resources(file, page);
            std::string stream = ContentWriter::write(*content, resources, writtenStyle);
            const FileObject states = resources.makeDictionary(file)["ExtGState"];
            return std::pair(stream, std::ranges::any_of(states.keys(), [&](const std::string& name) {
                                 return states[name]["BM"].name() == "Darken";
                             }));
        };
        const auto [again, againDarkens] = rewritten(style);
        const auto [plain, plainDarkens] = rewritten(OverprintStyle::Plain);
        EXPECT_EQ(withoutOwnNames(again), withoutOwnNames(contentOf(covered)));
        EXPECT_EQ(againDarkens, style == OverprintStyle::Darkening);
        EXPECT_FALSE(plainDarkens);
        // Equal streams mean that reading brought back the cover as it was added, without traces
        // of the style it was stored in.
        EXPECT_EQ(withoutOwnNames(plain), withoutOwnNames(contentOf(plainlyCovered)));

        const Path uncovered = editEveryPage(covered, uncover);
        EXPECT_TRUE(drawsTheSame(source, uncovered));
        EXPECT_TRUE(processPlatesUnchanged(source, uncovered));
    }
}

TEST(Cover, OfTextInAFontDrawnAsType3StaysEditableAfterASave)
{
    // The dictionary does not say Type 3, but its glyph procedures make it one for every engine.
    PdfFixture pdf;
    const std::string glyph = pdf.addStream("", "600 0 d0 0 0 500 700 re f");
    pdf.addPage({.content = "/Half gs BT /T3 30 Tf 90 400 Td (ee) Tj ET",
                 .fonts = "/T3<</Type/Font/Subtype/Type9/FontBBox[0 0 500 700]/FontMatrix[.001 0 0 .001 0 0]"
                          "/FirstChar 101/LastChar 101/Widths[600]/Encoding<</Differences[101/e]>>/CharProcs<</e " +
                          glyph + ">>>>",
                 .resources = "/ExtGState<</Half<</ca .5/CA .5>>>>"});
    const Path source = pdf.write();
    const Path covered = editEveryPage(source, cover);
    // Text modes have no effect on Type 3 glyphs, so a cover that clips to the text with mode 7
    // would not get its shape.
    EXPECT_THAT(contentOf(covered), Not(HasSubstr("7 Tr")));
    EXPECT_TRUE(drawsTheSame(source, editEveryPage(covered, uncover)));
}

TEST(Writing, SetsASoftMaskWithTheColourSpaceOfWhatItMasks)
{
    // Ghostscript applies a soft mask set in DeviceGray through a curve, once the colour space changes before the
    // first paint. A mask that fades shows it.
    PdfFixture pdf;
    // The mask rises evenly from 0 at the left to 1 at x = 600, so it lets through a quarter at x
    // = 150 and half at x = 300. A curve applied to it would shift these values and change the
    // plates.
    const std::string fade = pdf.addStream(
        "/Subtype/Form/BBox[0 0 600 800]/Group<</S/Transparency/CS/DeviceGray>>/Resources<</Shading<</Fall"
        "<</ShadingType 2/ColorSpace/DeviceGray/Coords[0 0 600 0]/Function<</FunctionType 2/N 1/Domain[0 1]/C0[0]"
        "/C1[1]>>>>>>>>",
        "/Fall sh");
    const std::string resources = "/ExtGState<</Fade<</SMask<</S/Luminosity/G " + fade + ">>>>/Half<</ca .5>>>>";
    // The writer ends the level of the first state before it sets the mask.
    pdf.addPage({.content = "/Half gs 1 0 0 rg 0 0 300 300 re f /Fade gs 0 0 1 rg 100 100 400 400 re f "
                            "q 200 0 0 200 0 500 cm /Im1 Do Q",
                 .resources = resources});
    const Path source = pdf.write();
    EXPECT_TRUE(processPlatesUnchanged(source, editEveryPage(source, rewrite)));
}

TEST(Writing, KeepsWhatItDoesNotUnderstandAndOperatorsThatSpanStreams)
{
    PdfFixture pdf;
    FixturePage page;
    // The first stream ends after two of the four operands of re and the second supplies the
    // others. The rectangle comes out right only if the streams are read as one.
    page.entries = "/Contents[" + pdf.addStream("", "BX 1 (x) future EX /Here MP /There <</K [1]>> DP 100 100") + ' ' +
                   pdf.addStream("", "200 200 re f") + "]";
    pdf.addPage(page);
    const Path source = pdf.write();
    const Path rewritten = editEveryPage(source, rewrite);

    EXPECT_TRUE(drawsTheSame(source, rewritten));
    for (const char* kept : {"BX 1 (x) future EX", "/Here MP", "/There <</K [1]>> DP"})
        EXPECT_THAT(contentOf(rewritten), HasSubstr(kept));
}

TEST(Writing, SharesClipsAndKeepsNestingShallow)
{
    // Each repeat moves the matrix by .01 and leaves it moved, so no two repeats share a matrix
    // and 2000 of them add up to 20 units.
    const std::string tagged = "/P BMC q 5 5 9 9 re W n 9 0 0 9 0 0 cm /Im1 Do Q EMC 1 0 0 1 .01 0 cm 0 0 9 9 re f ";
    const auto written = [&](int count) {
        // Five levels are opened and not closed, with one more clip inside them that applies to
        // all that follows.
        const std::string clips = repeated("q 0 0 598 798 re W n ", 5) + "0 0 577 777 re W n ";
        return contentOf(editEveryPage(makeOnePagePdf(clips + repeated(tagged, count)), cover));
    };
    const std::string content = written(2000);
    // The clip is in force for thousands of elements and must still be written once.
    EXPECT_EQ(occurrences(content, "577 777 re"), 1u);
    // Ten times the elements may take at most about ten times the bytes; the eleventh part is
    // leeway. Repeating the history of matrices for each element would grow much faster.
    EXPECT_LT(content.size(), 11 * written(200).size());

    int depth = 0;
    int deepest = 0;
    std::istringstream words(content);
    // Counts how many saved states are open after each word. The total must come back to 0,
    // although the source leaves five open.
    for (std::string word; words >> word; deepest = std::max(deepest, depth))
        depth += (word == "q") - (word == "Q");
    EXPECT_EQ(depth, 0);
    EXPECT_LE(deepest, 10);
}

TEST(Writing, NamesEqualResourcesOnceAndDropsThemWithTheirLastUser)
{
    const auto objectsOf = [](const Path& pdf) { return outputOf({"qpdf", "--qdf", pdf, "-"}); };
    // Covers the page in two edits, the second of which meets the ink and the overprint state of
    // the first in the file and has to use them again.
    const Path twice = editEveryPage(editEveryPage(makeOnePagePdf("0 0 9 9 re f 9 9 9 9 re f"), cover), cover);
    EXPECT_EQ(occurrences(objectsOf(twice), "/Separation"), 1u);
    EXPECT_EQ(occurrences(objectsOf(twice), "/op true"), 1u);

    EXPECT_THAT(readFile(editEveryPage(twice, uncover)), Not(HasSubstr(COVER_INK)));
}

TEST(Writing, LeavesAlonePagesThatShareContentAndResources)
{
    PdfFixture pdf;
    // The comment, the odd spacing and the 100.0 would not survive a rewrite, so finding the same
    // text later shows that the stream was left alone.
    const std::string content = "% untouched\n100.0 100 200 200 re   f";
    FixturePage page;
    page.entries = "/Contents " + pdf.addStream("", content);
    page.resources = "/ColorSpace " + pdf.addObject("<</Gray/DeviceGray>>");
    for (int count = 0; count < 3; ++count)
        pdf.addPage(page);

    Document document(pdf.write());
    // Page 0 keeps its covers, page 1 is committed without a change, and page 2 is covered, drawn
    // and uncovered again. The editor counts pages from 0 and the checks below from 1, so these
    // are pages 1, 2 and 3 there.
    PageEditor(document, 0).coverEverything();
    PageEditor(document, 1).commit();
    PageEditor(document, 2).coverEverything();
    drawPage(document, 2, 10);
    PageEditor(document, 2).removeCovers();
    const Path saved = scratchFile("saved.pdf");
    document.save(saved);

    EXPECT_THAT(Plates(saved, 1).spotInks(), testing::ElementsAre(COVER_INK));
    EXPECT_EQ(contentOf(saved, 2), content);
    EXPECT_EQ(contentOf(saved, 3), content);
    // Pages 2 and 3 still share the first dictionary. The covered page needs a copy, because
    // adding the ink to the shared one would change the others too.
    EXPECT_EQ(occurrences(outputOf({"qpdf", "--qdf", saved, "-"}), "/Gray /DeviceGray"), 2u) << "shared, and a copy";
}

TEST(Writing, BringsItsResourcesAlongWithAnElementOfAnotherPage)
{
    // Both pages call their font Own but mean different ones. If the moved text kept the bare
    // name, it would come out in Courier.
    const FixturePage times{.content = "BT /Own 90 Tf 50 400 Td (Moved) Tj ET",
                            .fonts = "/Own<</Type/Font/Subtype/Type1/BaseFont/Times-Bold>>"};
    const FixturePage courier{.content = " ", .fonts = "/Own<</Type/Font/Subtype/Type1/BaseFont/Courier>>"};
    Document document(makePdf({times, courier}));
    PageEditor target(document, 1);
    PDEContentAddElem(target.content(), AFTER_LAST, PageEditor(document, 0).element(0));
    target.commit();
    const Path saved = scratchFile("saved.pdf");
    document.save(saved);

    EXPECT_EQ(countDifferingPixels(renderPage(saved, 1), renderPage(saved, 2), 0), 0u);
}

TEST(Reading, TakesAGroupOfOursForTheObjectInItAndNothingElse)
{
    // The page itself names both states. The form in the third case gives Quorvane2 an added
    // opacity, so there the name matches while the content does not.
    const std::string states = "/ExtGState<</Quorvane1<</OP false/op false/BM/Darken>>/Quorvane2<</OP true/op true>>>>";
    struct Case
    {
        const char* content;
        std::string resources;
        std::optional<ElementType> read; ///< nothing where the page is refused
    };
    // A group that fills and strokes one rectangle counts as a single path. With a state that
    // differs, the form remains a form. Two different rectangles, or saves and marked content that
    // do not pair up inside the group, get the page refused.
    const Case cases[] = {
        {"q /Quorvane2 gs 0 0 9 9 re f 0 0 9 9 re S Q", states, ElementType::Path},
        {"q /Quorvane2 gs BT /F1 9 Tf (ours) Tj ET Q", states, ElementType::Text},
        {"q /Quorvane2 gs 0 0 9 9 re f Q", "/ExtGState<</Quorvane2<</OP true/op true/ca .5>>>>", ElementType::Form},
        {"q /Quorvane2 gs 0 0 9 9 re f 20 20 9 9 re f Q", states, std::nullopt},
        {"Q Q q /Quorvane2 gs 0 0 9 9 re f Q", states, std::nullopt},
        {"/S BMC q /Quorvane2 gs 0 0 9 9 re f Q", states, std::nullopt},
        {"EMC q /Quorvane2 gs 0 0 9 9 re f Q", states, std::nullopt},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.content);
        PdfFixture pdf;
        const std::string form = pdf.addStream(
            "/Subtype/Form/BBox[-99 -99 99 99]/Group<</S/Transparency/I true>>/Resources<<" + item.resources + ">>",
            item.content);
        pdf.addPage({.content = "/Outer BMC q /Quorvane1 gs /Quorvane3 Do Q EMC",
                     .xObjects = "/Quorvane3 " + form,
                     .resources = states});
        Document document(pdf.write());
        if (!item.read) {
            // The constructor reads the page, so the refusal comes before there is an editor to
            // use.
            EXPECT_THAT([&] { PageEditor{document}; }, testing::ThrowsMessage<HostError>(HasSubstr("a group of ours")));
            continue;
        }
        const PageEditor page(document);
        const PDEElement container = page.element(0);
        ASSERT_EQ(PDEContentGetNumElems(PDEContainerGetContent(container)), 1);
        // Shows what the group was taken for: the path or text inside it, or the form itself.
        EXPECT_EQ(PDEObjectGetType(PDEContentGetElem(PDEContainerGetContent(container), 0)), *item.read);
    }
}

TEST(Reading, TakesATextOfOursThatAlsoFillsInNothingForOneThatOnlyStrokes)
{
    const std::string tiling = "/PatternType 1/PaintType 1/TilingType 1/BBox[0 0 1 1]/XStep 1/YStep 1/Resources<<>>";
    struct Case
    {
        const char* what;
        const char* pattern;
        // What the tile paints; empty for a pattern that fills in nothing.
        std::string cell;
        const char* state;
        TextRenderMode read;
    };
    // The first case meets all conditions: a pattern and a state under our names, and an empty
    // tile. Each of the others breaks one of them, and the text must then keep its fill, since
    // mode 2 may be what its maker meant.
    const Case cases[] = {
        {"ours", "Quorvane1", "", "Quorvane2", TextRenderMode::Stroke},
        {"a pattern that paints", "Quorvane1", "0 0 1 1 re f", "Quorvane2", TextRenderMode::FillAndStroke},
        {"a pattern of another's", "Empty", "", "Quorvane2", TextRenderMode::FillAndStroke},
        {"a state of another's", "Quorvane1", "", "Over", TextRenderMode::FillAndStroke},
    };
    for (const auto& [what, pattern, cell, state, read] : cases) {
        SCOPED_TRACE(what);
        PdfFixture pdf;
        const std::string tile = pdf.addStream(tiling, cell);
        pdf.addPage({.content = std::string("q /") + state + " gs /Pattern cs /" + pattern +
                                " scn 0 0 0 1 K BT 2 Tr /F1 50 Tf 9 9 Td (ours) Tj ET Q",
                     .resources = std::string("/Pattern<</") + pattern + " " + tile + ">>/ExtGState<</" + state +
                                  "<</OP true/op true>>>>"});
        Document document(pdf.write());
        const PageEditor page(document);
        ASSERT_EQ(PDEObjectGetType(page.element(0)), ElementType::Text);
        EXPECT_EQ(PDETextGetTextState(page.element(0), 0).renderMode, read);
    }
}

TEST(Reading, RefusesAPageThatEnginesWouldNotReadAlike)
{
    // Some cases are broken syntax or operands, such as two numbers for rg or three for the single
    // component of the initial gray. Others are too large: the image would take 60000 * 60000 =
    // 3.6 billion bytes, and a factor of 1000000 applied 100 times gives 1e600, beyond a double.
    // The surplus Q is refused here because a paint follows it.
    const FixturePage pages[] = {
        {"0 0 9 9 re fQ"},
        {"1 0 rg"},
        {"/Missing cs"},
        {"0 1 0 sc"},
        {"BT (no font) Tj ET"},
        {"BT /F1 9 Tf 7 Tr (clips) Tj 0 Tr (paints) Tj ET"},
        {"0 0 9 9 re f (never closed"},
        {"BI /W 60000 /H 60000 /BPC 8 /CS /G ID x EI"},
        {repeated("/Deep BMC ", 1000)},
        {repeated("[", 100000)},
        {repeated("q ", 200000)},
        {repeated("1000000 0 0 1000000 0 0 cm ", 100)},
        {"q 1 0 0 rg Q Q 0 0 9 9 re f"},
        {"0 0 9 9 re f", "0 0 900000000 900000000"},
    };
    for (const FixturePage& page : pages) {
        SCOPED_TRACE(page.content.substr(0, 40));
        Document document(makePdf({page}));
        EXPECT_THAT([&] { PageEditor{document}; },
                    testing::ThrowsMessage<HostError>(HasSubstr("Page 1 cannot be edited: ")));
        // An editor that fails halfway through must give back whatever it acquired, since no
        // destructor runs for an object whose constructor threw.
        EXPECT_EQ(document.acquisitions(), host::pdf::Acquisitions{});
        // Refusing to edit must not stop the page from being shown.
        EXPECT_NO_THROW(drawPage(document, 0, 50));
    }
}

} // namespace
} // namespace test
