#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/color.h"
#include "platform/scene/geometry.h"

namespace harvelle {

class Texture;

struct Vertex {
    Vec2 position;  ///< pixels from the top left
    Vec2 uv;        ///< (0, 0) is a texture's top left
    Color32 color;  ///< premultiplied
};

/// What triangles are filled with. Without a texture they show their vertex colours alone.
struct Paint {
    std::shared_ptr<Texture> texture;
    /// Shares the texture's coordinates; the area of each of its colour channels is multiplied by one of `tints`.
    std::shared_ptr<Texture> tintMask;
    std::array<Color, 3> tints{};
    /// Its alpha cuts the triangles out, or with `stencilHides` cuts a hole into them.
    std::shared_ptr<Texture> stencil;
    Affine pixelToStencil;
    bool stencilHides = false;

    bool operator==(const Paint&) const = default;
};

/// The triangles of one picture, back to front. Neighbours with the same paint and clip form one batch.
class DrawList {
public:
    struct Clip {
        Rect bounds;
        /// The innermost clip that has round corners; only that one is rounded.
        Rect rounded;
        float radius = 0;

        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        Paint paint;
        Clip clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Starts a new picture of `size` pixels, keeping the memory of the last.
    void Reset(Vec2i size, Color background);

    /// Confines what follows to a rectangle in pixels, within the clips already pushed.
    void PushClip(const Rect& pixels, float radius = 0);
    void PopClip();
    /// Whether anything inside a rectangle of pixels could show.
    bool IsVisible(const Rect& pixels) const { return !pixels.Intersection(mClips.back().bounds).IsEmpty(); }

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// A rectangle of a y-up space, showing the part `uv` of the paint's texture upright.
    void AddQuad(const Paint& paint, const Affine& toPixels, const Rect& rect, Color color,
                 const Rect& uv = {{0, 0}, {1, 1}});

    Vec2i Size() const { return mSize; }
    Color Background() const { return mBackground; }
    std::span<const Vertex> Vertices() const { return mVertices; }
    std::span<const std::uint32_t> Indices() const { return mIndices; }
    std::span<const Batch> Batches() const { return mBatches; }
    /// Equal for lists that give the same picture, the pixels of their textures included. Never 0.
    std::uint64_t Digest() const;

private:
    Vec2i mSize{0};
    Color mBackground;
    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Batch> mBatches;
    std::vector<Clip> mClips{1};
};

}  // namespace harvelle
