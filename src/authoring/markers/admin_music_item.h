#pragma once

#include <array>

#include "platform/scene/wrapper.h"

namespace harvelle {

class Dropdown;
class MusicEditor;
struct MusicData;

/// One row of the music list, which edits a music's title, file and tags.
class AdminMusicItem final : public Wrapper {
public:
    static constexpr size_t TAG_COUNT = 4;

    /// The catalogue owns `data`.
    AdminMusicItem(MusicData& data, MusicEditor& editor, Node& parent);

private:
    void BindText(std::string_view input, std::string& field);
    void OnTagChange();

    MusicEditor& mMusicEditor;
    MusicData& mData;
    std::array<Dropdown*, TAG_COUNT> mTags{};  // owned by the row's objects
};

}  // namespace harvelle
