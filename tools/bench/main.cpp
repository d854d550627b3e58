// Runs the benchmarks, prints a row for each budget, and fails when one is missed.
#include "bench/Budget.h"
#include "bench/Startup.h"
#include "platform/device/Application.h"
#include "platform/ui/Theme.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Collects budgets while static objects are built, runs the benchmarks and compares the best times
// recorded for them. The list is a local static, so it exists as soon as the first Budget in any
// source file asks for it. Recorder and the budgets meet through benchmark names, which have to
// match exactly.
std::vector<Budget>& budgets()
{
    static std::vector<Budget> all;
    return all;
}

/// Keeps each benchmark's best time in milliseconds, or NaN if it failed.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as mean and median, which are no runs of
            // their own.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The accumulated time is in seconds over all iterations, and is the manual time where
            // a benchmark sets one: 0.6 s over 3 iterations gives 200 ms.
            const double time = run.error_occurred
                                    ? NAN
                                    : 1000 * run.real_accumulated_time / double(run.iterations);
            double& best = times.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }
};

} // namespace

// Stores a copy, so the object itself need not live until main() reads the list.
Budget::Budget(std::string name, std::string baseline, double limit)
    : name(std::move(name)), baseline(std::move(baseline)), limit(limit)
{
    budgets().push_back(*this);
}

int main(int argc, char** argv)
{
    // Comes before any other set-up, since the child builds its own Application and its start is
    // what is being timed.
    if (argc > 1 && std::strcmp(argv[1], STARTUP_CHILD) == 0)
        return runStartupChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    const Application application;
    Theme::install();
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    bool allMet = true;
    std::printf(
        "\n| Benchmark | ms | Baseline | ms | Ratio | Limit | |\n|---|--:|---|--:|--:|--:|---|\n");
    for (const Budget& budget : budgets()) {
        // A filter on the command line can leave out either side, and then there is no ratio to
        // judge.
        if (!recorder.times.contains(budget.name) || !recorder.times.contains(budget.baseline))
            continue;
        const double time = recorder.times[budget.name];
        const double baseline = recorder.times[budget.baseline];
        // A failed side is NaN, which makes this comparison false and the budget missed.
        const bool met = time / baseline <= budget.limit;
        allMet = allMet && met;
        std::printf("| %s | %.3f | %s | %.3f | %.2f | %g | %s |\n", budget.name.c_str(), time,
                    budget.baseline.c_str(), baseline, time / baseline, budget.limit,
                    met ? "met" : "MISSED");
    }
    // Some benchmarks have no baseline, and judge themselves.
    for (const auto& [name, time] : recorder.times) {
        if (std::isnan(time)) {
            std::printf("| %s | | | | | | FAILED |\n", name.c_str());
            allMet = false;
        }
    }
    return allMet ? 0 : 1;
}
