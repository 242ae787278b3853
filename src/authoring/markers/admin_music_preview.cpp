/*
 * Plays an audition spliced from the selected music and turns the playback position back into
 * marker times. GeneratePreview loads and splices the clip and shows the panel, Play starts it,
 * and Update then handles keys and redraws each frame. The player's clip and mAudition are set and
 * cleared together, and the playback code relies on that when it reads the clip's length.
 * Inserting or moving a marker drops the audition, since it was cut from the old markers.
 */
#include "authoring/markers/admin_music_preview.h"

#include <fmt/core.h>

#include "authoring/markers/marker_edits.h"
#include "authoring/markers/music_editor.h"
#include "online/web/video_render_api.h"
#include "platform/audio/audio_source.h"
#include "platform/net/http_client.h"
#include "platform/scene/stage.h"
#include "platform/system/files.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"

namespace harvelle {

AdminMusicPreview::AdminMusicPreview(MusicEditor& editor, Node& node)
    : Wrapper(node), mMusicEditor(editor), mAudioPlayer(node.GetStage().Root().Require<AudioSource>("Music")) {
    node.Require<Button>("ButtonPause").Clicked.Add(*this, [this] { mAudioPlayer.Pause(); });
    node.Require<Button>("ButtonPlay").Clicked.Add(*this, [this] { mAudioPlayer.Play(); });
    node.Require<Button>("ControlPanel/InsertTimeButton").Clicked.Add(*this, [this] { OnInsertMarker(); });
    node.Require<Button>("ControlPanel/UpdateTimeButton").Clicked.Add(*this, [this] { OnUpdateMarker(); });
    node.Require<Slider>("Slider").ValueChanged.Add(*this, [this](float share) {
        // The slider gives a share of the clip: 0.25 of a 40 second clip seeks to 10 seconds. The
        // flag keeps ShowPlayback's own slider updates from seeking.
        if (mAudition && !mIgnoreChanges) mAudioPlayer.SetTime(share * mAudioPlayer.Clip()->Length());
    });
    ClearClip();
}

std::shared_ptr<const AudioClip> AdminMusicPreview::LoadClip(const MusicData& data) {
    const HttpTransfer transfer =
        Services::Get<HttpClient>().Send(VideoRenderApi::InitializeGetMusic(ContentFolder() / data.AudioFile()));
    if (!transfer.Response().audio)
        throw std::runtime_error(fmt::format("{} is missing or damaged.", data.AudioFile()));
    return transfer.Response().audio;
}

// Needs a selected music. The audition and its spliced clip are complete before the player or
// mAudition changes, which is why an exception leaves the earlier audition playable.
float AdminMusicPreview::GeneratePreview(int sequenceIdFinish, bool loop) {
    const MusicData& music = *mMusicEditor.GetSelectedMusic();
    Audition audition(music, sequenceIdFinish, loop);
    mAudioPlayer.SetClip(audition.Splice(*LoadClip(music)));
    mAudition = std::move(audition);
    GetNode().SetActive(true);
    return mAudition->markerTime;
}

// Needs a clip from GeneratePreview, because ShowPlayback reads its length. A negative start plays
// from the beginning.
void AdminMusicPreview::Play(float from) {
    mAudioPlayer.SetTime(std::max(from, 0.f));
    mAudioPlayer.Play();
    ShowPlayback();
}

void AdminMusicPreview::ClearClip() {
    mAudioPlayer.SetClip(nullptr);
    mAudition.reset();
    GetNode().SetActive(false);
}

void AdminMusicPreview::Update() {
    if (mAudition && !MusicEditor::IsInputFieldFocused()) OnKeys();
    // Tested again because a key may have inserted or updated a marker, and that clears the
    // audition and the clip that ShowPlayback needs.
    if (mAudition) ShowPlayback();
}

void AdminMusicPreview::OnKeys() {
    const Input& input = Services::Get<Input>();
    if (input.WasKeyPressed("Space")) {
        mAudioPlayer.IsPlaying() ? mAudioPlayer.Pause() : mAudioPlayer.Play();
    } else if (input.WasKeyPressed("Q")) {
        OnInsertMarker();
    } else if (input.WasKeyPressed("W")) {
        OnUpdateMarker();
    }
}

void AdminMusicPreview::ShowPlayback() {
    const Node& panel = GetNode();
    const double length = mAudioPlayer.Clip()->Length(), position = mAudioPlayer.Time();
    panel.Require<Label>("ControlPanel/TotalTimeText").SetText("Total time: " + FormatSeconds(length));
    panel.Require<TextInput>("ControlPanel/TimeInput").SetText(FormatSeconds(position));
    // Without this guard each redraw would go through the slider's handler and seek the player to
    // a rounded position.
    mIgnoreChanges = true;
    panel.Require<Slider>("Slider").SetValue(static_cast<float>(position / length));
    mIgnoreChanges = false;
    panel.Require("ButtonPause").SetActive(mAudioPlayer.IsPlaying());
    panel.Require("ButtonPlay").SetActive(!mAudioPlayer.IsPlaying());
    ShowBeat();
}

void AdminMusicPreview::ShowBeat() {
    constexpr float FADE_SECONDS = 2;
    const auto position = static_cast<float>(mAudioPlayer.Time());
    // Finds the first beat after the position, so the one before it is the latest already reached.
    // This needs beats in order of time; begin() means that none has been reached yet.
    const auto next = std::ranges::upper_bound(mAudition->beats, position, {}, &Audition::Beat::mTime);
    float fill = 0, alpha = 0;
    if (next != mAudition->beats.begin() && mAudition->maxWeight > 0) {
        const auto [time, weight] = *std::prev(next);
        // Opacity falls in a straight line over two seconds: half a second after a beat it is 1 -
        // 0.5 / 2 = 0.75. The fill is the beat's weight as a share of the greatest, so 2 of 4
        // fills half the bar.
        alpha = std::max(1 - (position - time) / FADE_SECONDS, 0.f);
        if (alpha > 0 && weight > 0) fill = static_cast<float>(weight) / static_cast<float>(mAudition->maxWeight);
    }
    auto& bar = GetNode().Require<Graphic>("BeatImage");
    // The right anchor sets the bar's width as a share of its parent; the vertical anchor is kept.
    bar.GetRect().SetAnchorMax({fill, bar.GetRect().AnchorMax().y});
    bar.SetColor(bar.GetColor().WithAlpha(alpha));
}

// The clip starts at the first marker, not at the start of the file, so that marker's time is
// added: 4 seconds into the clip, with a first marker at 1.5, is 5.5 in the file.
float AdminMusicPreview::MusicTime() const {
    const MusicData::Markers& markers = *mMusicEditor.GetSelectedMusic()->mSequences;
    return static_cast<float>(mAudioPlayer.Time()) + (markers.empty() ? 0 : markers.front().mTime);
}

void AdminMusicPreview::OnInsertMarker() {
    // When no marker is inserted, the audition stays and playback goes on.
    if (!InsertMarker(*mMusicEditor.GetSelectedMusic(), MusicTime())) return;
    mMusicEditor.RefreshSequences();
    ClearClip();
}

void AdminMusicPreview::OnUpdateMarker() {
    const int id = mMusicEditor.GetSelectedSequence();
    if (id == MusicEditor::NO_SEQUENCE) return;
    // MusicTime is evaluated before the assignment, so moving the first marker still uses its old
    // time as the offset: 2 with playback at 0.5 becomes 2.5.
    mMusicEditor.GetSelectedMusic()->mSequences->at(static_cast<size_t>(id)).mTime = MusicTime();
    mMusicEditor.RefreshSequences();
    ClearClip();
}

}  // namespace harvelle
