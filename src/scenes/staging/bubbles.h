#pragma once

#include "platform/animation/clocked.h"
#include "scenes/staging/caption.h"

namespace harvelle {

class Plate;
class WorldLabel;

/// What speech and thought bubbles share: they keep to the side of their box that is nearest to their owner's head,
/// point at it, and pop up when they are switched on.
class Bubble : public ClockedBehaviour {
public:
    /// `head` is the "head" joint space of the owner's puppet, which outlives the bubble.
    Bubble(Node& node, Vec2 box, const Node& head) : ClockedBehaviour(node), mBox(box), mHead(head) {}

    void Restart() override { mAge = 0; }
    void Advance(float seconds) override { mAge += seconds; }

protected:
    /// In the slot's space.
    struct Aim {
        Vec2 centre;
        Vec2 edge;  ///< where the way to the head leaves the bubble
        Vec2 direction;
    };

    /// For a bubble of `size` whose corners have `radius`, towards a point of the figure's canvas.
    Aim AimAt(Vec2 target, Vec2 size, float radius) const;
    float Age() const { return mAge; }

private:
    Vec2 mBox;
    const Node& mHead;
    float mAge = 0;
};

/// The object "SpeechBubbleRectAnim" of a slot: a white bubble that sizes itself to its "RichTextItem".
class SpeechBubble final : public Bubble {
public:
    static SpeechBubble& Build(Node& slot, const SlotLettering& lettering, const Node& head);
    SpeechBubble(Node& node, const SlotLettering& lettering, const Node& head);

    /// How long its owner takes to say it; 0 while the bubble is not in use.
    float SpeakingSeconds() const;
    void Show() override;

private:
    void BalanceLines();

    WorldLabel& mLabel;
    Rect mTextRoom;
    std::string mBalancedText;
    Plate& mPlate;
    Node& mTailShadow;
    Node& mTail;
};

/// The object "Icon Bubble Animator" of a slot: a cloud around the sprite "Bubble/Icon", with a trail of dots.
class ThoughtBubble final : public Bubble {
public:
    static ThoughtBubble& Build(Node& slot, const Node& head);
    ThoughtBubble(Node& node, const Node& head);

    void Show() override;

private:
    std::array<Node*, 2> mDots;  // the bubble's children, the smaller first
    Node& mCloud;
};

}  // namespace harvelle
