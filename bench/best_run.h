#pragma once

// Figures compared within one run: each benchmark is repeated and its best repetition kept, since other work
// on the machine only ever adds time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Seven repetitions in microseconds, reported as their mean, spread and best.
inline void measuredAsBestOfSeven(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
    b->ComputeStatistics("best",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

/// Shows the runs as usual and keeps each benchmark's best repetition, in microseconds, by its full name.
class BestRunReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.aggregate_name == "best")
                best_[run.run_name.function_name + argsOf(run)] = run.GetAdjustedRealTime();
    }
    /// The best time of a benchmark that ran, e.g. "frame/1000".
    bool has(const std::string& name) const { return best_.count(name) > 0; }
    double best(const std::string& name) const { return best_.at(name); }

private:
    static std::string argsOf(const Run& run) {
        return run.run_name.args.empty() ? std::string() : "/" + run.run_name.args;
    }
    std::map<std::string, double> best_;
};

}  // namespace bench
