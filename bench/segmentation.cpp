// The wait after closing a target area and after each correction, and the max-flow against Boost.Graph's on the same
// network.

#include "cemcutter.h"
#include "referencenetwork.h"
#include "simplegrabcut.h"
#include "target.h"
#include "tiles.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <malloc.h>
#include <tuple>

namespace {

constexpr int SCALE = 3;
constexpr int TILE_SIDE = tiles::AREA_SIDE * SCALE;
constexpr int MARGIN = 2 * SCALE;
constexpr int FAR_MARGIN = TILE_SIDE - MARGIN;

cv::Mat flatArtwork()
{
    return tiles::flatArtwork(SCALE);
}

cv::Mat photograph()
{
    return tiles::photograph(SCALE);
}

using MakeTile = cv::Mat (*)();

/// The timings are CPU times of the calling thread, so the image library must not hand work to others.
class SingleThreaded
{
public:
    SingleThreaded() { cv::setNumThreads(1); }
    ~SingleThreaded() { cv::setNumThreads(m_previous); }

private:
    int m_previous = cv::getNumThreads();
};

void cutFirst(CEMCutter& cutter, const cv::Mat& tile)
{
    const std::vector<CEMrealPoint> scope{
        {MARGIN, MARGIN}, {FAR_MARGIN, MARGIN}, {FAR_MARGIN, FAR_MARGIN}, {MARGIN, FAR_MARGIN}};
    cutter.init(&tile, {TILE_SIDE, 0, 0, TILE_SIDE, TILE_SIDE, TILE_SIDE}, scope, int(scope.size()));
    std::vector<CEMpostItPoint> outlines;
    cutter.cut(nullptr, 1, false, outlines);
}

/// The network that cutFirst() solves.
GCGraph<double> networkOf(const cv::Mat& tile)
{
    cv::Mat scope = cv::Mat::zeros(tile.size(), CV_8UC1);
    cv::rectangle(scope, {MARGIN, MARGIN}, {FAR_MARGIN, FAR_MARGIN}, MASK_SET, cv::FILLED);
    SimpleGrabCut grabCut(tile, scope);
    grabCut.cutOut(SimpleGrabCut::LEARN_FROM_SAVED);
    GCGraph<double> graph;
    grabCut.constructGCGraph(graph);
    return graph;
}

ReferenceNetwork referenceOf(const GCGraph<double>& graph)
{
    const auto& vertices = graph.getVertices();
    const auto& edges = graph.getEdges();
    ReferenceNetwork reference(int(vertices.size()));
    for (size_t i = 0; i < vertices.size(); ++i)
        reference.addTermWeights(int(i), vertices[i].weight, -vertices[i].weight);
    for (size_t e = 0; e < edges.size(); e += 2)
        reference.addEdges(edges[e + 1].dst, edges[e].dst, edges[e].weight, edges[e + 1].weight);
    return reference;
}

void maxFlow(benchmark::State& state, MakeTile makeTile)
{
    const GCGraph<double> unsolved = networkOf(makeTile());
    GCGraph<double> graph;
    for (auto _ : state) {
        state.PauseTiming();
        graph = unsolved;
        state.ResumeTiming();
        benchmark::DoNotOptimize(graph.maxFlow());
    }
}

/// Boost.Graph's search-tree algorithm: its push-relabel takes about four times as long on these networks.
void boostMaxFlow(benchmark::State& state, MakeTile makeTile)
{
    ReferenceNetwork reference = referenceOf(networkOf(makeTile()));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference.boykovKolmogorov());
}

/// A first cut has to map its memory; what earlier benchmarks left behind must not spare it that.
void releaseFreedMemory()
{
    malloc_trim(0);
}

void firstCut(benchmark::State& state, MakeTile makeTile)
{
    const SingleThreaded singleThreaded;
    const cv::Mat tile = makeTile();
    releaseFreedMemory();
    for (auto _ : state) {
        CEMCutter cutter;
        cutFirst(cutter, tile);
    }
}

/// The corrections that are timed: a dot on the background, and then a line beside it.
const CEMstrokeInfo OUTSIDE_DOT{CEM_OUTSIDE_DOT, 5, 60, 450, 0, 0};
const CEMstrokeInfo OUTSIDE_LINE{CEM_OUTSIDE_LINE, 3, 100, 450, 250, 450};

