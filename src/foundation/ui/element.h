#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/ui/theme.h"
#include "platform/scene/node.h"

namespace harvelle::ui {

/// Distances from the four edges, inwards.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    float left, top, right, bottom;
};

// Points of a rectangle.
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

/// A handle on an interface object, whose calls chain to describe it. Any object converts to one; if it has no
/// rectangle yet, it gets one that fills its parent. A later call changes what an earlier one set;
/// only those that hug, keep an aspect or follow something are made once.
class Element {
public:
    Element(Node& node);

    Node& GetNode() const { return *mNode; }
    operator Node&() const { return *mNode; }
    template <class T>
    T& Get() const {
        return mNode->Require<T>();
    }
    /// Adds a component.
    template <class T, class... Args>
    Element With(Args&&... args) const {
        mNode->Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    /// A new last child, which fills this object.
    Element Add(std::string name) const { return mNode->AddChild(std::move(name)); }
    /// The object at a path. Those on the way that do not exist are added.
    Element Nest(std::string_view path) const;
    /// An object that exists.
    Element operator[](std::string_view path) const { return mNode->Require(path); }
    Element Parent() const { return *mNode->Parent(); }

    // Its place in a parent that has no layout.

    Element Fill(Insets margin = {}) const;
    /// Strips along one edge.
    Element Top(float height, Insets margin = {}) const;
    Element Bottom(float height, Insets margin = {}) const;
    Element Left(float width, Insets margin = {}) const;
    Element Right(float width, Insets margin = {}) const;
    /// Between two points of the parent, such as `Span({0, 0}, {0.5f, 1})` for its left half.
    Element Span(Vec2 from, Vec2 to, Insets margin = {}) const;
    /// Against an anchor of the parent, `inset` away from the edges there; along a centred axis, `inset` moves it
    /// right or up. Without a size it keeps the one it has.
    Element At(Vec2 anchor, Vec2 inset = {}) const;
    Element At(Vec2 anchor, Vec2 inset, Vec2 size) const;
    /// The point that stays in place when it grows, without moving it now.
    Element Pivot(Vec2 pivot) const;
    /// As large as fits its parent at this width to height.
    Element FitAspect(float ratio) const;
    /// Its height follows from its width, also in a column.
    Element KeepAspect(float ratio) const;

    // Its size, which a row or column respects too.

    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Width(float width) const;
    Element Height(float height) const;
    /// Shares what is left of its row or column with the others that grow.
    Element Grow(float weight = 1) const;
    /// Gives up room when its row or column is short of it.
    Element Shrink() const;
    /// Left alone by its parent's layout.
    Element Floating() const;

    // The layout of its children.

    /// Children keep their own height and are aligned; `StretchChildren` changes that.
    Element Row(float gap = 0, Insets padding = {}, Vec2 align = CENTRE) const;
    /// Children get its whole width; `StretchChildren` changes that.
    Element Column(float gap = 0, Insets padding = {}, Vec2 align = TOP) const;
    /// Whether children fill the row's height or the column's width.
    Element StretchChildren(bool stretch = true) const;
    /// As many cells a row as fit.
    Element Grid(Vec2 cell, Vec2 gap, Insets padding = {}) const;
    /// Takes the size that its children or its text need. Inside a row or column, that happens anyway.
    Element HugWidth(float most = 1e9f) const;
    Element HugHeight() const;
    /// Of the toggles built under it from now on, one at most is on.
    Element Exclusive() const;

    // Its look.

    /// Gives it an `Image` of a rounded rectangle.
    Element Filled(Color color, float radius = 0) const;
    /// Inside the edge of that rectangle.
    Element Outline(Color color, float width, float dash = 0) const;
    Element Shadow(const theme::Shadow& shadow) const;
    /// The colour of its image or label.
    Element Tint(Color color) const;
    Element Text(std::string text) const;
    /// Cuts its children to its rectangle.
    Element Clip(float radius = 0) const;
    /// Taps stop here, and up to `reach` beyond. Otherwise only controls, cards, bars, sheets and scroll views take
    /// them.
    Element Solid(Vec2 reach = {}) const;
    Element Shown(bool shown) const;
    Element Hidden() const { return Shown(false); }

    /// Runs `arrange` now and whenever the screen turns.
    Element ByOrientation(std::function<void(Element self, bool landscape)> arrange) const;
    /// Runs `arrange` before the object is first drawn and whenever its size changes. It runs during layout, so
    /// it may place what is under the object but not add components to the object itself.
    Element BySize(std::function<void(Element self, Vec2 size)> arrange) const;

private:
    Node* mNode;  // owned by its parent
};

}  // namespace harvelle::ui
