#pragma once

#include <functional>

#include "foundation/records/scene_data.h"
#include "foundation/records/video_data.h"
#include "foundation/ui/base_window.h"

namespace harvelle {

class Sprite;
class TextInput;
class VideoEditor;
struct SceneCustomItem;

Template TextIconEditWindowTemplate();
Template IconItemTemplate();
Template TextPresetButtonTemplate();

/// The picture of a thought icon by its display name; for any other name, the one that stands for none.
std::shared_ptr<const Sprite> ThoughtIconSprite(std::string_view name);

/// Edits a copy of one slot's value: a text, typed or picked from the presets, or an icon. The callback runs only when
/// the user confirms, which choosing an icon does too.
class TextIconEditWindow final : public BaseWindow {
public:
    using EditAction = std::function<void(const VideoData::Entry&)>;

    TextIconEditWindow(VideoEditor& editor, VideoData::Entry entry, const SceneData::Entry& defaults,
                       const SceneCustomItem& slot, bool swapAvatars, EditAction callback);

private:
    void AddIconItem(std::string_view name);
    void AddPreset(const std::string& text);
    void OnChangeTextOrIcon(bool icon);
    void OnClosedWithConfirm() override;

    EditAction mActionCallback;
    VideoData::Entry mEntryInstance;
    const SceneCustomItem& mEntryDescription;
    TextInput& mInputText;
    std::string mSelectedIcon;
};

}  // namespace harvelle
