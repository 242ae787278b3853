/*
 * Provides the reel's two kinds of object: numbered slots that stay in position, and the scene
 * thumbnails that lie over them. A slot sorts presses by time and movement: a tap flips its
 * toggle, a long press has the reel drag the thumbnail at that position, and an early movement is
 * left for scrolling. A thumbnail's move button starts a drag without that wait. Both report to
 * the same reel, which carries out the drag and its end.
 */
#include "editor/scenes_tab/reel_item.h"

#include "editor/scenes_tab/scene_reel.h"
#include "foundation/records/scene_data.h"
#include "foundation/ui/widgets.h"
#include "platform/render/texture.h"
#include "platform/system/services.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_render.h"

namespace harvelle {
namespace {

using namespace theme;
using namespace ui;

/// The slot decides by itself whether a press was a tap.
class SlotToggle final : public Toggle {
public:
    using Toggle::Toggle;
    // The slot's Dragged flips the toggle on release, and a second flip here would undo it.
    void OnPointerClick(const PointerEvent&) override {}
};

}  // namespace

Template ReelItemTemplate(bool upright) {
    return {upright ? "ReelItemVertical" : "ReelItem", [upright](Node& root) {
                const ReelMetrics& metrics = ReelMetrics::Of(upright);
                const Element slot = Element(root).With<SlotToggle>().Solid();
                AddReelPlaceholder(slot, "Normal").At(TOP_LEFT, metrics.thumbnailPad, metrics.thumbnail);
                // Hidden until ReelItem gives it a number.
                const Element number = slot.Add("SceneId").At(TOP_LEFT, metrics.thumbnailPad + 8.f, {46, 46}).Hidden();
                AddLabel(number.Filled(SUN, PILL), "Text", "", BADGE, TextAlign::Centre).Fill(-8);
            }};
}

Template MySceneItemTemplate(bool upright) {
    return {upright ? "MySceneVerticalItem" : "MySceneItem", [](Node& root) {
                const Element thumbnail = MakeReelThumbnail(root, "TextureImage", "SceneName");
                AddIcon(thumbnail["TextureImage"], "Unavailable", "Warning", 64, IRIS).Hidden();
            }};
}

/// Tells a tap from a long press. A drag that comes before either is left to the reel's scroll view.
class ReelItem::Dragged final : public Behaviour, public PointerHandler, public DragHandler {
public:
    Dragged(Node& node, size_t position, SceneReel& reel) : Behaviour(node), mPosition(position), mReel(reel) {}

    void OnPointerDown(const PointerEvent& event) override {
        if (event.button == PointerButton::Left) mPress = Press{event.position};
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (event.button != PointerButton::Left || !mPress) return;
        // The press is taken out before EndDrag, which may replace this slot; the copy on the
        // stack stays valid for the check below.
        const Press press = *std::exchange(mPress, std::nullopt);
        if (press.dragStarted) mReel.EndDrag();
        // A drag that changed the order has replaced this slot.
        if (!IsAlive() || !press.IsNear(event.position)) return;
        auto& toggle = GetNode().Require<Toggle>();
        toggle.SetOn(!toggle.IsOn());
    }

    // False until the long press has begun, so that earlier movement goes to the scroll view.
    bool WantsDrag(Vec2) const override { return mPress && mPress->dragStarted; }
    void OnDragPossible() override { GetNode().GetInParents<ScrollView>()->OnDragPossible(); }
    void OnDrag(const PointerEvent&) override {
        if (WantsDrag({})) mReel.DoDrag();
    }

private:
    static constexpr float LONG_TAP_TIME = 0.5f;

    struct Press {
        Vec2 position;
        float seconds = 0;
        bool dragStarted = false;

        bool IsNear(Vec2 point) const {
            constexpr float SQUARED_SLOP = 10;
            // Compares squares and so needs no root: a shift of (3, 1) gives 10 and still counts
            // as near, while (3, 2) gives 13 and doesn't.
            return glm::dot(point - position, point - position) <= SQUARED_SLOP;
        }
    };

    void Update() override {
        if (!mPress || mPress->dragStarted) return;
        if (!mPress->IsNear(Services::Get<Input>().PointerPosition())) {
            // Moving off before the time is up drops the press, so its release neither taps nor
            // ends a drag.
            mPress.reset();
        } else if ((mPress->seconds += DeltaTime()) > LONG_TAP_TIME) {
            // Set before the reel is told, and checked at the top of Update, so BeginDrag is
            // called once per press.
            mPress->dragStarted = true;
            mReel.BeginDrag(mReel.ThumbnailAt(mPosition));
        }
    }

    size_t mPosition;
    SceneReel& mReel;
    std::optional<Press> mPress;
};

ReelItem::ReelItem(const Template& slot, Node& slotLayer, Node& numberLayer, size_t position, SceneReel& reel)
    : Wrapper(slot, slotLayer) {
    // The slot has to be in place before its number changes layers below, because the number keeps
    // the place it has at that moment.
    reel.PlaceSlot(GetNode(), position);
    GetNode().Add<Dragged>(position, reel);
    const Element number = Element(GetNode())["SceneId"].Shown(true);
    // Positions count from 0, the numbers shown from 1.
    number["Text"].Text(std::to_string(position + 1));
    SetParentKeepingPlace(number, numberLayer);
}

Toggle& ReelItem::GetToggle() const {
    return GetNode().Require<Toggle>();
}

class MySceneItem::Dragged final : public Component, public DragHandler {
public:
    Dragged(Node& node, MySceneItem& item, SceneReel& reel) : Component(node), mItem(item), mReel(reel) {}

    void OnBeginDrag(const PointerEvent&) override { mReel.BeginDrag(mItem); }
    void OnDrag(const PointerEvent&) override { mReel.DoDrag(); }
    void OnEndDrag(const PointerEvent&) override { mReel.EndDrag(); }

private:
    MySceneItem& mItem;
    SceneReel& mReel;
};

// Shares ownership of the scene and its still, so both last at least as long as the thumbnail.
MySceneItem::MySceneItem(const Template& thumbnail, Node& layer, std::shared_ptr<VideoData::Scene> scene,
                         std::shared_ptr<RenderTexture> still, SceneRender& sceneRender, SceneReel& reel)
    : Wrapper(thumbnail, layer), mVideoSceneData(std::move(scene)), mRenderTarget(std::move(still)) {
    const Element self = GetNode();
    self["MoveButton"].With<Dragged>(*this, reel);
    // A scene that can't be built gets a warning and no render request. Its move button is wired
    // up before this, so it can still be reordered.
    if (!sceneRender.Builder().IsAvailable(*mVideoSceneData)) {
        self["SceneName"].Text("Unavailable");
        self["TextureImage/Unavailable"].Shown(true);
        return;
    }
    self["SceneName"].Text(mVideoSceneData->GetSceneData()->mTitle);
    self["TextureImage"].Get<TextureImage>().SetTexture(mRenderTarget);
    sceneRender.AddRender(mVideoSceneData, 0, mRenderTarget, /*showAlways=*/false, /*loop=*/true);
}

}  // namespace harvelle
