#include "untimedkmeans.h"

#include <opencv2/core.hpp>

#include <ctime>

namespace {

/// The CPU time of the calling thread, the clock that the benchmarks' timer reads.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

bench::UntimedKmeans::UntimedKmeans(benchmark::State& state) : m_state(state), m_outer(s_current)
{
    s_current = this;
}

bench::UntimedKmeans::~UntimedKmeans()
{
    s_current = m_outer;
}

double bench::UntimedKmeans::run(const std::function<double()>& kmeans)
{
    UntimedKmeans* const untimed = s_current;
    if (!untimed)
        return kmeans();

    untimed->m_state.PauseTiming();
    const double start = threadSeconds();
    const double compactness = kmeans();
    untimed->m_seconds += threadSeconds() - start;
    ++untimed->m_calls;
    untimed->m_state.ResumeTiming();
    return compactness;
}

// The names that the link's --wrap gives to the library's k-means and to the calls of it. They are not ours to
// choose, hence the labels. A shared part of the library names k-means too, and the link refuses it a hidden name.
double realKmeans(cv::InputArray data, int clusterCount, cv::InputOutputArray labels, cv::TermCriteria criteria,
                  int attempts, int flags, cv::OutputArray centers) asm("__real_" KMEANS_SYMBOL);
[[gnu::visibility("default")]] double detouredKmeans(cv::InputArray data, int clusterCount, cv::InputOutputArray labels,
                                                     cv::TermCriteria criteria, int attempts, int flags,
                                                     cv::OutputArray centers) asm("__wrap_" KMEANS_SYMBOL);

double detouredKmeans(cv::InputArray data, int clusterCount, cv::InputOutputArray labels, cv::TermCriteria criteria,
                      int attempts, int flags, cv::OutputArray centers)
{
    return bench::UntimedKmeans::run(
        [&] { return realKmeans(data, clusterCount, labels, criteria, attempts, flags, centers); });
}
