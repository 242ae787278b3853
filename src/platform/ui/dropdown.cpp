/*
 * Shows the chosen text in a caption and opens a list of all options on top of a blocker that
 * covers the canvas. A click leads to Open, which builds the blocker, the list and one item per
 * option, and has PlaceList fit the list above or below the drop-down. Choosing an item closes the
 * list and goes through SetValue, while a click on the blocker only closes it. A set mBlocker is
 * what counts as open.
 */
#include "platform/ui/dropdown.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace harvelle {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    mOptions = std::move(options);
    mValue = 0;
    mCaption.SetText(mOptions.empty() ? "" : mOptions.front());
}

void Dropdown::SetValue(int value) {
    if (mOptions.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(mOptions.size()) - 1);
    // Stores the value and compares the old one in one step, so choosing the current option again
    // notifies nobody.
    if (std::exchange(mValue, value) == value) return;
    mCaption.SetText(mOptions[static_cast<size_t>(value)]);
    ValueChanged(value);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event) && !mBlocker && !mOptions.empty()) Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Update() {
    Selectable::Update();
    // The list was placed for the canvas size at opening, so it is closed when that changes.
    if (mBlocker && RectOf(*mBlocker).Size() != mOpenedIn) Close();
}

void Dropdown::Open() {
    Node& blocker = AddRect(GetNode().GetInParents<Canvas>()->GetNode(), "DropdownBlocker");
    mBlocker = blocker;
    mOpenedIn = RectOf(blocker).Size();
    blocker.Add<Graphic>();
    blocker.Add<Button>().Clicked.Add(*this, [this] { Close(); });

    Node& list = blocker.Instantiate(mLooks.list);
    auto& view = list.Require<ScrollView>();
    for (int i = 0; i < std::ssize(mOptions); ++i) {
        Node& item = view.Content().GetNode().Instantiate(mLooks.item);
        item.GetAllBelow<Label>().at(0)->SetText(mOptions[static_cast<size_t>(i)]);
        auto& toggle = item.Require<Toggle>();
        // Set before the listener is added, or marking the current option could count as a choice
        // and close the list.
        toggle.SetOn(i == mValue);
        toggle.ValueChanged.Add(*this, [this, i](bool) {
            Close();
            SetValue(i);
        });
    }
    // The list needs its final size before the chosen item can be scrolled into view.
    PlaceList(list);
    view.Reveal(RectOf(*view.Content().GetNode().Children()[static_cast<size_t>(mValue)]));
}

void Dropdown::Close() {
    if (mBlocker) mBlocker->Destroy();
}

void Dropdown::PlaceList(Node& list) {
    constexpr float GAP = 10, MARGIN = 24;
    const Rect room = RectOf(*mBlocker).LocalRect().Grown(-MARGIN);
    const Rect own = GetNode().MatrixTo(*mBlocker->Parent()).Bounds(RectOf(GetNode()).LocalRect());
    const auto& view = list.Require<ScrollView>();
    RectTransform& rect = RectOf(list);
    const float width = std::max(own.Width(), rect.SizeDelta().x);
    // At its greatest height first, to learn how much of that the items need.
    rect.Pin(Vec2(0.5f), {0, 0}, {width, room.Height()});
    RebuildLayout(list);
    // The items' height plus what the list needs around its viewport: with a room of 1000, a
    // viewport of 960 and items of 300, that is 340.
    const float wanted = view.Content().Size().y + room.Height() - RectOf(*view.Content().GetNode().Parent()).Size().y;

    const float below = own.min.y - GAP - room.min.y, above = room.max.y - GAP - own.max.y;
    // Prefers below, and goes above only if the list does not fit below and has more room there:
    // wanting 340 with 200 below and 500 above, it opens upwards at its full 340.
    const bool drops = below >= wanted || below >= above;
    const Vec2 size{width, std::min(wanted, drops ? below : above)};
    // The left limit is applied last, so it wins if the list is wider than the room.
    const float x = std::max(std::min(own.Centre().x, room.max.x - width / 2), room.min.x + width / 2);
    rect.Pin(Vec2(0.5f), {x, drops ? own.min.y - GAP - size.y / 2 : own.max.y + GAP + size.y / 2}, size);
    RebuildLayout(list);
}

}  // namespace harvelle
