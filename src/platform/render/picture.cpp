#include "platform/render/picture.h"

#include <algorithm>

#include "platform/render/picture_cache.h"

namespace harvelle {

Picture::Picture(Description description, std::shared_ptr<PictureCache> cache)
    : mDescription(std::move(description)), mCache(std::move(cache)) {}

Picture::View Picture::At(float pixelsPerUnit) const {
    const Size& size = SizeFor(pixelsPerUnit);
    return {mCache->Get(size), size.rect};
}

void Picture::Warm(float pixelsPerUnit) const {
    mCache->Get(SizeFor(pixelsPerUnit), true);
}

const Picture::Size& Picture::SizeFor(float pixelsPerUnit) const {
    // A slight enlargement cannot be seen, and spares a slow camera push four times the pixels.
    constexpr float ENLARGEMENT = 1.15f;
    const auto& sizes = mDescription.sizes;
    const auto sharp =
        std::ranges::find_if(sizes, [=](const Size& size) { return size.scale * ENLARGEMENT >= pixelsPerUnit; });
    return sharp == sizes.end() ? sizes.back() : *sharp;
}

}  // namespace harvelle
