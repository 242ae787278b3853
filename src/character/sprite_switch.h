#pragma once

#include <string>

#include "character/sprite_tint.h"
#include "platform/scene/node.h"

namespace harvelle {

/// Shows the sprite of an eye's or a mouth's current expression, and reloads and re-tints it when that changes.
/// Drawing a character sets its files and colours; whatever animates the rig sets its expression.
class SpriteSwitch final : public Behaviour {
public:
    enum class ESpriteType { Mouth, Eye, COUNT };

    explicit SpriteSwitch(Node& node) : Behaviour(node, Phase::Pose) {}

    ESpriteType m_SpriteType = ESpriteType::Mouth;
    std::string m_BaseSpriteFolder = "Characters/Character1/Human/Face/Mouths/";
    std::string m_SpriteFile = "Mouth";
    /// Mouths: rest, speaking, kiss, winked. Eyes: open, closed, winked. Any other keeps the one shown.
    int m_SpriteId = 0;
    /// The variant of the expression; -n asks for a random one every n milliseconds.
    int m_SpriteSubId = 0;
    bool m_RightEye = true;
    /// Its x scale says whether an eye is mirrored. Without it, eyes have no side.
    Ref<Node> m_RootObject;
    SpriteShaderTintColors m_ShaderTintColors{Color::Black(), Color::Black(), Color::Black()};

    void SetTintParams(const SpriteTintParams& tintParams);
    /// For a valid expression and variant; a scale of 0 leaves the side letter out.
    std::string GetSpriteFile(int id, int subId, float eyeRootObjectScaleX) const;

private:
    struct Shown {
        std::string file;
        int id = 0;
        int subId = 0;
        float rootScaleX = 0;

        bool operator==(const Shown&) const = default;
    };

    void Update() override;
    int ChooseVariant(int id);

    Shown mShown;
    SpriteTintParams m_TintParams{SpriteTintParams::ETintType::SHADER_TINT, SpriteShaderTintColors::CHANNEL_COUNT};
    bool m_tintChanged = true;
    float m_timerNextRandomSprite = 0;
};

}  // namespace harvelle
