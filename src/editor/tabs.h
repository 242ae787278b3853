#pragma once

namespace harvelle {

/// The tabs of the home screen.
enum class HomeTab { MyVideos, MyAvatars, ExportedVideos, Settings };

/// The tabs in which a video is edited.
enum class EditorTab { AddScenesNew, AddMusic, PreviewVideo };

}  // namespace harvelle