/// The cut after the corrections up to `timedStroke`, of which only the last is timed, each going on from the last
/// cut: with Focal Correction without learning anew, without it learning from the labels of the last cut.
void correction(benchmark::State& state, MakeTile makeTile, size_t timedStroke, bool focalCorrection)
{
    const SingleThreaded singleThreaded;
    const cv::Mat tile = makeTile();
    const std::vector<CEMstrokeInfo> allStrokes{OUTSIDE_DOT, OUTSIDE_LINE};
    for (auto _ : state) {
        state.PauseTiming();
        CEMCutter cutter;
        cutFirst(cutter, tile);
        std::vector<CEMpostItPoint> outlines;
        std::vector<CEMstrokeInfo> strokes;
        for (size_t stroke = 0; stroke < timedStroke; ++stroke) {
            strokes.push_back(allStrokes[stroke]);
            cutter.cut(&strokes, 1, focalCorrection, outlines);
        }
        strokes.push_back(allStrokes[timedStroke]);
        state.ResumeTiming();

        cutter.cut(&strokes, 1, focalCorrection, outlines);
    }
}

/// One of the memory figures that the kernel keeps for this process.
double processBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return 1024 * std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("The process status has no " + field);
}

void resetPeakMemory()
{
    constexpr int RESET_PEAK_RESIDENT_SIZE = 5;
    releaseFreedMemory();
    std::ofstream("/proc/self/clear_refs") << RESET_PEAK_RESIDENT_SIZE;
}

void peakMemory(benchmark::State& state, MakeTile makeTile)
{
    const cv::Mat tile = makeTile();
    resetPeakMemory();
    const double before = processBytes("VmRSS:");
    for (auto _ : state) {
        CEMCutter cutter;
        cutFirst(cutter, tile);
        // Learning once more, beside the storage of the first cut, takes the most.
        std::vector<CEMpostItPoint> outlines;
        cutter.cut(nullptr, 1, false, outlines);
    }
    state.counters["bytesPerPixel"] = (processBytes("VmHWM:") - before) / double(tile.total());
}

bool registerBenchmarks(const std::string& prefix, MakeTile makeTile)
{
    const auto registered = [](const std::string& name, auto&&... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), arguments...)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    for (const auto& [name, function] : {std::pair{"maxFlow", &maxFlow},
                                         {"boostMaxFlow", &boostMaxFlow},
                                         {"first", &firstCut},
                                         {"memory", &peakMemory}})
        registered(prefix + name, function, makeTile);
    for (const auto& [name, timedStroke, focalCorrection] : {std::tuple{"focal/dot", 0, true},
                                                             {"focal/line", 1, true},
                                                             {"learning/dot", 0, false},
                                                             {"learning/line", 1, false}})
        registered(prefix + name, correction, makeTile, size_t(timedStroke), focalCorrection);
    return true;
}

const bool registered = registerBenchmarks("cut/flat/", flatArtwork) && registerBenchmarks("cut/photo/", photograph);

[[maybe_unused]] const bench::Target targets[] = {
    bench::ratio("Max-flow / Boost.Graph's, photograph", "cut/photo/maxFlow", "cut/photo/boostMaxFlow", 1),
    bench::ratio("Max-flow / Boost.Graph's, flat artwork", "cut/flat/maxFlow", "cut/flat/boostMaxFlow", 0.25),
    bench::ratio("Whole first cut / Boost.Graph's max-flow, flat artwork", "cut/flat/first", "cut/flat/boostMaxFlow",
                 2),
    bench::ratio("Outside dot with Focal Correction / first cut, photograph", "cut/photo/focal/dot", "cut/photo/first",
                 0.1),
    bench::ratio("Outside line with Focal Correction / first cut, photograph", "cut/photo/focal/line",
                 "cut/photo/first", 0.1),
    bench::ratio("Outside dot, learning anew / first cut, photograph", "cut/photo/learning/dot", "cut/photo/first",
                 0.3),
    bench::ratio("Outside line, learning anew / first cut, photograph", "cut/photo/learning/line", "cut/photo/first",
                 0.3),
    bench::ratio("Outside dot with Focal Correction / first cut, flat artwork", "cut/flat/focal/dot", "cut/flat/first",
                 0.1),
    bench::ratio("Outside line with Focal Correction / first cut, flat artwork", "cut/flat/focal/line",
                 "cut/flat/first", 0.1),
    bench::ratio("Outside dot, learning anew / first cut, flat artwork", "cut/flat/learning/dot", "cut/flat/first",
                 0.3),
    bench::ratio("Outside line, learning anew / first cut, flat artwork", "cut/flat/learning/line", "cut/flat/first",
                 0.3),
    bench::figure("Peak bytes per tile pixel of a cut, photograph", "cut/photo/memory", "bytesPerPixel", 240),
    bench::figure("Peak bytes per tile pixel of a cut, flat artwork", "cut/flat/memory", "bytesPerPixel", 240),
};

} // namespace
