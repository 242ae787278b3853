/*
 * Maps a share of the time to a share of the way by one of seven curves, and finds a curve by its
 * script word.
 */
#include "platform/animation/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace harvelle {

float Eased(Ease ease, float t) {
    // Written this way round, the test also sends NaN to 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    constexpr float PI = std::numbers::pi_v<float>;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Smooth:
            return (1 - std::cos(t * PI)) / 2;
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - rest * rest * rest;
        case Ease::Back:
            // Peaks at t = 0.6, where `rest` is 0.4: 1 - 0.16 * (1 - 1.5) = 1.08.
            return 1 - rest * rest * (2.5f * rest - 1.5f);
        case Ease::Bounce:
            // The cosine is 0 at t near 0.45 and 0.77, where the curve touches 1 before dipping
            // again.
            return 1 - std::abs(std::cos(t * t * 2.5f * PI)) * rest * rest;
        case Ease::Step:
            break;
    }
    return 0;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // The order must match that of `Ease`, because the index is cast to it.
    constexpr std::array<std::string_view, 7> NAMES{"smooth", "linear", "accelerate", "settle",
                                                    "back",   "bounce", "step"};
    const auto* found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) return std::nullopt;
    return static_cast<Ease>(found - NAMES.begin());
}

}  // namespace harvelle
