#pragma once

#include "cemcutter.h"
#include "pagecontent.h"

#include <vector>

/// The picture of the page under a target area, and the way between its pixels and page space.
///
/// The page is laid out at one pixel per point from the lower left corner of its crop box. The tile is the area's
/// bounding box in those pixels, with a margin, enlarged to the contour resolution; its y grows downwards.
class ScopeTile
{
public:
    /// In square page pixels. A bounding box must be larger.
    static constexpr int MIN_TARGET_SIZE = 100;

    /// Draws the page as it was last committed, and only as much of it as the area needs. `scope` has at least one
    /// point. Raises ERROR_TARGET_TOO_SMALL or, for an area that is too large to be cut, ERROR_OUT_OF_MEMORY.
    ScopeTile(const Page& page, const std::vector<ASFixedPoint>& scope);

    const cv::Mat& image() const { return m_scopeImage; }
    CEMboundingBox cutterBox() const;
    std::vector<CEMrealPoint> cutterPolygon() const;

    CEMrealPoint toTile(ASFixedPoint point) const;

    /// The cutter's outlines in page space. Points after the last end of an outline are dropped.
    std::vector<std::vector<ASFixedPoint>> toPage(const std::vector<CEMpostItPoint>& outlines) const;

private:
    /// In page pixels, `top` being the larger y.
    struct BoundingBox
    {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        int boxWidth = 0;
        int boxHeight = 0;
    };

    static BoundingBox computeScopeBoundingBox(const std::vector<cv::Point>& pixels, cv::Size page);
    cv::Point2d fromOrigin(ASFixedPoint point) const;
    std::vector<cv::Point> scopeToPixels(const std::vector<ASFixedPoint>& scope) const;
    void checkSize() const;
    cv::Mat renderPage(const Page& page) const;
    CEMrealPoint pixelToTile(cv::Point2f pixel) const;
    /// Swapped on a page that is turned on its side.
    cv::Size2f remaindersAsShown() const;
    cv::Point2f outlineOffset() const;
    ASFixedPoint toPage(const CEMpostItPoint& point) const;

    cv::Point2d m_origin;
    int m_rotation;
    float m_scale;
    /// What the page's size has beyond whole points.
    float m_widthRemainder = 0;
    float m_heightRemainder = 0;
    std::vector<cv::Point> m_scopePixels;
    BoundingBox m_scopeCvBoundingBox;
    cv::Mat m_scopeImage;
};
