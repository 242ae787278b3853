#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace harvelle {

class PictureCache;

/// A baked drawing in all of its sizes. A size is decoded when it is first drawn, and may be dropped again.
class Picture {
public:
    struct Size {
        float scale;  ///< pixels per unit
        Rect rect;    ///< what the pixels cover, in units, y upwards
        std::string file;
    };

    struct Description {
        std::string name;
        std::vector<Size> sizes;  ///< smallest first, never empty
        Rect bounds;              ///< of the ink
        Affine placement;         ///< where its sheet shows it, y upwards
    };

    /// One size, ready to draw.
    struct View {
        std::shared_ptr<Texture> texture;
        Rect rect;
    };

    Picture(Description description, std::shared_ptr<PictureCache> cache);

    /// Its resource path.
    const std::string& Name() const { return mDescription.name; }
    const Rect& Bounds() const { return mDescription.bounds; }
    const Affine& Placement() const { return mDescription.placement; }

    /// The smallest size that is sharp at `pixelsPerUnit`.
    View At(float pixelsPerUnit) const;
    /// Decodes that size now, so that its first drawing does not wait for the disk.
    void Warm(float pixelsPerUnit) const;

private:
    const Size& SizeFor(float pixelsPerUnit) const;

    Description mDescription;
    std::shared_ptr<PictureCache> mCache;
};

/// A picture that a sprite renderer, a sprite mask or an image shows.
class Sprite final : public Picture {
public:
    using Picture::Picture;
};

/// A picture that a material samples: a sprite's tint mask.
class Texture2D final : public Picture {
public:
    using Picture::Picture;
};

}  // namespace harvelle
