#pragma once

#include <array>

#include "platform/render/draw_list.h"

namespace harvelle {

/// Radii too large for a rectangle give a pill.
struct Corners {
    static constexpr float PILL = 1e4f;

    Corners(float all = 0) : radii{all, all, all, all} {}
    Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : radii{topLeft, bottomLeft, bottomRight, topRight} {}

    std::array<float, 4> radii;  ///< anticlockwise from the top left
};

/// Draws smooth-edged shapes as plain triangles, which are the cheapest pixels and batch with each other.
class ShapePainter {
public:
    ShapePainter(DrawList& list, const Affine& toPixels);

    void Fill(const Rect& rect, const Corners& corners, Color color);
    /// `uv` is the part of the texture that the rectangle shows.
    void Fill(const Rect& rect, const Corners& corners, Color color, std::shared_ptr<Texture> texture, const Rect& uv);
    /// Inside the rectangle. With a `dash` length, dashes and gaps take turns.
    void Outline(const Rect& rect, const Corners& corners, float width, Color color, float dash = 0);
    /// A soft shadow that fades over `blur`. A `hollow` one leaves out the middle, for something opaque to cover.
    void Shadow(const Rect& rect, const Corners& corners, float blur, Color color, bool hollow);
    /// Part of a ring, clockwise from 12 o'clock in turns; a `width` of the whole radius gives a wedge.
    void Arc(Vec2 centre, float radius, float width, float from, float to, Color color);

private:
    struct Band {
        float inset;
        float alpha;
    };
    struct Station {
        Vec2 point;
        Vec2 outwards;
    };

    int SegmentsFor(float radius) const;
    void AddBands(const Rect& rect, const Corners& corners, std::span<const Band> bands, Color color, bool filled,
                  const Paint& paint = {}, const Rect& uv = {});
    void AddStroke(std::span<const Station> path, float width, Color color);
    /// Joins `count` rows of `length` vertices each into strips.
    static std::vector<std::uint16_t> Strips(size_t count, size_t length, bool closed);

    DrawList& mList;
    Affine mToPixels;
    float mPixel;  // in local units
};

}  // namespace harvelle
