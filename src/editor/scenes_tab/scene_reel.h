#pragma once

#include <vector>

#include "foundation/ui/element.h"
#include "platform/scene/tracked.h"

namespace harvelle {

class ManageVideoWindow;
class MySceneItem;

/// The sizes on the reel of one layout. Positions on it run right and down from its upper left corner.
struct ReelMetrics {
    static const ReelMetrics& Of(bool portrait);

    int axis;  ///< along which the reel runs
    Vec2 slot;
    Vec2 thumbnail;
    Vec2 thumbnailPad;  ///< within its slot
};

/// Makes an object the film strip along the right edge of its parent, or in landscape the bottom edge.
void MakeReel(ui::Element self, bool portrait);

/// The video's scenes in playing order, as thumbnails on numbered slots. Dragging a thumbnail reorders the video at
/// once; it is saved when the drag ends.
class SceneReel final : public Tracked {
public:
    /// The room that the film strip takes from the grid.
    static constexpr float Thickness(bool portrait) { return portrait ? 300 : 260; }

    explicit SceneReel(ManageVideoWindow& window) : mWindow(window) {}

    /// Rebuilds it for the current video and layout, and closes the preview.
    void RefreshMyScenes();
    void Clear();
    /// Starts easing to the end.
    void ScrollToLastMyScene() { mScrollingToLastMyItem = true; }
    /// Call it once a frame, with the sixtieths of a second that have passed.
    void Update(float steps);

    // For the slots and thumbnails.
    MySceneItem& ThumbnailAt(size_t position) const { return *mMyItems.at(position); }
    void PlaceSlot(Node& slot, size_t position) const;
    void BeginDrag(MySceneItem& item);
    /// Brings the dragged thumbnail to the pointer.
    void DoDrag();
    void EndDrag();

private:
    const ReelMetrics& Metrics() const;
    Node& Layer(std::string_view name) const;
    Vec2 SlotCorner(size_t position) const;
    void AddSlot(size_t position);
    void AddPlaceholders();
    void PlaceThumbnails() const;
    void MoveDraggedTo(size_t position);
    size_t MySceneItemPosToId(Vec2 point) const;
    void ScrollMySceneIfNeeded(Vec2 point) const;
    void UpdateScrollToLastMyScene(float steps);

    ManageVideoWindow& mWindow;
    /// The content that holds the slots and thumbnails, which after a turn of the screen is not the current one.
    Node* mFilledContent = nullptr;
    std::vector<MySceneItem*> mMyItems;  // owned by their objects; in the order of the video's scenes
    Ref<MySceneItem> mDragged;
    bool mOrderChanged = false;
    bool mScrollingToLastMyItem = false;
};

}  // namespace harvelle
