/*
 * Turns a polygon and pen strokes into label images, has the segmentation run on them and flattens
 * the resulting mask into one list of outline points. init() keeps the tile and the polygon's
 * mask, from which resetCut() can later build a fresh segmentation. The state decides which calls
 * are allowed, and it moves to CUT_OUT only after a cut has succeeded. Exceptions of the image
 * library are caught here and become either an error code or a cutter that stays uninitialised.
 */
#include "cemcutter.h"

#include "contours.h"
#include "logutil/logutil.h"
#include "simplegrabcut.h"

#include <algorithm>
#include <span>

namespace {

using logutil::require;

/// Does `work` and tells whether the image library accepted it. Exhausted memory is raised as its error code.
template <class Work>
bool attempt(Work work)
{
    try {
        logutil::reportingOutOfMemory(work);
        return true;
    } catch (const cv::Exception& error) {
        // Only exhausted memory is raised from here; the caller decides what another refusal by
        // the library means.
        if (error.code == cv::Error::StsNoMem)
            logutil::raiseError(ERROR_OUT_OF_MEMORY, error.err.c_str());
        return false;
    }
}

// Rows grow downwards and `top` is the larger one: left 10, right 110, bottom 20 and top 80 give
// 100 x 60.
cv::Size sizeOf(const CEMboundingBox& box)
{
    return {box.right - box.left, box.top - box.bottom};
}

cv::Point toCvPoint(float x, float y)
{
    return {int(x), int(y)};
}

/// Everything that the polygon encloses, also where it crosses itself.
cv::Mat makeScopeMask(cv::Size size, const std::vector<CEMrealPoint>& scope, int pointCount)
{
    Contour polygon;
    for (const CEMrealPoint& point : std::span(scope).first(std::min(scope.size(), size_t(pointCount))))
        polygon.push_back(toCvPoint(point.x, point.y));

    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    cv::polylines(mask, polygon, true, MASK_SET, 1, cv::LINE_8);
    // At the edge of the page the polygon leaves the tile, and what remains of its line encloses nothing.
    fillContour(mask, polygon, MASK_SET);
    // Filling follows the even-odd rule, so an area that the polygon winds round twice, such as
    // the middle of a pentagram, is still a hole. Filling the outer outlines closes it.
    for (const Contour& outline : findContoursPadded(mask, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE))
        fillContour(mask, outline, MASK_SET);
    return mask;
}

void paintDot(cv::Mat& labels, const CEMstrokeInfo& dot, uchar label)
{
    cv::circle(labels, toCvPoint(dot.x1, dot.y1), dot.width / 2, label, cv::FILLED, cv::LINE_8);
}

// Width 5 is drawn 4 thick, while 1 and 2 both come out 1 thick. Width 0 gives -1, which the
// library refuses as well, so paintStrokes() drops the line.
void paintLine(cv::Mat& labels, const CEMstrokeInfo& line, uchar label)
{
    // The library refuses the thickness 0.
    const int thickness = line.width == 1 ? 1 : line.width - 1;
    cv::line(labels, toCvPoint(line.x1, line.y1), toCvPoint(line.x2, line.y2), label, thickness, cv::LINE_4);
}

void paintStroke(cv::Mat& labels, const CEMstrokeInfo& stroke)
{
    switch (stroke.kind) {
    case CEM_INSIDE_DOT:
        return paintDot(labels, stroke, GC_FGD);
    case CEM_OUTSIDE_DOT:
        return paintDot(labels, stroke, GC_BGD);
    case CEM_INSIDE_LINE:
        return paintLine(labels, stroke, GC_FGD);
    case CEM_OUTSIDE_LINE:
        return paintLine(labels, stroke, GC_BGD);
    }
}

/// A stroke that cannot be drawn is left out.
void paintStrokes(cv::Mat& labels, const std::vector<CEMstrokeInfo>& strokes)
{
    // Each stroke has its own attempt, so a refused one does not stop those after it. Where
    // strokes overlap, the later one wins.
    for (const CEMstrokeInfo& stroke : strokes)
        attempt([&] { paintStroke(labels, stroke); });
}

CEMpostItPoint toPostItPoint(cv::Point point)
{
    return {float(point.x), float(point.y), 0};
}

std::vector<CEMpostItPoint> extractContours(const cv::Mat& result)
{
    const cv::Point REPORTED_OFFSET(1, 1);
    const std::vector<Contour> contours =
        findContoursPadded(result, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, REPORTED_OFFSET);

    std::vector<CEMpostItPoint> points;
    for (const Contour& contour : contours) {
        std::ranges::transform(contour, std::back_inserter(points), toPostItPoint);
        // Outlines of 4 and 6 points give 10 points in a row, with the mark on indices 3 and 9.
        points.back().endOfContour = 1;
    }
    logutil::writeDetail("Outline count is %d", int(contours.size()));
    logutil::writeDetail("Total point count is %d", int(points.size()));
    return points;
}

} // namespace

