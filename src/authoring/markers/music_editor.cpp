/*
 * Runs the marker screen: it keeps the chosen music and marker, rebuilds the two lists of rows,
 * and turns buttons and keys into edits, previews and saves. Rows are addressed by marker index,
 * so the marker rows have to be rebuilt after the list changes and before an index is used again.
 * Edits reach the catalogue in memory at once; MarkDataChanged sets a deadline, and Update writes
 * the file when it has passed. Actions that can fail with a runtime_error report it in the header
 * instead of ending the tool.
 */
#include "authoring/markers/music_editor.h"

#include <cctype>
#include <utility>

#include "authoring/markers/admin_music_item.h"
#include "authoring/markers/admin_music_preview.h"
#include "authoring/markers/admin_music_sequence_item.h"
#include "authoring/markers/marker_edits.h"
#include "platform/audio/audio_clip.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_input.h"

namespace harvelle {
namespace {

constexpr std::chrono::seconds SAVE_DELAY{5};
/// How much is heard before the marker.
constexpr float LEAD_IN = 2;

float LengthOf(const MusicData& music) {
    return static_cast<float>(AdminMusicPreview::LoadClip(music)->Length());
}

float NudgeStep(const Input& input) {
    // Shift wins when both are held.
    if (input.IsKeyHeld("Left Shift") || input.IsKeyHeld("Right Shift")) return 1;
    return input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl") ? 0.01f : 0.1f;
}

}  // namespace

// Members are initialised in the order of their declaration, so the preview is spawned before the
// row lists and the selection exist. Its constructor may keep the reference to this editor but
// must not ask for the selection.
MusicEditor::MusicEditor(Node& node, std::filesystem::path output)
    : Behaviour(node),
      mData(*MusicDataArray::GetInstance()),
      mOutput(std::move(output)),
      mMusicItemsContent(node.Require("PanelMain/MusicSelector/Viewport/Content")),
      mMusicSequenceItemsContent(node.Require("PanelMain/SequenceSelector/Viewport/Content")),
      mPreview(Spawn<AdminMusicPreview>(*this, node.Require("PanelMain/MusicPreview"))) {
    mMusicSequenceItemsContent.Require<Button>("ResetButton").Clicked.Add(*this, [this] { OnResetSequence(); });
    mMusicItemsContent.Require<Button>("AddMissingButton").Clicked.Add(*this, [this] { OnAddMissingMusic(); });
    mMusicItemsContent.Require<Button>("UpdateTagsButton").Clicked.Add(*this, [this] { UpdateAllTags(); });
    RefreshMusics();
    RefreshSequences();
}

void MusicEditor::SetSelectedMusic(MusicData& data) {
    mSelectedMusic = &data;
    // Dropped before the refresh, which would otherwise select the same index in the new music's
    // list.
    mSelectedSequenceId = NO_SEQUENCE;
    RefreshSequences();
    mPreview.ClearClip();
}

void MusicEditor::SetSelectedSequence(int sequenceId) {
    mSelectedSequenceId = sequenceId;
    // The row has to exist already. NO_SEQUENCE turns into a huge index here, and at() throws
    // std::out_of_range, which Attempt does not catch.
    mMusicSequenceItems.at(static_cast<size_t>(sequenceId))->Select();
}

bool MusicEditor::IsInputFieldFocused() {
    const Node* focus = Services::Get<Input>().Focus();
    return focus && focus->Get<TextInput>();
}

void MusicEditor::RefreshMusics() {
    // The exchange empties the member first, so it holds no deleted rows while the loop runs.
    for (AdminMusicItem* row : std::exchange(mMusicItems, {})) row->Delete();
    for (const auto& music : mData.mMusics)
        mMusicItems.push_back(&Spawn<AdminMusicItem>(*music, *this, mMusicItemsContent));
    // The buttons share their parent with the rows, so they have to be moved behind the new ones.
    for (const char* button : {"AddMissingButton", "UpdateTagsButton"})
        mMusicItemsContent.Require(button).SetAsLastSibling();
    RebuildLayout(mMusicItemsContent);
}

void MusicEditor::RefreshSequences() {
    for (AdminMusicSequenceItem* row : std::exchange(mMusicSequenceItems, {})) row->Delete();
    const int count = mSelectedMusic ? static_cast<int>(mSelectedMusic->mSequences->size()) : 0;
    for (int id = 0; id < count; ++id)
        mMusicSequenceItems.push_back(
            &Spawn<AdminMusicSequenceItem>(id, *mSelectedMusic, *this, mMusicSequenceItemsContent));
    // The selection is kept by index, not by marker. With marker 4 of five selected, a deletion
    // leaves a count of 4 and the selection is dropped; a lower index stays and may now mean
    // another marker.
    if (mSelectedSequenceId >= count) mSelectedSequenceId = NO_SEQUENCE;
    if (mSelectedSequenceId != NO_SEQUENCE) SetSelectedSequence(mSelectedSequenceId);

    Node& reset = mMusicSequenceItemsContent.Require("ResetButton");
    reset.SetAsLastSibling();
    reset.SetActive(mSelectedMusic != nullptr);
    GetNode().Require("PanelMain/SequenceSelector/Empty").SetActive(!mSelectedMusic);
    RebuildLayout(mMusicSequenceItemsContent);
}

void MusicEditor::MarkDataChanged() {
    // Each change moves the deadline, so a run of edits less than five seconds apart ends in one
    // write.
    mDataSaveTime = Services::Get<Clock>().UtcNow() + SAVE_DELAY;
    ShowStatus("Changed");
}

bool MusicEditor::Save() {
    // Cleared before writing, so a failed save is not tried again on every update. The next change
    // sets a new deadline.
    mDataSaveTime.reset();
    ShowStatus("");
    if (mOutput.empty()) return true;
    const std::error_code error = WriteFileAtomically(mOutput, mData.ToJson());
    ShowProblem(error ? fmt::format("Cannot write {}: {}", mOutput.string(), error.message()) : "");
    ShowStatus(error ? "Not saved" : "Saved");
    return !error;
}

void MusicEditor::PreviewFinish(int seqId) {
    Preview(seqId, seqId, false, StartAt::Finish);
}

void MusicEditor::PreviewFull(int seqId) {
    Preview(seqId, seqId, false, StartAt::Beginning);
}

void MusicEditor::PreviewNext(int seqId) {
    const bool endsBody = seqId == mSelectedMusic->mFinalSequenceId - 1;
    // The finish is one marker further on, so that no jump to the ending cuts off the stretch to
    // be heard. With repeat 1 and final 3, marker 1 gives finish 2 without a loop, and marker 2
    // gives finish 1 + 1 = 2 with one.
    Preview(seqId, (endsBody ? mSelectedMusic->mRepeatSequenceId : seqId) + 1, endsBody, StartAt::Marker);
}

void MusicEditor::PreviewRepeat(int seqId) {
    // A finish at the final marker lies beyond the body, so Audition makes no early jump and the
    // second pass plays to the end.
    Preview(seqId, mSelectedMusic->mFinalSequenceId, true, StartAt::Marker);
}

void MusicEditor::Preview(int seqId, int sequenceIdFinish, bool loop, StartAt start) {
    Attempt([&] {
        // Comes first because it may throw, and then the selection stays as it was.
        const float finishTime = mPreview.GeneratePreview(sequenceIdFinish, loop);
        const float markerTime = mSelectedMusic->mSequences->at(static_cast<size_t>(seqId)).mTime;
        SetSelectedSequence(seqId);
        // For PreviewNext the finish time belongs to a later marker, so the marker's own time is
        // used: a marker at 20 starts at 18. One at 1 passes -1 to Play.
        mPreview.Play(start == StartAt::Beginning ? 0 : (start == StartAt::Finish ? finishTime : markerTime) - LEAD_IN);
    });
}

void MusicEditor::Update() {
    mPreview.Update();
    // While a text field has the focus, arrows and letters belong to its text.
    if (mSelectedSequenceId != NO_SEQUENCE && !IsInputFieldFocused()) OnKeys();
    if (mDataSaveTime && Services::Get<Clock>().UtcNow() > *mDataSaveTime) Save();
}

void MusicEditor::OnKeys() {
    const Input& input = Services::Get<Input>();
    AdminMusicSequenceItem& row = *mMusicSequenceItems.at(static_cast<size_t>(mSelectedSequenceId));
    // The nudge is handled before the preview keys, so when both are pressed in one frame the
    // preview comes after the move.
    if (input.WasKeyPressed("Right")) {
        row.AddTime(NudgeStep(input));
    } else if (input.WasKeyPressed("Left")) {
        row.AddTime(-NudgeStep(input));
    }
    if (input.WasKeyPressed("Z")) {
        PreviewFinish(mSelectedSequenceId);
    } else if (input.WasKeyPressed("X")) {
        PreviewNext(mSelectedSequenceId);
    } else if (input.WasKeyPressed("C")) {
        PreviewRepeat(mSelectedSequenceId);
    }
}

void MusicEditor::OnResetSequence() {
    Attempt([this] {
        // The button that leads here is active only while a music is selected, so the pointer is
        // set. If the length cannot be had or is too short, the rows and the clip stay.
        ResetMarkers(*mSelectedMusic, LengthOf(*mSelectedMusic));
        RefreshSequences();
        mPreview.ClearClip();
    });
}

void MusicEditor::OnAddMissingMusic() {
    ShowProblem("");
    for (const std::filesystem::path file : Services::Get<Resources>().List("Music")) {
        const std::string stem = file.stem();
        if (file.extension() != ".mp3" || std::ranges::count(mData.mMusics, stem, &MusicData::mFilename) > 0) continue;
        // Caught per file, so one bad music does not stop the rest. Each problem is logged, but
        // the header shows the last one. A music joins the catalogue only once it has its markers.
        try {
            auto music = std::make_shared<MusicData>(MusicData{.mTitle = stem, .mFilename = stem});
            GiveFirstMarkers(*music, LengthOf(*music));
            mData.AddMusic(std::move(music));
        } catch (const std::runtime_error& error) {
            ShowProblem(error.what());
        }
    }
    RefreshMusics();
    mPreview.ClearClip();
}

void MusicEditor::UpdateAllTags() {
    std::vector<std::string>& tags = mData.mAllTags;
    tags.clear();
    for (const auto& music : mData.mMusics) {
        std::ranges::copy_if(music->mTags, std::back_inserter(tags),
                             [&](const std::string& tag) { return std::ranges::count(tags, tag) == 0; });
    }
    // The unsigned parameter matters: std::tolower is undefined for negative char values other
    // than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Case is ignored for the order but not for duplicates, so "Calm" and "calm" both stay, in the
    // order they were first met.
    std::ranges::stable_sort(tags, [&](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    });
    MarkDataChanged();
    RefreshMusics();
}

void MusicEditor::Attempt(const std::function<void()>& action) {
    try {
        action();
        ShowProblem("");
    } catch (const std::runtime_error& error) {
        ShowProblem(error.what());
    }
}

void MusicEditor::ShowProblem(const std::string& problem) {
    if (!problem.empty()) Log::Report("{}", problem);
    GetNode().Require("Header/Problem").SetActive(!problem.empty());
    GetNode().Require<Label>("Header/Problem/Text").SetText(problem);
}

void MusicEditor::ShowStatus(std::string status) {
    GetNode().Require<Label>("Header/Status").SetText(std::move(status));
}

}  // namespace harvelle
