#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// While one lives, the image library's k-means runs with the timer of the benchmark stopped, so that a cut is timed
/// without it; what k-means takes is added up instead. The timer has to be running whenever k-means is called.
///
/// The link hands the segmentation's calls of cv::kmeans to this file (see CMakeLists.txt).
class UntimedKmeans
{
public:
    explicit UntimedKmeans(benchmark::State& state);
    ~UntimedKmeans();

    UntimedKmeans(const UntimedKmeans&) = delete;
    UntimedKmeans& operator=(const UntimedKmeans&) = delete;

    /// How often k-means ran while this lived, and its CPU seconds in all.
    int calls() const { return m_calls; }
    double seconds() const { return m_seconds; }

    /// Runs `kmeans`, with the timer stopped while one lives.
    static double run(const std::function<double()>& kmeans);

private:
    static inline UntimedKmeans* s_current = nullptr;

    benchmark::State& m_state;
    UntimedKmeans* m_outer;
    int m_calls = 0;
    double m_seconds = 0;
};

} // namespace bench
