#pragma once

#include <string>

/// What the benchmarks are meant to achieve. A file registers its benchmarks with Google Benchmark as usual and
/// declares its targets beside them:
///
///     const bench::Target redraw = bench::ratio("Redraw / first draw", "host/redraw", "host/firstDraw", 0.5);
///
/// A benchmark goes by its name with its arguments ("host/redraw", "host/redraw/100"). It is repeated, and its best
/// repetition counts. Its time is the CPU time of an iteration (less what lies between PauseTiming and ResumeTiming),
/// or with UseRealTime the time on the clock, or with UseManualTime what it passes to SetIterationTime.
namespace bench {

/// Stands for a declared target, so that one can be declared at namespace scope.
struct [[maybe_unused]] Target
{
};

/// The time of the benchmark `measured`, divided by that of `reference`, is at most `limit`.
Target ratio(const std::string& description, const std::string& measured, const std::string& reference, double limit);

/// The value that the benchmark `measured` leaves in `state.counters[counter]` is at most `limit`.
Target figure(const std::string& description, const std::string& measured, const std::string& counter, double limit);

} // namespace bench
