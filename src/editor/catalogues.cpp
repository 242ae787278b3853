/*
 * Sets up the shared catalogues of body parts, default avatars, scenes and music. Init takes each
 * from its document if that loads and otherwise from a built-in version, except for the body data,
 * without which it throws. The body data comes first because the built-in avatars take their
 * colours from it. AddMissingScenes serves both to build the scene list from nothing and to top up
 * an existing one.
 */
#include "editor/catalogues.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "character/body_colors.h"
#include "foundation/json/names.h"
#include "foundation/records/default_avatar_data.h"
#include "foundation/records/music_data.h"
#include "foundation/records/scene_data.h"
#include "foundation/records/scene_list.h"
#include "platform/system/log.h"

namespace harvelle::Catalogues {
namespace {

// Option numbers in the hair category, indexed by EGender. They are not checked against the
// catalogue here.
constexpr std::array<int, GENDER_COUNT> HAIR_BY_GENDER{4, 1, 7};
constexpr size_t HAIR_COLOR = 4;
constexpr const char* INTRO_TAG = "Intro";

struct SceneException {
    float screenshotTime;
    bool isIntro = false;
};

// Scenes that are not listed keep the default screenshot time of SceneData and get no tag.
const std::map<std::string_view, SceneException> SCENE_EXCEPTIONS = {
    {"Scene-Cafe", {10.33f}},         {"Mini-scene-Eyes-closeup", {3}}, {"Mini-scene-Smile-closeup", {3}},
    {"Mini-scene-Title1", {3, true}}, {"Mini-scene-Title2", {3, true}}, {"Mini-scene-Title3", {3, true}},
};

// `position` counts from 0 and the labels from 1, so the first slot gets "Label1". The icon starts
// selected only where the slot has no text to offer.
SceneData::Entry BuiltInEntry(const SceneCustomItem& slot, size_t position) {
    const bool isCaption = slot.m_TextAvailable && slot.m_TextType == SceneCustomItem::TextType::NORMAL;
    SceneData::Entry entry{.mEditable = true,
                           .mLabel = fmt::format("Label{}", position + 1),
                           .mTextAnimation = isCaption ? "text-anim-scale" : "",
                           .mIcon = slot.m_IconAvailable ? "Cinema" : "",
                           .mIconSelected = !slot.m_TextAvailable};
    if (slot.m_TextAvailable) entry.mTextPresets = std::vector<std::string>{"Text1", "Text2", "Text3"};
    return entry;
}

std::shared_ptr<SceneData> BuiltInScene(const SceneDescription& row, int position) {
    auto scene =
        std::make_shared<SceneData>(SceneData{.mSortId = position, .mSceneName = row.m_Name, .mTitle = row.m_Title});
    for (const SceneCustomItem& slot : row.m_CustomItems) {
        // The size is read before the entry is added, which makes it the new entry's own position.
        scene->mCustomItems.push_back(BuiltInEntry(slot, scene->mCustomItems.size()));
    }
    if (const auto exception = SCENE_EXCEPTIONS.find(row.m_Name); exception != SCENE_EXCEPTIONS.end()) {
        scene->mScreenshotTime = exception->second.screenshotTime;
        if (exception->second.isIntro) scene->mTags.emplace_back(INTRO_TAG);
    }
    return scene;
}

/// Returns the names of the scenes that it has added.
std::vector<std::string> AddMissingScenes(SceneDataArray& scenes) {
    std::vector<std::string> added;
    // The position also advances past scenes that are already there, so the sort ids follow the
    // full list: if the second of three exists, the others get 0 and 2.
    for (int position = 0; const SceneDescription& row : SceneList::Scenes()) {
        // Ends the search for good: rows after the first creator scene are not added either,
        // whatever their titles.
        if (row.m_Title == SceneList::CREATOR_TITLE) break;
        if (std::ranges::count(scenes.mScenes, row.m_Name, &SceneData::mSceneName) == 0) {
            scenes.AddScene(BuiltInScene(row, position));
            added.push_back(row.m_Name);
        }
        ++position;
    }
    return added;
}

template <class T>
void InitOne(const std::function<std::shared_ptr<T>()>& builtIn) {
    // An instance that is already set is kept, so a second Init does not replace it. The fallback
    // runs only when loading gives null.
    if (T::GetInstance()) return;
    const auto document = T::LoadFromAsset();
    T::SetInstance(document ? document : builtIn());
}

}  // namespace

void Init() {
    InitOne<BodyData>([]() -> std::shared_ptr<BodyData> {
        throw std::runtime_error(
            fmt::format("failed to load body data: {} is missing, damaged or of another version", BodyData::FILE_NAME));
    });
    BodyData& bodyData = *BodyData::GetInstance();
    // Has to precede the avatars below, and runs at each Init, even when the body data was there
    // before.
    SetBodyDataFullColors(bodyData);

    InitOne<DefaultAvatarData>([&] { return BuiltInDefaultAvatars(bodyData); });
    // A document that lacks a gender is made up with the built-in avatars.
    auto& avatars = DefaultAvatarData::GetInstance()->mAvatars;
    while (avatars.size() < GENDER_COUNT) avatars.push_back(BuiltInDefaultAvatars(bodyData)->mAvatars[avatars.size()]);

    // A list loaded from a document is taken as it is; new scenes join it only through
    // AutoAddNewScenes.
    InitOne<SceneDataArray>(BuiltInScenes);
    InitOne<MusicDataArray>(BuiltInMusics);
}

// Works on a clone, so the shared default stays unchanged. A gender outside the list makes at()
// throw.
std::shared_ptr<AvatarData> CreateDefaultAvatarByGender(std::string name, EGender gender) {
    auto avatar = DefaultAvatarData::GetInstance()->mAvatars.at(static_cast<size_t>(gender))->Clone();
    avatar->mUniqueId = -1;
    avatar->mName = std::move(name);
    avatar->mGender = gender;
    return avatar;
}

void AutoAddNewScenes(SceneDataArray& scenes) {
    for (const std::string& name : AddMissingScenes(scenes)) Log::Debug("Adding new scene {}", name);
}

std::shared_ptr<DefaultAvatarData> BuiltInDefaultAvatars(const BodyData& bodyData) {
    constexpr auto HAIR = static_cast<size_t>(ECategoryType::Hair);
    auto defaults = std::make_shared<DefaultAvatarData>();
    for (size_t gender = 0; gender < GENDER_COUNT; ++gender) {
        AvatarData avatar{.mName = std::string(NAMES_OF<EGender>[gender]), .mGender = static_cast<EGender>(gender)};
        avatar.mCategoryChoice[HAIR] = HAIR_BY_GENDER[gender];
        for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
            const auto& colors = bodyData.mData.at(category).mQuickColorPreset;
            const size_t wanted = category == HAIR ? HAIR_COLOR : 0;
            // The empty list is tested first, since its size minus one would wrap around. With
            // three swatches the wanted hair colour 4 becomes 2, the last one.
            avatar.mCategoryColor[category] = colors.empty() ? nullptr : colors[std::min(wanted, colors.size() - 1)];
        }
        defaults->mAvatars.push_back(avatar.Clone());
    }
    return defaults;
}

std::shared_ptr<SceneDataArray> BuiltInScenes() {
    auto scenes = std::make_shared<SceneDataArray>();
    scenes->mVisibleTags = {"", INTRO_TAG};
    // On an empty list every scene counts as missing, so this adds all of them up to the
    // creator's.
    AddMissingScenes(*scenes);
    return scenes;
}

}  // namespace harvelle::Catalogues
