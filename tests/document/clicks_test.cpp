/*
 * Runs the object tool and the recolouring tool over one point of several small pages and checks
 * that the pointer query, the click, the undo state and the saved plates tell the same story. Each
 * case draws its content over the cyan box and is opened afresh for either tool, so that no click
 * of one tool is left over in the run of the other. The plates of the untouched file show where
 * the expected inks lie, and the plates after the click are held against them.
 */
#include "documenttest.h"

using namespace test;

namespace {

/// A cyan box, the artwork that lies beneath every case.
constexpr const char* BOX = "1 0 0 0 k 40 300 520 200 re f ";
/// Where the left stem of the H of every case's text lies, on the box.
constexpr PagePoint ON_THE_H{75, 400};
// Leaves out BT, the render mode and the colour, which a case puts in front, but closes the text
// object itself. The text starts at (60, 360), so ON_THE_H lies 15 to the right of its origin and
// 40 above its baseline.
constexpr const char* HIT = "/F1 120 Tf 60 360 Td (HIT) Tj ET ";
// Runs from pure magenta at x = 40 to pure yellow at x = 560. At x = 75 the parameter is 35 / 520,
// about 0.07, so both inks are on the plates there.
constexpr const char* GRADIENT = "/Shading << /Across << /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [40 0 560 0] "
                                 "/Function << /FunctionType 2 /Domain [0 1] /C0 [0 1 0 0] /C1 [0 0 1 0] /N 1 >> "
                                 ">> >>";

class Clicks : public DocumentTest
{
protected:
    // Only collects the target and covers nothing; a null element means that a click here has
    // nothing to cover.
    bool isOverCover(PagePoint point) const
    {
        const PageContent page(activeDocument(), 0);
        return OCMObjectDesigner().collectTargetsAt(page, fixedPoint(point.x, point.y)).element != nullptr;
    }

    bool isOverRecolour(PagePoint point) const
    {
        const PageContent page(activeDocument(), 0);
        return OCMEditDesigner::canChangeColor(OCMEditDesigner().findTargetAt(page, fixedPoint(point.x, point.y)));
    }
};

} // namespace

// What shows at the point decides, for the pointer and for the click alike: a text whatever its ink, what shows
// through the glyphs of a clip, and nothing where the tool cannot take what shows. What else prints stays as it was.
TEST_F(Clicks, TakeWhatShowsAtThePointOrNothing)
{
    // Render mode 2 fills and strokes the glyphs. Both colours are black, so the stroke thickens
    // the text without bringing in a second ink.
    const std::string boldText = std::string("0 0 0 1 k 0 0 0 1 K 3 w BT 2 Tr ") + HIT;
    // Render mode 7 paints nothing and adds the glyphs to the clip, which takes effect at ET and
    // lasts until the Q that each case has to supply.
    const std::string textClip = std::string("q BT 7 Tr ") + HIT;
    const struct
    {
        const char* what;
        std::string content;           ///< over the box
        std::vector<std::string> inks; ///< the process inks of what shows at the point
        bool covers;
        bool recolours;
        PagePoint at = ON_THE_H;
        bool coveredFirst = false;
        std::string resources = {};
    } cases[] = {
        {.what = "a fake-bold text", .content = boldText, .inks = {"Black"}, .covers = true, .recolours = true},
        {.what = "a stroke-only text",
         .content = std::string("0 0 0 1 K 2 w BT 1 Tr ") + HIT,
         .inks = {"Black"},
         .covers = true,
         .recolours = true},
        {.what = "a path shown through a text clip",
         .content = textClip + "0 1 0 0 k 40 300 520 200 re f Q",
         .inks = {"Magenta"},
         .covers = true,
         .recolours = true},
        {.what = "the box beside the glyphs of a text clip",
         .content = textClip + "0 1 0 0 k 40 300 520 200 re f Q",
         .inks = {"Cyan"},
         .covers = true,
         .recolours = true,
         .at = {450, 450}},
        {.what = "a picture shown through a text clip",
         .content = textClip + "520 0 0 200 40 300 cm /Im1 Do Q",
         .inks = {"Magenta", "Yellow"},
         .covers = true,
         .recolours = false},
        {.what = "a visible run after an invisible one",
         .content = "0 0 0 1 k BT /F1 120 Tf 3 Tr 60 600 Td (Gone) Tj 0 Tr 0 -240 Td (HIT) Tj ET",
         .inks = {"Black"},
         .covers = true,
         .recolours = true},
        {.what = "a shading",
         .content = "q 40 300 520 200 re W n /Across sh Q",
         .inks = {"Magenta", "Yellow"},
         .covers = false,
         .recolours = false,
         .resources = GRADIENT},
        {.what = "our cover of a fake-bold text",
         .content = boldText,
         .inks = {"Black"},
         .covers = false,
         .recolours = true,
         .coveredFirst = true},
    };
    // Each tool has an ink of its own, so the spot plate tells which one painted. The cover
    // overprints and leaves the inks below it; the recolouring knocks out, as the black text did,
    // so the hole in the cyan box stays the same.
    environment().setObjectToolColor({COLOR_ID_CLEAR, 100, true});
    environment().setEditToolColor({COLOR_ID_WHITE, 100, false});
    for (const auto& [what, content, inks, covers, recolours, at, coveredFirst, resources] : cases) {
        const Path artwork = makePdf({{.content = BOX + content, .resources = resources}});
        const Plates plain(artwork);
        const Shape shows = [&](double x, double y) {
            return std::ranges::any_of(inks, [&](const std::string& ink) { return plain.coverageAt(ink, x, y) > 0; });
        };

        for (const bool isObjectTool : {true, false}) {
            const std::string tool = isObjectTool ? "Object" : "Change Object Color";
            open(artwork);
            if (coveredFirst) {
                ASSERT_TRUE(coverAt(at.x, at.y)) << what;
                // The covered file becomes the new original, so the plates before the click
                // include the cover, and the canUndo check below expects the reopened file to
                // start without an undo step.
                open(host.save());
            }
            const Plates before = coveredFirst ? Plates(original) : plain;
            const bool takes = isObjectTool ? covers : recolours;

            EXPECT_EQ(isObjectTool ? isOverCover(at) : isOverRecolour(at), takes) << what << ", " << tool;
            EXPECT_EQ(isObjectTool ? coverAt(at.x, at.y) : recolorAt(at.x, at.y), takes) << what << ", " << tool;
            EXPECT_EQ(host.canUndo(), takes) << what << ", " << tool;

            const Plates after(host.save());
            for (const char* process : {"Cyan", "Magenta", "Yellow", "Black"}) {
                // Recolouring replaces the process inks of what was hit, so those plates are not
                // compared. For the fake-bold text that leaves out Black, while Cyan, Magenta and
                // Yellow must still match; covering has to keep all four.
                const bool isTakenOff = takes && !isObjectTool && std::ranges::find(inks, process) != inks.end();
                EXPECT_TRUE(isTakenOff || after.hasPlateOf(before, process)) << what << ", " << tool << ", " << process;
            }
            if (!takes) {
                EXPECT_EQ(after.spotInks(), before.spotInks()) << what << ", " << tool;
                continue;
            }
            const std::string ink = isObjectTool ? "Clear" : "White";
            // Exactly one spot ink may remain: recolouring our own cover has to take its Clear off
            // and not lay White over it.
            EXPECT_THAT(after.spotInks(), testing::ElementsAre(ink)) << what << ", " << tool;
            EXPECT_GT(after.overlap(ink, shows), 0.999) << what << ", " << tool;
        }
    }
}
