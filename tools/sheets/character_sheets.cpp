#include <fmt/core.h>

#include <algorithm>

#include "character/character_parts_list.h"
#include "character/character_rig.h"
#include "character/draw_character.h"
#include "character/figure.h"
#include "character/puppet.h"
#include "character/puppet_channels.h"
#include "contact_sheet.h"
#include "models.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/stage.h"
#include "platform/system/services.h"
#include "sheets.h"

namespace harvelle::sheets {
namespace {

constexpr Rect WHOLE{{100, -60}, {1000, 1360}};

void WriteOutfits(const std::filesystem::path& folder) {
    for (const auto& [clip, time] : {std::pair{"stand", 1.0}, {"sit", 1.0}, {"stride", 0.0}, {"cheer", 1.0}}) {
        ContactSheet sheet(9);
        for (int i = 0;
             const auto& shirt : CharacterPartsList::GetItemsByElement(CharacterStructure::EStructureElements::Shirt)) {
            SceneCharacter model = Model(i % 4);
            WearOutfit(model, shirt.Name);
            sheet.Add(Photograph(model, clip, time, WHOLE, 340, i++ % 5 == 4), shirt.Name);
        }
        sheet.Write(folder / fmt::format("outfits-{}.png", clip));
    }
}

}  // namespace

Bitmap Photograph(const SceneCharacter& character, std::string_view clip, double time, const Rect& view, int height,
                  bool mirrored) {
    Clock clock;
    Stage stage(clock);
    Node& rig = stage.Root().Instantiate(CharacterTemplate());
    rig.SetScale({mirrored ? -1 : 1, 1});
    UpdateCharacter(rig, &character, "CharacterTop");
    StrikePose(rig, clip, time);

    Node& tripod = rig.AddChild("Camera");
    tripod.SetPosition(figure::InRig(view.Centre() * Vec2(1, -1)));
    auto& camera = tripod.Add<Camera>(view.Height() / 2);
    camera.SetScope(rig);
    camera.SetBackground(Color::Hex(0xF9EDE5));
    camera.SetTarget(
        std::make_shared<RenderTexture>(Vec2i(view.Size() * (static_cast<float>(height) / view.Height()))));
    stage.RunFrame(0);
    return Services::Get<Graphics>().ReadBack(*camera.Target());
}

void WriteCharacterSheets(const std::filesystem::path& folder) {
    WriteOutfits(folder);
}

void WriteClipSheet(const std::vector<std::string>& clips, const std::vector<double>& times, int couple,
                    const std::filesystem::path& folder) {
    ContactSheet sheet(8);
    for (int i = 0; const auto& [name, clip] : puppet::SharedClips()) {
        if (!clips.empty() && std::ranges::find(clips, name) == clips.end()) continue;
        for (const double time : times.empty() ? std::vector{0.75} : times) {
            sheet.Add(Photograph(Model(2 * couple + i % 2), name, time, WHOLE, 340), fmt::format("{} {}", name, time));
        }
        ++i;
    }
    sheet.Write(folder / "clips.png");
}

}  // namespace harvelle::sheets
