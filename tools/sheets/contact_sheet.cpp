/*
 * Lays the collected pictures out row by row with a label under each, draws them through the
 * graphics service into one texture, and saves that as a PNG.
 */
#include "contact_sheet.h"

#include <fmt/core.h>

#include <fstream>

#include "platform/render/graphics.h"
#include "platform/system/services.h"
#include "platform/text/text_block.h"

namespace harvelle::sheets {

void ContactSheet::Write(const std::filesystem::path& file) const {
    constexpr int GAP = 4, LABEL_HEIGHT = 18;
    const int count = static_cast<int>(mCells.size());
    // The first picture sets the cell size for all. Without any picture `at` throws.
    const Vec2i picture = mCells.at(0).picture.Size();
    const Vec2i step = picture + Vec2i(GAP, LABEL_HEIGHT);
    // Rows are rounded up: 40 pictures in 14 columns need (40 + 13) / 14 = 3.
    RenderTexture sheet(step * Vec2i(std::min(mColumns, count), (count + mColumns - 1) / mColumns));
    DrawList list;
    list.Reset(sheet.Size(), Color::White());
    for (int i = 0; const Cell& cell : mCells) {
        const Affine toPixels = Affine::From(step * Vec2i(i % mColumns, i / mColumns), 0, {1, -1});
        list.AddQuad({.texture = std::make_shared<Texture>(cell.picture)}, toPixels, {{0, -picture.y}, {picture.x, 0}},
                     Color::White());
        TextBlock label;
        label.SetStyle({.size = 13, .overflow = TextOverflow::Shrink});
        label.SetText(cell.label);
        label.SetBox({{0, -step.y}, {picture.x, -picture.y}});
        label.Draw(list, toPixels, 1, 1);
        ++i;
    }
    auto& graphics = Services::Get<Graphics>();
    graphics.Draw(list, sheet);
    // The flush comes before the test, so a write that fails late is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(graphics.ReadBack(sheet)) << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fmt::print("{}\n", file.string());
}

}  // namespace harvelle::sheets
