#pragma once

#include <opencv2/core/mat.hpp>

#include <memory>
#include <vector>

class SimpleGrabCut;

/// A point of the target area's polygon, in tile pixels.
struct CEMrealPoint
{
    float x;
    float y;
};

enum CEMstrokeKind : int
{
    CEM_INSIDE_DOT = 9,
    CEM_OUTSIDE_DOT = 10,
    CEM_INSIDE_LINE = 11,
    CEM_OUTSIDE_LINE = 12,
};

/// One correction by the user, in tile pixels.
struct CEMstrokeInfo
{
    int kind;  ///< A CEMstrokeKind; a stroke of any other kind is ignored.
    int width; ///< Of the pen.
    float x1;  ///< The centre of a dot, the start of a line.
    float y1;
    float x2; ///< The end of a line; not read for a dot.
    float y2;
};

/// A point of an outline. The tile pixel (x, y) is reported as (x + 1, y + 1).
struct CEMpostItPoint
{
    float x;
    float y;
    int endOfContour; ///< 1 on the last point of each outline, else 0.
};

/// The target area's box in tile pixels, `top` being the larger row. Only the four edges are read.
struct CEMboundingBox
{
    int top;
    int left;
    int bottom;
    int right;
    int height;
    int width;
};

/// Finds the outlines of the objects inside one target area. The same calls always give the same outlines.
///
/// Failures are logged and thrown as the error routine's codes: ERROR_CUTTER_STATE for a call out of order,
/// ERROR_CUTTER_ARGUMENT, ERROR_TARGET_TOO_SMALL, ERROR_OUT_OF_MEMORY (also for an area that is too large) and
/// ERROR_SEGMENTATION_FAILED.
class CEMCutter
{
public:
    /// Bounds of the product box width x tile columns x box height.
    static constexpr int MIN_SIMPLE_GRABCUT_CUT_SIZE = 100;
    static constexpr int MAX_SIMPLE_GRABCUT_CUT_SIZE = 1463062500;

    /// Raises what init() would for a box and a tile of that size, so that a caller can ask before it makes the tile.
    static void checkCutSize(const CEMboundingBox& box, int tileColumns);

    CEMCutter();
    ~CEMCutter();

    /// Takes the tile (8 bits, three channels; its pixels are shared and must not change) and the polygon made of
    /// the first `argScopeNum` points. Tile and box may differ in size: what lies in both is cut. A cutter is
    /// initialised once. Given a tile of another type, or a polygon wholly outside it, it stays uninitialised.
    void init(const cv::Mat* argTile, const CEMboundingBox& box, const std::vector<CEMrealPoint>& argScope,
              int argScopeNum);

    /// Applies the strokes (null for none) and gives the outer outlines of at most `argCutNum` regions, those with
    /// the longest outlines; where no object is found, the outline of the target area. An `incremental` cut needs
    /// an earlier cut, whose colour models it reuses. Strokes keep acting in later incremental cuts, until
    /// resetCut(). After a failed cut `outlines` is empty.
    void cut(const std::vector<CEMstrokeInfo>* strokes, int argCutNum, bool incremental,
             std::vector<CEMpostItPoint>& outlines);

    /// Forgets every stroke and cuts afresh, so that the next cut starts from the state after a first cut.
    void resetCut(int argCutNum);

    /// The segmentation that the cuts go on with, for a caller that checks it; null while uninitialised.
    const SimpleGrabCut* segmentation() const { return m_simpleGrabCut.get(); }

private:
    enum State
    {
        UNINITIALIZE,
        INITIALIZED,
        CUT_OUT,
    };

    void buildGrabCut();
    void runGrabCut(int regionCount, int mode);

    std::unique_ptr<SimpleGrabCut> m_simpleGrabCut;
    cv::Mat m_tile;
    cv::Mat m_scopeMask;
    State m_state = UNINITIALIZE;
};
