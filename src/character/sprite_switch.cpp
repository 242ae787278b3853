/*
 * Picks the sprite for the current expression on each update and loads it only when the wanted
 * state differs from the shown one or a tint was set. Update settles the expression, ChooseVariant
 * the variant, and GetSpriteFile builds the path from both. mShown changes only after a successful
 * load.
 */
#include "character/sprite_switch.h"

#include <utility>

#include "foundation/resources/resource_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

using Variants = std::vector<std::string_view>;

const std::vector<Variants>& SpriteNameSuffixes(SpriteSwitch::ESpriteType type) {
    static const std::vector<Variants> MOUTH{{""}, {"-A", "-E", "-O"}, {"-kiss"}, {"-winked"}};
    static const std::vector<Variants> EYE{{""}, {"-closed"}, {"-winked"}};
    return type == SpriteSwitch::ESpriteType::Eye ? EYE : MOUTH;
}

}  // namespace

void SpriteSwitch::SetTintParams(const SpriteTintParams& tintParams) {
    m_TintParams = tintParams;
    m_tintChanged = true;
}

std::string SpriteSwitch::GetSpriteFile(int id, int subId, float eyeRootObjectScaleX) const {
    std::string file = m_BaseSpriteFolder + m_SpriteFile;
    if (m_SpriteType == ESpriteType::Eye && eyeRootObjectScaleX != 0)
        file += m_RightEye == (eyeRootObjectScaleX > 0) ? 'r' : 'l';
    return file += SpriteNameSuffixes(m_SpriteType).at(id).at(subId);
}

int SpriteSwitch::ChooseVariant(int id) {
    const auto count = static_cast<int>(SpriteNameSuffixes(m_SpriteType)[id].size());
    const int kept = id == mShown.id ? mShown.subId : 0;
    // With the timer at zero, a random variant is drawn at once after a new expression or a fixed
    // variant.
    if (id != mShown.id || m_SpriteSubId >= 0) m_timerNextRandomSprite = 0;
    if (m_SpriteSubId >= 0) return m_SpriteSubId < count ? m_SpriteSubId : kept;

    m_timerNextRandomSprite -= DeltaTime();
    if (m_timerNextRandomSprite > 0) return kept;
    // A sub id of -500 sets the next draw 0.5 seconds ahead.
    m_timerNextRandomSprite = -static_cast<float>(m_SpriteSubId) / 1000;
    return Services::Get<Random>().Below(count);
}

void SpriteSwitch::Update() {
    const bool known = m_SpriteId >= 0 && m_SpriteId < std::ssize(SpriteNameSuffixes(m_SpriteType));
    const int id = known ? m_SpriteId : mShown.id;
    const bool sided = m_SpriteType == ESpriteType::Eye && m_RootObject;
    // Without a side the shown scale is repeated, so it never counts as a change.
    Shown wanted{m_SpriteFile, id, ChooseVariant(id), sided ? m_RootObject->Scale().x : mShown.rootScaleX};
    // The exchange comes first so that the flag is cleared whether or not the state differs.
    if (!std::exchange(m_tintChanged, false) && wanted == mShown) return;

    // A sided file is tried first, then the one without a letter.
    for (const float rootScaleX : {wanted.rootScaleX, 0.f}) {
        const std::string file = GetSpriteFile(id, wanted.subId, rootScaleX);
        if (auto sprite = ResourceManager::GetInstance().Load<Sprite>(file)) {
            GetNode().Require<SpriteRenderer>().SetSprite(std::move(sprite));
            SetSpriteTint::SetColorBySpriteFile(GetNode(), file, m_TintParams, m_ShaderTintColors);
            mShown = std::move(wanted);
            return;
        }
    }
}

}  // namespace harvelle