CEMCutter::CEMCutter() = default;
// Defined here because deleting the SimpleGrabCut needs its full type, which the header only
// declares.
CEMCutter::~CEMCutter() = default;

void CEMCutter::checkCutSize(const CEMboundingBox& box, int tileColumns)
{
    // The first factor is made a double so that the whole product is: 3000 x 3000 x 3000 would
    // overflow an int before the upper bound could refuse it.
    const double cutSize = double(sizeOf(box).width) * tileColumns * sizeOf(box).height;
    require(cutSize >= MIN_SIMPLE_GRABCUT_CUT_SIZE, ERROR_TARGET_TOO_SMALL,
            "(img_size.width * argTile->cols * img_size.height) >= MIN_SIMPLE_GRABCUT_CUT_SIZE");
    require(cutSize <= MAX_SIMPLE_GRABCUT_CUT_SIZE, ERROR_OUT_OF_MEMORY,
            "(img_size.width * argTile->cols * img_size.height) <= MAX_SIMPLE_GRABCUT_CUT_SIZE");
}

void CEMCutter::init(const cv::Mat* argTile, const CEMboundingBox& box, const std::vector<CEMrealPoint>& argScope,
                     int argScopeNum)
{
    require(m_state == UNINITIALIZE, ERROR_CUTTER_STATE, "m_state == UNINITIALIZE");
    require(argTile != nullptr, ERROR_CUTTER_ARGUMENT, "argTile != NULL");
    require(!argScope.empty(), ERROR_CUTTER_ARGUMENT, "argScope.size() != 0");
    require(argScopeNum > 0, ERROR_CUTTER_ARGUMENT, "argScopeNum > 0");
    checkCutSize(box, argTile->cols);

    m_tile = *argTile;
    // If the mask cannot be drawn, init() returns normally and the state stays UNINITIALIZE; the
    // caller learns of it when cut() raises ERROR_CUTTER_STATE.
    if (attempt([&] { m_scopeMask = makeScopeMask(sizeOf(box), argScope, argScopeNum); }))
        buildGrabCut();
}

void CEMCutter::cut(const std::vector<CEMstrokeInfo>* strokes, int argCutNum, bool incremental,
                    std::vector<CEMpostItPoint>& outlines)
{
    // Cleared ahead of the checks, so that a refused call does not leave the previous outlines
    // behind.
    outlines.clear();
    require(m_state != UNINITIALIZE, ERROR_CUTTER_STATE, "m_state != UNINITIALIZE");
    require(!incremental || m_state == CUT_OUT, ERROR_CUTTER_STATE, "m_state == CUT_OUT");
    require(argCutNum > 0, ERROR_CUTTER_ARGUMENT, "argCutNum > 0");

    if (strokes)
        paintStrokes(incremental ? m_simpleGrabCut->savedLabels() : m_simpleGrabCut->workLabels(), *strokes);
    runGrabCut(argCutNum, incremental ? SimpleGrabCut::INCREMENTAL : SimpleGrabCut::LEARN_AND_SAVE);
    require(attempt([&] { outlines = extractContours(m_simpleGrabCut->result()); }), ERROR_SEGMENTATION_FAILED,
            "err == SGC_NORMAL");
    // Reached only when nothing was thrown: after a failed first cut the state is still
    // INITIALIZED, and an incremental cut is refused.
    m_state = CUT_OUT;
}

void CEMCutter::resetCut(int argCutNum)
{
    require(m_state != UNINITIALIZE, ERROR_CUTTER_STATE, "m_state != UNINITIALIZE");
    require(argCutNum > 0, ERROR_CUTTER_ARGUMENT, "argCutNum > 0");

    // The strokes live in the label images of the old segmentation and go with it. If the new one
    // cannot be built, the cutter is left uninitialised without an error.
    buildGrabCut();
    if (m_state == UNINITIALIZE)
        return;
    runGrabCut(argCutNum, SimpleGrabCut::LEARN_AND_SAVE);
    m_state = CUT_OUT;
}

void CEMCutter::buildGrabCut()
{
    // The state is lowered first, so that an exception during the rebuild cannot leave it claiming
    // a segmentation that is gone. Outside this method, m_simpleGrabCut is null exactly while the
    // state is UNINITIALIZE. The old segmentation is freed before the new one is made, so the two
    // never hold memory together.
    m_state = UNINITIALIZE;
    m_simpleGrabCut.reset();
    if (attempt([&] { m_simpleGrabCut = std::make_unique<SimpleGrabCut>(m_tile, m_scopeMask); }))
        m_state = INITIALIZED;
}

void CEMCutter::runGrabCut(int regionCount, int mode)
{
    m_simpleGrabCut->setCutNum(regionCount);
    // Starts as false so that an exception swallowed by attempt() ends in the same error as a
    // result other than SGC_NORMAL.
    bool isNormal = false;
    attempt([&] { isNormal = m_simpleGrabCut->cutOut(mode) == SGC_NORMAL; });
    require(isNormal, ERROR_SEGMENTATION_FAILED, "err == SGC_NORMAL");
}
