/*
 * Renders one sprite with librsvg and writes it as PNG files of falling size, with tint masks
 * where asked for. A coarse rendering first finds the painted area, then a fine one of just that
 * area is made at the largest scale. The smaller sizes come from halving that rendering, not from
 * drawing again. The returned index lines tell where each picture lies in pixels, and where the
 * ink lies in the sprite's units.
 */
#include "sprite_baker.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "raster.h"

namespace harvelle::bake {
namespace {

// Limits the pictures above scale 1; at scale 1 a sprite keeps its size however long it is.
constexpr int LONGEST_SIDE = 4200;
constexpr double SMALLEST_SCALE = 1.0 / 16;
/// No size is made below the first that is this small.
constexpr int SMALL_ENOUGH = 24;

using Tints = std::array<const char*, 3>;
constexpr Tints WHITE{"#fff", "#fff", "#fff"};
constexpr Tints BLACK{"#000", "#000", "#000"};
constexpr Tints PRIMARIES{"#f00", "#0f0", "#00f"};

void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Rounds outwards so that partly covered pixels count: from 0.3 to 1.3 at scale 2 is 0.6 to 2.6,
// which takes pixels 0 to 2.
Box PixelsAround(const RsvgRectangle& area, double scale) {
    const auto x = static_cast<int>(std::floor(area.x * scale));
    const auto y = static_cast<int>(std::floor(area.y * scale));
    return {x, y, static_cast<int>(std::ceil((area.x + area.width) * scale)) - x,
            static_cast<int>(std::ceil((area.y + area.height) * scale)) - y};
}

RsvgRectangle UnitsOf(const Box& box, double scale) {
    return {box.x / scale, box.y / scale, box.width / scale, box.height / scale};
}

/// A sprite as seen through a box of pixels. The library makes its layers as large as that box.
class Drawing {
public:
    Drawing(const Sheet& sheet, const Sheet::Sprite& sprite, const Box& box, double scale)
        : mBox(box), mViewport{0, 0, double(box.width), double(box.height)} {
        // The view box is the pixel box in units, so the drawing falls on the same pixel grid
        // whatever part of it is shown.
        const auto [x, y, width, height] = UnitsOf(box, scale);
        const std::string document = sheet.DocumentOf(sprite, {x, y, width, height}, box.width, box.height);
        GError* error = nullptr;
        mHandle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
        Check(error);
    }

    Raster Render(const Tints& tints) {
        std::string style;
        for (size_t i = 0; i < tints.size(); ++i) {
            // Class r, g or b tints the fill and rs, gs or bs the stroke. The !important lets the
            // tint win over colours that the shape itself gives.
            style +=
                fmt::format(".{0} {{ fill: {1} !important }} .{0}s {{ stroke: {1} !important }}", "rgb"[i], tints[i]);
        }
        GError* error = nullptr;
        rsvg_handle_set_stylesheet(mHandle.get(), reinterpret_cast<const guint8*>(style.data()), style.size(), &error);
        Check(error);

        Raster raster(mBox);
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.Data()), CAIRO_FORMAT_ARGB32,
                                                mBox.width, mBox.height, mBox.width * 4);
        cairo_t* cairo = cairo_create(surface);
        rsvg_handle_render_document(mHandle.get(), cairo, &mViewport, &error);
        // Released before the check, which may throw.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        Check(error);
        return raster;
    }

private:
    Box mBox;
    RsvgRectangle mViewport;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> mHandle{nullptr, g_object_unref};
};

/// A little more than what a sprite paints, found by a coarse rendering of all the room that it has.
RsvgRectangle PaintedArea(const Sheet& sheet, const Sheet::Sprite& sprite) {
    constexpr RsvgRectangle ROOM{-1600, -1200, 4400, 3200};
    constexpr double COARSE = 0.25;
    const Box ink = Drawing(sheet, sprite, PixelsAround(ROOM, COARSE), COARSE).Render(WHITE).Ink();
    // Paint wholly outside the room counts as none, too.
    if (ink.IsEmpty()) throw std::runtime_error("it is empty");
    // One coarse pixel is 4 units, a margin for edges too faint to show at this scale.
    return UnitsOf(ink.Grown(1), COARSE);
}

}  // namespace

std::string BakeSprite(const Sheet& sheet, const Sheet::Sprite& sprite, const std::filesystem::path& output,
                       const std::string& path) {
    const RsvgRectangle area = PaintedArea(sheet, sprite);
    // A sprite 3000 units long with a greatest scale of 4 would take 12000 pixels, then 6000, and
    // so starts at 1.
    double scale = sprite.maxScale;
    while (scale > 1 && std::max(area.width, area.height) * scale > LONGEST_SIDE) scale /= 2;

    Drawing drawing(sheet, sprite, PixelsAround(area, scale), scale);
    std::vector<Raster> renderings;
    // The order matters: the picture and the mask below pick the renderings by index.
    for (const Tints& tints : sprite.masked ? std::vector{WHITE, BLACK, PRIMARIES} : std::vector{WHITE}) {
        renderings.push_back(drawing.Render(tints));
    }

    // Measured at the largest scale, where it is most exact, and used for all sizes.
    const RsvgRectangle ink = UnitsOf(renderings[0].Ink(), scale);
    std::string numbers =
        fmt::format("{} {} {} {} {:.6g}", ink.x, ink.y, ink.width, ink.height, fmt::join(sprite.placement, " "));
    std::filesystem::create_directories((output / path).parent_path());
    for (;; scale /= 2) {
        // The transparent rim is what makes edges smooth when the picture is turned or scaled.
        const Box box = renderings[0].Ink().Grown(1);
        // Gives "@2.png", ".png" and "@0.5.png"; the stray removal in the main program relies on
        // the @ to find the sprite's name.
        const std::string ending = scale == 1 ? ".png" : fmt::format("@{}.png", scale);
        Raster picture = renderings[0].Cropped(box);
        picture.WritePng(output / (path + ending));
        // The mask takes over the picture's box, so one set of numbers serves both.
        if (sprite.masked)
            Raster::TintMask(picture, renderings[1], renderings[2])
                .WritePng(output / fmt::format("{}-mask{}", path, ending));
        numbers += fmt::format(" {} {} {} {} {}", scale, box.x, box.y, box.width, box.height);

        // Scale 1 is reached whatever the size. A sprite 100 units long has about 102, 52, 27 and
        // 15 pixels at 1, 0.5, 0.25 and 0.125, and ends there.
        if (scale <= SMALLEST_SCALE || (scale <= 1 && std::max(box.width, box.height) <= SMALL_ENOUGH)) break;
        // The uncropped renderings are halved together, so their pixels keep matching for the
        // mask.
        for (Raster& rendering : renderings) rendering = rendering.Halved();
    }
    // The index reader splits at the tab and the line end. A mask has a line of its own, without
    // which its pictures would count as strays.
    return fmt::format(fmt::runtime(sprite.masked ? "{0}\t{1}\n{0}-mask\t{1}\n" : "{0}\t{1}\n"), path, numbers);
}

}  // namespace harvelle::bake
