// Dragging one anchor of a traced outline, against drawing the page that results.

#include "designerhost.h"
#include "ocmreshapedesigner.h"
#include "pdffixture.h"
#include "screen.h"
#include "target.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int CENTRE_X = bench::PAGE_WIDTH / 2;
constexpr int CENTRE_Y = bench::PAGE_HEIGHT / 2;
constexpr int RADIUS = 250;
constexpr int FEW_ANCHORS = 200;
constexpr int MANY_ANCHORS = 2000;

std::string tracedDisc(int anchors)
{
    return "/ZQJObject BMC 0.8 g " + test::tracedCircle(CENTRE_X, CENTRE_Y, RADIUS, anchors) + "f EMC";
}

/// A traced disc of which one anchor is held.
class Drag
{
public:
    // The first press, at the centre, picks the disc; the second, at its rightmost point (550,
    // 400), picks the anchor. The object has to be selected before its anchor can be. The closing
    // step draws the reshaped page once before any timing.
    explicit Drag(int anchors) : m_host(test::makeOnePagePdf(tracedDisc(anchors)))
    {
        environment().setReshapeMode(RESHAPE_MODE_MOVE);
        press(CENTRE_X, CENTRE_Y);
        m_designer.selectObject();
        m_designer.refreshDrafter();
        press(CENTRE_X + RADIUS, CENTRE_Y);
        m_designer.selectAnchorAt();
        m_designer.moveAnchorBy(10 * fixedOne, 0);
        step();
    }

    // The direction flips before each move, so the anchor, pulled out by 10 at the start, swings
    // between 9 and 10. However many steps run, the outline neither drifts nor grows.
    void step()
    {
        m_direction = -m_direction;
        m_designer.moveAnchorBy(m_direction, 0);
        m_designer.refreshDrafter();
        draw();
    }

    void draw() { m_screen.draw(*m_host.application().activeDocument()); }

private:
    // Sets the target that the next select call works on, so it has to come before that call.
    void press(double x, double y)
    {
        const AVDevPoint at = m_host.toDevice(x, y);
        m_designer.setHitTarget(OCMReshapeDesigner::hitTest(m_host.pageView(), at.x, at.y, OBJECT_AND_MARK_TAG_LIST));
    }

    test::DesignerHost m_host;
    OCMReshapeDesigner m_designer;
    ASFixed m_direction = fixedOne;
    bench::Screen m_screen;
};

void dragStep(benchmark::State& state)
{
    Drag drag(static_cast<int>(state.range()));
    for (auto _ : state)
        drag.step();
}

// Has the same setup as dragStep(), so both draw a reshaped disc and their ratio shows what the
// move and the refresh add.
void drawOnly(benchmark::State& state)
{
    Drag drag(static_cast<int>(state.range()));
    for (auto _ : state)
        drag.draw();
}

double heapBytes()
{
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both figures are
    // needed.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void longDrag(benchmark::State& state)
{
    constexpr int STEPS_TO_FILL_CACHES = 300;
    Drag drag(FEW_ANCHORS);
    for (int step = 0; step < STEPS_TO_FILL_CACHES; ++step)
        drag.step();

    // Taken after the warm-up, so that storage which is filled once and kept does not count as
    // growth.
    const double before = heapBytes();
    for (auto _ : state)
        drag.step();
    // The total over all iterations, not per step: the limit of 16,000 bytes means 16 a step only
    // with the 1,000 iterations fixed below. Change the two together.
    state.counters["heapGrowth"] = heapBytes() - before;
}

// The arguments become part of the names, as in "reshape/step/2000", and the targets below spell
// them out. A changed anchor count has to be changed there too.
BENCHMARK(dragStep)->Name("reshape/step")->Arg(FEW_ANCHORS)->Arg(MANY_ANCHORS)->Unit(benchmark::kMillisecond);
BENCHMARK(drawOnly)->Name("reshape/draw")->Arg(MANY_ANCHORS)->Unit(benchmark::kMillisecond);
BENCHMARK(longDrag)->Name("reshape/longDrag")->Iterations(1000)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bench::Target targets[] = {
    bench::ratio("Drag step with redraw / drawing the page, 2,000 anchors", "reshape/step/2000", "reshape/draw/2000",
                 3),
    bench::ratio("Drag step, 2,000 anchors / 200 anchors (10 is linear)", "reshape/step/2000", "reshape/step/200", 12),
    // Less than the smallest allocation for each step.
    bench::figure("Bytes by which 1,000 drag steps grow the heap", "reshape/longDrag", "heapGrowth", 16'000),
};

} // namespace
