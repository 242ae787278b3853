/*
 * Turns app data into the name and parameters of a usage event, entirely within the constructors.
 * Parameters are text, except for a measured time, which is a number and so becomes the event's
 * value too. Everything is copied as it is read, so an event does not depend on the scene or
 * avatar afterwards.
 */
#include "online/analytics/events.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "foundation/json/names.h"
#include "foundation/records/scene_data.h"

namespace harvelle {
namespace {

std::string NameOf(auto value) {
    return std::string(EnumName(value));
}

/// RRGGBB. Halves round to the even neighbour here, unlike in `Color::ToBytes`.
std::string HexOf(const Color& color) {
    // Clamping keeps a channel within two hex digits. For example, 0.5 gives 127.5, which rounds
    // to 128 and prints as 80. A NaN fails the comparison and counts as 0.
    const auto byte = [](float channel) { return channel > 0 ? std::lrint(std::min(channel, 1.f) * 255) : 0; };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

Analytics::ScreenEvent::ScreenEvent(Screen screen) : Event("screen_view") {
    Add("screen_name", NameOf(screen));
}

Analytics::LoadTimeEvent::LoadTimeEvent(Type type) : Event("LoadTime") {
    Add("LoadType", NameOf(type));
    NeverSend();
}

Analytics::MeasureTimeEvent::MeasureTimeEvent(Type type, int time) : Event("MeasureTime") {
    Add("MeasureType", NameOf(type));
    // The parameter's name carries the unit: FirstExport with 3 sends timemin=3, MusicSelection
    // with 40 sends timesec=40.
    AddInt(type == Type::FirstExport ? "timemin" : "timesec", time);
}

Analytics::AvatarCreatedEvent::AvatarCreatedEvent(AvatarType type, EGender gender) : Event("AvatarCreated") {
    Add("AvatarType", NameOf(type));
    Add("AvatarGender", NameOf(gender));
}

Analytics::AvatarSavedEvent::AvatarSavedEvent(Action action, AvatarType type, const std::string& sceneName,
                                              const AvatarData* avatar)
    : Event("AvatarSaved") {
    Add("AvatarAction", NameOf(action));
    Add("AvatarType", NameOf(type));
    if (!sceneName.empty()) Add("SceneName", sceneName);
    // Without an avatar the event still goes out, with what was added so far.
    if (!avatar) return;

    for (size_t category = 0; category < CATEGORY_COUNT; ++category) {
        // The choice goes as text because AddInt would make it the event's value.
        Add(NameOf(static_cast<ECategoryType>(category)), std::to_string(avatar->mCategoryChoice[category]));
    }
    // An override avatar that keeps the base avatar's skin has no tint set for the face.
    if (const TintSet& face = avatar->mCategoryColor.front()) Add("MainColor", HexOf(face->ColorR));
    Add("Name", avatar->mName);
}

Analytics::SceneAddedEvent::SceneAddedEvent(const VideoData::Scene& scene) : Event("SceneAdded") {
    const auto defaults = scene.GetSceneData();
    // Without scene data the parameter is still sent, as empty text.
    Add("SceneName", defaults ? defaults->mSceneName : "");
    for (int index = 0; const VideoData::Entry& item : scene.mItems) {
        // The index keeps the names distinct, since a repeated name would overwrite the earlier
        // item. An icon followed by a text gives Item0_icon and Item1_text.
        Add(fmt::format("Item{}_{}", index++, item.mIconSelected ? "icon" : "text"),
            item.mIconSelected ? item.mIcon : item.mText);
    }
}

Analytics::SceneRemovedEvent::SceneRemovedEvent(std::string sceneName) : Event("SceneRemoved") {
    Add("SceneName", std::move(sceneName));
}

Analytics::ActionPerformedEvent::ActionPerformedEvent(Type type) : Event(NameOf(type)) {}

Analytics::LoginEvent::LoginEvent(Method method) : Event("login") {
    Add("method", NameOf(method));
}

}  // namespace harvelle
