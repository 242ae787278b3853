/*
 * Collects triangles in drawing order and groups neighbours that share paint and clip into
 * batches. The last entry of the clip stack applies to whatever is added, and Reset() lays its
 * first entry, the whole picture. Digest() condenses the finished list into one number, so that an
 * unchanged picture can be recognised without comparing lists.
 */
#include "platform/render/draw_list.h"

#include <cassert>
#include <string_view>

#include "platform/render/texture.h"

namespace harvelle {
namespace {

class Digester {
public:
    /// `T` must have no padding.
    template <class T>
    void AddAll(std::span<const T> values) {
        const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
        // The multiplication makes the order of the parts count, not just their values.
        mState = (mState ^ std::hash<std::string_view>()(bytes)) * 0x100000001b3 + (mState >> 29);
    }

    template <class... T>
    void Add(const T&... values) {
        (AddAll(std::span(&values, 1)), ...);
    }

    std::uint64_t Result() const { return mState | 1; }

private:
    std::uint64_t mState = 0;
};

std::uint64_t RevisionOf(const std::shared_ptr<Texture>& texture) {
    return texture ? texture->Revision() : 0;
}

}  // namespace

void DrawList::Reset(Vec2i size, Color background) {
    mSize = size;
    mBackground = background;
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClips.assign(1, {.bounds = {{0, 0}, size}});
}

void DrawList::PushClip(const Rect& pixels, float radius) {
    Clip clip = mClips.back();
    clip.bounds = clip.bounds.Intersection(pixels);
    // Without a radius the copied clip keeps the outer round corners. `rounded` is the rectangle
    // as given, not the intersection, so its corners stay in place when part of it is cut off.
    if (radius > 0) {
        clip.rounded = pixels;
        clip.radius = radius;
    }
    mClips.push_back(clip);
}

void DrawList::PopClip() {
    assert(mClips.size() > 1);
    mClips.pop_back();
}

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    if (indices.empty() || mClips.back().bounds.IsEmpty()) return;
    if (mBatches.empty() || mBatches.back().paint != paint || mBatches.back().clip != mClips.back()) {
        mBatches.push_back({paint, mClips.back(), static_cast<std::uint32_t>(mIndices.size())});
    }
    mBatches.back().indexCount += static_cast<std::uint32_t>(indices.size());
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    // Rebased to the whole list: with 8 vertices already there, index 2 becomes 10.
    for (const std::uint16_t index : indices) mIndices.push_back(first + index);
}

void DrawList::AddQuad(const Paint& paint, const Affine& toPixels, const Rect& rect, Color color, const Rect& uv) {
    if (color.a <= 0 || !IsVisible(toPixels.Bounds(rect))) return;
    const Color32 packed = color.Premultiplied();
    // The top left corner comes first and takes `uv.min`: the rectangle's y points up, so its top
    // is `max.y`. IsQuad() in graphics.cpp depends on this order.
    const std::array<Vertex, 4> corners{{
        {toPixels * Vec2(rect.min.x, rect.max.y), uv.min, packed},
        {toPixels * rect.max, {uv.max.x, uv.min.y}, packed},
        {toPixels * Vec2(rect.max.x, rect.min.y), uv.max, packed},
        {toPixels * rect.min, {uv.min.x, uv.max.y}, packed},
    }};
    static constexpr std::array<std::uint16_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    AddTriangles(paint, corners, INDICES);
}

std::uint64_t DrawList::Digest() const {
    Digester digester;
    digester.Add(mSize, mBackground);
    digester.AddAll(Vertices());
    digester.AddAll(Indices());
    for (const auto& [paint, clip, firstIndex, indexCount] : mBatches) {
        // Textures count by revision, not by address. `firstIndex` is left out, as it follows from
        // the counts before it.
        digester.Add(clip, indexCount, RevisionOf(paint.texture));
        if (paint.tintMask) digester.Add(paint.tintMask->Revision(), paint.tints);
        if (paint.stencil) digester.Add(paint.stencil->Revision(), paint.pixelToStencil, paint.stencilHides);
    }
    return digester.Result();
}

}  // namespace harvelle
