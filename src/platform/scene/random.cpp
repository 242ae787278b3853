/*
 * Draws numbers from one 64-bit state that Bits moves on and scrambles, so Value, Between and
 * Below all take their turns in the same sequence.
 */
#include "platform/scene/random.h"

#include <random>

namespace harvelle {

Random::Random() {
    std::random_device device;
    mState = std::uint64_t{device()} << 32 | device();
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the largest result is
    // 16777215/16777216 and none rounds up to 1.
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

int Random::Below(int count) {
    return count > 0 ? static_cast<int>(Bits() % static_cast<std::uint64_t>(count)) : 0;
}

}  // namespace harvelle
