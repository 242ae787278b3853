/*
 * Draws a swarm of small sprites without keeping any state for them. For each sprite, Draw works
 * out from the time which of its lives it is in and how old it is, seeds a random generator from
 * that, and derives place, turn, size and colour. Any moment can therefore be drawn on its own and
 * in any order.
 */
#include "scenes/staging/flock.h"

#include <cmath>

#include "platform/animation/easing.h"
#include "platform/scene/random.h"

namespace harvelle {

void Flock::Draw(DrawList& list, const Affine& toPixels, float opacity) {
    const Habits& habits = mHabits;
    for (int i = 0; i < habits.count; ++i) {
        const double delay = habits.burst ? 0 : habits.life * static_cast<double>(i) / habits.count;
        // The whole part counts finished lives and the rest is the progress through this one. With
        // life 4, count 8, start 0 and time 10, sprite 2 has a delay of 1 and 2.25 lives, so its
        // age is 1.
        const double lives = (mTime - habits.start - delay) / habits.life;
        const double generation = std::floor(lives);
        const auto progress = static_cast<float>(lives - generation);
        const float age = progress * habits.life;
        // The time less the age is the moment of birth, so sprites born before the stop live to
        // their end.
        if ((generation < 0 && habits.start > 0) || mTime - age > habits.stop) continue;

        // The same sprite and generation draw the same numbers in every frame. Another random call
        // in between would shift the ones after it. Generation is -1 for sprites already under way
        // at time 0, hence the + 1 before the unsigned cast.
        Random random(habits.seed + static_cast<std::uint64_t>(i) * 7919 +
                      static_cast<std::uint64_t>(generation + 1) * 104729);
        const auto signedShare = [&random] { return random.Between(-1, 1); };
        // One lane each, so that they never bunch.
        const float lane = std::fmod(static_cast<float>(i) * 0.618f + 0.1f * random.Value(), 1.f) - 0.5f;
        Vec2 position = habits.area * Vec2(lane, signedShare() / 2);
        position += habits.velocity * age * (1 + 0.2f * signedShare());
        const float heading = 360 * (static_cast<float>(i) + random.Value()) / static_cast<float>(habits.count);
        // The speed dies away exponentially, so this adds at most half of scatter in distance.
        position += Rotated({habits.scatter * random.Between(0.6f, 1), 0}, heading) * (1 - std::exp(-2 * age)) / 2.f;
        position.y -= habits.gravity * age * age / 2;
        const float swing = std::sin(age * 2.2f + 3 * signedShare());
        position.x += habits.wobble * swing;
        const float angle = habits.spin * signedShare() * (age + 1) - habits.wobble * swing / 2;
        const float size = random.Between(habits.sizes.x, habits.sizes.y);
        const float entering = Eased(Ease::Out, age / std::min(0.45f, habits.life / 2));
        const float leaving = Eased(Ease::Smooth, (1 - progress) / 0.35f);
        const Color color = habits.colors.empty() ? Color::White()
                                                  : habits.colors[random.Below(static_cast<int>(habits.colors.size()))];

        const Sprite& sprite = *habits.sprites[static_cast<size_t>(i) % habits.sprites.size()];
        const auto [texture, rect] = sprite.At(toPixels.MaxScale() * std::max(habits.sizes.x, habits.sizes.y));
        list.AddQuad({.texture = texture},
                     toPixels * Affine::From(position, angle, Vec2(size * (0.3f + 0.7f * entering))), rect,
                     color.Faded(opacity * entering * leaving));
    }
}

}  // namespace harvelle
