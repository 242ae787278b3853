/*
 * Builds the text slots of a scene and the animator states that bring their text in and out.
 * BuildCaption puts the label, its optional plate and the scale effect on a child, and the
 * behaviours on the slot itself. The states move and fade that child through Place, so the slot's
 * own position stays free for others. At each restart CaptionPace sets how long the text stays and
 * how fast it grows from its character count.
 */
#include "scenes/staging/caption.h"

#include <fmt/core.h>

#include "character/set_default_animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/text/world_label.h"
#include "scenes/staging/plate.h"
#include "scenes/text_animated_scale.h"

namespace harvelle {
namespace {

constexpr std::string_view LABEL = "RichTextItem";

/// Where a text animation starts from, and ends when it is played backwards as the exit.
struct Entrance {
    Vec2 from;
    Ease ease;
    float seconds;
    bool fades;
};

/// "text-anim1" to "text-anim9".
constexpr std::array<Entrance, 9> ENTRANCES{{
    {{1000, 0}, Ease::Out, 0.7f, false},
    {{0, 560}, Ease::Out, 0.7f, false},
    {{-1000, 0}, Ease::Out, 0.7f, false},
    {{0, -560}, Ease::Out, 0.8f, false},
    {{70, 0}, Ease::Out, 0.7f, true},
    {{0, 34}, Ease::Out, 0.7f, true},
    {{-70, 0}, Ease::Out, 0.7f, true},
    {{0, -34}, Ease::Out, 0.7f, true},
    {{0, -150}, Ease::Bounce, 0.9f, true},
}};

void Place(Node& slot, Vec2 offset, float opacity) {
    Node& label = slot.Require(LABEL);
    label.SetPosition(offset);
    label.SetOpacity(opacity);
}

Animator::States CaptionStates() {
    // Built once and shared by the captions. The lambdas may hold references to the entries of
    // ENTRANCES, since that array lives as long as the program.
    static const Animator::States STATES = [] {
        std::vector<AnimatorState> states{
            {.name = "appear",
             .duration = 0.2f,
             .next = "idle",
             .show =
                 [](Node& slot, float t) {
                     Place(slot, {0, 0}, t);
                 }},
            {.name = "idle", .tag = "idle"},
        };
        for (size_t i = 0; i < ENTRANCES.size(); ++i) {
            const Entrance& way = ENTRANCES[i];
            const std::string name = fmt::format("text-anim{}", i + 1);
            states.push_back(
                {.name = name, .duration = way.seconds, .next = "idle", .show = [&way](Node& slot, float t) {
                     // The offset shrinks as the easing nears 1: text-anim2 is still 140 units
                     // away when the eased value is 0.75.
                     Place(slot, way.from * (1 - Eased(way.ease, t)), way.fades ? Eased(Ease::Out, t) : 1);
                 }});
            states.push_back({.name = name + 'i', .duration = 0.5f, .show = [&way](Node& slot, float t) {
                                  // An exit that does not fade keeps the text opaque while it
                                  // slides and hides it at the very end, when t is 1. There is no
                                  // next state, so the text stays gone.
                                  Place(slot, way.from * Eased(Ease::In, t), way.fades || t == 1 ? 1 - t : 1);
                              }});
        }
        return std::make_shared<const std::vector<AnimatorState>>(std::move(states));
    }();
    return STATES;
}

/// Fits the pace of a caption's animations to the length of its text. It goes before the behaviours that it tunes.
class CaptionPace final : public ClockedBehaviour {
public:
    CaptionPace(Node& slot, float leastSeconds) : ClockedBehaviour(slot), mLeastSeconds(leastSeconds) {}

    void Restart() override {
        // Slower than the reading-time rule assumes, so that a text never leaves before its scene would end for it.
        constexpr float SECONDS_PER_CHARACTER = 0.12f, SECONDS_TO_NOTICE = 3;
        constexpr float LONGEST_GROWTH = 1.1f, SLOWEST_GROWTH = 400;
        const auto count = static_cast<float>(GetNode().Require<WorldLabel>(LABEL).Block().CharacterCount());
        // 50 characters give 9 s, unless the slot's least time is longer.
        GetNode().Require<SetDefaultAnimation>().m_TimeBetweenAnimationsSec =
            std::max(mLeastSeconds, SECONDS_TO_NOTICE + count * SECONDS_PER_CHARACTER);
        auto& effect = GetNode().Require<TextAnimatedScale>(LABEL);
        // With a trigger of 22, 50 characters give a speed of about 1091, while up to 15
        // characters stay at the floor of 400.
        effect.m_scaleSpeed = std::max(SLOWEST_GROWTH, (100 + effect.m_scaleTrigger * count) / LONGEST_GROWTH);
    }
    void Advance(float) override {}

private:
    float mLeastSeconds;
};

}  // namespace

void BuildCaption(Node& slot, const SlotLettering& lettering, bool plain, float leastSeconds) {
    constexpr Vec2 PADDING{28, 7};
    Node& item = slot.AddChild(std::string(LABEL));
    // The padding comes off the text's box, so that the plate around it still fits the lettering's
    // box: 400 x 100 leaves 344 x 86 for the text.
    auto& label = item.Add<WorldLabel>(lettering.style, plain ? lettering.box : lettering.box - 2.f * PADDING);
    label.SetLayer(SortingLayer::Overlay);
    label.SetOrder(21);
    if (!plain) {
        auto& plate = item.Add<Plate>(label, Color::Hex(0xFFF8F2), PADDING, 26);
        plate.SetLayer(SortingLayer::Overlay);
        plate.SetOrder(20);
    }
    item.Add<TextAnimatedScale>().m_scaleTrigger = 22;
    // CaptionPace looks up the behaviours in Restart, not in its constructor, as
    // SetDefaultAnimation does not exist yet here.
    slot.Add<CaptionPace>(leastSeconds);
    slot.Add<Animator>(CaptionStates());
    slot.Add<SetDefaultAnimation>();
}

}  // namespace harvelle
