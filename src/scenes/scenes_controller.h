#pragma once

#include <functional>

#include "platform/scene/node.h"
#include "scenes/play_list.h"

namespace harvelle {

class Timeline;

/// The one scene player, on the root "Scenes". It plays a play list item by item: switches the scene on, fills its
/// slots, draws its characters, and goes on when the item's time is up. Whoever owns a playback seeks, pauses and
/// resumes the current timeline directly.
class ScenesController final : public Behaviour {
public:
    using FinishCallback = std::function<void()>;

    /// With `autoPlay` it starts with the built-in test play list.
    explicit ScenesController(Node& scenesRoot, bool autoPlay = true) : Behaviour(scenesRoot), m_AutoPlay(autoPlay) {}

    /// Stops what is playing; the new list starts at the next step. A text that is no play list leaves the player
    /// stopped. `onPlaybackFinish` is called after the last item of a list that does not loop.
    void PlayScenesFromString(std::string_view json, FinishCallback onPlaybackFinish = {});
    /// Switches the current scene off and forgets the list, also one that has not started, without calling back.
    void StopScenes();
    bool IsPlaying() const { return m_IsSequenceStarted; }
    /// The step that starts, ends and advances items. It runs every frame by itself.
    void ProcessScenesSequence();

    /// Switches an item's scene off, or on and fills it, making its timeline the current one.
    /// False when there is no such scene.
    bool PrepareScene(const SceneSequenceItem& item, bool activate);
    /// Switches an item's scene on and fills it, leaving the current one as it is. Returns its timeline, or null when
    /// there is no such scene.
    Timeline* ShowScene(const SceneSequenceItem& item);
    /// Replaces the current item of a running list, without preparing it.
    void UpdateSceneItem(SceneSequenceItem item);

    Node* FindSceneObject(std::string_view name) const;
    /// Null when the scene has none.
    Timeline* GetTimeline(std::string_view name) const;
    /// That of the scene that was switched on last; null before the first.
    Timeline* GetTimeline() const { return m_SceneTimeline.Get(); }

private:
    void Start() override;
    void Update() override { ProcessScenesSequence(); }
    void StartItem(size_t index);
    void OnTimelineStopped(const Timeline& timeline);

    bool m_AutoPlay;
    ScenesSequence m_ScenesSequence;
    size_t m_CurrentSceneId = 0;
    bool m_IsCurrentSceneFinished = true;
    bool m_IsSequenceStarted = false;
    /// With 0 or less, only the timeline's stop ends the item.
    double m_SceneTimeLimit = 0;
    Ref<Timeline> m_SceneTimeline;
    FinishCallback m_OnPlayBackFinishCallback;
};

}  // namespace harvelle
