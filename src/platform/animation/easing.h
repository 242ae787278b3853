#pragma once

#include <optional>
#include <string_view>

namespace harvelle {

/// How a value travels from one key to the next.
enum class Ease {
    Smooth,  ///< slow at both ends
    Linear,
    In,
    Out,
    Back,  ///< overshoots by about 8 % and settles
    Bounce,
    Step,  ///< keeps the old value until the key is reached
};

/// The share of the way at the share `t` of the time, which is clamped to 0..1.
float Eased(Ease ease, float t);

/// By its word in scripts: smooth, linear, accelerate (`In`), settle (`Out`), back, bounce or step.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace harvelle
