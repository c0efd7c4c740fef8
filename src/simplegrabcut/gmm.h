#pragma once

#include <opencv2/core.hpp>

#include <array>

/// A mixture of Gaussians with full covariance that describes a set of colours. Failures raise cv::Exception.
class GMM
{
public:
    static constexpr int componentsCount = 5;

    /// What a mixture that has seen no sample answers for every colour.
    static constexpr double UNLEARNED_LIKELIHOOD = 5.9604645e-8;

    /// The parameters live in `model`, one row of 65 doubles: all weights, then all means, then all covariances.
    /// An empty matrix is made such a row of zeros.
    explicit GMM(cv::Mat& model);

    /// The likelihood of a colour, without the constant factor of a Gaussian. Far from every mean it is 0.
    double operator()(const cv::Vec3d& color) const;
    /// The same for the component `ci` alone, before it is weighted.
    double operator()(int ci, const cv::Vec3d& color) const;

    void beginLearning();
    void addSample(int ci, const cv::Vec3d& color);
    /// A component without samples gets the weight 0 and takes no part in the likelihood.
    void finishLearning();

private:
    struct Samples
    {
        cv::Vec3d sums;
        cv::Matx33d products;
        int count = 0;
    };

    void learnComponent(int ci);
    void updateInverse(int ci);

    cv::Mat m_model;
    double* m_weights;
    double* m_means;
    double* m_covariances;
    std::array<cv::Matx33d, componentsCount> m_inverseCovs;
    std::array<double, componentsCount> m_covDeterms{};
    std::array<Samples, componentsCount> m_samples;
    int m_totalSampleCount = 0;
};
