#pragma once

#include <optional>
#include <span>

#include "scenes/play_list.h"

namespace harvelle {

/// A moment of a soundtrack at which a change of scene is wanted.
struct TimeWeight {
    double mTime = 0;
    int mWeight = 0;

    bool operator==(const TimeWeight&) const = default;
};

/// Gives scenes lengths that fill a soundtrack and put their changes on as much weight of wanted cuts as possible.
/// What it has worked out for the cuts that a soundtrack starts with serves again for the next one.
class SceneFitter {
public:
    struct Fit {
        std::vector<double> durations;
        std::int64_t weight = 0;  ///< of the cuts that were hit
    };

    /// The least and the most seconds of each scene, of which there is at least one. Where the least is above the
    /// most, the scene gets the most and its neighbours make up for it.
    explicit SceneFitter(std::vector<TimeRange> scenes);

    /// The sums over the scenes from `first` up to, not including, `end`.
    TimeRange Total(size_t first, size_t end) const;
    TimeRange Total() const { return Total(0, mScenes.size()); }
    bool CanFitScenes(size_t first, size_t end, double time) const;

    /// Nothing when the scenes cannot fill that length. The cuts are in time order. Of equally good fits it takes
    /// the one with the latest last cut, and the fewest scenes after that.
    std::optional<Fit> FitTo(double length, std::span<const TimeWeight> cuts);

private:
    /// The best way for the first few scenes to end exactly at a cut.
    struct SavedSolution {
        std::int64_t mWeight = 0;
        size_t mLastCut = 0;       ///< the last one that is hit on the way
        size_t mScenesBefore = 0;  ///< that cut; 0 when none is hit
    };

    /// The solutions that end at one cut, for every number of scenes that can fill its time.
    struct Column {
        size_t fewestScenes = 0;
        std::vector<std::optional<SavedSolution>> solutions;
    };

    Column ColumnFor(double time) const;
    const SavedSolution& FindSolution(size_t sceneCount, size_t cut);
    SavedSolution Solve(size_t sceneCount, size_t cut);
    void FitScenes(size_t first, size_t end, double time, std::span<double> durations) const;

    std::vector<TimeRange> mScenes;
    std::vector<TimeRange> mTotals;  // entry n: of the first n scenes
    std::vector<TimeWeight> mCuts;   // the last stands for the end of the soundtrack
    std::vector<Column> mColumns;    // one for each cut
};

}  // namespace harvelle
