#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace harvelle {

/// Frame time and the time of day. All of the app reads the time here, so that tests can set it.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    /// A clock whose time of day is the system's.
    Clock() = default;
    /// A clock whose time of day starts at `start` and moves only with the engine time.
    explicit Clock(UtcTime start) : mSimulatedStart(start) {}

    /// Engine time: the seconds from the start to this frame.
    double Time() const { return mTime; }
    float DeltaTime() const { return mDeltaTime; }
    /// The number of frames begun so far.
    std::int64_t Frame() const { return mFrame; }

    UtcTime UtcNow() const;
    /// In ticks of 100 ns since the start of the year 1.
    std::int64_t UtcTicks() const;
    std::tm LocalNow() const;

    void BeginFrame(double seconds);
    /// Lets time pass without making the next frame any longer.
    void Skip(double seconds) { mTime += seconds; }

private:
    std::optional<UtcTime> mSimulatedStart;
    double mTime = 0;
    float mDeltaTime = 0;
    std::int64_t mFrame = 0;
};

}  // namespace harvelle
