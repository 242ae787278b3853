#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace harvelle {

using Vec2 = glm::vec2;
/// A size or a position in whole pixels.
using Vec2i = glm::ivec2;

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transform. It holds doubles, so that things far from the origin still draw steadily.
struct Affine {
    glm::dvec2 xAxis{1, 0};
    glm::dvec2 yAxis{0, 1};
    glm::dvec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale = Vec2(1));

    Vec2 operator*(Vec2 point) const { return xAxis * double{point.x} + yAxis * double{point.y} + origin; }
    /// The transform that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), Turn(inner.origin) + origin};
    }
    /// A transform that flattens everything has no inverse; that gives one that maps all to the origin.
    Affine Inverse() const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// The larger of the factors by which the two axes are stretched.
    float MaxScale() const;
    double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    bool operator==(const Affine&) const = default;

private:
    glm::dvec2 Turn(glm::dvec2 v) const { return xAxis * v.x + yAxis * v.y; }
};

/// The direction of a vector in degrees, anticlockwise from the x axis.
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 vector, float degrees);
/// The same angle between -180 and 180 degrees.
float WrapAngle(float degrees);

}  // namespace harvelle
