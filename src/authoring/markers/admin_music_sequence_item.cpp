/*
 * Edits one marker through a row of inputs, toggles and buttons. The row keeps the marker's index
 * rather than a reference, and Marker() looks the entry up on each use. Widgets are filled before
 * their handlers are attached, so building a row marks nothing as changed. Afterwards edits write
 * to the music and notify the editor, while the preview buttons only pass the index on. An index
 * is good only until the list changes, which is why rows are rebuilt then.
 */
#include "authoring/markers/admin_music_sequence_item.h"

#include <charconv>
#include <cmath>

#include "authoring/markers/marker_edits.h"
#include "authoring/markers/music_editor.h"
#include "authoring/markers/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

// Strips outer spaces and leading plus signs, which from_chars does not accept, so " +12 " reads
// as 12.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be used up, so "1.5s" fails, as does "2.5" for an integer field. The
    // isfinite test is needed because from_chars accepts "inf" and "nan" for floating-point types.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

AdminMusicSequenceItem::AdminMusicSequenceItem(int id, MusicData& music, MusicEditor& editor, Node& parent)
    : Wrapper(AdminMusicSequenceItemTemplate(), parent),
      mMusicEditor(editor),
      mId(id),
      mMusicData(music),
      mTimeInput(GetNode().Require<TextInput>("TimeInput")) {
    GetNode().Require<Label>("Number").SetText(std::to_string(id));
    auto& weightInput = GetNode().Require<TextInput>("WeightInput");
    mTimeInput.SetText(FormatSeconds(Marker().mTime));
    weightInput.SetText(std::to_string(Marker().mSwitchWeight));
    BindNumber(mTimeInput, &MusicData::SequenceEntry::mTime);
    BindNumber(weightInput, &MusicData::SequenceEntry::mSwitchWeight);

    // The repeat and final groups sit two levels above the list, shared by its rows, so that one
    // choice spans all the markers. The template's nesting must keep this depth.
    const Node& panel = *parent.Parent()->Parent();
    BindRole("RepeatToggle", panel.Require<ToggleGroup>("ToggleGroupRepeat"), music.mRepeatSequenceId);
    BindRole("FinalToggle", panel.Require<ToggleGroup>("ToggleGroupFinal"), music.mFinalSequenceId);
    BindCanFinish();

    auto& toggle = GetNode().Require<Toggle>();
    toggle.SetGroup(parent.Require<ToggleGroup>());
    toggle.ValueChanged.Add(*this, [this](bool on) {
        if (on) mMusicEditor.SetSelectedSequence(mId);
    });

    OnClick("ButtonTimePlus", [this] { AddTime(0.01f); });
    OnClick("ButtonTimePlus2", [this] { AddTime(0.1f); });
    OnClick("ButtonTimeMinus", [this] { AddTime(-0.01f); });
    OnClick("ButtonTimeMinus2", [this] { AddTime(-0.1f); });
    OnClick("DeleteButton", [this] { OnDelete(); });
    OnClick("PreviewFinishButton", [this] { mMusicEditor.PreviewFinish(mId); });
    OnClick("PreviewFullButton", [this] { mMusicEditor.PreviewFull(mId); });
    OnClick("PreviewNextButton", [this] { mMusicEditor.PreviewNext(mId); });
    OnClick("PreviewRepeatButton", [this] { mMusicEditor.PreviewRepeat(mId); });
}

// Goes through the toggle, so that its group and the constructor's handler take part as they do
// for a click.
void AdminMusicSequenceItem::Select() {
    GetNode().Require<Toggle>().SetOn(true);
}

// The change travels as text: FormatSeconds writes the new time and the handler from BindNumber
// parses it back. The marker thus gets the value as displayed.
void AdminMusicSequenceItem::AddTime(float add) {
    // The input hands it on to the marker.
    mTimeInput.SetText(FormatSeconds(Marker().mTime + add));
}

void AdminMusicSequenceItem::OnClick(std::string_view button, std::function<void()> action) {
    GetNode().Require<Button>(button).Clicked.Add(*this, std::move(action));
}

template <class Number>
void AdminMusicSequenceItem::BindNumber(TextInput& input, Number MusicData::SequenceEntry::*field) {
    // The handler holds the member pointer and finds the marker when it runs, so one function
    // serves both the time and the weight.
    input.ValueChanged.Add(*this, [this, field](const std::string& text) {
        const auto value = Parse<Number>(text);
        // Text that is empty or half typed, such as a lone minus sign, parses to nothing and
        // stores 0 until a number is complete.
        Marker().*field = value.value_or(0);
        if (value) mMusicEditor.MarkDataChanged();
    });
}

void AdminMusicSequenceItem::BindRole(std::string_view toggle, ToggleGroup& group, int& markerId) {
    auto& widget = GetNode().Require<Toggle>(toggle);
    widget.SetGroup(group);
    widget.SetOn(markerId == mId);
    widget.ValueChanged.Add(*this, [this, &markerId](bool on) {
        // Switching off is ignored: when the role moves, the row switched on writes its own index,
        // and the row that lost it must not overwrite that.
        if (!on) return;
        markerId = mId;
        mMusicEditor.MarkDataChanged();
    });
}

// Keeps the finish preview's button usable only while the marker may end the music, both at the
// start and after each change.
void AdminMusicSequenceItem::BindCanFinish() {
    auto& toggle = GetNode().Require<Toggle>("FinishToggle");
    auto& preview = GetNode().Require<Button>("PreviewFinishButton");
    toggle.SetOn(Marker().mCanFinish);
    preview.SetInteractable(Marker().mCanFinish);
    toggle.ValueChanged.Add(*this, [this, &preview](bool on) {
        Marker().mCanFinish = on;
        preview.SetInteractable(on);
        mMusicEditor.MarkDataChanged();
    });
}

void AdminMusicSequenceItem::OnDelete() {
    DeleteMarker(mMusicData, mId);
    mMusicEditor.MarkDataChanged();
    // Comes last because the refresh makes the rows anew, and this one may not survive it; no
    // member should be touched afterwards. Rows kept from before would hold outdated indexes.
    mMusicEditor.RefreshSequences();
}

}  // namespace harvelle
