/*
 * Turns rounded rectangles, outlines, shadows and arcs into coloured triangles for a DrawList.
 * Fills, shadows and solid outlines go through AddBands, which traces the edge once per Band, at
 * that band's inset and alpha. Arcs and dashes go through AddStroke, which offsets an open path of
 * Stations in the same way. Strips then joins neighbouring rows of vertices, so that alpha blends
 * between them; a ramp one pixel wide, measured by mPixel, is what smooths the edges.
 */
#include "platform/ui/shapes.h"

#include <algorithm>
#include <cmath>

namespace harvelle {
namespace {

constexpr int MOST_SEGMENTS = 24;

/// The directions of a quarter circle in that many segments, from straight up to straight left.
const std::vector<Vec2>& Quarter(int segments) {
    // Built once, on first use. Entry 0 stays empty, so callers must pass 1 to MOST_SEGMENTS, the
    // range that SegmentsFor keeps to.
    static const auto QUARTERS = [] {
        std::array<std::vector<Vec2>, MOST_SEGMENTS + 1> quarters;
        for (size_t count = 1; count < quarters.size(); ++count) {
            for (size_t i = 0; i <= count; ++i)
                quarters[count].push_back(Rotated({0, 1}, 90.f * static_cast<float>(i) / static_cast<float>(count)));
        }
        return quarters;
    }();
    return QUARTERS[static_cast<size_t>(segments)];
}

/// Calls `visit(point, outwards)` anticlockwise along the rectangle's edge, from the top of its top left corner.
void Trace(const Rect& rect, const Corners& corners, float inset, int segments, const auto& visit) {
    constexpr std::array<Vec2, 4> SIDES{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
    // A negative inset grows the shape. One that is too large collapses it to its middle instead
    // of turning it inside out.
    const Vec2 half = glm::max(rect.Size() / 2.f - inset, 0.f);
    for (size_t corner = 0; corner < SIDES.size(); ++corner) {
        // Radii shrink with the inset to keep the rings parallel: a radius of 10 at an inset of 2
        // becomes 8. The upper bound turns oversized radii into a pill.
        const float radius = std::clamp(corners.radii[corner] - inset, 0.f, std::min(half.x, half.y));
        const Vec2 centre = rect.Centre() + SIDES[corner] * (half - radius);
        for (Vec2 outwards : Quarter(segments)) {
            // One quarter turn anticlockwise for each corner passed: up becomes left, where the
            // bottom left corner has to begin.
            for (size_t turn = 0; turn < corner; ++turn) outwards = {-outwards.y, outwards.x};
            visit(centre + outwards * radius, outwards);
        }
    }
}

float LargestRadius(const Rect& rect, const Corners& corners) {
    return std::min({std::ranges::max(corners.radii), rect.Width() / 2, rect.Height() / 2});
}

}  // namespace

// The size of a pixel in local units: at a scale of 2 it is 0.5. The floor avoids dividing by a
// zero scale.
ShapePainter::ShapePainter(DrawList& list, const Affine& toPixels)
    : mList(list), mToPixels(toPixels), mPixel(1 / std::max(toPixels.MaxScale(), 1e-4f)) {}

void ShapePainter::Fill(const Rect& rect, const Corners& corners, Color color) {
    Fill(rect, corners, color, nullptr, {});
}

void ShapePainter::Fill(const Rect& rect, const Corners& corners, Color color, std::shared_ptr<Texture> texture,
                        const Rect& uv) {
    // AddBands divides by the rectangle's size, so an empty one must stop here.
    if (rect.IsEmpty()) return;
    const Paint paint{.texture = std::move(texture)};
    // Upright squares keep hard edges, so that neighbours meet without a seam.
    if (LargestRadius(rect, corners) <= 0 && mToPixels.xAxis.y == 0)
        return mList.AddQuad(paint, mToPixels, rect, color, uv);
    // The ramp straddles the true edge, half a pixel to each side. Bands run from the innermost to
    // the outermost: AddBands fills within the first and takes its bounds from the last.
    AddBands(rect, corners, std::array<Band, 2>{{{mPixel / 2, 1}, {-mPixel / 2, 0}}}, color, true, paint, uv);
}

void ShapePainter::Outline(const Rect& rect, const Corners& corners, float width, Color color, float dash) {
    if (width <= 0 || rect.IsEmpty()) return;
    // A line thinner than a pixel is drawn one pixel wide but fainter: a quarter of a pixel gives
    // a quarter of the alpha.
    color = color.Faded(std::min(width / mPixel, 1.f));
    width = std::max(width, mPixel);
    if (dash <= 0) {
        const float half = mPixel / 2;
        return AddBands(rect, corners,
                        std::array<Band, 4>{{{width + half, 0}, {width - half, 1}, {half, 1}, {-half, 0}}}, color,
                        false);
    }
    if (!mList.IsVisible(mToPixels.Bounds(rect))) return;

    std::vector<Station> edge;
    Trace(rect, corners, 0, SegmentsFor(LargestRadius(rect, corners)), [&](Vec2 point, Vec2 outwards) {
        edge.push_back({point, outwards});
    });
    // Repeating the first station closes the path, so that the last distance is the whole
    // perimeter.
    edge.push_back(edge.front());
    std::vector<float> distances{0};
    for (size_t i = 1; i < edge.size(); ++i)
        distances.push_back(distances.back() + glm::distance(edge[i - 1].point, edge[i].point));
    const auto stationAt = [&](float distance) {
        // Leaving the first and last entries out of the search keeps `after` between 1 and the
        // last index, even for a distance of 0 or one rounded past the end.
        const auto after = static_cast<size_t>(std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) -
                                               distances.begin());
        const float t = (distance - distances[after - 1]) / std::max(distances[after] - distances[after - 1], 1e-4f);
        return Station{glm::mix(edge[after - 1].point, edge[after].point, t),
                       glm::mix(edge[after - 1].outwards, edge[after].outwards, t)};
    };
    constexpr float INKED = 0.6f;
    // Fits a whole number of dashes, so that the pattern closes evenly. A perimeter of 104 with a
    // dash of 6 gives 10.4, cut to 10 dashes; the period is then 10.4, of which 6.24 is inked.
    const int count = std::max(1, static_cast<int>(distances.back() * INKED / dash));
    const float period = distances.back() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float from = period * static_cast<float>(i);
        AddStroke(std::array{stationAt(from), stationAt(from + period * INKED / 2), stationAt(from + period * INKED)},
                  width, color);
    }
}

