#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/stage.h"
#include "scenes/play_list.h"

namespace harvelle {

class Camera;
class ScenesController;

/// Draws any moment of a play list with the app's own scene player, on a stage of its own: for the film and for
/// stills. It needs `Resources`, `Graphics` and `Random` among the `Services`.
class Projector {
public:
    /// Throws `std::runtime_error` with what is wrong with the play list or with one of its scenes.
    Projector(ScenesSequence playList, Vec2i size);

    /// The second at which each item starts, and then the end. Needs no services, and throws as the constructor does
    /// for a wrong play list.
    static std::vector<double> ItemStarts(const ScenesSequence& playList);

    /// The sum of the items' durations, in seconds.
    double Duration() const { return mStarts.back(); }
    /// Draws that moment. Past the end, the last scene idles on. Two targets take turns, so the one returned keeps
    /// its picture while the next is drawn.
    RenderTexture& DrawAt(double seconds);
    Bitmap PictureAt(double seconds);

private:
    ScenesSequence mPlayList;
    std::vector<double> mStarts;
    std::shared_ptr<RenderTexture> mTarget, mSpareTarget;
    Clock mClock;
    Stage mStage{mClock};
    ScenesController& mPlayer;
    Camera& mCamera;
    const SceneSequenceItem* mShown = nullptr;  // in mPlayList
};

}  // namespace harvelle
