/*
 * Learns a mixture of colour Gaussians from samples and tells how well a colour fits it. Learning
 * has a fixed order: beginLearning() clears the running sums, addSample() fills them, and
 * finishLearning() turns them into weights, means and covariances. These go into the row shared
 * with the caller's matrix, while updateInverse() caches in the object the determinants and
 * inverses that the likelihood needs.
 */
#include "gmm.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int MEAN_SIZE = 3;
constexpr int COVARIANCE_SIZE = 9;
constexpr int MODEL_SIZE = (1 + MEAN_SIZE + COVARIANCE_SIZE) * GMM::componentsCount;

constexpr double EPSILON = std::numeric_limits<double>::epsilon();

/// Given to each channel of a component whose colours lie in, or close to, one point, line or plane.
constexpr double ADDED_VARIANCE = 0.01;

/// Whether the colours spread less than ADDED_VARIANCE in some direction, as a flat colour with a few smoothed edge
/// pixels does. Left like that, such a component would claim its colour more strongly than one of that colour alone.
bool isTooThin(const cv::Matx33d& covariance)
{
    cv::Vec3d variances; // the largest first
    cv::eigen(covariance, variances);
    return variances[2] < ADDED_VARIANCE;
}

} // namespace

GMM::GMM(cv::Mat& model)
{
    if (model.empty())
        model = cv::Mat::zeros(1, MODEL_SIZE, CV_64FC1);
    else if (model.type() != CV_64FC1 || model.rows != 1 || model.cols != MODEL_SIZE)
        CV_Error(cv::Error::StsBadArg, "_model must have CV_64FC1 type, rows == 1 and cols == 13*componentsCount");

    // Copying the header shares the data, so what is learned later shows in the caller's matrix
    // too. The three pointers below lead into that same buffer.
    m_model = model;
    m_weights = m_model.ptr<double>();
    m_means = m_weights + componentsCount;
    m_covariances = m_means + MEAN_SIZE * componentsCount;
    for (int ci = 0; ci < componentsCount; ++ci)
        updateInverse(ci);
}

double GMM::operator()(const cv::Vec3d& color) const
{
    if (m_totalSampleCount == 0)
        return UNLEARNED_LIKELIHOOD;
    double likelihood = 0;
    for (int ci = 0; ci < componentsCount; ++ci)
        likelihood += m_weights[ci] * (*this)(ci, color);
    return likelihood;
}

double GMM::operator()(int ci, const cv::Vec3d& color) const
{
    if (m_totalSampleCount == 0)
        return UNLEARNED_LIKELIHOOD;
    // Has to come before the determinant is tested: a component without samples is skipped by
    // updateInverse() and keeps whatever determinant and inverse it had before.
    if (m_weights[ci] <= 0)
        return 0;
    if (m_covDeterms[ci] <= EPSILON)
        CV_Error(cv::Error::StsAssert, "covDeterms[ci] > std::numeric_limits<double>::epsilon()");

    const cv::Vec3d offset = color - cv::Vec3d(m_means + MEAN_SIZE * ci);
    const double squaredDistance = (offset.t() * m_inverseCovs[ci]).dot(offset.t());
    // At the mean of a component whose covariance has 4 on the diagonal and 0 elsewhere, the
    // determinant is 64 and the result 1 / 8 = 0.125. A determinant below 1 can give results above
    // 1.
    return squaredDistance < 0 ? 0 : std::exp(-0.5 * squaredDistance) / std::sqrt(m_covDeterms[ci]);
}

void GMM::beginLearning()
{
    m_samples.fill({});
    m_totalSampleCount = 0;
}

void GMM::addSample(int ci, const cv::Vec3d& color)
{
    Samples& samples = m_samples[ci];
    for (int i = 0; i < MEAN_SIZE; ++i) {
        samples.sums[i] += color[i];
        for (int j = 0; j < MEAN_SIZE; ++j)
            samples.products(i, j) += color[i] * color[j];
    }
    ++samples.count;
    ++m_totalSampleCount;
}

void GMM::finishLearning()
{
    for (int ci = 0; ci < componentsCount; ++ci) {
        if (m_samples[ci].count == 0)
            m_weights[ci] = 0;
        else
            learnComponent(ci);
    }
}

void GMM::learnComponent(int ci)
{
    const Samples& samples = m_samples[ci];
    const double count = samples.count;
    m_weights[ci] = count / m_totalSampleCount;

    double* mean = m_means + MEAN_SIZE * ci;
    for (int i = 0; i < MEAN_SIZE; ++i)
        mean[i] = samples.sums[i] / count;

    cv::Matx33d covariance;
    // The mean of the products less the product of the means: channel values 10 and 14 give (100 +
    // 196) / 2 - 12 * 12 = 4.
    for (int i = 0; i < MEAN_SIZE; ++i)
        for (int j = 0; j < MEAN_SIZE; ++j)
            covariance(i, j) = samples.products(i, j) / count - mean[i] * mean[j];
    // A single sample gives a covariance of zeros. The added variance lifts its determinant to
    // about 0.000001, which updateInverse() accepts.
    if (isTooThin(covariance))
        covariance += ADDED_VARIANCE * cv::Matx33d::eye();
    std::ranges::copy(covariance.val, m_covariances + COVARIANCE_SIZE * ci);

    updateInverse(ci);
}

void GMM::updateInverse(int ci)
{
    // The covariance of an unused component may still be all zeros, and its determinant would
    // raise the error below.
    if (m_weights[ci] <= 0)
        return;
    const cv::Matx33d covariance(m_covariances + COVARIANCE_SIZE * ci);
    m_covDeterms[ci] = cv::determinant(covariance);
    if (m_covDeterms[ci] <= EPSILON)
        CV_Error(cv::Error::StsAssert, "dtrm > std::numeric_limits<double>::epsilon()");
    m_inverseCovs[ci] = covariance.inv();
}
