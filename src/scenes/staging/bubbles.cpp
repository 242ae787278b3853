/*
 * Builds the speech and thought bubbles of a slot and poses them anew in Show. Both ask AimAt for
 * a centre, a point on the edge and the direction to the owner's head, and then grow with the
 * bubble's age from the head's side towards that centre. A speech bubble is as large as the plate
 * around its text, so its lines are balanced before it aims. A thought bubble has a fixed size and
 * appears after its trail of dots.
 */
#include "scenes/staging/bubbles.h"

#include <algorithm>
#include <cmath>

#include "character/figure.h"
#include "platform/animation/easing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "platform/text/world_label.h"
#include "scenes/staging/plate.h"

namespace harvelle {
namespace {

constexpr float POP_SECONDS = 0.28f;
constexpr Vec2 SPEECH_PADDING{15, 10};
constexpr float SPEECH_RADIUS = 28;
constexpr Vec2 CLOUD{128, 104};

/// Within the overlay, and under captions.
enum Order { SHADOW, PLATE, TAIL, CONTENT };

template <class T>
T& Sorted(T& renderer, Order order) {
    renderer.SetLayer(SortingLayer::Overlay);
    renderer.SetOrder(order);
    return renderer;
}

Node& AddShape(Node& parent, std::string name, std::string_view sprite, Order order, Color color = Color::White()) {
    Node& node = parent.AddChild(std::move(name));
    const auto picture = Services::Get<Resources>().LoadSprite("SpeechBubble/" + std::string(sprite));
    Sorted(node.Add<SpriteRenderer>(picture), order).SetColor(color);
    return node;
}

Node& AddShadowedShape(Node& parent, std::string name, std::string_view sprite) {
    Node& node = AddShape(parent, std::move(name), sprite, PLATE);
    // The shadow is a child of its shape, so it moves and scales along with it.
    AddShape(node, "Shadow", sprite, SHADOW, SLOT_SHADOW).SetPosition(SLOT_SHADOW_DROP);
    return node;
}

}  // namespace

Bubble::Aim Bubble::AimAt(Vec2 target, Vec2 size, float radius) const {
    // Goes from the head's space through the world into the slot's. The parent's matrix is used
    // because Show keeps changing the bubble's own.
    const Vec2 head = GetNode().Parent()->WorldMatrix().Inverse() * (mHead.WorldMatrix() * target);
    // The bubble may slide sideways by half the width it leaves free: 50 either way for a 200 wide
    // bubble in a 300 wide box.
    const float slack = std::max(mBox.x - size.x, 0.f) / 2;
    const Vec2 centre{std::clamp(head.x, -slack, slack), 0};
    // The core is the rectangle between the centres of the rounded corners. For a 200 x 80 bubble
    // centred at 0 with radius 28 it reaches to (72, 12). A head at (72, -112) is then nearest to
    // (72, -12), and the edge point is (72, -40).
    const Vec2 core = glm::max(size / 2.f - radius, 0.f);
    const Vec2 nearest = glm::clamp(head, centre - core, centre + core);
    const Vec2 direction = Rotated({1, 0}, AngleOf(head - nearest));
    return {centre, nearest + direction * std::min({radius, size.x / 2, size.y / 2}), direction};
}

SpeechBubble& SpeechBubble::Build(Node& slot, const SlotLettering& lettering, const Node& head) {
    return slot.AddChild("SpeechBubbleRectAnim").Add<SpeechBubble>(lettering, head);
}

// The label is built first, because its untouched box is kept as the full text room and the plate
// is added to its node.
SpeechBubble::SpeechBubble(Node& node, const SlotLettering& lettering, const Node& head)
    : Bubble(node, lettering.box, head),
      mLabel(
          Sorted(node.AddChild("RichTextItem").Add<WorldLabel>(lettering.style, lettering.box - 2.f * SPEECH_PADDING),
                 CONTENT)),
      mTextRoom(mLabel.Block().Box()),
      mPlate(Sorted(mLabel.GetNode().Add<Plate>(mLabel, Color::White(), SPEECH_PADDING, SPEECH_RADIUS), PLATE)),
      mTailShadow(AddShape(node, "TailShadow", "tail", SHADOW, SLOT_SHADOW)),
      mTail(AddShape(node, "Tail", "tail", TAIL)) {}

float SpeechBubble::SpeakingSeconds() const {
    if (!GetNode().IsActiveSelf() || mLabel.Text().empty()) return 0;
    // 20 characters take 1.5 s, and from 45 on the cap of 2.6 s holds.
    return std::min(0.6f + 0.045f * static_cast<float>(mLabel.Block().CharacterCount()), 2.6f);
}

// Narrows the text for as long as that keeps its lines and size, so that no short word is left alone on the last.
void SpeechBubble::BalanceLines() {
    constexpr int MOST_STEPS = 4;
    constexpr float STEP = 4;
    TextBlock& block = mLabel.Block();
    mBalancedText = block.Text();
    // An earlier text may have left the box narrowed, so each balancing starts from the full room.
    block.SetBox(mTextRoom);
    for (int i = 0; i < MOST_STEPS; ++i) {
        const Rect box = block.Box();
        const Vec2 size = block.Extent().Size();
        if (size.y < 2 * block.Style().size) return;
        block.SetBox(Rect::Around(box.Centre(), {size.x - STEP, box.Height()}));
        // A changed height means that the text wrapped differently, so the last box that kept its
        // lines comes back.
        if (std::abs(block.Extent().Height() - size.y) > 0.5f) return block.SetBox(box);
    }
}

void SpeechBubble::Show() {
    constexpr float TAIL_LENGTH = 26;
    if (mLabel.Text() != mBalancedText) BalanceLines();
    const auto [centre, edge, direction] = AimAt(figure::MOUTH, mPlate.Outline().Size(), SPEECH_RADIUS);
    for (Node* tail : {&mTail, &mTailShadow}) {
        // The tail is a child of the bubble, which sits at the centre, so the edge point is taken
        // relative to that.
        tail->SetPosition(edge - centre + (tail == &mTail ? Vec2(0) : SLOT_SHADOW_DROP));
        tail->SetRotation(AngleOf(direction));
        // Its curve always hangs down.
        tail->SetScale({1, direction.x < 0 ? -1 : 1});
    }
    const float size = Eased(Ease::Back, Age() / POP_SECONDS);
    GetNode().SetScale(Vec2(size));
    // Position and scale change together so that the point TAIL_LENGTH beyond the edge stays put
    // at any size, and the bubble seems to grow out of it.
    GetNode().SetPosition(glm::mix(edge + direction * TAIL_LENGTH, centre, size));
}

ThoughtBubble& ThoughtBubble::Build(Node& slot, const Node& head) {
    return slot.AddChild("Icon Bubble Animator").Add<ThoughtBubble>(head);
}

ThoughtBubble::ThoughtBubble(Node& node, const Node& head)
    : Bubble(node, CLOUD, head),
      mDots{&AddShadowedShape(node, "SmallDot", "small-dot"), &AddShadowedShape(node, "LargeDot", "large-dot")},
      mCloud(AddShadowedShape(node, "Bubble", "cloud")) {
    Node& icon = mCloud.AddChild("Icon");
    Sorted(icon.Add<SpriteRenderer>(), CONTENT);
    icon.SetScale(Vec2(0.72f));
}

void ThoughtBubble::Show() {
    constexpr std::array DOT_DISTANCES{30.f, 12.f};
    constexpr float STAGGER = 0.07f;
    const auto [centre, edge, direction] = AimAt(figure::HEAD_CENTRE, CLOUD, CLOUD.y / 2);
    float age = Age();
    // Age falls by STAGGER per dot and keeps its last value for the cloud: the small dot leads,
    // the large one is 0.07 s behind, and the cloud 0.14 s.
    for (size_t i = 0; i < mDots.size(); ++i, age -= STAGGER) {
        mDots[i]->SetPosition(edge + direction * DOT_DISTANCES[i]);
        mDots[i]->SetScale(Vec2(Eased(Ease::Back, age / POP_SECONDS)));
    }
    const float size = Eased(Ease::Back, age / POP_SECONDS);
    mCloud.SetScale(Vec2(size));
    mCloud.SetPosition(glm::mix(edge, centre, size) + Vec2(0, 2 * std::sin(age * 2)));
    mCloud.Require("Icon").SetRotation(4 * std::sin(age * 2.6f));
}

}  // namespace harvelle
