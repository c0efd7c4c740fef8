/*
 * Turns an image and a rough mask into a mask of the objects inside it. The constructor crops both
 * to their common size, takes the longest outline as the scope and labels its pixels; cutOut()
 * then chooses the labels to start from, has iterate() relabel them and lets postProcess() draw
 * the result. The members ending in Roi are views on the full matrices, so these have to be
 * written in place and not reallocated.
 */
#include "simplegrabcut.h"

#include <algorithm>
#include <functional>

namespace {

/// The bits into which labelBits() turns the labels, and one more for background that a flood has reached.
enum LabelBit : uchar
{
    FLOODED_BIT = 1,
    BGD_BIT = 2,
    PR_BGD_BIT = 4,
    FGD_BIT = 8,
    PR_FGD_BIT = 16,
};

cv::Mat1b labelBits(const cv::Mat1b& labels)
{
    // Labels without an entry, GC_NOT_USE among them, become 0 and so drop out of each bit test.
    cv::Mat1b bitOfLabel = cv::Mat1b::zeros(1, UCHAR_MAX + 1);
    bitOfLabel(GC_BGD) = BGD_BIT;
    bitOfLabel(GC_FGD) = FGD_BIT;
    bitOfLabel(GC_PR_BGD) = PR_BGD_BIT;
    bitOfLabel(GC_PR_FGD) = PR_FGD_BIT;
    cv::Mat1b bits;
    cv::LUT(labels, bitOfLabel, bits);
    return bits;
}

/// The outer outlines of a mask's regions with all their points, the longest first.
std::vector<Contour> outlinesByLength(const cv::Mat& mask, cv::Point offset = {})
{
    std::vector<Contour> outlines = findContoursPadded(mask, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE, offset);
    std::ranges::stable_sort(outlines, std::greater(), &Contour::size);
    return outlines;
}

} // namespace

SimpleGrabCut::SimpleGrabCut(const cv::Mat& img, const cv::Mat& mask)
{
    if (img.empty())
        CV_Error(cv::Error::StsBadArg, "img is empty");
    if (img.type() != CV_8UC3)
        CV_Error(cv::Error::StsBadArg, "img mush have CV_8UC3 type");
    if (mask.empty())
        CV_Error(cv::Error::StsBadArg, "mask is empty");
    if (mask.type() != CV_8UC1)
        CV_Error(cv::Error::StsBadArg, "mask mush have CV_8UC1 type");

    const cv::Rect common = cv::Rect({}, img.size()) & cv::Rect({}, mask.size());
    m_img = img(common);
    m_mask = mask(common);
    if (initLabel() != SGC_NORMAL)
        CV_Error(cv::Error::StsBadArg, "Error in initLabel()");

    // Until the first cut the result is the mask itself, as a copy, so that later writes spare the
    // caller's pixels.
    m_result = m_mask.clone();
    m_resultRoi = m_result(m_roi);
}

int SimpleGrabCut::initLabel()
{
    const std::vector<Contour> outlines = outlinesByLength(m_mask);
    if (outlines.empty())
        return cv::Error::StsBadArg;
    m_scopeContour = outlines.front();
    m_roi = cv::boundingRect(m_scopeContour);
    m_imgRoi = m_img(m_roi);

    m_workLabels = cv::Mat::zeros(m_mask.size(), m_mask.type());
    m_workLabelsRoi = m_workLabels(m_roi);
    labelScopeContour();

    // The saved labels start out equal to the working ones, so a cut from them works even before
    // LEARN_AND_SAVE has run.
    m_savedLabels = m_workLabels.clone();
    m_savedLabelsRoi = m_savedLabels(m_roi);
    return SGC_NORMAL;
}

void SimpleGrabCut::labelScopeContour()
{
    m_workLabelsRoi = GC_NOT_USE;
    fillContour(m_workLabels, m_scopeContour, GC_PR_FGD);

    // Where the scope runs along the edge of the image, the object may do so too.
    const cv::Rect interior(1, 1, m_workLabels.cols - 2, m_workLabels.rows - 2);
    // Comes after the fill, whose labels it overwrites. In a 10 by 10 matrix the interior spans
    // the coordinates 1 to 8, so a point at x = 0 is not made certain background.
    for (const cv::Point& point : m_scopeContour) {
        if (interior.contains(point))
            m_workLabels.at<uchar>(point) = GC_BGD;
    }
}

int SimpleGrabCut::cutOut(int mode)
{
    switch (mode) {
    case LEARN_AND_SAVE:
        iterate(mode, {});
        m_workLabelsRoi.copyTo(m_savedLabelsRoi);
        break;
    case LEARN_FROM_SAVED:
    case INCREMENTAL: {
        // The labels of the last graph: without learning anew, only the pixels whose labels change need new weights.
        const cv::Mat1b graphLabels = m_workLabelsRoi.clone();
        // The cut changes only this copy, so each later cut starts again from the same saved
        // labels. The clone above has to be taken first, because this overwrites the working
        // labels.
        m_savedLabelsRoi.copyTo(m_workLabelsRoi);
        iterate(mode, graphLabels);
        break;
    }
    default:
        CV_Error(cv::Error::StsBadArg, "Bad mode");
    }
    postProcess();
    return SGC_NORMAL;
}

void SimpleGrabCut::postProcess()
{
    const cv::Mat foreground = labelBits(m_workLabelsRoi) & (FGD_BIT | PR_FGD_BIT);
    const std::vector<Contour> outlines = outlinesByLength(foreground, m_roi.tl());

    m_result = 0;
    if (outlines.empty()) {
        fillContour(m_result, m_scopeContour, MASK_SET);
        return;
    }
    // Only outer outlines were collected, so filling them closes their holes too. With 3 outlines
    // and a region count of 5, three are filled; a count of 0 leaves the result empty.
    for (int rank = 0; rank < std::min(m_regionCount, int(outlines.size())); ++rank)
        fillContour(m_result, outlines[rank], MASK_SET);
    removeBackgroundHoles();
}

void SimpleGrabCut::removeBackgroundHoles()
{
    cv::Mat1b region = labelBits(m_workLabelsRoi) & (BGD_BIT | PR_BGD_BIT);
    for (const Contour& certain : findContoursPadded(region & BGD_BIT, cv::RETR_LIST, cv::CHAIN_APPROX_NONE)) {
        // Moving only through side neighbours, a flood cannot slip between two foreground pixels
        // that touch at a corner.
        constexpr int FOUR_CONNECTED = 4;
        // An earlier flood may have reached this seed already. From a seed of 2 the flood takes
        // the values 2 to 4, both kinds of background, and stops at 0; holes of merely probable
        // background get no seed and stay filled.
        if (region(certain.front()) == BGD_BIT)
            cv::floodFill(region, certain.front(), int(FLOODED_BIT), nullptr, 0, PR_BGD_BIT - BGD_BIT,
                          FOUR_CONNECTED | cv::FLOODFILL_FIXED_RANGE);
    }
    m_resultRoi.setTo(0, region & FLOODED_BIT);
}
