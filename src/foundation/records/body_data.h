#pragma once

#include "foundation/json/nullable.h"
#include "foundation/records/avatar_data.h"
#include "foundation/records/catalogue.h"
#include "foundation/records/character_structure.h"
#include "foundation/records/record_list.h"

namespace harvelle {

class JsonValue;

/// The character creator's preview scene for a category.
HARVELLE_NAMED_ENUM(ESceneView, Face, Full, Legs, Hello, COUNT)
/// The rig template on which an option's thumbnail is drawn.
HARVELLE_NAMED_ENUM(EBodyPartTemplate, None, Head, Eyes, Torso, Legs, Feet, Hands, LegsStand, COUNT)
/// Which rig elements a thumbnail shows.
HARVELLE_NAMED_ENUM(EBodyPartRenderMask, None, Face, Full, FullNoSkirt, COUNT)

/// The colours of a palette, shared by the named set and by every channel that uses it.
using ColorList = std::shared_ptr<std::vector<Color>>;

/// The colours that a category or one of its options offers. Where an option's are null, the category's apply.
struct ColorPresets {
    /// The quick-colour swatches.
    NullableList<TintSet> mQuickColorPreset;
    /// The palette of each tint channel. It is not stored: `SetBodyDataFullColors` fills it from the names.
    NullableList<ColorList> mFullColorPreset;
    /// The name of each channel's colour set.
    NullableList<std::string> mFullColorId;
};

/// One option of a body category.
struct BodyPartData : ColorPresets {
    /// The tag of options that are offered only for the wedding scene.
    static constexpr std::string_view WEDDING_ONLY = "WeddingOnly";

    /// A part of the part catalogue, and the rig element that it is drawn on.
    struct StructureEntry {
        CharacterStructure::EStructureElements mElement{};
        NullableString mName;

        HARVELLE_JSON_FIELDS(mElement, mName)
    };

    bool HasTag(std::string_view tag) const;

    NullableList<StructureEntry> mElements;  ///< null for the option that draws nothing
    NullableList<std::string> mTags;
    bool mMale = false;
    bool mFemale = false;
    EBodyPartTemplate mRenderTemplate = EBodyPartTemplate::None;  ///< None: the category's
    EBodyPartRenderMask mRenderMask = EBodyPartRenderMask::None;  ///< None: the category's

    HARVELLE_JSON_FIELDS(mElements, mTags, mMale, mFemale, mRenderTemplate, mRenderMask, mQuickColorPreset,
                         mFullColorId)
};

/// One body category, such as the hair or the shoes.
struct BodyCategoryData : ColorPresets {
    /// The option that an avatar's choice stands for: the first for one outside the list, null when there are none.
    std::shared_ptr<BodyPartData> GetOption(int choice) const;

    void OnRead() { mDefaultGenderFilter.resize(GENDER_COUNT); }

    Nullable<RecordList<BodyPartData>> mBodyPartData;
    NullableList<std::string> mFilters;  ///< the empty tag stands for all options
    /// For each gender, the index of the filter shown first. A loaded catalogue has all three.
    NullableList<int> mDefaultGenderFilter;
    ESceneView mSceneView = ESceneView::Face;
    EBodyPartTemplate mRenderTemplate = EBodyPartTemplate::None;
    EBodyPartRenderMask mRenderMask = EBodyPartRenderMask::None;

    HARVELLE_JSON_FIELDS(mBodyPartData, mFilters, mDefaultGenderFilter, mSceneView, mRenderTemplate, mRenderMask,
                         mQuickColorPreset, mFullColorId)
};

/// The body catalogue: everything that a user can choose for an avatar.
struct BodyData : Catalogue<BodyData> {
    static constexpr std::string_view CURRENT_VERSION = "1.0.2";
    static constexpr std::string_view FILE_NAME = "Catalogues/body.json";

    /// Null for a text that is unreadable, of another version, or whose categories are missing or hold a null.
    static std::shared_ptr<BodyData> LoadFromString(std::string_view json);
    std::string ToJson() const;

    BodyCategoryData& Category(ECategoryType type) { return mData.at(static_cast<size_t>(type)); }
    const BodyCategoryData& Category(ECategoryType type) const { return mData.at(static_cast<size_t>(type)); }
    /// Null when no set has that name.
    ColorList GetFullColorSet(std::string_view name) const;

    void OnRead(const JsonValue& json);

    std::string mVersion{CURRENT_VERSION};
    /// In `ECategoryType` order. A loaded catalogue has exactly one of each.
    NullableList<BodyCategoryData> mData;
    NullableList<std::pair<std::string, ColorList>> mFullColorSets;

    HARVELLE_JSON_FIELDS(mVersion, mData, mFullColorSets)
};

}  // namespace harvelle
