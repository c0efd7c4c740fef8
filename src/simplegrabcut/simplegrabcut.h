#pragma once

#include "contours.h"
#include "gcgraph2.h"
#include "gmm.h"

#include <opencv2/core.hpp>

#include <vector>

/// What is known about a pixel.
enum GrabCutLabel : uchar
{
    GC_BGD = 0,     ///< Background for certain: the scope's outline and outside strokes.
    GC_FGD = 1,     ///< Foreground for certain: inside strokes.
    GC_PR_BGD = 2,  ///< Probably background.
    GC_PR_FGD = 3,  ///< Probably foreground; at first, all that is inside the scope.
    GC_NOT_USE = 4, ///< Outside the scope: no vertex, no sample, no part in the contrast.
};

constexpr int SGC_NORMAL = 0;

/// Separates objects from their surroundings inside a scope, by one round of the GrabCut method per cut: learn the
/// colours of foreground and background, then find the cheapest border between the two.
/// Failures are cv::Exception and std::bad_alloc.
class SimpleGrabCut
{
public:
    enum Mode : int
    {
        LEARN_AND_SAVE = 0,   ///< Learns from the working labels, cuts them and saves the outcome.
        LEARN_FROM_SAVED = 1, ///< Learns from the saved labels and cuts a copy of them.
        INCREMENTAL = 2,      ///< Cuts a copy of the saved labels with what was learned last.
    };

    /// Shares the pixels of `img` (CV_8UC3). The scope is the region of `mask` (CV_8UC1) with the longest outline.
    /// Where the two differ in size, labels and result have the size that is common to both.
    SimpleGrabCut(const cv::Mat& img, const cv::Mat& mask);

    SimpleGrabCut(const SimpleGrabCut&) = delete;
    SimpleGrabCut& operator=(const SimpleGrabCut&) = delete;

    /// How many regions a cut keeps; 1 at first.
    void setCutNum(int regionCount) { m_regionCount = regionCount; }

    /// Cuts in one of the modes above and returns SGC_NORMAL.
    int cutOut(int mode);

    /// MASK_SET on the regions with the longest outlines, holes included unless they reach certain background; on
    /// the whole scope where the cut found no foreground.
    const cv::Mat& result() const { return m_result; }

    /// The label matrices, for strokes to be painted into.
    cv::Mat& workLabels() { return m_workLabels; }
    cv::Mat& savedLabels() { return m_savedLabels; }

    /// Makes `graph` the unsolved network of the working labels under what was learned last. Needs an earlier cut.
    void constructGCGraph(GCGraph<double>& graph) const;

    /// The network of the last cut, solved. A cut goes on from it while the pixels in use stay the same.
    const GCGraph<double>& graph() const { return m_graph; }

private:
    int initLabel();
    void labelScopeContour();

    void iterate(int mode, const cv::Mat1b& graphLabels);
    void initGMMs();
    void calcBeta();
    void calcNWeights();
    void buildGraph(GCGraph<double>& graph, cv::Mat1i& vertexIndex) const;
    bool hasGraphVertices() const;
    void updateTermWeights(const cv::Mat1b& graphLabels);
    void estimateSegmentation(GCGraph<double>& graph);

    void postProcess();
    void removeBackgroundHoles();

    cv::Mat m_img;
    cv::Mat m_mask;
    cv::Mat m_result;
    cv::Mat m_workLabels;
    cv::Mat m_savedLabels;

    Contour m_scopeContour;
    /// The scope's bounding rectangle, to which all work is confined, and the views on it.
    cv::Rect m_roi;
    cv::Mat3b m_imgRoi;
    cv::Mat1b m_resultRoi;
    cv::Mat1b m_workLabelsRoi;
    cv::Mat1b m_savedLabelsRoi;

    cv::Mat m_bgdModel;
    cv::Mat m_fgdModel;
    GMM m_bgdGMM{m_bgdModel};
    GMM m_fgdGMM{m_fgdModel};

    /// The cost of a border between two adjacent pixels of one colour.
    static constexpr double m_gamma = 50;
    /// The cost of going against a certain label: more than all eight borders of a pixel.
    static constexpr double m_lambda = 9 * m_gamma;
    double m_beta = 0;
    /// The share of its full cost that a border has, by the squared distance of the colours on its two sides.
    std::vector<double> m_nWeights;
    bool m_hasLearned = false;

    /// Solved by the last cut, so that the next goes on from its flow: between two cuts only terminal weights change.
    GCGraph<double> m_graph;
    bool m_isGraphSolved = false;
    /// The contrast that the graph's borders were weighed with.
    double m_graphBeta = 0;
    cv::Mat1i m_vertexIndex;
    int m_regionCount = 1;
};
