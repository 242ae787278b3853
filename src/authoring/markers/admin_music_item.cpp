/*
 * Ties one row of widgets to a MusicData that it holds by reference, so edits land directly in the
 * catalogue and the editor is told of them. Each widget gets its first value before its handler is
 * attached, which keeps filling in the row from counting as an edit. The record and the editor
 * must outlive the row.
 */
#include "authoring/markers/admin_music_item.h"

#include <fmt/core.h>

#include "authoring/markers/music_editor.h"
#include "authoring/markers/templates.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace harvelle {

AdminMusicItem::AdminMusicItem(MusicData& data, MusicEditor& editor, Node& parent)
    : Wrapper(AdminMusicItemTemplate(), parent), mMusicEditor(editor), mData(data) {
    BindText("TitleInput", data.mTitle);
    BindText("FilenameInput", data.mFilename);

    std::vector<std::string> options = editor.GetAllTags();
    options.insert(options.begin(), "None");
    for (size_t i = 0; i < TAG_COUNT; ++i) {
        Dropdown& dropdown = *(mTags[i] = &GetNode().Require<Dropdown>(fmt::format("Tags/Tag{}", i + 1)));
        dropdown.SetOptions(options);
        // The search starts after "None", so the index found is also the dropdown's value: with
        // None, Calm, Fast, the tag Fast gives 2. An unknown tag leaves the dropdown as it was.
        const auto tag =
            i < data.mTags.size() ? std::find(options.begin() + 1, options.end(), data.mTags[i]) : options.end();
        if (tag != options.end()) dropdown.SetValue(static_cast<int>(tag - options.begin()));
        dropdown.ValueChanged.Add(*this, [this](int) { OnTagChange(); });
    }

    auto& toggle = GetNode().Require<Toggle>();
    toggle.SetGroup(parent.Require<ToggleGroup>());
    toggle.SetOn(editor.GetSelectedMusic() == &data);
    toggle.ValueChanged.Add(*this, [this](bool on) {
        if (on) mMusicEditor.SetSelectedMusic(mData);
    });
}

void AdminMusicItem::BindText(std::string_view input, std::string& field) {
    auto& widget = GetNode().Require<TextInput>(input);
    widget.SetText(field);
    widget.ValueChanged.Add(*this, [this, &field](const std::string& text) {
        field = text;
        mMusicEditor.MarkDataChanged();
    });
}

// Rebuilds the whole list from the dropdowns. Value 0 is "None" and is skipped, so gaps close:
// values 0, 2, 0, 1 leave two tags, in that order.
void AdminMusicItem::OnTagChange() {
    mData.mTags.clear();
    for (const Dropdown* dropdown : mTags) {
        if (dropdown->Value() > 0) mData.mTags.push_back(dropdown->Options()[static_cast<size_t>(dropdown->Value())]);
    }
    mMusicEditor.MarkDataChanged();
}

}  // namespace harvelle
