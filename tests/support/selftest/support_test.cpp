// Every verdict on a saved file rests on these checks, so they must be able to say both yes and no.

#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;

namespace {

// The picture covers 150 to 350 by 250 to 450, so the varnish circle about (250, 400) lies partly
// on it and partly on bare paper.
const std::string ARTWORK = "q 200 0 0 200 150 250 cm /Im1 Do Q BT /F1 24 Tf 150 600 Td (Text) Tj ET ";

// Adds a half-tint spot circle to the artwork. With overprint "true" the process inks beneath
// stay; with "false" they are knocked out.
Path varnished(const std::string& overprint, int rotate = 0)
{
    return makePdf({{.content = ARTWORK + "/Op gs /Ink cs 0.5 scn " + circlePath(250, 400, 80) + "f",
                     .mediaBox = "100 200 500 800",
                     .rotate = rotate,
                     .resources = "/ExtGState << /Op << /op " + overprint +
                                  " >> >> /ColorSpace << /Ink [/Separation /Gloss#2F#C3#A9 /DeviceCMYK "
                                  "<< /FunctionType 2 /Domain [0 1] /N 1 /C0 [0 0 0 0] /C1 [0 0 1 0] >>] >>"}});
}

} // namespace

// The media box is neither square nor at 0 0, so swapped axes or a forgotten origin would show.
TEST(Plates, AreReadInPageSpaceHoweverThePageIsTurned)
{
    const std::string ink = "Gloss/é";
    for (const int rotate : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotate);
        const Plates plates(varnished("true", rotate));
        ASSERT_THAT(plates.spotInks(), ElementsAre(ink));
        // This point is 70 from the centre, inside the radius of 80; the next is 90 away and
        // outside.
        EXPECT_NEAR(plates.coverageAt(ink, 250, 470), 0.5, 0.01);
        EXPECT_EQ(plates.coverageAt(ink, 250, 490), 0);
        EXPECT_GT(plates.overlap(ink, disc(250, 400, 80)), 0.97);
        // The triangle's 12800 square points are set against about 20106 of the circle, and its
        // lower corners stick out, so a poor match must score low.
        EXPECT_LT(plates.overlap(ink, polygon({{170, 320}, {330, 320}, {250, 480}})), 0.6);
        EXPECT_NEAR(plates.centroid(ink).x, 250, 0.5);
        EXPECT_NEAR(plates.centroid(ink).y, 400, 0.5);
    }
}

TEST(Checks, TellChangedArtworkFromUnchanged)
{
    const Path artwork = makePdf({{.content = ARTWORK, .mediaBox = "100 200 500 800"}});
    EXPECT_TRUE(processPlatesUnchanged(artwork, varnished("true")));
    EXPECT_FALSE(processPlatesUnchanged(artwork, varnished("false")));
    EXPECT_TRUE(drawsTheSame(artwork, artwork));
    EXPECT_FALSE(drawsTheSame(artwork, varnished("false")));
    EXPECT_TRUE(passesQpdfCheck(artwork));

    const std::string bytes = readFile(artwork);
    // Cuts off the cross-reference table and trailer. The 0 in the search text tells the table
    // from "startxref", which an offset follows.
    writeFile(artwork, bytes.substr(0, bytes.rfind("xref\n0")));
    EXPECT_FALSE(passesQpdfCheck(artwork));
}

TEST(Checks, FindTheTagsOfOnePage)
{
    // The first page's tag must not turn up. The second page has a nested dictionary touching its
    // operator, a second stretch on a new line and a property list given by name.
    const Path pdf = makePdf(
        {{.content = "/First BMC EMC"}, {.content = "/A BMC /B <</K<</L 1>>>>BDC EMC EMC\n/OC /Layer BDC EMC"}});
    EXPECT_THAT(markedContentTags(pdf, 2), ElementsAre("A", "B", "OC"));
}
