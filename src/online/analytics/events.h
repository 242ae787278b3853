#pragma once

#include "foundation/records/video_data.h"
#include "online/analytics/analytics.h"

// The kinds of usage event. The names of their enumerations' values are what is sent.
namespace harvelle {

struct Analytics::ScreenEvent : Event {
    /// The first four are numbered as the home screen's tabs are.
    HARVELLE_NAMED_MEMBER_ENUM(Screen, MyVideos, MyAvatars, ExportedVideos, Settings, SceneManagement, MusicSelection,
                               VideoPreview, AvatarCreator)
    explicit ScreenEvent(Screen screen);
};

/// `AddEvent` discards these.
struct Analytics::LoadTimeEvent : Event {
    HARVELLE_NAMED_MEMBER_ENUM(Type, LoaderInit, LoaderFinish, EngineStart)
    explicit LoadTimeEvent(Type type);
};

struct Analytics::MeasureTimeEvent : Event {
    HARVELLE_NAMED_MEMBER_ENUM(Type, AvatarCreator, SceneManagement, MusicSelection, FirstExport)
    /// `time` is in minutes for `FirstExport`, else in seconds.
    MeasureTimeEvent(Type type, int time);
};

struct Analytics::AvatarCreatedEvent : Event {
    AvatarCreatedEvent(AvatarType type, EGender gender);
};

struct Analytics::AvatarSavedEvent : Event {
    HARVELLE_NAMED_MEMBER_ENUM(Action, Created, Edited)
    /// The scene's name may be empty, and the avatar null.
    AvatarSavedEvent(Action action, AvatarType type, const std::string& sceneName, const AvatarData* avatar);
};

struct Analytics::SceneAddedEvent : Event {
    explicit SceneAddedEvent(const VideoData::Scene& scene);
};

struct Analytics::SceneRemovedEvent : Event {
    explicit SceneRemovedEvent(std::string sceneName);
};

struct Analytics::ActionPerformedEvent : Event {
    HARVELLE_NAMED_MEMBER_ENUM(Type, ExportClicked, CloudSave, CloudLoad, logout, UserAcceptedTOS)
    explicit ActionPerformedEvent(Type type);
};

struct Analytics::LoginEvent : Event {
    HARVELLE_NAMED_MEMBER_ENUM(Method, Email)
    explicit LoginEvent(Method method);
};

}  // namespace harvelle
