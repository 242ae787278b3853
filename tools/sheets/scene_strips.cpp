/*
 * Shows one scene as a grid of frames, once for each way of filling its text and icon slots. The
 * scene's description gives the slots and the times, and DefaultsOf gives the usual contents,
 * which Filling turns into the items of a sequence with a single scene. A Projector plays that
 * sequence and its pictures go to a ContactSheet.
 */
#include <fmt/core.h>

#include "contact_sheet.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_list.h"
#include "models.h"
#include "platform/text/utf8.h"
#include "scenes/projector.h"
#include "sheets.h"

namespace harvelle::sheets {
namespace {

std::string WithNames(std::string text) {
    for (const auto& [placeholder, value] : {std::pair<std::string, const char*>{"{name1}", "Mia"},
                                             {"{name2}", "Leo"},
                                             {"{year}", "2027"},
                                             {"{today}", "18:30"}}) {
        // Each search starts again from the beginning, which ends only because no value contains
        // its own placeholder. "{name1} & {name2}" becomes "Mia & Leo".
        for (size_t at = 0; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

SceneCustomItemInstance Filling(const SceneCustomItem& slot, SceneData::Entry entry, std::string_view filling) {
    constexpr std::string_view LONG =
        "Wherever we wander, my wonderful Maximiliane, home is simply where you are with me, and every morning "
        "with you makes me wonder how I got so lucky";
    if (filling == "empty") return {};
    // A slot without text gets its icon under every filling but "empty". With "icons", a slot that
    // takes only text falls through to its default text.
    if (!slot.m_TextAvailable || (slot.m_IconAvailable && filling == "icons")) return {true, entry.mIcon, ""};
    return {false,
            filling == "longest" ? std::string(Utf8::Prefix(LONG, slot.m_CharacterLimit)) : WithNames(entry.GetText()),
            entry.mTextAnimation};
}

/// A scene that is still being made has no defaults yet, and gets stand-ins.
SceneData DefaultsOf(const SceneDescription& row) {
    const auto catalogue = SceneDataArray::LoadFromAsset();
    for (const auto& scene : catalogue->mScenes) {
        if (scene->mSceneName == row.m_Name) return *scene;
    }
    // One entry for each slot, as the writer looks the defaults up by slot number with `at`.
    const SceneData::Entry standIn{
        .mTextAnimation = "text-anim-scale", .mIcon = "Pizza", .mTextPresets = {"Our little love story"}};
    return {.mScreenshotTime = 3, .mCustomItems = std::vector(row.m_CustomItems.size(), standIn)};
}

}  // namespace

void WriteSceneStrip(const std::string& scene, const StripOptions& options, const std::filesystem::path& folder) {
    const SceneDescription* row = SceneList::GetSceneByName(scene);
    if (!row) throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
    // Frames wider than 700 go in one column, or in two when more than two times are asked for.
    // Narrower ones go in three.
    ContactSheet sheet(options.width > 700 ? 1 + (options.times.size() > 2) : 3);
    const SceneData defaults = DefaultsOf(*row);
    const double least = std::max(row->m_TimeFrom, 4.0);
    for (bool first = true; const std::string& filling : options.fillings) {
        SceneSequenceItem item{scene, 0, {}, Couple(options.couple)};
        if (options.swapped) std::swap(item.SceneCharacters[0], item.SceneCharacters[1]);
        // The number of items added so far is the index of the current slot, so every slot must
        // add exactly one.
        for (const SceneCustomItem& slot : row->m_CustomItems)
            item.SceneItems.push_back(Filling(slot, defaults.mCustomItems.at(item.SceneItems.size()), filling));
        Projector projector({{item}}, {options.width, options.width * 9 / 16});

        // Asking for the still overrides any times given.
        std::vector<double> times = options.stillOnly ? std::vector<double>{defaults.mScreenshotTime} : options.times;
        if (times.empty()) {
            // The first filling shows the whole course of the scene and the others a single
            // moment. With TimeFrom at 2, `least` is 4 and the frames are at 0, 0.6, 1.2, 1.8,
            // 2.6, 4 and TimeTo, then at 6 for each later filling. Three fillings make 7 + 1 + 1 =
            // 9 frames, a full grid of three columns.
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
