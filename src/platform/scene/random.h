#pragma once

#include <cstdint>

namespace harvelle {

/// Random numbers for looks and choices, never for secrets. A seed gives the same numbers everywhere.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : mState(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, not including, 1.
    float Value();
    float Between(float from, float to) { return from + (to - from) * Value(); }
    /// From 0 up to, not including, `count`; 0 when there is nothing to choose from.
    int Below(int count);

private:
    std::uint64_t mState;
};

}  // namespace harvelle
