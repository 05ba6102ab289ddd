// Benchmark entry point that adds one budget line per budgeted figure after
// Google Benchmark's own report:  name figure budget ok|over
//
// A run declares its budgets through counters. A counter "budget" is compared
// with the run's real time per iteration in the run's time unit; a counter
// "X_budget" is compared with the counter "X" (draw calls, a ratio, ...).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct BudgetLine {
    std::string name;
    double figure;
    double budget;
};

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    // Tabular, without colour codes, so the budget lines stay plain.
    BudgetReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) collect(run);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const BudgetLine& line : lines_)
            std::printf("%s %.4g %.4g %s\n", line.name.c_str(), line.figure, line.budget,
                        line.figure <= line.budget ? "ok" : "over");
        std::fflush(stdout);
    }

private:
    void collect(const Run& run) {
        if (run.error_occurred || run.run_type == Run::RT_Aggregate) return;
        const std::string base = run.benchmark_name();
        const std::string suffix = "_budget";
        for (const auto& [key, counter] : run.counters) {
            if (key == "budget") {
                lines_.push_back({base + "_" + benchmark::GetTimeUnitString(run.time_unit),
                                  run.GetAdjustedRealTime(), counter.value});
            } else if (key.size() > suffix.size() &&
                       key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
                const std::string figureKey = key.substr(0, key.size() - suffix.size());
                auto figure = run.counters.find(figureKey);
                if (figure != run.counters.end())
                    lines_.push_back({base + "_" + figureKey, figure->second.value, counter.value});
            }
        }
    }

    std::vector<BudgetLine> lines_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
