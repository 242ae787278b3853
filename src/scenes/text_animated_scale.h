#pragma once

#include <array>
#include <vector>

#include "platform/animation/clocked.h"
#include "platform/text/world_label.h"

namespace harvelle {

/// Lets the characters of the label on its object grow one after another from nothing. Sizes are percentages.
class TextAnimatedScale final : public ClockedBehaviour, public CurvedText {
public:
    explicit TextAnimatedScale(Node& node);

    /// Percent a second. With 0 nothing grows, and `m_scaleAnimation` says how much of the text shows.
    float m_scaleSpeed = 30;
    float m_scaleAnimation = 100;
    /// A character starts once the one before it has reached this size.
    float m_scaleTrigger = 100;

    /// Starts over from nothing, when forced to or when the text's length has changed; says whether it did.
    bool InitializeAnimation(bool force);
    /// Brings the settings into their ranges; says whether they differ from those of the last call.
    bool ParametersChanged();

    bool IsCurving() const override;
    Affine ComputeCharMatrix(Vec2 midBaseline, int index) override;

    void Restart() override { InitializeAnimation(true); }
    void Advance(float seconds) override;

private:
    float SizeOf(int index) const;

    const WorldLabel& mLabel;
    std::optional<std::array<float, 3>> m_oldParameters;
    std::vector<float> m_characterScale;
};

}  // namespace harvelle
