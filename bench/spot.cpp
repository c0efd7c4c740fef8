// What the Spot tool adds to the cut itself, and to the drawing of the page.

#include "designerhost.h"
#include "ocmspotdesigner.h"
#include "pdffixture.h"
#include "screen.h"
#include "target.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double CENTER_X = 300;
constexpr double CENTER_Y = 550;
// Leaves a ring of paper 30 points wide around the badge, whose radius is 100. The lowest point,
// at 420, stays above the text.
constexpr double AREA_RADIUS = 130;
constexpr int AREA_POINTS = 160;
constexpr int STROKE_POINTS = 200;

/// A badge 200 points across above a column of text.
std::string leaflet()
{
    std::string content = "0.8 0.1 0.15 rg " + test::circlePath(CENTER_X, CENTER_Y, 100) + " f 1 0.8 0.1 rg " +
                          test::circlePath(CENTER_X, CENTER_Y, 60) + " f 0 g BT /F1 10 Tf 12 TL 60 400 Td ";
    // The quote operator moves down by the leading of 12 before it shows its string, so the 30
    // lines run from 388 down to 40.
    for (int line = 0; line < 30; ++line)
        content += "(The varnish lies over the badge, and the badge over the paper, on every copy of the run.) ' ";
    return content + "ET";
}

// Goes counterclockwise from the rightmost point and does not repeat it: with 160 steps the last
// point lies 2.25 degrees short of the first.
ASFixedPoint onCircle(double radius, int step, int steps)
{
    const double angle = 2 * std::numbers::pi * step / steps;
    return test::fixedPoint(CENTER_X + radius * std::cos(angle), CENTER_Y + radius * std::sin(angle));
}

std::vector<ASFixedPoint> areaPoints()
{
    std::vector<ASFixedPoint> points;
    for (int step = 0; step < AREA_POINTS; ++step)
        points.push_back(onCircle(AREA_RADIUS, step, AREA_POINTS));
    return points;
}

/// The leaflet on view at 100 %.
class Workplace
{
public:
    // Draws once, so that what only a first drawing costs stays out of the timing loops.
    Workplace() { drawPage(); }

    void drawPage() { m_screen.draw(*m_host.application().activeDocument()); }

    /// Everything up to the release of the button.
    void dragAroundBadge()
    {
        // Only the first point finds the drafter empty and opens the scope; the others extend it.
        // A scope left from an earlier drag has to be discarded first, or the new points would be
        // added to it.
        for (const ASFixedPoint point : areaPoints()) {
            const auto [x, y] = AVPageViewPointToDevice(view(), point);
            if (m_designer.isDrafterEmpty())
                m_designer.beginScope(view(), x, y);
            else
                m_designer.addScopeDragPoint(view(), x, y);
        }
    }

    void closeArea()
    {
        // Flushed first, so that no drag point is still pending when the scope is cut.
        m_designer.flushScopeDragPoints();
        m_designer.cutClosedScope();
        drawPage();
    }

    AVPageView view() const { return m_host.pageView(); }
    OCMSpotDesigner& designer() { return m_designer; }

private:
    // Declared first, so that it is constructed before the designer and destroyed after it.
    test::DesignerHost m_host{test::makeOnePagePdf(leaflet())};
    OCMSpotDesigner m_designer;
    bench::Screen m_screen;
};

void drawPage(benchmark::State& state)
{
    Workplace place;
    for (auto _ : state)
        place.drawPage();
}

void bareCutAndTwoDrawings(benchmark::State& state)
{
    Workplace place;
    // The tile and its polygon are made outside the loop, so the reference holds only the cutter's
    // work and the drawings. A new cutter each time makes every cut a first one.
    const ScopeTile tile(Page(place.view()), areaPoints());
    const std::vector<CEMrealPoint> polygon = tile.cutterPolygon();
    for (auto _ : state) {
        CEMCutter cutter;
        cutter.init(&tile.image(), tile.cutterBox(), polygon, AREA_POINTS);
        std::vector<CEMpostItPoint> outlines;
        cutter.cut(nullptr, 1, false, outlines);
        place.drawPage();
        place.drawPage();
    }
}

void closeArea(benchmark::State& state)
{
    Workplace place;
    for (auto _ : state) {
        // Discarding the last scope and dragging a new one are not timed; only the work that
        // follows the release of the button is.
        state.PauseTiming();
        place.designer().discardScope();
        place.dragAroundBadge();
        state.ResumeTiming();
        place.closeArea();
    }
}

void releaseDotStroke(benchmark::State& state)
{
    Workplace place;
    OCMSpotDesigner& designer = place.designer();
    place.dragAroundBadge();
    place.closeArea();
    for (auto _ : state) {
        state.PauseTiming();
        // Takes back the stroke of the previous iteration, so that each one is added to the same
        // unmarked cut. The first iteration has nothing to undo.
        if (!designer.noMarkers())
            designer.undoLastMarker();
        designer.addMarkerInfo();
        for (int step = 0; step < STROKE_POINTS; ++step)
            designer.addStrokePoint(place.view(), MarkerKind::Outside, onCircle(115, step, STROKE_POINTS));
        // A radius of 115 puts the dots between the badge's edge at 100 and the area's at 130,
        // about 3.6 points apart. Collecting them is untimed; the flush is not.
        state.ResumeTiming();

        designer.flushStrokePoints();
        place.drawPage();
    }
}

BENCHMARK(drawPage)->Name("spot/drawPage")->Unit(benchmark::kMillisecond);
BENCHMARK(bareCutAndTwoDrawings)->Name("spot/bareCutAndTwoDrawings")->Unit(benchmark::kMillisecond);
BENCHMARK(closeArea)->Name("spot/closeArea")->Unit(benchmark::kMillisecond);
BENCHMARK(releaseDotStroke)->Name("spot/releaseDotStroke")->Unit(benchmark::kMillisecond);

// The limit leaves the tool a quarter of the reference's time for everything it does beyond the
// cut and two drawings.
const bench::Target closing = bench::ratio("Closing the area to the outline on screen / bare cut and two drawings",
                                           "spot/closeArea", "spot/bareCutAndTwoDrawings", 1.25);
const bench::Target dotStroke =
    bench::ratio("Releasing a stroke of 200 dots / drawing the page", "spot/releaseDotStroke", "spot/drawPage", 5);

} // namespace
