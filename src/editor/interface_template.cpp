/*
 * Assembles the node tree of the interface from the templates of its screens. The home screen and
 * the editing panel are siblings under the root, which carries the canvas. The editing panel
 * starts hidden, which keeps its tabs and their bar out of sight until it is activated.
 */
#include "editor/interface_template.h"

#include "editor/home/home_template.h"
#include "editor/navigation_panel.h"
#include "editor/playback/music_window.h"
#include "editor/playback/preview_window.h"
#include "editor/scenes_tab/manage_video_window.h"
#include "foundation/ui/element.h"
#include "platform/ui/canvas.h"

namespace harvelle {

Template InterfaceTemplate() {
    return {"Interface", [](Node& root) {
                root.Add<Canvas>(theme::PAPER);
                ui::Element(root).Add("PanelMax");
                root.Instantiate(MainScreenTemplate());

                const ui::Element editing = ui::Element(root).Add("PanelVideoScenes").Hidden();
                for (const Template& tab : {ManageVideoTemplate(), MusicWindowTemplate(), PreviewWindowTemplate()})
                    editing.GetNode().Instantiate(tab);
                editing.GetNode().Instantiate(NavigationPanelTemplate());
            }};
}

}  // namespace harvelle
