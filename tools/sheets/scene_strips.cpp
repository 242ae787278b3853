#include <fmt/core.h>

#include "contact_sheet.h"
#include "foundation/records/scene_list.h"
#include "models.h"
#include "platform/text/utf8.h"
#include "scenes/projector.h"
#include "scenes/thought_icons_list.h"
#include "sheets.h"

namespace harvelle::sheets {
namespace {

SceneCustomItemInstance Filling(const SceneCustomItem& slot, size_t index, std::string_view filling) {
    constexpr std::string_view LONG =
        "Wherever we wander, my wonderful Maximiliane, home is simply where you are with me, and every morning "
        "with you makes me wonder how I got so lucky";
    if (filling == "empty") return {};
    if (!slot.m_TextAvailable || (slot.m_IconAvailable && filling == "icons")) {
        return {true, std::string(ThoughtIconsList::s_ThoughtIconsList[index * 7 % 34].name), ""};
    }
    const std::string_view usual = slot.m_IconAvailable         ? "Same table, same butterflies."
                                   : slot.m_CharacterLimit < 40 ? "Mia"
                                                                : "Our little love story";
    return {false, std::string(Utf8::Prefix(filling == "longest" ? LONG : usual, slot.m_CharacterLimit)),
            "text-anim-scale"};
}

}  // namespace

void WriteSceneStrip(const std::string& scene, const StripOptions& options, const std::filesystem::path& folder) {
    const SceneDescription* row = SceneList::GetSceneByName(scene);
    if (!row) throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
    ContactSheet sheet(options.width > 700 ? 1 + (options.times.size() > 2) : 3);
    const double least = std::max(row->m_TimeFrom, 4.0);
    for (bool first = true; const std::string& filling : options.fillings) {
        SceneSequenceItem item{scene, 0, {}, Couple(options.couple)};
        if (options.swapped) std::swap(item.SceneCharacters[0], item.SceneCharacters[1]);
        for (const SceneCustomItem& slot : row->m_CustomItems)
            item.SceneItems.push_back(Filling(slot, item.SceneItems.size(), filling));
        Projector projector({{item}}, {options.width, options.width * 9 / 16});

        std::vector<double> times = options.times;
        if (times.empty()) {
            times = first
                        ? std::vector{0.0, 0.15 * least, 0.3 * least, 0.45 * least, 0.65 * least, least, row->m_TimeTo}
                        : std::vector{least + 2};
        }
        for (const double time : times)
            sheet.Add(projector.PictureAt(time), fmt::format("{} at {:.2f}, {}", scene, time, filling));
        first = false;
    }
    sheet.Write(folder / (scene + ".png"));
}

}  // namespace harvelle::sheets
