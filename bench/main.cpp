/*
 * Runs the registered benchmarks and judges their results against declared limits. Initialisers at
 * namespace scope call ratio() and figure(), which append to one shared list before main() starts.
 * During the run the reporter folds the repetitions of each benchmark into its lowest values,
 * keyed by benchmark name and counter, and afterwards reportTargets() looks them up under the same
 * names. The process succeeds only if something ran, the reported targets were all met and no run
 * had an error.
 */
#include "target.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

/// A benchmark and one of its counters, or TIME.
using Quantity = std::pair<std::string, std::string>;
const char* const TIME = "";

struct DeclaredTarget
{
    std::string description;
    Quantity measured;
    std::optional<Quantity> reference;
    double limit;
};

// Built on the first call, because the order in which files initialise their globals is
// unspecified: a target declared early still finds a constructed list.
std::vector<DeclaredTarget>& declaredTargets()
{
    static std::vector<DeclaredTarget> targets;
    return targets;
}

/// Keeps the lowest value of every quantity: other work on the machine can only add to a time.
class BestOfRepetitions : public benchmark::ConsoleReporter
{
public:
    BestOfRepetitions() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> repetitions;
        // Aggregates such as the mean arrive as runs too and must not count as measurements. A
        // call with nothing else leaves the list empty, and the minimum below needs an element.
        std::ranges::copy_if(runs, std::back_inserter(repetitions),
                             [](const Run& run) { return run.run_type == Run::RT_Iteration; });
        if (repetitions.empty())
            return;
        for (const Run& run : repetitions)
            record(run);
        ConsoleReporter::ReportRuns({std::ranges::min(repetitions, {}, secondsOf)});
    }

    bool hasRun(const std::string& name) const { return m_names.contains(name); }
    bool hasErrors() const { return m_hasErrors; }

    // Empty when either side was not measured, as when a filter leaves out the reference. Times of
    // 6 ms and 2 ms give 3; a figure has no reference and is divided by 1.
    std::optional<double> valueOf(const DeclaredTarget& target) const
    {
        if (!m_best.contains(target.measured) || (target.reference && !m_best.contains(*target.reference)))
            return std::nullopt;
        return m_best.at(target.measured) / (target.reference ? m_best.at(*target.reference) : 1);
    }

private:
    static double secondsOf(const Run& run)
    {
        // Real-time and manual-time benchmarks carry another time type, and their result is in the
        // real time. Both times are sums over the iterations, hence the division.
        const bool isCpuTime = run.run_name.time_type.empty() || run.run_name.time_type == "process_time";
        return (isCpuTime ? run.cpu_accumulated_time : run.real_accumulated_time) / double(run.iterations);
    }

    void record(const Run& run)
    {
        // Leaves out the suffixes for iterations and repetitions, so that a target can say
        // "document/save/2000".
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
        // Entered before the error check, so that a filtered run still lists the target of a
        // failed benchmark, as not measured.
        m_names.insert(name);
        if (run.error_occurred) {
            m_hasErrors = true;
            return;
        }
        keepLowest({name, TIME}, secondsOf(run));
        for (const auto& [counter, value] : run.counters)
            keepLowest({name, counter}, value);
    }

    void keepLowest(const Quantity& quantity, double value)
    {
        // An existing entry is left alone and a new one starts at its own value, not at zero: 5,
        // 3, 4 ends as 3.
        double& best = m_best.try_emplace(quantity, value).first->second;
        best = std::min(best, value);
    }

    std::map<Quantity, double> m_best;
    std::set<std::string> m_names;
    bool m_hasErrors = false;
};

/// Prints the targets, with a filter only those of the benchmarks that ran, and tells whether all were met.
bool reportTargets(const BestOfRepetitions& results, bool isFiltered)
{
    bool allMet = true;
    std::printf("\n%-80s %10s %10s\n", "Target", "measured", "at most");
    for (const DeclaredTarget& target : declaredTargets()) {
        if (isFiltered && !results.hasRun(target.measured.first))
            continue;
        const std::optional<double> value = results.valueOf(target);
        const bool met = value && *value <= target.limit;
        if (value)
            std::printf("%-80s %10.3f %10.3f  %s\n", target.description.c_str(), *value, target.limit,
                        met ? "met" : "MISSED");
        else
            std::printf("%-80s %10s %10.3f  NOT MEASURED\n", target.description.c_str(), "-", target.limit);
        allMet = allMet && met;
    }
    return allMet;
}

} // namespace

bench::Target bench::ratio(const std::string& description, const std::string& measured, const std::string& reference,
                           double limit)
{
    declaredTargets().push_back({description, {measured, TIME}, Quantity{reference, TIME}, limit});
    return {};
}

bench::Target bench::figure(const std::string& description, const std::string& measured, const std::string& counter,
                            double limit)
{
    declaredTargets().push_back({description, {measured, counter}, std::nullopt, limit});
    return {};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    BestOfRepetitions results;
    // A filter that matches nothing lists no targets and leaves allMet true, so the count has to
    // fail the run.
    const bool anyRan = benchmark::RunSpecifiedBenchmarks(&results) > 0;
    const bool allMet = reportTargets(results, !benchmark::GetBenchmarkFilter().empty());
    benchmark::Shutdown();
    return anyRan && allMet && !results.hasErrors() ? EXIT_SUCCESS : EXIT_FAILURE;
}
