#pragma once

#include "foundation/json/date_time.h"
#include "foundation/json/fields.h"
#include "foundation/records/catalogue.h"
#include "foundation/records/record_list.h"

namespace harvelle {

/// One background music, with the moments at which a scene may change.
struct MusicData {
    /// One time marker.
    struct SequenceEntry {
        float mTime = 0;
        int mSwitchWeight = 0;    ///< how well a scene change fits here; 0 for not at all
        bool mCanFinish = false;  ///< the music may jump from here into its ending

        HARVELLE_JSON_FIELDS(mTime, mSwitchWeight, mCanFinish)

        bool operator==(const SequenceEntry&) const = default;
    };
    using Markers = std::vector<SequenceEntry>;

    /// The audio file, within the content folder.
    std::string AudioFile() const { return "Music/" + mFilename + ".mp3"; }

    void OnRead() {
        if (!mSequences) mSequences = std::make_shared<Markers>();
    }

    int mUniqueId = 0;
    std::string mTitle;
    std::string mFilename;  ///< without folder and extension
    std::vector<std::string> mTags;
    /// In time order. Never null; two musics may share one list.
    std::shared_ptr<Markers> mSequences = std::make_shared<Markers>();
    int mRepeatSequenceId = 0;  ///< the marker that a loop returns to
    int mFinalSequenceId = 1;   ///< the marker at which the ending starts

    HARVELLE_JSON_FIELDS(mUniqueId, mTitle, mFilename, mTags, mSequences, mRepeatSequenceId, mFinalSequenceId)
};

/// The music catalogue.
struct MusicDataArray : Catalogue<MusicDataArray> {
    static constexpr int CURRENT_VERSION = 2;
    static constexpr std::string_view FILE_NAME = "Catalogues/music.json";

    /// Null for a text that is unreadable or of another version.
    static std::shared_ptr<MusicDataArray> LoadFromString(std::string_view json);
    std::string ToJson() const;

    /// Gives the music its id and returns that.
    int AddMusic(std::shared_ptr<MusicData> music) {
        return AddWithNextId(mMusics, std::move(music), mNextMusicUniqueId);
    }
    std::shared_ptr<MusicData> GetMusicById(int id) const { return FindById(mMusics, id); }

    int mVersion = CURRENT_VERSION;
    DateTime mTimestamp = DateTime::UtcNow();
    RecordList<MusicData> mMusics;
    std::vector<std::string> mVisibleTags;  ///< the empty tag stands for all musics
    std::vector<std::string> mAllTags;      ///< those that the marker tool offers
    int mNextMusicUniqueId = 0;

    HARVELLE_JSON_FIELDS(mVersion, mTimestamp, mMusics, mVisibleTags, mAllTags, mNextMusicUniqueId)
};

}  // namespace harvelle
