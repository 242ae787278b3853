#pragma once

#include "platform/scene/node.h"
#include "platform/text/text_block.h"

namespace harvelle {

/// How a slot's text is set.
struct SlotLettering {
    TextStyle style;
    Vec2 box;  ///< the most room it takes, with its plate or bubble
};

/// Makes `slot` a text slot: its child "RichTextItem" with the scale effect, on a paper pill unless it is `plain`,
/// and the animator with every text animation and exit. A text stays for `leastSeconds`, or as long as it takes
/// to read if that is longer.
void BuildCaption(Node& slot, const SlotLettering& lettering, bool plain, float leastSeconds);

}  // namespace harvelle
