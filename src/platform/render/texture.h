#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/bitmap.h"

namespace harvelle {

/// Pixels to draw with, held by `shared_ptr`. They move to the GPU when they are first drawn.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    /// Pixels that `load` supplies when they are first drawn, on any thread.
    Texture(Vec2i size, std::function<Bitmap()> load);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    Vec2i Size() const { return mSize; }
    void SetPixels(Bitmap pixels);
    /// Differs between textures, and changes with a texture's pixels.
    std::uint64_t Revision() const { return mRevision; }

    /// The number of textures that exist in this process.
    static int LiveCount();

protected:
    explicit Texture(Vec2i size);

private:
    friend class Graphics;
    struct Gpu;

    void Touch();

    Vec2i mSize;
    std::uint64_t mRevision = 0;
    std::function<Bitmap()> mPending;
    std::shared_ptr<Gpu> mGpu;
};

/// A texture that cameras draw into. It is transparent until then.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vec2i size) : Texture(size) {}

    /// Whether anything has been drawn into it yet.
    bool IsDrawn() const { return mDrawnDigest != 0; }

private:
    friend class Graphics;

    std::uint64_t mDrawnDigest = 0;
};

}  // namespace harvelle
