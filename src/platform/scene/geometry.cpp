/*
 * Builds, inverts and measures 2D transforms in double precision, and offers a few angle helpers
 * in degrees.
 */
#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace harvelle {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry, so unturned axes stay exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double angle = glm::radians(double{degrees});
    const glm::dvec2 along{std::cos(angle), std::sin(angle)};
    return {along * double{scale.x}, glm::dvec2{-along.y, along.x} * double{scale.y}, position};
}

Affine Affine::Inverse() const {
    const double determinant = Determinant();
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{glm::dvec2{yAxis.y, -xAxis.y} / determinant, glm::dvec2{-yAxis.x, xAxis.x} / determinant};
    // Undoing p = A * q + origin gives q = A⁻¹ * p - A⁻¹ * origin, hence the turned, negated
    // origin.
    inverse.origin = -inverse.Turn(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.f;
    // Absolute values add up the farthest corner: a 4 by 2 rectangle turned by 90 degrees reaches
    // 1 sideways and 2 upwards.
    const Vec2 reach = glm::abs(Vec2(xAxis) * half.x) + glm::abs(Vec2(yAxis) * half.y);
    const Vec2 centre = *this * rect.Centre();
    return {centre - reach, centre + reach};
}

float Affine::MaxScale() const {
    return static_cast<float>(std::max(glm::length(xAxis), glm::length(yAxis)));
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({0, 0}, degrees) * vector;
}

float WrapAngle(float degrees) {
    // Subtracts the nearest multiple of 360: 270 becomes -90. Ties go to the even multiple, so 180
    // stays 180 but 540 gives -180.
    return std::remainder(degrees, 360.f);
}

}  // namespace harvelle
