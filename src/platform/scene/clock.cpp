/*
 * Supplies the time of day from the system or, given a simulated start, from that start plus the
 * engine time, which BeginFrame and Skip advance.
 */
#include "platform/scene/clock.h"

namespace harvelle {

Clock::UtcTime Clock::UtcNow() const {
    if (!mSimulatedStart) return std::chrono::system_clock::now();
    return *mSimulatedStart + std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(mTime));
}

std::int64_t Clock::UtcTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    constexpr std::chrono::sys_days YEAR_ONE = std::chrono::year(1) / 1 / 1;
    // Rounds down to a whole tick; the start of 1970 gives 621355968000000000.
    return (std::chrono::floor<Ticks>(UtcNow()) - YEAR_ONE).count();
}

std::tm Clock::LocalNow() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Negative seconds would turn back the simulated time of day too.
void Clock::BeginFrame(double seconds) {
    mTime += seconds;
    mDeltaTime = static_cast<float>(seconds);
    ++mFrame;
}

}  // namespace harvelle
