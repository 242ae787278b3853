#pragma once

#include <memory>

#include "platform/scene/wrapper.h"

namespace harvelle {

class VideoEditor;
struct VideoData;

/// The card for a screen on its side.
Template VideoItemTemplate();
/// The card for an upright screen.
Template VideoItemVerticalTemplate();

/// A video's card on My videos: its title, its pair, and what can be done with it. It is drawn once.
class VideoItem final : public Wrapper {
public:
    VideoItem(const std::shared_ptr<VideoData>& video, int position, Node& parent, VideoEditor& editor);

private:
    /// False when the user record has no such avatar; the place then keeps its silhouette.
    bool ShowAvatar(std::string_view place, int avatarId, const VideoEditor& editor);
};

}  // namespace harvelle
