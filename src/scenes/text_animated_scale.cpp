/*
 * Keeps one size for each character and turns it into a scale about the character's baseline
 * point. `Advance` grows the sizes with time; at speed 0 they are left alone, and `SizeOf` derives
 * them from `m_scaleAnimation` instead.
 */
#include "scenes/text_animated_scale.h"

#include <algorithm>
#include <utility>

#include "platform/scene/node.h"

namespace harvelle {
namespace {

constexpr float FULL = 100;

}  // namespace

TextAnimatedScale::TextAnimatedScale(Node& node) : ClockedBehaviour(node), mLabel(node.Require<WorldLabel>()) {}

bool TextAnimatedScale::InitializeAnimation(bool force) {
    const auto count = static_cast<size_t>(mLabel.Block().CharacterCount());
    if (!force && count == m_characterScale.size()) return false;
    m_characterScale.assign(count, 0);
    return true;
}

bool TextAnimatedScale::ParametersChanged() {
    m_scaleSpeed = std::max(m_scaleSpeed, 0.f);
    m_scaleAnimation = std::clamp(m_scaleAnimation, 0.f, FULL);
    m_scaleTrigger = std::clamp(m_scaleTrigger, 0.f, FULL);
    const std::array parameters{m_scaleSpeed, m_scaleAnimation, m_scaleTrigger};
    return std::exchange(m_oldParameters, parameters) != parameters;
}

void TextAnimatedScale::Advance(float seconds) {
    ParametersChanged();
    if (InitializeAnimation(false) || m_scaleSpeed == 0) return;
    // What a character needs to reach the trigger is no longer there for the next one.
    float used = 0;
    for (float& size : m_characterScale) {
        if (size >= FULL) continue;
        const float before = size;
        // With speed 100, trigger 50 and one second, the first character reaches 100 and uses up
        // 50, the second reaches 50, and nothing is left for the third.
        size = std::min(size + seconds * m_scaleSpeed - used, FULL);
        if (size < m_scaleTrigger) break;
        used = before < m_scaleTrigger ? used + m_scaleTrigger - before : 0;
    }
}

bool TextAnimatedScale::IsCurving() const {
    return IsRunning() && SizeOf(mLabel.Block().CharacterCount() - 1) < FULL;
}

Affine TextAnimatedScale::ComputeCharMatrix(Vec2 midBaseline, int index) {
    return Affine::From(midBaseline, 0, Vec2(SizeOf(index) / FULL));
}

float TextAnimatedScale::SizeOf(int index) const {
    const auto count = static_cast<int>(m_characterScale.size());
    // Until `Advance` has adapted the sizes to a changed text, its characters stay hidden.
    if (index < 0 || index >= count || count != mLabel.Block().CharacterCount()) return 0;
    if (m_scaleSpeed > 0) return m_characterScale[static_cast<size_t>(index)];
    // The progress at which the last character is full. Three characters with trigger 50 need 200,
    // so an animation of 50 gives a progress of 100 and the sizes 100, 50 and 0.
    const float whole = FULL + m_scaleTrigger * static_cast<float>(count - 1);
    return std::clamp(m_scaleAnimation * whole / FULL - m_scaleTrigger * static_cast<float>(index), 0.f, FULL);
}

}  // namespace harvelle
