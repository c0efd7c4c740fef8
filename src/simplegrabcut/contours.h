#pragma once

#include <opencv2/imgproc.hpp>

#include <vector>

using Contour = std::vector<cv::Point>;

/// The value of a pixel that belongs to a mask; the others are 0.
constexpr uchar MASK_SET = 255;

/// The contours of the non-zero areas, as if `source` lay in a border of zeros: those that touch its edge are found
/// whole. `offset` is added to every point.
inline std::vector<Contour> findContoursPadded(const cv::Mat& source, cv::RetrievalModes mode,
                                               cv::ContourApproximationModes method, cv::Point offset = {})
{
    std::vector<Contour> contours;
    cv::findContours(source, contours, mode, method, offset);
    return contours;
}

/// Sets the contour and everything inside it.
inline void fillContour(cv::Mat& image, const Contour& contour, uchar value)
{
    cv::drawContours(image, std::vector<Contour>{contour}, 0, value, cv::FILLED, cv::LINE_8);
}
