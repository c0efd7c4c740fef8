// One pass of the segmentation: learning the colours, building the network and cutting it.

#include "simplegrabcut.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr int NO_VERTEX = -1;
constexpr int MAX_SQUARED_DISTANCE = 3 * UCHAR_MAX * UCHAR_MAX;

bool isProbable(uchar label)
{
    return label == GC_PR_BGD || label == GC_PR_FGD;
}

int squaredDistance(const cv::Vec3b& a, const cv::Vec3b& b)
{
    const int blue = a[0] - b[0];
    const int green = a[1] - b[1];
    const int red = a[2] - b[2];
    return blue * blue + green * green + red * red;
}

/// Visits the pixels that are in use, row by row.
template <class Visit>
void forEachPixel(const cv::Mat1b& labels, Visit visit)
{
    for (int y = 0; y < labels.rows; ++y) {
        const uchar* row = labels[y];
        for (int x = 0; x < labels.cols; ++x) {
            if (row[x] != GC_NOT_USE)
                visit(cv::Point(x, y), row[x]);
        }
    }
}

/// Visits the neighbours in use that forEachPixel() reaches before `pixel`, each with its distance, so that every
/// pair of adjacent pixels is seen once.
template <class Visit>
void forEachEarlierNeighbor(const cv::Mat1b& labels, cv::Point pixel, Visit visit)
{
    constexpr double STRAIGHT = 1;
    constexpr double DIAGONAL = std::numbers::sqrt2_v<float>;
    const auto step = [&](int dx, int dy, double distance) {
        const cv::Point neighbor(pixel.x + dx, pixel.y + dy);
        if (neighbor.x >= 0 && neighbor.x < labels.cols && neighbor.y >= 0 && labels(neighbor) != GC_NOT_USE)
            visit(neighbor, distance);
    };
    step(-1, 0, STRAIGHT);
    step(-1, -1, DIAGONAL);
    step(0, -1, STRAIGHT);
    step(1, -1, DIAGONAL);
}

/// Whether two labels give a pixel the same terminal weights under one colour model.
bool sameTerminals(uchar a, uchar b)
{
    return a == b || (isProbable(a) && isProbable(b));
}

/// While it lives, the image library draws the same random numbers every time.
class RepeatableRandomNumbers
{
public:
    RepeatableRandomNumbers() : m_previous(std::exchange(cv::theRNG(), cv::RNG())) {}
    ~RepeatableRandomNumbers() { cv::theRNG() = m_previous; }

private:
    cv::RNG m_previous;
};

/// A component of the mixture for each sample.
std::vector<int> cluster(const std::vector<cv::Vec3f>& samples)
{
    constexpr int ITERATIONS = 10;
    constexpr int ATTEMPTS = 1;

    std::vector<int> components;
    if (samples.empty())
        return components;
    const RepeatableRandomNumbers repeatable;
    cv::kmeans(samples, std::min(GMM::componentsCount, int(samples.size())), components,
               {cv::TermCriteria::MAX_ITER, ITERATIONS, 0}, ATTEMPTS, cv::KMEANS_PP_CENTERS);
    return components;
}

void learn(GMM& mixture, const std::vector<cv::Vec3f>& samples)
{
    const std::vector<int> components = cluster(samples);
    mixture.beginLearning();
    for (size_t i = 0; i < samples.size(); ++i)
        mixture.addSample(components[i], samples[i]);
    mixture.finishLearning();
}

/// What it costs to count a colour as background and as foreground. An enlarged tile repeats its colours many times,
/// so the latest answers are kept.
class ColorCosts
{
public:
    struct Entry
    {
        int rgb = -1;
        double asBackground = 0;
        double asForeground = 0;
    };

    ColorCosts(const GMM& background, const GMM& foreground) : m_background(background), m_foreground(foreground) {}

    const Entry& of(const cv::Vec3b& color)
    {
        const int rgb = color[2] << 16 | color[1] << 8 | color[0];
        Entry& entry = m_entries[rgb % ENTRY_COUNT];
        if (entry.rgb != rgb)
            entry = {rgb, cost(m_background(color)), cost(m_foreground(color))};
        return entry;
    }

private:
    /// A prime, so that all three channels bear on the place of a colour.
    static constexpr int ENTRY_COUNT = 16381;

    /// Flat colours make narrow components, beside which the likelihood underflows; the cost has to stay finite.
    static double cost(double likelihood)
    {
        return -std::log(std::max(likelihood, std::numeric_limits<double>::min()));
    }

    const GMM& m_background;
    const GMM& m_foreground;
    std::vector<Entry> m_entries{ENTRY_COUNT};
};

/// The capacities of a pixel from the source, which stands for the object, and to the sink.
class TerminalCosts
{
public:
    TerminalCosts(const GMM& background, const GMM& foreground, double certain)
        : m_colorCosts(background, foreground), m_certain(certain)
    {
    }

    std::pair<double, double> of(uchar label, const cv::Vec3b& color)
    {
        if (isProbable(label)) {
            const ColorCosts::Entry& cost = m_colorCosts.of(color);
            return {cost.asBackground, cost.asForeground};
        }
        return {label == GC_FGD ? m_certain : 0, label == GC_BGD ? m_certain : 0};
    }

private:
    ColorCosts m_colorCosts;
    double m_certain;
};

} // namespace