void ShapePainter::Shadow(const Rect& rect, const Corners& corners, float blur, Color color, bool hollow) {
    if (rect.IsEmpty()) return;
    // Close to the edge of a Gaussian blur.
    const std::array<Band, 4> bands{{{0.7f * blur, 1}, {-0.15f * blur, 0.36f}, {-0.5f * blur, 0.11f}, {-blur, 0}}};
    AddBands(rect, corners, bands, color, !hollow);
}

void ShapePainter::Arc(Vec2 centre, float radius, float width, float from, float to, Color color) {
    // Four quarters to a turn: half a turn at 6 segments a quarter gives 1 + 12. The extra one
    // keeps the division below from being by zero.
    const int segments = 1 + static_cast<int>(std::abs(to - from) * 4 * static_cast<float>(SegmentsFor(radius)));
    std::vector<Station> path;
    for (int i = 0; i <= segments; ++i) {
        // Rotated turns anticlockwise, hence the minus sign.
        const Vec2 outwards =
            Rotated({0, 1}, -360 * std::lerp(from, to, static_cast<float>(i) / static_cast<float>(segments)));
        path.push_back({centre + outwards * radius, outwards});
    }
    // For a wedge, the added half pixel puts the inner end of full alpha, at `width - half`,
    // exactly on the centre.
    AddStroke(path, width < radius ? width : radius + mPixel / 2, color);
}

// Grows with the square root of the radius in pixels: 20 pixels give 1.2 * 4.47 = 5.4, rounded up
// to 6. A square corner still gets one segment, with both its ends on the same point.
int ShapePainter::SegmentsFor(float radius) const {
    // No chord is then more than about a fifth of a pixel from its arc.
    return std::clamp(static_cast<int>(std::ceil(1.2f * std::sqrt(std::max(radius, 0.f) / mPixel))), 1, MOST_SEGMENTS);
}

void ShapePainter::AddBands(const Rect& rect, const Corners& corners, std::span<const Band> bands, Color color,
                            bool filled, const Paint& paint, const Rect& uv) {
    if (color.a <= 0 || !mList.IsVisible(mToPixels.Bounds(rect.Grown(-bands.back().inset)))) return;
    const int segments = SegmentsFor(LargestRadius(rect, corners));
    const size_t length = 4 * Quarter(segments).size();
    std::vector<Vertex> vertices;
    vertices.reserve(bands.size() * length);
    for (const Band& band : bands) {
        const Color32 packed = color.Faded(band.alpha).Premultiplied();
        // Every ring uses the same segment count, so that equal indices pair up when Strips joins
        // the rings.
        Trace(rect, corners, band.inset, segments, [&](Vec2 point, Vec2) {
            // The vertical share runs down from the top, against the local y axis.
            const Vec2 share = Vec2(point.x - rect.min.x, rect.max.y - point.y) / rect.Size();
            vertices.push_back({mToPixels * point, uv.min + share * uv.Size(), packed});
        });
    }
    std::vector<std::uint16_t> indices = Strips(bands.size(), length, true);
    // In level slices: a fan's long slivers are slow to rasterise.
    for (size_t left = 0, right = length - 1; filled && left + 1 < right; ++left, --right) {
        // The ring starts at the top left and ends at the top right, so counting inwards from both
        // ends pairs points across the shape. With 8 vertices the slices are 0-1-6-7, 1-2-5-6 and
        // 2-3-4-5.
        for (const size_t index : {left, left + 1, right, right, left + 1, right - 1})
            indices.push_back(static_cast<std::uint16_t>(index));
    }
    mList.AddTriangles(paint, vertices, indices);
}

void ShapePainter::AddStroke(std::span<const Station> path, float width, Color color) {
    const float half = mPixel / 2;
    // The path is the stroke's outer edge; positive insets lie against `outwards`.
    const std::array<Band, 4> bands{{{width + half, 0}, {width - half, 1}, {half, 1}, {-half, 0}}};
    std::vector<Vertex> vertices;
    for (const Band& band : bands) {
        for (const auto& [point, outwards] : path) {
            vertices.push_back(
                {mToPixels * (point - outwards * band.inset), {0, 0}, color.Faded(band.alpha).Premultiplied()});
        }
    }
    mList.AddTriangles({}, vertices, Strips(bands.size(), path.size(), false));
}

std::vector<std::uint16_t> ShapePainter::Strips(size_t count, size_t length, bool closed) {
    std::vector<std::uint16_t> indices;
    indices.reserve(6 * count * length);
    for (size_t row = 0; row + length < count * length; row += length) {
        for (size_t i = 0; i < (closed ? length : length - 1); ++i) {
            // Only a closed strip reaches the wrap: with a length of 4, vertex 3 joins vertex 0.
            const size_t a = row + i, b = row + (i + 1) % length;
            for (const size_t index : {a, b, a + length, b, b + length, a + length})
                indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
    return indices;
}

}  // namespace harvelle
