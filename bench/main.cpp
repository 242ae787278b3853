/*
 * Runs the registered benchmarks and prints the median of each figure beside its target. `Figure`
 * puts the value into a counter of the run and the target into `sStated`, and the reporter joins
 * the two by the counter's name when the repetitions are done. The exit code tells whether the
 * benchmarks ran, not whether they met their targets.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "target.h"

namespace harvelle {
namespace {

/// Counters carry only a number, so each target is kept here, under the name of the counter that carries its figure.
struct Stated {
    std::string figure;  ///< empty for the time of an iteration
    Target target;
};
// The name holds both the figure and its target, as in "median frame (at most 16.7 ms)".
// Benchmarks that share a figure's name but not its target therefore get separate entries.
std::map<std::string, Stated> sStated;

// Turns seconds into a target's unit, and is also the list of units that `TimeTarget` accepts.
const std::map<std::string, double> UNITS_PER_SECOND = {{"s", 1}, {"ms", 1e3}, {"us", 1e6}};

std::string Describe(const Target& target) {
    return fmt::format("at {} {:g} {}", target.kind == Target::Kind::AtMost ? "most" : "least", target.limit,
                       target.unit);
}

// The two indices meet for an odd count: both are 1 for three values, but 1 and 2 for four. There
// must be at least one value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

/// Prints one line for each figure: its median, its target and whether that is met.
class TargetReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        PrintRow("benchmark", "median", "target", "");
        return true;
    }

    void ReportRuns(const std::vector<Run>& reported) override {
        std::vector<Run> runs = reported;
        // The library also hands over its own aggregates, such as the mean. They are dropped, so
        // that the medians come from real runs alone.
        std::erase_if(runs, [](const Run& run) { return run.run_type != Run::RT_Iteration; });
        if (runs.empty()) return;
        // These refer into `runs[0]`, so `runs` must not change from here on.
        const auto& [function, arguments] = std::tie(runs[0].run_name.function_name, runs[0].run_name.args);
        const std::string name = arguments.empty() ? function : function + "/" + arguments;

        // One failed repetition fails the whole benchmark: its figures are not printed, and it
        // counts once.
        if (const auto failed = std::ranges::find_if(runs, &Run::error_occurred); failed != runs.end()) {
            fmt::print("{} failed: {}\n", name, failed->error_message);
            ++mFailed;
            return;
        }
        bool hasTarget = false;
        // The first run's counters stand for all of them. Each repetition must therefore set the
        // same ones, or `at` throws in `ReportFigure`.
        for (const auto& [counter, unused] : runs[0].counters) {
            if (!sStated.contains(counter)) continue;
            ReportFigure(name, counter, runs);
            hasTarget = true;
        }
        if (!hasTarget) PrintRow(name, fmt::format("{:.4g} ms", MedianSeconds(runs) * 1e3), "none", "");
    }

    void Finalize() override { fmt::print("\n{} met, {} missed, {} failed to run\n", mMet, mMissed, mFailed); }

    bool AllRan() const { return mFailed == 0; }

private:
    static void PrintRow(std::string_view name, std::string_view median, std::string_view target,
                         std::string_view verdict) {
        fmt::print("{:<58} {:>14}   {:<24} {}\n", name, median, target, verdict);
        std::fflush(stdout);
    }

    static double MedianOf(const std::vector<Run>& runs, const auto& read) {
        std::vector<double> values(runs.size());
        std::ranges::transform(runs, values.begin(), read);
        return Median(std::move(values));
    }

    static double MedianSeconds(const std::vector<Run>& runs) {
        // The accumulated time covers all iterations of a run: 2 s over 400 iterations is 5 ms.
        return MedianOf(runs,
                        [](const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); });
    }

    void ReportFigure(const std::string& name, const std::string& counter, const std::vector<Run>& runs) {
        const auto& [figure, target] = sStated.at(counter);
        // An empty name means the time of an iteration. The counter's own value is then ignored,
        // and a median of 0.004 s is shown as 4 ms.
        const double median = figure.empty()
                                  ? MedianSeconds(runs) * UNITS_PER_SECOND.at(target.unit)
                                  : MedianOf(runs, [&](const Run& run) { return run.counters.at(counter).value; });
        // A figure exactly at its limit meets it.
        const bool met = target.kind == Target::Kind::AtMost ? median <= target.limit : median >= target.limit;
        ++(met ? mMet : mMissed);
        PrintRow(figure.empty() ? name : name + ": " + figure, fmt::format("{:.4g} {}", median, target.unit),
                 Describe(target), met ? "met" : "MISSED");
    }

    int mMet = 0;
    int mMissed = 0;
    int mFailed = 0;
};

void PrintHelp() {
    fmt::print(
        "Runs Harvelle's benchmarks and prints each figure beside its target.\n"
        "A missed target is shown, but only a benchmark that cannot run makes the program fail.\n\n");
    benchmark::PrintDefaultHelp();
}

}  // namespace

void Figure(benchmark::State& state, const std::string& name, double value, const Target& target) {
    const std::string counter = fmt::format("{} ({})", name, Describe(target));
    // Repetitions state the same target again, which just overwrites the entry.
    sStated.insert_or_assign(counter, Stated{name, target});
    state.counters[counter] = value;
}

void TimeTarget(benchmark::State& state, double limit, const std::string& unit) {
    // Checked here because the reporter looks the unit up with `at`, which would throw in the
    // middle of the report.
    if (!UNITS_PER_SECOND.contains(unit)) return state.SkipWithError("a time is in s, ms or us");
    // The 0 only makes the counter exist, so that the reporter finds the target.
    Figure(state, "", 0, AtMost(limit, unit));
}

}  // namespace harvelle

int main(int argc, char** argv) {
    // It goes first, so that the command line can override it.
    std::string repetitions = "--benchmark_repetitions=3";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, repetitions.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data(), harvelle::PrintHelp);
    // `Initialize` takes out the options it knows and lowers the count. Whatever is left after the
    // program's name is unknown.
    if (count > 1) {
        fmt::print(stderr, "harvelle-bench: unknown option {}\n", arguments[1]);
        return 2;
    }

    harvelle::TargetReporter reporter;
    const size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A filter that matches nothing is a failure too, while a missed target is not.
    return matched > 0 && reporter.AllRan() ? 0 : 1;
}
