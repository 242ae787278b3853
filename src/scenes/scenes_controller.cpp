/*
 * Runs a play list as a small state machine that moves on by at most one item per step. Loading a
 * text only stores the list; the next step starts the first item, and later steps wait until its
 * time limit is reached or its timeline reports a stop. Items are switched on through ShowScene,
 * which also serves callers that want a scene shown outside the list.
 */
#include "scenes/scenes_controller.h"

#include <fmt/core.h>

#include <utility>

#include "character/draw_character.h"
#include "foundation/json/json_value.h"
#include "foundation/records/scene_list.h"
#include "platform/animation/timeline.h"
#include "platform/system/log.h"
#include "scenes/fill_slots.h"
#include "scenes/generate_test_json.h"

namespace harvelle {

void ScenesController::Start() {
    if (!m_AutoPlay) return;
    const std::string json = GenerateTestJSON::GetTestJSON();
    Log::Debug("Scene JSON: {}", json);
    PlayScenesFromString(json);
}

void ScenesController::PlayScenesFromString(std::string_view json, FinishCallback onPlaybackFinish) {
    m_OnPlayBackFinishCallback = std::move(onPlaybackFinish);
    if (m_IsSequenceStarted || !json.empty()) StopScenes();
    if (json.empty()) return;
    try {
        m_ScenesSequence.RestoreFromString(json);
    } catch (const JsonError& error) {
        Log::Debug("Invalid play list: {}", error.what());
    }
}

void ScenesController::StopScenes() {
    // The index is meaningful only for a started list, and the item must be used before the list
    // is cleared.
    if (std::exchange(m_IsSequenceStarted, false)) PrepareScene(m_ScenesSequence.SceneParams[m_CurrentSceneId], false);
    m_ScenesSequence.Clear();
}

void ScenesController::ProcessScenesSequence() {
    const auto& items = m_ScenesSequence.SceneParams;
    if (!m_IsSequenceStarted) {
        if (!items.empty()) StartItem(0);
        return;
    }
    const bool timeIsUp = m_SceneTimeLimit > 0 && m_SceneTimeline && m_SceneTimeline->Time() >= m_SceneTimeLimit;
    if (!m_IsCurrentSceneFinished && !timeIsUp) return;

    if (m_CurrentSceneId + 1 < items.size() || m_ScenesSequence.Loop) {
        // Off before on: a looping list of one item restarts the same scene, and the reverse order
        // would leave it hidden. With three items, index 2 wraps to (2 + 1) % 3 = 0.
        PrepareScene(items[m_CurrentSceneId], false);
        StartItem((m_CurrentSceneId + 1) % items.size());
    } else {
        // Stopping first keeps a list that the callback loads; stopping afterwards would clear it.
        StopScenes();
        // A copy, because the callback may start the next list.
        if (const FinishCallback finished = m_OnPlayBackFinishCallback) finished();
    }
}

void ScenesController::StartItem(size_t index) {
    m_IsSequenceStarted = true;
    m_CurrentSceneId = index;
    // A scene that cannot be prepared counts as finished, so the next step moves past it.
    m_IsCurrentSceneFinished = !PrepareScene(m_ScenesSequence.SceneParams[index], true);
    Log::Debug("Prepare scene {} is {}", index, m_IsCurrentSceneFinished ? "failed" : "OK");
}

bool ScenesController::PrepareScene(const SceneSequenceItem& item, bool activate) {
    const SceneDescription* row = SceneList::GetSceneByName(item.SceneName);
    Timeline* timeline = row ? GetTimeline(item.SceneName) : nullptr;
    if (!timeline) return false;
    if (!activate) {
        GetNode().Require(item.SceneName).SetActive(false);
        return true;
    }

    m_SceneTimeline = timeline;
    // A scene can be prepared many times; removing the old subscription first keeps its stop from
    // being handled more than once.
    timeline->Stopped.Remove(*this);
    timeline->Stopped.Add(*this, [this](const Timeline& stopped) { OnTimelineStopped(stopped); });
    m_SceneTimeLimit = item.Duration != 0 ? item.Duration : row->GetCustomTimeFrom(item);
    ShowScene(item);
    return true;
}

Timeline* ScenesController::ShowScene(const SceneSequenceItem& item) {
    const SceneDescription* row = SceneList::GetSceneByName(item.SceneName);
    Timeline* timeline = row ? GetTimeline(item.SceneName) : nullptr;
    if (!timeline) return nullptr;
    GetNode().Require(item.SceneName).SetActive(true);

    // The outer node is switched on, but slots and characters are looked up in the inner node of
    // the same name when there is one.
    Node& scene = *FindSceneObject(item.SceneName);
    FillSlots(scene, *row, item.SceneItems);
    for (size_t i = 0; i < std::min(item.SceneCharacters.size(), row->m_CharactersLayer.size()); ++i) {
        // Rigs are numbered from 1: character 0 goes to "CharacterContainer1" with layer 0.
        // Without such a rig the character is not drawn.
        if (Node* rig = scene.Find(fmt::format("CharacterContainer{}", i + 1))) {
            UpdateCharacter(*rig, &item.SceneCharacters[i], row->m_CharactersLayer[i]);
        }
    }
    return timeline;
}

void ScenesController::UpdateSceneItem(SceneSequenceItem item) {
    if (m_IsSequenceStarted) m_ScenesSequence.SceneParams[m_CurrentSceneId] = std::move(item);
}

Node* ScenesController::FindSceneObject(std::string_view name) const {
    Node* outer = GetNode().Find(name);
    Node* inner = outer ? outer->Find(name) : nullptr;
    return inner ? inner : outer;
}

Timeline* ScenesController::GetTimeline(std::string_view name) const {
    const Node* scene = FindSceneObject(name);
    const Node* holder = scene ? scene->Find("TimelineController") : nullptr;
    return holder ? holder->Get<Timeline>() : nullptr;
}

void ScenesController::OnTimelineStopped(const Timeline& timeline) {
    // Timelines of earlier items stay subscribed, so a late stop of one of them must not end the
    // current item.
    if (&timeline == m_SceneTimeline.Get()) m_IsCurrentSceneFinished = true;
}

}  // namespace harvelle
