/*
 * Moves palettes between their stored form, names of colour sets, and their working form, lists of
 * colours. After loading, SetBodyDataFullColors resolves the names; before storing,
 * CreateFullColorsFromOldStructure derives names from the lists. The lists sit behind shared
 * pointers and may serve several palettes, so the code here puts a new list in a palette rather
 * than edit one in place.
 */
#include "character/body_colors.h"

#include <algorithm>
#include <functional>

#include "character/character_parts_list.h"
#include "platform/system/log.h"

namespace harvelle {
namespace {

/// Each category, followed by its options.
void ForEachPresets(BodyData& bodyData, const std::function<void(ColorPresets&)>& visit) {
    for (BodyCategoryData& category : bodyData.mData) {
        visit(category);
        for (const auto& option : category.mBodyPartData) visit(*option);
    }
}

/// Null stays null.
template <class To, class From>
NullableList<To> Mapped(const NullableList<From>& list, auto convert) {
    if (list.IsNull()) return nullptr;
    std::vector<To> result;
    for (const From& element : list) result.push_back(convert(element));
    return result;
}

// Compares by what valueOf yields, so a list of pointers can be compared by the objects behind
// them.
template <class T>
std::vector<T> FirstOfEach(const std::vector<T>& list, auto valueOf) {
    std::vector<T> kept;
    for (const T& element : list) {
        if (std::ranges::find(kept, valueOf(element), valueOf) == kept.end()) kept.push_back(element);
    }
    return kept;
}

ColorList MakeColorList(std::vector<Color> colors = {}) {
    return std::make_shared<std::vector<Color>>(std::move(colors));
}

}  // namespace

void SetBodyDataFullColors(BodyData& bodyData) {
    const auto resolve = [&](const std::string& name) {
        // An unknown name yields an empty list, not null, so the names after it keep their channel
        // and code that dereferences each list still works.
        if (ColorList colors = bodyData.GetFullColorSet(name)) return colors;
        Log::Debug("Unknown colour set: {}", name);
        return MakeColorList();
    };
    ForEachPresets(bodyData, [&](ColorPresets& presets) {
        presets.mFullColorPreset = Mapped<ColorList>(presets.mFullColorId, resolve);
    });
}

int TintChannelCount(const BodyPartData& option) {
    // The largest count wins, not the sum: parts with 1 and 3 colours give 3.
    int count = 1;
    for (const auto& [element, name] : option.mElements) {
        const auto* row = CharacterStructure::GetItemByElement(element);
        if (const auto* part = row ? CharacterPartsList::GetItemByName(row->StructurePart, element, name) : nullptr) {
            count = std::max(count, part->GetTintColorsCntMax());
        } else {
            Log::Debug("Unknown part: {}", std::string_view(name));
        }
    }
    return count;
}

void CheckData(BodyData& bodyData) {
    for (size_t i = 0; i < bodyData.mData.size(); ++i) {
        const auto& options = bodyData.mData[i].mBodyPartData;
        for (size_t j = 0; j < options.size(); ++j) {
            auto& palette = options[j]->mFullColorPreset;
            if (options[j]->mElements.IsNull() || palette.IsNull()) continue;
            const auto channels = static_cast<size_t>(TintChannelCount(*options[j]));
            if (palette.size() == channels) continue;
            Log::Debug("Fixed mismatch for colors of body part {}/{}: json = {}, script={}", i, j, palette.size(),
                       channels);
            // One list against three channels gets two copies; four lists against two channels
            // lose the last two. Copies are separate objects, so a later edit to one channel
            // leaves the others alone.
            while (palette.size() < channels)
                palette.push_back(palette.empty() ? MakeColorList() : MakeColorList(*palette[0]));
            palette.resize(channels);
        }
    }
}

void CleanUpBodyDataColors(BodyData& bodyData) {
    ForEachPresets(bodyData, [](ColorPresets& presets) {
        if (!presets.mQuickColorPreset.IsNull())
            presets.mQuickColorPreset = RemoveDuplicates(presets.mQuickColorPreset);
        for (ColorList& colors : presets.mFullColorPreset) {
            auto cleaned = RemoveDuplicates(*colors);
            // Assigned only when a repeat was dropped, so palettes without repeats go on sharing
            // their list.
            if (cleaned.size() != colors->size()) colors = MakeColorList(std::move(cleaned));
        }
    });
}

std::vector<Color> RemoveDuplicates(const std::vector<Color>& colors) {
    return FirstOfEach(colors, std::identity());
}

std::vector<TintSet> RemoveDuplicates(const std::vector<TintSet>& tintSets) {
    // Dereferencing makes two separately allocated swatches with equal colours count as one; a
    // null entry is not allowed.
    return FirstOfEach(tintSets, [](const TintSet& tintSet) { return *tintSet; });
}

std::string AddFullColors(BodyData& bodyData, const ColorList& colors) {
    static constexpr std::array SET_NAMES{"Skin", "Hair", "Eyes", "Mouth", "Cloth"};
    auto& sets = bodyData.mFullColorSets;
    // Keeps the index into SET_NAMES below within its five entries. With two sets present, new
    // colours become Eyes.
    if (sets.size() >= SET_NAMES.size()) return SET_NAMES.back();
    for (const auto& [name, known] : sets) {
        if (*known == *colors) return name;
    }
    return sets.emplace_back(SET_NAMES[sets.size()], colors).first;
}

void CreateFullColorsFromOldStructure(BodyData& bodyData) {
    // Old sets go first, so that names start again at Skin and no set survives that the palettes
    // do not use.
    bodyData.mFullColorSets = std::vector<std::pair<std::string, ColorList>>();
    ForEachPresets(bodyData, [&](ColorPresets& presets) {
        presets.mFullColorId = Mapped<std::string>(
            presets.mFullColorPreset, [&](const ColorList& colors) { return AddFullColors(bodyData, colors); });
    });
}

}  // namespace harvelle
