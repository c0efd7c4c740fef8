#pragma once

#include <gmock/gmock.h>
#include <opencv2/core.hpp>

#include <string>

/// Matches a function that raises the image library's exception with this code and text.
inline auto raisesOpenCvError(int code, const std::string& text)
{
    using testing::Field;
    return testing::Throws<cv::Exception>(AllOf(Field(&cv::Exception::code, code), Field(&cv::Exception::err, text)));
}
