#pragma once

#include <future>
#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/gl_context.h"
#include "platform/render/texture.h"

namespace harvelle {

/// Turns draw lists into pixels. One of the `Services`.
class Graphics {
public:
    /// Throws `std::runtime_error` when the context cannot run our shaders.
    explicit Graphics(std::unique_ptr<GlContext> context);
    ~Graphics();

    /// Does nothing when the target already shows that picture. The list has the target's size.
    void Draw(const DrawList& list, RenderTexture& target);
    /// Draws into the window that the context belongs to; the caller then presents it.
    void DrawToWindow(const DrawList& list);

    /// `spare` is filled and returned when it has the right size, which saves allocating a large picture anew.
    Bitmap ReadBack(Texture& texture, Bitmap spare = {});
    /// The same on a thread of its own, once what has been asked for so far is drawn, so that the next picture can
    /// be drawn meanwhile. Keep the texture, and draw nothing into it, until the result is there.
    std::future<Bitmap> ReadBackLater(Texture& texture, Bitmap spare = {});
    /// Waits until everything asked for so far has been drawn; for measurements.
    void Finish();

private:
    class Device;
    class Reader;

    void Render(const DrawList& list, Texture* target);
    void Upload(const DrawList& list);
    /// Leaves the blank parts of the list's pictures out of what is uploaded.
    void Trim(const DrawList& list);
    Texture::Gpu& Realise(Texture& texture);

    std::unique_ptr<Device> mDevice;
    std::unique_ptr<Reader> mReader;  // ends before the device
};

}  // namespace harvelle
