#include "cemcutter.h"
#include "simplegrabcut.h"
#include "tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int SCALE = 1;
constexpr int SIDE = tiles::AREA_SIDE * SCALE;
constexpr float NEAR_EDGE = 4;
constexpr float FAR_EDGE = SIDE - NEAR_EDGE;

/// The cost of the cut that the graph's sides make in the network.
double capacityOfCut(const GCGraph<double>& network, const GCGraph<double>& sides)
{
    const auto& edges = network.getEdges();
    double sum = 0;
    for (size_t e = 0; e < edges.size(); ++e) {
        const int from = edges[e ^ 1].dst;
        if (sides.inSourceSegment(from) && !sides.inSourceSegment(edges[e].dst))
            sum += edges[e].weight;
    }
    const auto& terminals = network.getTerminalWeights();
    for (size_t i = 0; i < terminals.size(); ++i)
        sum += sides.inSourceSegment(int(i)) ? terminals[i].sink : terminals[i].source;
    return sum;
}

/// The graph that the last cut went on with against one made and solved afresh from the same labels and colours.
void expectSidesOfAFreshSolve(const SimpleGrabCut& segmentation, const std::string& step)
{
    GCGraph<double> network;
    segmentation.constructGCGraph(network);
    GCGraph<double> fresh = network;
    const double freshFlow = fresh.maxFlow();
    // Solved already, it only reports its flow.
    GCGraph<double> resumed = segmentation.graph();
    const double flow = resumed.maxFlow();

    const double rounding = 1e-9 * std::abs(freshFlow);
    EXPECT_NEAR(flow, freshFlow, rounding) << step;
    EXPECT_NEAR(capacityOfCut(network, resumed), flow, rounding) << step;
    int differing = 0;
    for (int vertex = 0; vertex < std::ssize(network.getVertices()); ++vertex)
        differing += resumed.inSourceSegment(vertex) != fresh.inSourceSegment(vertex);
    EXPECT_EQ(differing, 0) << step;
}

/// What the user does with the Spot tool, in the cuts that the tool asks of its cutter.
class Corrections
{
public:
    Corrections(const cv::Mat& tile, bool focalCorrection) : m_tile(tile), m_focalCorrection(focalCorrection)
    {
        const std::vector<CEMrealPoint> scope{
            {NEAR_EDGE, NEAR_EDGE}, {FAR_EDGE, NEAR_EDGE}, {FAR_EDGE, FAR_EDGE}, {NEAR_EDGE, FAR_EDGE}};
        m_cutter.init(&m_tile, {SIDE, 0, 0, SIDE, SIDE, SIDE}, scope, int(scope.size()));
        cut(false, "first cut");
    }

    /// A dot or line goes on from the last cut, learning anew without Focal Correction.
    void add(const CEMstrokeInfo& stroke, const std::string& step)
    {
        m_strokes.push_back(stroke);
        cut(m_focalCorrection, step);
    }

    /// A deleted stroke makes the cutter start again, and cut with the others.
    void remove(size_t index, const std::string& step)
    {
        m_strokes.erase(m_strokes.begin() + std::ptrdiff_t(index));
        m_cutter.resetCut(1);
        cut(!m_focalCorrection, step);
    }

    /// As when a correction is undone: the cut starts again, and the next one goes on from there.
    void reset() { m_cutter.resetCut(1); }

private:
    void cut(bool incremental, const std::string& step)
    {
        std::vector<CEMpostItPoint> outlines;
        m_cutter.cut(&m_strokes, 1, incremental, outlines);
        ASSERT_FALSE(outlines.empty()) << step;
        expectSidesOfAFreshSolve(*m_cutter.segmentation(), step);
    }

    cv::Mat m_tile;
    bool m_focalCorrection;
    CEMCutter m_cutter;
    std::vector<CEMstrokeInfo> m_strokes;
};

/// Strokes are placed in points of the area.
CEMstrokeInfo dot(CEMstrokeKind kind, int width, float x, float y)
{
    return {kind, width, x * SCALE, y * SCALE, 0, 0};
}

CEMstrokeInfo line(CEMstrokeKind kind, int width, float x1, float y1, float x2, float y2)
{
    return {kind, width, x1 * SCALE, y1 * SCALE, x2 * SCALE, y2 * SCALE};
}

TEST(CEMCutter, EveryCorrectionGoesOnToTheCutOfAFreshGraph)
{
    const struct
    {
        const char* name;
        cv::Mat tile;
    } tiles[] = {{"photograph", tiles::photograph(SCALE)}, {"flat artwork", tiles::flatArtwork(SCALE)}};
    for (const auto& [name, tile] : tiles) {
        for (const bool focalCorrection : {true, false}) {
            const std::string story = std::string(name) + (focalCorrection ? ", focal" : ", learning anew") + ": ";
            Corrections corrections(tile, focalCorrection);
            corrections.add(dot(CEM_OUTSIDE_DOT, 5, 30, 40), story + "outside dot");
            corrections.add(line(CEM_INSIDE_LINE, 3, 120, 140, 185, 165), story + "inside line");
            corrections.add(line(CEM_OUTSIDE_LINE, 5, 250, 40, 285, 130), story + "outside line");
            corrections.add(dot(CEM_INSIDE_DOT, 1, 150, 150), story + "inside dot");
            corrections.remove(0, story + "deleted outside dot");
            corrections.add(dot(CEM_OUTSIDE_DOT, 3, 60, 260), story + "outside dot after the deletion");
            corrections.reset();
            corrections.add(dot(CEM_INSIDE_DOT, 5, 200, 120), story + "inside dot after the reset");
            corrections.add(line(CEM_OUTSIDE_LINE, 1, 10, 290, 290, 10), story + "outside line across");
        }
    }
}

} // namespace
