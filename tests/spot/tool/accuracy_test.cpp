// Where the plate lies, for each kind of artwork on each kind of page.

#include "pdffixture.h"
#include "plates.h"
#include "scenariorunner.h"

#include <cmath>
#include <sstream>

using namespace test;

namespace {

constexpr double MIN_OVERLAP = 0.96;
constexpr double MAX_CENTRE_ERROR = 1.5;
constexpr int PLATE_DPI = 144;

/// 200 points across, around (300, 400).
struct Artwork
{
    // Path, shape and centre have to describe one outline: the path is painted as it is, the shape
    // fills the picture and judges the plate, and the centre is compared with the plate's
    // centroid.
    std::string path;
    Shape shape;
    // The centroid of the area. For CONCAVE, the full square of 40000 has its centre at height 400
    // and the notch of 9600 at 440; taking the notch away leaves 30400 and moves the centre down
    // by 40 * 9600 / 30400 = 12.63, to 387.37.
    PagePoint centre;
};

const Artwork DISC{circlePath(300, 400, 100), disc(300, 400, 100), {300, 400}};

/// A square with a notch of 80 by 120 points from above.
const Artwork CONCAVE{
    "200 300 m 400 300 l 400 500 l 340 500 l 340 380 l 260 380 l 260 500 l 200 500 l h",
    polygon({{200, 300}, {400, 300}, {400, 500}, {340, 500}, {340, 380}, {260, 380}, {260, 500}, {200, 500}}),
    {300, 400 - 40.0 * 9600 / 30400}};

/// The shape in shaded orange on a shaded, grainy blue, 300 points square from (150, 250).
std::string addPicture(PdfFixture& pdf, const Shape& shape)
{
    constexpr int SIDE = 600;
    std::string pixels;
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // The gradient gives at most 1198 / 20 = 59 and the grain at most 10, so the brightest
            // level is 180 + 69 = 249 and still fits a byte.
            const int shade = (row + column) / 20 + (row * 7 + column * 13) % 11;
            // Two pixels make a point, and the middle of each pixel is tested. Rows run downwards:
            // row 0 lies at 549.75, row 599 at 250.25.
            const bool isInside = shape(150 + (column + 0.5) / 2, 550 - (row + 0.5) / 2);
            for (const int level : isInside ? std::array{180, 90, 10} : std::array{40, 90, 150})
                pixels += static_cast<char>(level + shade);
        }
    }
    return pdf.addStream("/Subtype /Image /Width 600 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8", pixels);
}

struct Sheet
{
    // Becomes part of the test's name, for which GoogleTest takes letters, digits and underscores
    // and wants no duplicates.
    const char* name;
    const char* mediaBox;
    const char* cropBox = "";
    int rotate = 0;
    int zoom = 100;
};

constexpr char A4[] = "0 0 595.276 841.89";

const Sheet SHEETS[] = {
    {"Letter", "0 0 612 792"},
    {"A4", A4},
    {"Turned90", A4, "", 90},
    {"Turned180", A4, "", 180},
    {"Turned270", A4, "", 270},
    {"TurnedWithUnevenSides", "0 0 595 841.99", "", 90},
    {"Bleed", "-36.5 -48.25 640 880", "20.4 31.7 600 850"},
    {"FarOriginTurned", "140 200.5 752 992.5", "", 90},
    {"ZoomedOut", "0 0 612 792", "", 0, 50},
    {"ZoomedIn", A4, "", 0, 250},
};

class Accuracy : public testing::TestWithParam<Sheet>
{
};

TEST_P(Accuracy, ThePlateLiesOnTheObject)
{
    const Sheet& sheet = GetParam();
    PdfFixture pdf;
    std::vector<const Artwork*> pages;
    // Adds two pages per artwork, first the path and then the picture, and enters the artwork
    // twice to match.
    for (const Artwork* artwork : {&DISC, &CONCAVE}) {
        FixturePage page{"0.8 0.1 0.1 rg " + artwork->path + " f", sheet.mediaBox, sheet.cropBox, sheet.rotate};
        pdf.addPage(page);
        // Stretches the unit square of the image to the 300 points from (150, 250) that
        // addPicture() assumes.
        page.content = "300 0 0 300 150 250 cm /Photo Do";
        page.xObjects = "/Photo " + addPicture(pdf, artwork->shape);
        pdf.addPage(page);
        pages.insert(pages.end(), 2, artwork);
    }

    std::ostringstream script;
    script << "open " << pdf.write() << "\nzoom " << sheet.zoom << "\ntool Spot\n";
    // The drag keeps 20 points clear of the artwork and returns to its start.
    for (std::size_t page = 1; page <= pages.size(); ++page)
        script << "page " << page << "\ndrag 180 280  420 280  420 520  180 520  180 280\npress \"Create Object\"\n";
    script << "expect objects 4\nexpect silence\nsave varnished.pdf\n";
    ScenarioRunner runner;
    ASSERT_TRUE(runner.run(script.str()));

    for (int page = 1; page <= std::ssize(pages); ++page) {
        const Artwork& artwork = *pages[page - 1];
        const Plates plates(runner.file("varnished.pdf"), page, PLATE_DPI);
        const PagePoint centre = plates.centroid("Clear");
        EXPECT_GE(plates.overlap("Clear", artwork.shape), MIN_OVERLAP) << "page " << page;
        EXPECT_LE(std::hypot(centre.x - artwork.centre.x, centre.y - artwork.centre.y), MAX_CENTRE_ERROR)
            << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Spot, Accuracy, testing::ValuesIn(SHEETS), [](const auto& info) { return info.param.name; });

} // namespace
