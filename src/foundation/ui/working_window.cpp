/*
 * Builds the busy sign: a centred white disc of 220 units, holding a coral spinner of 150 with a
 * heart of 56 inside it.
 */
#include "foundation/ui/working_window.h"

#include "foundation/ui/widgets.h"

namespace harvelle {

using namespace theme;
using namespace ui;

Template WorkingWindowTemplate() {
    return {"WorkingWindow", [](Node& root) {
                const Element disc = Element(root).Add("Disc").At(CENTRE, {}, {220, 220});
                disc.Filled(WHITE, PILL).Shadow(DIALOG_SHADOW);
                AddSpinner(disc, "Spinner", 150, CORAL);
                AddIcon(disc, "Heart", "Heart", 56, CORAL);
            }};
}

}  // namespace harvelle
