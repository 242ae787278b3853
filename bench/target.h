#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// A benchmark states its own target, and `harvelle-bench` prints the median of its runs beside it:
///
///     void DrawTwoRigs(benchmark::State& state) {
///         for (auto _ : state) Draw();
///         TimeTarget(state, 5, "ms");
///         Figure(state, "peak memory", PeakMegabytes(), AtMost(500, "MB"));
///     }
///     BENCHMARK(DrawTwoRigs);
///
/// Each runs three times, unless it asks for other `Repetitions`.
namespace harvelle {

/// The bound that a figure should keep.
struct Target {
    enum class Kind { AtMost, AtLeast };

    Kind kind;
    double limit;
    std::string unit;
};

inline Target AtMost(double limit, std::string unit) {
    return {Target::Kind::AtMost, limit, std::move(unit)};
}

inline Target AtLeast(double limit, std::string unit) {
    return {Target::Kind::AtLeast, limit, std::move(unit)};
}

/// One iteration should take at most `limit`, on the wall clock or as set with `SetIterationTime`.
/// The unit is "s", "ms" or "us".
void TimeTarget(benchmark::State& state, double limit, const std::string& unit);

/// A figure that the benchmark has measured itself, in the target's unit. A benchmark that has such figures and no
/// `TimeTarget` shows no time.
void Figure(benchmark::State& state, const std::string& name, double value, const Target& target);

}  // namespace harvelle
