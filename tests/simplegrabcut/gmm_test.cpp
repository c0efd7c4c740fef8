#include "gmm.h"
#include "opencverror.h"

namespace {

TEST(GMM, GivesTheWeightedDensityOfItsComponents)
{
    cv::Mat model;
    GMM mixture(model);
    EXPECT_EQ(mixture({1, 2, 3}), GMM::UNLEARNED_LIKELIHOOD);

    // Six samples at the ends of three slanted axes, and two of one colour.
    const cv::Vec3d mean(100, 120, 140);
    const cv::Vec3d axes[] = {{6, 6, 0}, {-3, 3, 0}, {0, 0, 9}};
    const cv::Vec3d flat(250, 0, 0);
    mixture.beginLearning();
    for (const cv::Vec3d& axis : axes) {
        mixture.addSample(0, mean + axis);
        mixture.addSample(0, mean - axis);
    }
    mixture.addSample(3, flat);
    mixture.addSample(3, flat);
    mixture.finishLearning();

    // The variance along an axis is a third of its squared length.
    const double peak = 0.75 / std::sqrt(24 * 6 * 27);
    EXPECT_NEAR(mixture(mean), peak, 1e-12);
    for (const cv::Vec3d& axis : axes)
        EXPECT_NEAR(mixture(mean + axis), peak * std::exp(-1.5), 1e-12);
    EXPECT_NEAR(mixture(flat), 0.25 * 1000, 1e-9);
    EXPECT_EQ(model.at<double>(3), 0.25);
}

TEST(GMM, RecognisesBothColorsOfATwoColorComponent)
{
    cv::RNG random(1);
    for (int round = 0; round < 200; ++round) {
        cv::Mat3b colors(1, 2);
        random.fill(colors, cv::RNG::UNIFORM, 0, 256);
        cv::Mat model;
        GMM mixture(model);
        mixture.beginLearning();
        for (int sample = 0; sample < 7; ++sample)
            mixture.addSample(0, colors(sample % 2));
        mixture.finishLearning();

        // Each lies about one deviation from the mean of a needle whose other two variances are 0.01.
        const double peak = 100 / (cv::norm(colors(0), colors(1)) * std::sqrt(12) / 7);
        ASSERT_NEAR(mixture(colors(0)) / peak, std::exp(-0.5 * 3 / 4), 0.01) << colors;
        ASSERT_NEAR(mixture(colors(1)) / peak, std::exp(-0.5 * 4 / 3), 0.01) << colors;
    }
}

TEST(GMM, RefusesAModelOfAnotherShape)
{
    for (cv::Mat model : {cv::Mat(2, 65, CV_64FC1), cv::Mat(1, 64, CV_64FC1), cv::Mat(1, 65, CV_32FC1)})
        EXPECT_THAT([&] { GMM mixture(model); },
                    raisesOpenCvError(cv::Error::StsBadArg,
                                      "_model must have CV_64FC1 type, rows == 1 and cols == 13*componentsCount"));
}

} // namespace
