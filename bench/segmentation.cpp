// The wait after closing a target area and after each correction, and the max-flow against Boost.Graph's on the same
// network. The image library's k-means, which every learning cut runs, is timed apart where it would hide our part.

#include "cemcutter.h"
#include "referencenetwork.h"
#include "simplegrabcut.h"
#include "target.h"
#include "tiles.h"
#include "untimedkmeans.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <malloc.h>
#include <tuple>
#include <utility>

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

enum class Kmeans
{
    TIMED,
    UNTIMED,
};

/// Leaves the image library's k-means out of the timed part of one iteration when it is UNTIMED, and reports what
/// it took beside. A benchmark that should have left it out but never saw it run fails.
class KmeansTiming
{
public:
    KmeansTiming(benchmark::State& state, Kmeans kmeans) : m_state(state), m_isUntimed(kmeans == Kmeans::UNTIMED) {}

    ~KmeansTiming()
    {
        if (!m_isUntimed)
            return;
        if (m_calls == 0)
            m_state.SkipWithError("The image library's k-means did not reach the benchmarks: see CMakeLists.txt");
        m_state.counters["kmeansMs"] = 1e3 * m_seconds / double(m_state.iterations());
    }

    /// Runs `timed`, which has the timer running, without its k-means where that is UNTIMED.
    template <class Timed>
    void measure(Timed timed)
    {
        if (!m_isUntimed) {
            timed();
            return;
        }
        const bench::UntimedKmeans untimed(m_state);
        timed();
        m_calls += untimed.calls();
        m_seconds += untimed.seconds();
    }

private:
    benchmark::State& m_state;
    bool m_isUntimed;
    int m_calls = 0;
    double m_seconds = 0;
};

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

void firstCut(benchmark::State& state, MakeTile makeTile, Kmeans kmeans)
{
    const SingleThreaded singleThreaded;
    const cv::Mat tile = makeTile();
    KmeansTiming kmeansTiming(state, kmeans);
    releaseFreedMemory();
    for (auto _ : state) {
        kmeansTiming.measure([&] {
            CEMCutter cutter;
            cutFirst(cutter, tile);
        });
    }
}

/// The corrections that are timed: a dot on the background, and then a line beside it.
const CEMstrokeInfo OUTSIDE_DOT{CEM_OUTSIDE_DOT, 5, 60, 450, 0, 0};
const CEMstrokeInfo OUTSIDE_LINE{CEM_OUTSIDE_LINE, 3, 100, 450, 250, 450};

/// The cut after the corrections up to `timedStroke`, of which only the last is timed, each going on from the last
/// cut: with Focal Correction without learning anew, without it learning from the labels of the last cut.
void correction(benchmark::State& state, MakeTile makeTile, size_t timedStroke, bool focalCorrection, Kmeans kmeans)
{
    const SingleThreaded singleThreaded;
    const cv::Mat tile = makeTile();
    KmeansTiming kmeansTiming(state, kmeans);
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

        kmeansTiming.measure([&] { cutter.cut(&strokes, 1, focalCorrection, outlines); });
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

template <class... Arguments>
void registerOne(const std::string& name, Arguments&&... arguments)
{
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

/// The corrections that are timed: the stroke up to which the cuts go, and whether they go with Focal Correction.
const std::tuple<const char*, size_t, bool> CORRECTIONS[] = {
    {"focal/dot", 0, true}, {"focal/line", 1, true}, {"learning/dot", 0, false}, {"learning/line", 1, false}};

bool registerBenchmarks(const std::string& prefix, MakeTile makeTile)
{
    for (const auto& [name, function] :
         {std::pair{"maxFlow", &maxFlow}, {"boostMaxFlow", &boostMaxFlow}, {"memory", &peakMemory}})
        registerOne(prefix + name, function, makeTile);
    registerOne(prefix + "first", firstCut, makeTile, Kmeans::TIMED);
    for (const auto& [name, timedStroke, focalCorrection] : CORRECTIONS)
        registerOne(prefix + name, correction, makeTile, timedStroke, focalCorrection, Kmeans::TIMED);
    return true;
}

/// The learning cuts once more, with the image library's k-means left out of their time.
bool registerWithoutKmeans(const std::string& prefix, MakeTile makeTile)
{
    registerOne(prefix + "first/withoutKmeans", firstCut, makeTile, Kmeans::UNTIMED);
    for (const auto& [name, timedStroke, focalCorrection] : CORRECTIONS) {
        if (!focalCorrection)
            registerOne(prefix + name + "/withoutKmeans", correction, makeTile, timedStroke, focalCorrection,
                        Kmeans::UNTIMED);
    }
    return true;
}

const bool registered = registerBenchmarks("cut/flat/", flatArtwork) && registerBenchmarks("cut/photo/", photograph) &&
                        registerWithoutKmeans("cut/flat/", flatArtwork);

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
    // On flat artwork the library's k-means is most of a learning cut, so these hold what is left of both cuts.
    // Going on from the last flow about 0.3; solving the dot's network from nothing 1.27.
    bench::ratio("Outside dot, learning anew / first cut, both without k-means, flat artwork",
                 "cut/flat/learning/dot/withoutKmeans", "cut/flat/first/withoutKmeans", 0.6),
    // Its network takes five times the first's to solve: going on from the last flow about 1.2, from nothing 1.85.
    bench::ratio("Outside line, learning anew / first cut, both without k-means, flat artwork",
                 "cut/flat/learning/line/withoutKmeans", "cut/flat/first/withoutKmeans", 1.5),
    bench::figure("Peak bytes per tile pixel of a cut, photograph", "cut/photo/memory", "bytesPerPixel", 240),
    bench::figure("Peak bytes per tile pixel of a cut, flat artwork", "cut/flat/memory", "bytesPerPixel", 240),
};

} // namespace
