#pragma once

#include <optional>

#include "authoring/markers/audition.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class AudioSource;
class MusicEditor;

/// The panel that plays an audition, flashes at its markers, and sets markers where the playback stands.
/// It is shown exactly while it has an audition.
class AdminMusicPreview final : public Wrapper {
public:
    AdminMusicPreview(MusicEditor& editor, Node& node);

    /// Blocks until the file is decoded. Throws `std::runtime_error`, with a message fit to show, when it cannot be.
    static std::shared_ptr<const AudioClip> LoadClip(const MusicData& data);

    /// Takes an audition of the selected music, and returns when the marker is heard in it. It throws as `Audition`
    /// and `LoadClip` do, and then keeps the one it had.
    float GeneratePreview(int sequenceIdFinish, bool loop);
    void Play(float from);
    /// Stops, drops the audition and hides the panel.
    void ClearClip();
    /// Call it once a frame.
    void Update();

private:
    void OnKeys();
    void ShowPlayback();
    void ShowBeat();
    /// The moment of the music file that is heard, up to the audition's first jump.
    float MusicTime() const;
    void OnInsertMarker();
    void OnUpdateMarker();

    MusicEditor& mMusicEditor;
    AudioSource& mAudioPlayer;
    std::optional<Audition> mAudition;
    /// Set while the panel moves its own slider.
    bool mIgnoreChanges = false;
};

}  // namespace harvelle
