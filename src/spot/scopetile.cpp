#include "scopetile.h"

#include "logutil/logutil.h"
#include "viewmetrics.h"

#include <opencv2/imgproc.hpp>

namespace {

constexpr int BOX_MARGIN = 2;
constexpr int HALF_TURN = 180;

// The correction of the cutter's outlines: so many points per unit of scale, less a bias and half a page pixel.
constexpr float OFFSET_PER_SCALE = 0.4f;
constexpr float OFFSET_BIAS = 0.37f;
constexpr float HALF_PIXEL = 0.5f;

cv::Point2d toPoint2d(ASFixed h, ASFixed v)
{
    return {ASFixedToFloat(h), ASFixedToFloat(v)};
}

float contourScale()
{
    return static_cast<float>(environment().getResolution()) / static_cast<float>(displayScalePercent());
}

} // namespace

ScopeTile::ScopeTile(const Page& page, const std::vector<ASFixedPoint>& scope)
    : m_rotation(page.rotation()), m_scale(contourScale())
{
    const ASFixedRect cropBox = page.cropBox();
    m_origin = toPoint2d(cropBox.left, cropBox.bottom);

    const cv::Point2d size = fromOrigin({cropBox.right, cropBox.top});
    const cv::Size wholeSize(static_cast<int>(size.x), static_cast<int>(size.y));
    m_widthRemainder = static_cast<float>(size.x - wholeSize.width);
    m_heightRemainder = static_cast<float>(size.y - wholeSize.height);

    m_scopePixels = scopeToPixels(scope);
    m_scopeCvBoundingBox = computeScopeBoundingBox(m_scopePixels, wholeSize);
    checkSize();
    cv::resize(renderPage(page), m_scopeImage, {}, m_scale, m_scale, cv::INTER_AREA);
}

cv::Point2d ScopeTile::fromOrigin(ASFixedPoint point) const
{
    return toPoint2d(point.h, point.v) - m_origin;
}

std::vector<cv::Point> ScopeTile::scopeToPixels(const std::vector<ASFixedPoint>& scope) const
{
    std::vector<cv::Point> pixels;
    for (const ASFixedPoint point : scope) {
        const cv::Point2d exact = fromOrigin(point);
        pixels.emplace_back(static_cast<int>(exact.x), static_cast<int>(exact.y));
    }
    return pixels;
}

ScopeTile::BoundingBox ScopeTile::computeScopeBoundingBox(const std::vector<cv::Point>& pixels, cv::Size page)
{
    const auto [leftmost, rightmost] = std::ranges::minmax(pixels, {}, &cv::Point::x);
    const auto [lowest, highest] = std::ranges::minmax(pixels, {}, &cv::Point::y);

    BoundingBox box;
    box.left = std::max(leftmost.x - BOX_MARGIN, 0);
    box.right = std::min(rightmost.x + BOX_MARGIN, page.width);
    box.top = std::min(highest.y + BOX_MARGIN, page.height);
    box.bottom = std::max(lowest.y - BOX_MARGIN, 0);
    box.boxWidth = box.right - box.left;
    box.boxHeight = box.top - box.bottom;
    return box;
}

void ScopeTile::checkSize() const
{
    const BoundingBox& box = m_scopeCvBoundingBox;
    logutil::require(static_cast<double>(box.boxHeight) * box.boxWidth > MIN_TARGET_SIZE, ERROR_TARGET_TOO_SMALL,
                     "m_scopeCvBoundingBox.boxHeight * m_scopeCvBoundingBox.boxWidth > MIN_TARGET_SIZE");

    // Asked before anything is drawn: the tile of an area that is far too large would not fit into memory.
    CEMCutter::checkCutSize(cutterBox(), cvRound(box.boxWidth * static_cast<double>(m_scale)));
}

cv::Mat ScopeTile::renderPage(const Page& page) const
{
    const BoundingBox& box = m_scopeCvBoundingBox;
    cv::Mat image(box.boxHeight, box.boxWidth, CV_8UC3);

    // The outlines come back raised by this remainder, so the rows of pixels must lie higher by as much.
    const float rowOffset = remaindersAsShown().height;
    const ASFixedMatrix pageToImage{.d = -fixedOne,
                                    .h = FloatToASFixed(-(m_origin.x + box.left)),
                                    .v = FloatToASFixed(m_origin.y + box.top + rowOffset)};
    PDPageDrawContents(page.handle(), pageToImage, {image.cols, image.rows, image.step, image.data});
    return image;
}

CEMboundingBox ScopeTile::cutterBox() const
{
    const auto scaled = [this](int pixels) { return static_cast<int>(static_cast<float>(pixels) * m_scale); };
    const BoundingBox& box = m_scopeCvBoundingBox;
    return {scaled(box.top),   scaled(box.left),      scaled(box.bottom),
            scaled(box.right), scaled(box.boxHeight), scaled(box.boxWidth)};
}

std::vector<CEMrealPoint> ScopeTile::cutterPolygon() const
{
    std::vector<CEMrealPoint> polygon;
    for (const cv::Point pixel : m_scopePixels)
        polygon.push_back(pixelToTile(pixel));
    return polygon;
}

CEMrealPoint ScopeTile::toTile(ASFixedPoint point) const
{
    return pixelToTile(fromOrigin(point));
}

CEMrealPoint ScopeTile::pixelToTile(cv::Point2f pixel) const
{
    const BoundingBox& box = m_scopeCvBoundingBox;
    return {(pixel.x - static_cast<float>(box.left)) * m_scale, (static_cast<float>(box.top) - pixel.y) * m_scale};
}

cv::Size2f ScopeTile::remaindersAsShown() const
{
    const bool isUpright = m_rotation % HALF_TURN == 0;
    return isUpright ? cv::Size2f(m_widthRemainder, m_heightRemainder)
                     : cv::Size2f(m_heightRemainder, m_widthRemainder);
}

cv::Point2f ScopeTile::outlineOffset() const
{
    const cv::Size2f remainders = remaindersAsShown();
    const float shift = OFFSET_PER_SCALE * m_scale - OFFSET_BIAS;
    return {shift - (HALF_PIXEL + remainders.width), (HALF_PIXEL + remainders.height) - shift};
}

ASFixedPoint ScopeTile::toPage(const CEMpostItPoint& point) const
{
    const BoundingBox& box = m_scopeCvBoundingBox;
    const cv::Point2f offset = outlineOffset();
    const float x = static_cast<float>(box.left) + point.x / m_scale + offset.x;
    const float y = static_cast<float>(box.boxHeight) - point.y / m_scale + static_cast<float>(box.bottom) + offset.y;
    return {FloatToASFixed(m_origin.x + x), FloatToASFixed(m_origin.y + y)};
}

std::vector<std::vector<ASFixedPoint>> ScopeTile::toPage(const std::vector<CEMpostItPoint>& outlines) const
{
    std::vector<std::vector<ASFixedPoint>> contours;
    std::vector<ASFixedPoint> contour;
    for (const CEMpostItPoint& point : outlines) {
        contour.push_back(toPage(point));
        if (point.endOfContour)
            contours.push_back(std::exchange(contour, {}));
    }
    return contours;
}
