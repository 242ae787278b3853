#include "editor/interface_template.h"

#include "editor/home/home_template.h"
#include "editor/navigation_panel.h"
#include "foundation/ui/element.h"
#include "platform/ui/canvas.h"

namespace harvelle {

Template InterfaceTemplate() {
    return {"Interface", [](Node& root) {
                root.Add<Canvas>(theme::PAPER);
                ui::Element(root).Add("PanelMax");
                root.Instantiate(MainScreenTemplate());

                const ui::Element editing = ui::Element(root).Add("PanelVideoScenes").Hidden();
                // WIRE tabs: "ManageVideo", "MusicWindow" and "PreviewWindow", each below NavigationPanel::HEIGHT
                editing.GetNode().Instantiate(NavigationPanelTemplate());
            }};
}

}  // namespace harvelle
