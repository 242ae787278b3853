#pragma once

#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace harvelle {

/// Shows one of several texts, and on a click a list of all over the rest of the interface.
class Dropdown final : public Selectable {
public:
    struct Looks {
        /// Has a `ScrollView` whose content lays out its children and fits its height to them. It is placed and
        /// sized by the drop-down, and at least as wide as its template makes it.
        Template list;
        /// Has a `Toggle`, and a `Label` somewhere under it.
        Template item;
    };

    Dropdown(Node& node, Label& caption, Looks looks) : Selectable(node), mCaption(caption), mLooks(std::move(looks)) {}

    const std::vector<std::string>& Options() const { return mOptions; }
    /// Goes back to option 0 without notifying.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return mValue; }
    /// Clamps. Another value notifies exactly as choosing it does.
    void SetValue(int value);

    Event<int> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Update() override;
    void Open();
    void Close();
    void PlaceList(Node& list);

    Label& mCaption;
    Looks mLooks;
    std::vector<std::string> mOptions;
    int mValue = 0;
    Ref<Node> mBlocker;  // covers the canvas while the list, its child, is open
    Vec2 mOpenedIn{0};
};

}  // namespace harvelle
