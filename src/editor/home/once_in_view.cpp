/*
 * Each update compares the node's screen rectangle with the screen, and the first overlap runs the
 * stored action.
 */
#include "editor/home/once_in_view.h"

#include <utility>

#include "platform/system/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace harvelle {

void OnceInView::Run() {
    SetEnabled(false);
    // Emptying the member first makes a second call do nothing.
    if (const auto action = std::exchange(mAction, {})) action();
}

void OnceInView::Update() {
    const Rect rect = RectOf(GetNode()).ScreenRect();
    const Vec2 screen = Services::Get<Screen>().size;
    if (rect.max.x > 0 && rect.max.y > 0 && rect.min.x < screen.x && rect.min.y < screen.y) Run();
}

}  // namespace harvelle
