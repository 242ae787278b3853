/*
 * Chooses scene lengths that fill a given time while scene changes land on the heaviest reachable
 * set of cuts. FitTo walks back from the end: Solve names the last cut to hit and the number of
 * scenes before it, FitScenes stretches the scenes after it over the gap, and the walk goes on
 * from that cut. Solve and FindSolution call each other for ever earlier cuts and save results in
 * mColumns.
 */
#include "scenes/scene_fitter.h"

#include <algorithm>

namespace harvelle {
namespace {

/// Covers the rounding in sums of seconds, so that a span that fits exactly does fit.
constexpr double SLACK = 1e-9;
/// How closely the lengths of a group of scenes add up to its span.
constexpr double PRECISION = 1e-6;

}  // namespace

// The zero entry in front makes the sum of a range one subtraction. Scenes of 1 to 3 and 2 to 4
// seconds give 0 to 0, 1 to 3 and 3 to 7. The binary searches in ColumnFor need sums that never
// fall, so lengths must not be negative.
SceneFitter::SceneFitter(std::vector<TimeRange> scenes) : mScenes(std::move(scenes)), mTotals(1) {
    for (const auto& [least, most] : mScenes)
        mTotals.push_back({mTotals.back().mTimeFrom + least, mTotals.back().mTimeTo + most});
}

TimeRange SceneFitter::Total(size_t first, size_t end) const {
    return {mTotals[end].mTimeFrom - mTotals[first].mTimeFrom, mTotals[end].mTimeTo - mTotals[first].mTimeTo};
}

bool SceneFitter::CanFitScenes(size_t first, size_t end, double time) const {
    const auto [least, most] = Total(first, end);
    return time >= least - SLACK && time <= most + SLACK;
}

std::optional<SceneFitter::Fit> SceneFitter::FitTo(double length, std::span<const TimeWeight> cuts) {
    if (!CanFitScenes(0, mScenes.size(), length)) return std::nullopt;
    // A column depends only on its own cut and earlier ones, so those of the shared beginning stay
    // valid. The comparison needs the old mCuts and must come before the assignment.
    mColumns.resize(static_cast<size_t>(std::ranges::mismatch(cuts, mCuts).in1 - cuts.begin()));
    mCuts.assign(cuts.begin(), cuts.end());
    mCuts.push_back({length});
    while (mColumns.size() < mCuts.size()) mColumns.push_back(ColumnFor(mCuts[mColumns.size()].mTime));

    Fit fit{std::vector<double>(mScenes.size())};
    for (size_t end = mScenes.size(), cut = cuts.size(); end > 0;) {
        const SavedSolution solution = Solve(end, cut);
        const double start = solution.mScenesBefore > 0 ? mCuts[solution.mLastCut].mTime : 0;
        FitScenes(solution.mScenesBefore, end, mCuts[cut].mTime - start, fit.durations);
        fit.weight += mCuts[cut].mWeight;
        end = solution.mScenesBefore;
        cut = solution.mLastCut;
    }
    return fit;
}

SceneFitter::Column SceneFitter::ColumnFor(double time) const {
    // With scenes of 2 to 4 seconds and a time of 7, two scenes are the fewest that reach it and
    // three the most that fit.
    const auto first =
        std::ranges::lower_bound(mTotals.begin() + 1, mTotals.end(), time - SLACK, {}, &TimeRange::mTimeTo);
    const auto end = std::ranges::upper_bound(first, mTotals.end(), time + SLACK, {}, &TimeRange::mTimeFrom);
    Column column{static_cast<size_t>(first - mTotals.begin())};
    column.solutions.resize(static_cast<size_t>(end - first));
    return column;
}

// The count must lie within the column's range. The saved weight leaves out the cut it ends at,
// which the caller adds.
const SceneFitter::SavedSolution& SceneFitter::FindSolution(size_t sceneCount, size_t cut) {
    auto& solution = mColumns[cut].solutions[sceneCount - mColumns[cut].fewestScenes];
    if (!solution) solution = Solve(sceneCount, cut);
    return *solution;
}

SceneFitter::SavedSolution SceneFitter::Solve(size_t sceneCount, size_t cut) {
    SavedSolution best;
    // The scenes after the last hit cut start somewhere from `earliest` to `latest`. Both only move back as that
    // cut does, since the span to fill grows.
    size_t earliest = sceneCount, latest = sceneCount - 1;
    for (size_t lastCut = cut; lastCut-- > 0 && latest > 0;) {
        const double span = mCuts[cut].mTime - mCuts[lastCut].mTime;
        while (earliest > 1 && Total(earliest - 1, sceneCount).mTimeFrom <= span + SLACK) --earliest;
        while (latest > 0 && Total(latest, sceneCount).mTimeTo < span - SLACK) --latest;

        const Column& column = mColumns[lastCut];
        // For five scenes of 2 to 4 seconds and a span of 7, earliest is 2 and latest is 3. The
        // column then drops counts that cannot end at this cut.
        const size_t fewest = std::max(earliest, column.fewestScenes);
        for (size_t before = std::min(latest + 1, column.fewestScenes + column.solutions.size()); before-- > fewest;) {
            const std::int64_t weight = FindSolution(before, lastCut).mWeight + mCuts[lastCut].mWeight;
            if (weight > best.mWeight) best = {weight, lastCut, before};
        }
    }
    return best;
}

void SceneFitter::FitScenes(size_t first, size_t end, double time, std::span<double> durations) const {
    for (size_t i = first; i < end; ++i) durations[i] = mScenes[i].mTimeFrom;
    // Each round shares out evenly what the scenes that reached their most in the round before could not take.
    double rest = time - Total(first, end).mTimeFrom;
    size_t growing = end - first;
    // Scenes of 1 to 2 and 1 to 5 seconds that must fill 6 have 4 to share. The first round gives
    // 2 and 3, and the second hands the remaining 1 to the other scene for 2 and 4.
    do {
        const double extra = rest / static_cast<double>(growing);
        rest = time;
        growing = 0;
        for (size_t i = first; i < end; ++i) {
            durations[i] = std::min(durations[i] + std::max(extra, 0.0), mScenes[i].mTimeTo);
            rest -= durations[i];
            growing += durations[i] < mScenes[i].mTimeTo;
        }
    } while (rest > PRECISION && growing > 0);
}

}  // namespace harvelle
