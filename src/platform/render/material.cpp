/*
 * Stores tints by position: the index at which a name stands in `TINT_PROPERTIES` is the index of
 * its colour in `mTints`.
 */
#include "platform/render/material.h"

namespace harvelle {

void Material::SetColor(std::string_view property, Color color) {
    for (size_t channel = 0; channel < TINT_PROPERTIES.size(); ++channel) {
        if (property == TINT_PROPERTIES[channel]) mTints[channel] = color;
    }
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture) {
    if (property == MASK_PROPERTY) mMask = std::move(texture);
}

}  // namespace harvelle
