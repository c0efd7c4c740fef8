#pragma once

#include <opencv2/imgproc.hpp>

#include <climits>
#include <utility>

/// Target areas of 300 points, drawn at one pixel per point and enlarged as the Spot tool enlarges them. The pixels
/// are in the image library's order: blue, green, red.
namespace tiles {

constexpr int AREA_SIDE = 300;

inline cv::Mat enlarged(const cv::Mat& area, int scale)
{
    cv::Mat tile;
    cv::resize(area, tile, {}, scale, scale, cv::INTER_AREA);
    return tile;
}

/// A badge of three inks on white paper, with smoothed edges as a page is drawn.
inline cv::Mat flatArtwork(int scale)
{
    const cv::Point center(AREA_SIDE / 2, AREA_SIDE / 2);
    cv::Mat area(AREA_SIDE, AREA_SIDE, CV_8UC3, cv::Scalar::all(255));
    cv::circle(area, center, 105, {40, 30, 210}, cv::FILLED, cv::LINE_AA);
    cv::circle(area, center, 70, {30, 200, 250}, cv::FILLED, cv::LINE_AA);
    cv::putText(area, "Q", {112, 188}, cv::FONT_HERSHEY_DUPLEX, 3.5, {120, 50, 20}, 8, cv::LINE_AA);
    return enlarged(area, scale);
}

/// Blotches of several sizes around one colour.
inline cv::Mat texture(cv::RNG& random, const cv::Scalar& color)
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
inline cv::Mat photograph(int scale)
{
    const cv::Point center(AREA_SIDE / 2, AREA_SIDE / 2);
    cv::RNG random(1);
    cv::Mat area = texture(random, {95, 135, 105});
    cv::Mat object = cv::Mat::zeros(area.size(), CV_8UC1);
    cv::ellipse(object, center, {110, 80}, 30, 0, 360, UCHAR_MAX, cv::FILLED);
    texture(random, {70, 110, 180}).copyTo(area, object);
    cv::GaussianBlur(area, area, {}, 0.7);
    return enlarged(area, scale);
}

} // namespace tiles
