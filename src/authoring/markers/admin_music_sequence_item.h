#pragma once

#include "foundation/records/music_data.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class MusicEditor;
class TextInput;
class ToggleGroup;

/// One row of the marker list. The rows are made anew whenever a marker comes or goes.
class AdminMusicSequenceItem final : public Wrapper {
public:
    AdminMusicSequenceItem(int id, MusicData& music, MusicEditor& editor, Node& parent);

    void Select();
    void AddTime(float add);

private:
    MusicData::SequenceEntry& Marker() const { return mMusicData.mSequences->at(static_cast<size_t>(mId)); }
    void OnClick(std::string_view button, std::function<void()> action);
    /// A text that is no number sets 0, and does not count as a change.
    template <class Number>
    void BindNumber(TextInput& input, Number MusicData::SequenceEntry::*field);
    /// For the repeat and the final marker.
    void BindRole(std::string_view toggle, ToggleGroup& group, int& markerId);
    void BindCanFinish();
    void OnDelete();

    MusicEditor& mMusicEditor;
    int mId;
    MusicData& mMusicData;
    TextInput& mTimeInput;
};

}  // namespace harvelle
