/*
 * Keeps the order of the items in one vector and derives each position from an item's index there.
 * A handle passes its drags to DragTo, which reorders the vector while the pointer moves; the end
 * of the drag snaps the item into its cell and reports the change once.
 */
#include "creator/admin/reorder_grid.h"

#include <algorithm>
#include <utility>

#include "platform/ui/input_handlers.h"
#include "platform/ui/rect_transform.h"

namespace harvelle {

class ReorderGrid::Dragged final : public Component, public DragHandler {
public:
    Dragged(Node& handle, ReorderGrid& grid, Node& item) : Component(handle), mGrid(grid), mItem(item) {}

    void OnDrag(const PointerEvent& event) override {
        if (!mGrid.mLocked) mChanged |= mGrid.DragTo(mItem, event.position);
    }
    void OnEndDrag(const PointerEvent&) override {
        mGrid.PlaceAll();
        // Dragging an item away and back again still counts as a change.
        if (std::exchange(mChanged, false)) mGrid.Reordered();
    }

private:
    ReorderGrid& mGrid;
    Node& mItem;
    bool mChanged = false;
};

void ReorderGrid::Reset(Vec2 cell, int columns) {
    for (Node* item : std::exchange(mItems, {})) item->Destroy();
    mCell = cell;
    mColumns = columns;
}

void ReorderGrid::Add(Node& item, Node& handle) {
    mItems.push_back(&item);
    handle.Add<Dragged>(*this, item);
    PlaceAll();
}

void ReorderGrid::Remove(Node& item) {
    std::erase(mItems, &item);
    item.Destroy();
    PlaceAll();
}

bool ReorderGrid::DragTo(Node& item, Vec2 screenPoint) {
    const Vec2 point = RectOf(GetNode()).ScreenToLocal(screenPoint) * Vec2(1, -1);
    // Half the cell's height is taken off both ways, so the pointer holds a wide row near its left
    // end and not at its middle.
    Place(item, point - mCell.y / 2);
    Vec2i cell = glm::max(point, 0.f) / mCell;
    // A list goes down only, wherever the pointer is across it; a grid goes on past its last column.
    if (mColumns == 1) cell.x = 0;
    // In 3 columns, column 1 of row 2 gives 1 + 2 * 3 = 7; with 5 items that is limited to 4, the
    // last index.
    const auto target = std::min<std::ptrdiff_t>(cell.x + cell.y * mColumns, std::ssize(mItems) - 1);
    if (mItems[static_cast<size_t>(target)] == &item) return false;
    // The target is the index after the removal: moving A to 2 in A B C D gives B C D, then B C A
    // D.
    std::erase(mItems, &item);
    mItems.insert(mItems.begin() + target, &item);
    PlaceAll(&item);
    return true;
}

// During a drag the exception is the dragged item, which stays under the pointer.
void ReorderGrid::PlaceAll(const Node* except) const {
    for (int place = 0; Node * item : mItems) {
        if (item != except) Place(*item, Vec2(place % mColumns, place / mColumns) * mCell);
        ++place;
    }
}

void ReorderGrid::Place(Node& item, Vec2 corner) const {
    RectTransform& rect = RectOf(item);
    rect.Pin({0, 1}, (corner + mCell / 2.f) * Vec2(1, -1), rect.Size()).SetPivot(Vec2(0.5f));
}

}  // namespace harvelle
