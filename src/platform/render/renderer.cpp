/*
 * Maps a layer's name to its value by exact, case-sensitive comparison; any name not compared
 * here, "Default" included, gives the default layer.
 */
#include "platform/render/renderer.h"

namespace harvelle {

SortingLayer SortingLayerNamed(std::string_view name) {
    if (name == "CharacterBottom") return SortingLayer::CharacterBottom;
    if (name == "CharacterTop") return SortingLayer::CharacterTop;
    if (name == "Foreground") return SortingLayer::Foreground;
    if (name == "Overlay") return SortingLayer::Overlay;
    return SortingLayer::Default;
}

}  // namespace harvelle
