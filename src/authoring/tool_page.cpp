/*
 * Turns a node into an authoring screen: it gets a canvas scaled to 2560 by 1440 units, then a
 * header row with word mark and title, which callers extend.
 */
#include "authoring/tool_page.h"

#include "foundation/ui/widgets.h"
#include "platform/ui/canvas.h"

namespace harvelle {

ui::Element MakeToolPage(Node& root, std::string title) {
    using namespace theme;
    root.Add<Canvas>(PAPER).SetScaling(2 * TOOL_WINDOW_SIZE, 0);
    const ui::Element header =
        ui::Element(root).Add("Header").Top(TOOL_HEADER_HEIGHT).Row(CARD_GAP, {PAGE_MARGIN, 0}, ui::LEFT);
    AddWordMark(header);
    AddLabel(header, "Title", std::move(title), DIALOG_TITLE);
    return header;
}

}  // namespace harvelle
