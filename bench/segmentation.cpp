// The wait after closing a target area and after each correction, against Boost.Graph on the same network.

#include "cemcutter.h"
#include "referencenetwork.h"
#include "simplegrabcut.h"
#include "target.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <malloc.h>

namespace {

constexpr int AREA_SIDE = 300;
constexpr int SCALE = 3;
constexpr int TILE_SIDE = AREA_SIDE * SCALE;
constexpr int MARGIN = 2 * SCALE;
constexpr int FAR_MARGIN = TILE_SIDE - MARGIN;
const cv::Point CENTER(AREA_SIDE / 2, AREA_SIDE / 2);

cv::Mat enlarged(const cv::Mat& area)
{
    cv::Mat tile;
    cv::resize(area, tile, {}, SCALE, SCALE, cv::INTER_AREA);
    return tile;
}

/// A badge of three inks on white paper, with smoothed edges as a page is drawn.
cv::Mat flatArtwork()
{
    cv::Mat area(AREA_SIDE, AREA_SIDE, CV_8UC3, cv::Scalar::all(255));
    cv::circle(area, CENTER, 105, {40, 30, 210}, cv::FILLED, cv::LINE_AA);
    cv::circle(area, CENTER, 70, {30, 200, 250}, cv::FILLED, cv::LINE_AA);
    cv::putText(area, "Q", {112, 188}, cv::FONT_HERSHEY_DUPLEX, 3.5, {120, 50, 20}, 8, cv::LINE_AA);
    return enlarged(area);
}

/// Blotches of several sizes around one colour.
cv::Mat texture(cv::RNG& random, const cv::Scalar& color)
{
    cv::Mat sum(AREA_SIDE, AREA_SIDE, CV_32FC3, color);
    for (const auto& [blotches, deviation] : {std::pair{5, 20}, {20, 12}, {75, 7}, {AREA_SIDE, 4}}) {
        cv::Mat layer(blotches, blotches, CV_32FC3);
        random.fill(layer, cv::RNG::NORMAL, 0, deviation);
        cv::resize(layer, layer, sum.size(), 0, 0, cv::INTER_CUBIC);
        sum += layer;
    }
    sum.convertTo(sum, CV_8UC3);
    return sum;
}

/// A textured, slightly blurred object on a textured ground with which it shares some colours.
cv::Mat photograph()
{
    cv::RNG random(1);
    cv::Mat area = texture(random, {95, 135, 105});
    cv::Mat object = cv::Mat::zeros(area.size(), CV_8UC1);
    cv::ellipse(object, CENTER, {110, 80}, 30, 0, 360, MASK_SET, cv::FILLED);
    texture(random, {70, 110, 180}).copyTo(area, object);
    cv::GaussianBlur(area, area, {}, 0.7);
    return enlarged(area);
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

void incrementalCut(benchmark::State& state, MakeTile makeTile)
{
    const SingleThreaded singleThreaded;
    CEMCutter cutter;
    cutFirst(cutter, makeTile());
    const std::vector<CEMstrokeInfo> strokes{{CEM_OUTSIDE_LINE, 3, 100, 450, 250, 450}};
    std::vector<CEMpostItPoint> outlines;
    for (auto _ : state)
        cutter.cut(&strokes, 1, true, outlines);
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
    for (const auto& [name, function] : {std::pair{"maxFlow", &maxFlow},
                                         {"boostMaxFlow", &boostMaxFlow},
                                         {"first", &firstCut},
                                         {"incremental", &incrementalCut},
                                         {"memory", &peakMemory}})
        benchmark::RegisterBenchmark((prefix + name).c_str(), function, makeTile)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}

const bool registered = registerBenchmarks("cut/flat/", flatArtwork) && registerBenchmarks("cut/photo/", photograph);

[[maybe_unused]] const bench::Target targets[] = {
    bench::ratio("Max-flow / Boost.Graph's, photograph", "cut/photo/maxFlow", "cut/photo/boostMaxFlow", 1),
    bench::ratio("Max-flow / Boost.Graph's, flat artwork", "cut/flat/maxFlow", "cut/flat/boostMaxFlow", 0.25),
    bench::ratio("Whole first cut / Boost.Graph's max-flow, flat artwork", "cut/flat/first", "cut/flat/boostMaxFlow",
                 2),
    bench::ratio("Incremental cut / first cut, photograph", "cut/photo/incremental", "cut/photo/first", 1),
    bench::ratio("Incremental cut / first cut, flat artwork", "cut/flat/incremental", "cut/flat/first", 1),
    bench::figure("Peak bytes per tile pixel of a cut, photograph", "cut/photo/memory", "bytesPerPixel", 240),
    bench::figure("Peak bytes per tile pixel of a cut, flat artwork", "cut/flat/memory", "bytesPerPixel", 240),
};

} // namespace
