/*
 * Holds pixels as a pending callback until they are wanted, and stamps each change of them with a
 * new revision.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace harvelle {
namespace {

std::atomic<int> sLiveCount = 0;
std::atomic<std::uint64_t> sLastRevision = 0;

}  // namespace

Texture::Texture(Vec2i size) : mSize(glm::max(size, 1)) {
    ++sLiveCount;
    Touch();
}

Texture::Texture(Bitmap pixels) : Texture(pixels.Size()) {
    SetPixels(std::move(pixels));
}

Texture::Texture(Vec2i size, std::function<Bitmap()> load) : Texture(size) {
    mPending = std::move(load);
}

Texture::~Texture() {
    --sLiveCount;
}

void Texture::SetPixels(Bitmap pixels) {
    mSize = glm::max(pixels.Size(), 1);
    // The first call moves the bitmap out, so the callback yields the pixels only once.
    mPending = [held = std::move(pixels)]() mutable { return std::move(held); };
    Touch();
}

int Texture::LiveCount() {
    return sLiveCount;
}

void Texture::Touch() {
    // The counter is shared, so two textures do not get the same number.
    mRevision = ++sLastRevision;
}

}  // namespace harvelle
