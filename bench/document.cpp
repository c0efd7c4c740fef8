// The Object, Whole Page and Delete tools on large pages and long documents.

#include "designerhost.h"
#include "ocmdeletedesigner.h"
#include "ocmframedesigner.h"
#include "ocmobjectdesigner.h"
#include "pdffixture.h"
#include "screen.h"
#include "target.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FEW = 2000, MANY = 20000;
constexpr double LINEAR = 15;
/// A step on the smaller page takes a few milliseconds, and its best of five repetitions wanders by a quarter from one
/// run to the next; more of them steady both sides of a growth ratio.
constexpr int GROWTH_REPETITIONS = 15;

/// Small squares and words in turn, all over the page; when `tagged`, each in a container of its own.
test::Path crowdedPage(int elements, bool tagged)
{
    std::string content;
    for (int index = 0; index < elements; ++index) {
        const std::string at = std::to_string(20 + index % 140 * 4) + " " + std::to_string(20 + index / 140 * 5);
        const std::string element = index % 2 ? at + " 3 3 re f" : "BT /F1 3 Tf " + at + " Td (ab) Tj ET";
        content += tagged ? "/P << /MCID " + std::to_string(index) + " >> BDC " + element + " EMC\n" : element + "\n";
    }
    return test::makeOnePagePdf(content);
}

enum class Step
{
    Cover,
    Save,
    DeleteAll,
    UndoDeleteAll,
    UndoCover,
};

void runStep(test::DesignerHost& host, Step step)
{
    if (step == Step::Cover) {
        OCMObjectDesigner designer;
        designer.colorObjectsInContent({ElementType::Text, ElementType::Path}, PageContent(host.pageView()));
        designer.registerUndo();
    } else if (step == Step::Save) {
        host.save();
    } else if (step == Step::DeleteAll) {
        OCMDeleteDesigner designer;
        designer.collectTargets();
        designer.deleteTargets();
    } else {
        host.undo();
    }
}

/// Times one step, after the steps before it, until its result is on the screen: a commit only marks the page, and
/// the cost of writing it falls due when it is drawn.
void timeStep(benchmark::State& state, Step timed, bool tagged)
{
    const test::Path pdf = crowdedPage(static_cast<int>(state.range()), tagged);
    test::DesignerHost host(pdf);
    bench::Screen screen;
    for (int step = 0; step < static_cast<int>(timed); ++step)
        runStep(host, static_cast<Step>(step));
    for (auto _ : state) {
        runStep(host, timed);
        if (timed != Step::Save)
            screen.draw(*host.application().activeDocument());
    }
}

bench::Target declareGrowthTargets()
{
    const std::pair<const char*, Step> steps[] = {{"objectRun", Step::Cover},
                                                  {"save", Step::Save},
                                                  {"deleteAll", Step::DeleteAll},
                                                  {"undoDeleteAll", Step::UndoDeleteAll},
                                                  {"undoObjectRun", Step::UndoCover}};
    for (const bool tagged : {false, true}) {
        for (const auto& [label, step] : steps) {
            const std::string what = std::string(label) + (tagged ? "Tagged" : "");
            const std::string name = "document/" + what;
            benchmark::RegisterBenchmark(name.c_str(), timeStep, step, tagged)
                ->Arg(FEW)
                ->Arg(MANY)
                ->Iterations(1)
                ->Repetitions(GROWTH_REPETITIONS);
            bench::ratio(what + ", 20,000 elements / 2,000", name + "/20000", name + "/2000", LINEAR);
        }
    }
    return {};
}
const bench::Target growth = declareGrowthTargets();

void wholePageRunSaveAndUndo(benchmark::State& state)
{
    const int pageCount = static_cast<int>(state.range());
    test::DesignerHost host(test::makePdf(std::vector<test::FixturePage>(pageCount, {.content = "10 10 50 50 re f"})));
    for (auto _ : state) {
        OCMFrameDesigner designer;
        for (int page = 1; page <= pageCount; ++page)
            designer.createFrame(page);
        designer.registerUndo();
        host.save();
        host.undo();
    }
}
BENCHMARK(wholePageRunSaveAndUndo)->Name("document/wholePage")->Arg(100)->Arg(1000)->Iterations(1);
const bench::Target wholePage = bench::ratio("Whole Page run, save and undo, 1,000 pages / 100",
                                             "document/wholePage/1000", "document/wholePage/100", LINEAR);

/// The worst case: the pointer is over nothing, so every element is asked.
void pointerMove(benchmark::State& state, bool tagged)
{
    test::DesignerHost host(crowdedPage(MANY, tagged));
    const PageContent page(host.pageView());
    for (auto _ : state)
        benchmark::DoNotOptimize(OCMObjectDesigner().collectTargetsAt(page, {5 * fixedOne, 5 * fixedOne}));
}
BENCHMARK_CAPTURE(pointerMove, , false)->Name("document/pointerMove");
BENCHMARK_CAPTURE(pointerMove, , true)->Name("document/pointerMoveTagged");

void drawPage(benchmark::State& state)
{
    test::DesignerHost host(crowdedPage(MANY, false));
    bench::Screen screen;
    for (auto _ : state)
        screen.draw(*host.application().activeDocument());
}
BENCHMARK(drawPage)->Name("document/draw");
const bench::Target move =
    bench::ratio("Pointer move / drawing, 20,000 elements", "document/pointerMove", "document/draw", 0.25);
const bench::Target moveTagged =
    bench::ratio("Pointer move / drawing, 20,000 tagged elements", "document/pointerMoveTagged", "document/draw", 0.25);

} // namespace
