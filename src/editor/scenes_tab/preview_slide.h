#pragma once

#include "platform/ui/rect_transform.h"

namespace harvelle {

class ManageVideoWindow;

/// Slides the scene preview in from the bottom of the scenes tab, or in landscape from the right, while the lists give
/// way and keep the selected item in sight.
class PreviewSlide {
public:
    PreviewSlide(Node& sheet, ManageVideoWindow& window) : mSheet(sheet), mWindow(window) {}

    void Open(RectTransform& selectedItem);
    void Close();
    /// Gives the sheet its size for the layout, and sends it to its place there.
    void UpdateSize();
    /// Call it once a frame, with the sixtieths of a second that have passed.
    void Update(float steps);

private:
    enum class State { Close, Open, Opening, Closing };

    /// How far it reaches into the tab when it is open, and (0 or less) when it is clear of the screen.
    float OpenReach() const;
    float ClosedReach() const;
    void Place() const;
    void KeepSelectionInSight(float share) const;

    Node& mSheet;
    ManageVideoWindow& mWindow;
    State mState = State::Close;
    float mReach = 0;
    bool mPortrait = true;
    Ref<RectTransform> mSelectedItem;
};

}  // namespace harvelle
