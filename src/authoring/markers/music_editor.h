#pragma once

#include <filesystem>
#include <optional>

#include "foundation/records/music_data.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace harvelle {

class AdminMusicItem;
class AdminMusicPreview;
class AdminMusicSequenceItem;

/// The screen on which the music catalogue's markers are set by ear. It edits the catalogue in use.
class MusicEditor final : public Behaviour {
public:
    static constexpr int NO_SEQUENCE = -1;

    /// On an instance of `MusicEditorTemplate`. With an empty `output` the edits live in memory only.
    MusicEditor(Node& node, std::filesystem::path output);

    /// Null until one is chosen; the catalogue owns it.
    MusicData* GetSelectedMusic() const { return mSelectedMusic; }
    void SetSelectedMusic(MusicData& data);
    /// A marker of the selected music, or `NO_SEQUENCE`.
    int GetSelectedSequence() const { return mSelectedSequenceId; }
    void SetSelectedSequence(int sequenceId);
    const std::vector<std::string>& GetAllTags() const { return mData.mAllTags; }
    static bool IsInputFieldFocused();

    /// Due after a marker has come, gone or been moved by anything but its row.
    void RefreshSequences();
    /// The catalogue is saved a few seconds after the last of these.
    void MarkDataChanged();
    /// False, after a message, when the output cannot be written.
    bool Save();

    /// From just before the marker into the ending.
    void PreviewFinish(int seqId);
    /// The same from the start.
    void PreviewFull(int seqId);
    /// From just before the marker on to the next, which after the body is the repeat marker.
    void PreviewNext(int seqId);
    /// From just before the marker, and once more through the repeat section.
    void PreviewRepeat(int seqId);

private:
    enum class StartAt { Beginning, Marker, Finish };

    void Update() override;
    void OnKeys();
    void RefreshMusics();
    void OnResetSequence();
    void OnAddMissingMusic();
    /// Makes the vocabulary that of the tags in use.
    void UpdateAllTags();
    void Preview(int seqId, int sequenceIdFinish, bool loop, StartAt start);
    /// Shows what the action throws as a message.
    void Attempt(const std::function<void()>& action);
    /// An empty one takes the last away.
    void ShowProblem(const std::string& problem);
    void ShowStatus(std::string status);

    MusicDataArray& mData;
    std::filesystem::path mOutput;
    Node& mMusicItemsContent;
    Node& mMusicSequenceItemsContent;
    AdminMusicPreview& mPreview;
    std::vector<AdminMusicItem*> mMusicItems;  // the rows are owned by their objects
    std::vector<AdminMusicSequenceItem*> mMusicSequenceItems;
    MusicData* mSelectedMusic = nullptr;
    int mSelectedSequenceId = NO_SEQUENCE;
    /// Set while there is a change to save.
    std::optional<Clock::UtcTime> mDataSaveTime;
};

}  // namespace harvelle
