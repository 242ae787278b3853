#pragma once

#include "platform/ui/ui_element.h"

namespace harvelle {

/// Lays out an object, active or not, and its active descendants now. The canvas does so in every frame.
void RebuildLayout(Node& node);

/// What an object asks of a layout group or a fitter: what its elements prefer, or else the size it has.
float PreferredWidthOf(const RectTransform& rect);
float PreferredHeightOf(const RectTransform& rect, float width);

struct Padding {
    Padding(float all = 0) : Padding(all, all) {}
    Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
    Padding(float left, float top, float right, float bottom) : before(left, top), after(right, bottom) {}

    Vec2 Total() const { return before + after; }

    Vec2 before, after;
};

/// Overrides what an object asks of its parent's layout group.
class LayoutElement final : public UiElement {
public:
    struct Settings {
        std::optional<float> width, height;
        /// Its share of the room that a stack has left over. With one, and no size given, it asks for none.
        float grow = 0;
        /// Gives up room, down to none, when a stack is short of it.
        bool shrink = false;
        /// The group leaves the object alone.
        bool ignore = false;
    };

    LayoutElement(Node& node, const Settings& initial) : UiElement(node), settings(initial) {}

    Settings settings;
};

/// Puts the active children in a row or a column, each at its preferred size.
class StackLayout final : public UiElement {
public:
    enum class Axis { Horizontal, Vertical };

    struct Settings {
        Axis axis = Axis::Vertical;
        float spacing = 0;
        Padding padding;
        /// Where room is left over: 0 keeps the children at the left or top, 1 at the right or bottom.
        float along = 0;
        /// The same across the axis; without it, the children fill that way.
        std::optional<float> across;
    };

    StackLayout(Node& node, const Settings& initial) : UiElement(node), settings(initial) {}

    Settings settings;

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;
    void Arrange() override;

private:
    struct Slot {
        RectTransform* rect;
        LayoutElement::Settings wishes;
        Vec2 size;
    };

    /// The children's sizes in the room inside the padding; a side of that may be unbounded.
    std::vector<Slot> Measure(Vec2 room) const;
    Vec2 Extent(const std::vector<Slot>& slots) const;
};

/// Puts the active children in equal cells, row by row.
class GridLayout final : public UiElement {
public:
    struct Settings {
        Vec2 cell{100};
        Vec2 spacing{0};
        Padding padding;
        int columns = 0;  ///< 0: as many as fit, and at least one
        /// Widens the cells to fill each row; otherwise the grid is centred.
        bool stretch = false;
    };

    GridLayout(Node& node, const Settings& initial) : UiElement(node), settings(initial) {}

    Settings settings;

    std::optional<float> PreferredHeight(float width) const override;
    void Arrange() override;

private:
    int ColumnsIn(float width) const;
};

/// Gives its object its preferred width, height or both, but no more than `limit`.
class ContentFitter final : public UiElement {
public:
    enum class Sides { Width, Height, Both };

    ContentFitter(Node& node, Sides sides, Vec2 most = Vec2(1e9f)) : UiElement(node), limit(most), mSides(sides) {}

    Vec2 limit;

    void Fit() override;

private:
    Sides mSides;
};

/// Keeps its object's width over its height at a ratio.
class AspectFitter final : public UiElement {
public:
    enum class Mode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

    AspectFitter(Node& node, float ratio, Mode mode) : UiElement(node), mRatio(ratio), mMode(mode) {}

    std::optional<float> PreferredHeight(float width) const override;
    void Fit() override;

private:
    float mRatio;
    Mode mMode;
};

}  // namespace harvelle