void SimpleGrabCut::iterate(int mode, const cv::Mat1b& graphLabels)
{
    const bool learns = mode != INCREMENTAL || !m_hasLearned;
    const bool wasSolved = std::exchange(m_isGraphSolved, false);
    if (learns) {
        m_hasLearned = false;
        initGMMs();
        calcBeta();
        calcNWeights();
        m_hasLearned = true;
    }

    // Strokes over pixels outside the scope add vertices, and those change the contrast too.
    if (wasSolved && m_beta == m_graphBeta && hasGraphVertices()) {
        updateTermWeights(learns ? cv::Mat1b() : graphLabels);
    } else {
        buildGraph(m_graph, m_vertexIndex);
        m_graphBeta = m_beta;
    }
    estimateSegmentation(m_graph);
    m_isGraphSolved = true;
}

void SimpleGrabCut::initGMMs()
{
    std::vector<cv::Vec3f> bgdSamples;
    std::vector<cv::Vec3f> fgdSamples;
    fgdSamples.reserve(m_imgRoi.total());
    forEachPixel(m_workLabelsRoi, [&](cv::Point pixel, uchar label) {
        (label == GC_BGD || label == GC_PR_BGD ? bgdSamples : fgdSamples).push_back(m_imgRoi(pixel));
    });

    m_bgdModel = 0;
    m_fgdModel = 0;
    learn(m_bgdGMM, bgdSamples);
    learn(m_fgdGMM, fgdSamples);
}

void SimpleGrabCut::calcBeta()
{
    int64_t sum = 0;
    int64_t pairs = 0;
    forEachPixel(m_workLabelsRoi, [&](cv::Point pixel, uchar) {
        forEachEarlierNeighbor(m_workLabelsRoi, pixel, [&](cv::Point neighbor, double) {
            sum += squaredDistance(m_imgRoi(pixel), m_imgRoi(neighbor));
            ++pairs;
        });
    });
    m_beta = sum == 0 ? 0 : 1 / (2 * double(sum) / double(pairs));
}

void SimpleGrabCut::calcNWeights()
{
    // There are far fewer distances between colours than pairs of pixels in a tile.
    m_nWeights.resize(MAX_SQUARED_DISTANCE + 1);
    for (int squared = 0; squared <= MAX_SQUARED_DISTANCE; ++squared)
        m_nWeights[squared] = std::exp(-m_beta * squared);
}

void SimpleGrabCut::constructGCGraph(GCGraph<double>& graph) const
{
    cv::Mat1i vertexIndex;
    buildGraph(graph, vertexIndex);
}

void SimpleGrabCut::buildGraph(GCGraph<double>& graph, cv::Mat1i& vertexIndex) const
{
    CV_Assert(m_hasLearned);
    const size_t rows = m_roi.height;
    const size_t columns = m_roi.width;
    const size_t straightPairs = rows * (columns - 1) + (rows - 1) * columns;
    const size_t diagonalPairs = 2 * (rows - 1) * (columns - 1);
    graph.create(rows * columns, 2 * (straightPairs + diagonalPairs));
    vertexIndex.create(m_roi.size());
    vertexIndex = NO_VERTEX;

    TerminalCosts costs(m_bgdGMM, m_fgdGMM, m_lambda);
    forEachPixel(m_workLabelsRoi, [&](cv::Point pixel, uchar label) {
        const cv::Vec3b color = m_imgRoi(pixel);
        const int vertex = vertexIndex(pixel) = graph.addVtx();
        const auto [sourceWeight, sinkWeight] = costs.of(label, color);
        graph.addTermWeights(vertex, sourceWeight, sinkWeight);
        forEachEarlierNeighbor(m_workLabelsRoi, pixel, [&](cv::Point neighbor, double distance) {
            const double weight = m_gamma / distance * m_nWeights[squaredDistance(color, m_imgRoi(neighbor))];
            graph.addEdges(vertex, vertexIndex(neighbor), weight, weight);
        });
    });
}

bool SimpleGrabCut::hasGraphVertices() const
{
    for (int y = 0; y < m_roi.height; ++y) {
        const uchar* labels = m_workLabelsRoi[y];
        const int* vertices = m_vertexIndex[y];
        for (int x = 0; x < m_roi.width; ++x) {
            if ((labels[x] == GC_NOT_USE) != (vertices[x] == NO_VERTEX))
                return false;
        }
    }
    return true;
}

void SimpleGrabCut::updateTermWeights(const cv::Mat1b& graphLabels)
{
    TerminalCosts costs(m_bgdGMM, m_fgdGMM, m_lambda);
    forEachPixel(m_workLabelsRoi, [&](cv::Point pixel, uchar label) {
        if (!graphLabels.empty() && sameTerminals(graphLabels(pixel), label))
            return;
        const auto [sourceWeight, sinkWeight] = costs.of(label, m_imgRoi(pixel));
        m_graph.setTermWeights(m_vertexIndex(pixel), sourceWeight, sinkWeight);
    });
}

void SimpleGrabCut::estimateSegmentation(GCGraph<double>& graph)
{
    graph.maxFlow();
    forEachPixel(m_workLabelsRoi, [&](cv::Point pixel, uchar label) {
        if (isProbable(label))
            m_workLabelsRoi(pixel) = graph.inSourceSegment(m_vertexIndex(pixel)) ? GC_PR_FGD : GC_PR_BGD;
    });
}
