#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace harvelle {

/// On the content of a list: keeps items in equal cells, row by row from the top left, and lets the user drag one
/// to another place while the rest make room.
class ReorderGrid final : public Component {
public:
    using Component::Component;

    /// Destroys the items.
    void Reset(Vec2 cell, int columns);
    /// Puts a child of the content into the next cell. `handle` is the item or lies under it.
    void Add(Node& item, Node& handle);
    /// Destroys one item and closes the gap.
    void Remove(Node& item);
    /// In the order of their cells.
    const std::vector<Node*>& Items() const { return mItems; }
    /// While it is locked, drags move nothing.
    void SetLocked(bool locked) { mLocked = locked; }

    /// After a drag in which an item has changed places.
    Event<> Reordered;

private:
    class Dragged;

    /// Says whether the item has changed places.
    bool DragTo(Node& item, Vec2 screenPoint);
    void PlaceAll(const Node* except = nullptr) const;
    void Place(Node& item, Vec2 corner) const;

    Vec2 mCell{1};
    int mColumns = 1;
    bool mLocked = false;
    std::vector<Node*> mItems;
};

}  // namespace harvelle
