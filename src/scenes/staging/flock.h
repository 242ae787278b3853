#pragma once

#include <memory>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace harvelle {

/// Many small sprites that are born around its object, travel and fade: hearts, snow, steam, confetti, stars.
/// Where each one is follows from the time alone.
class Flock final : public Renderer {
public:
    /// Lengths are the object's units, y upwards; times are seconds.
    struct Habits {
        std::vector<std::shared_ptr<const Sprite>> sprites;  ///< taken in turn; never empty
        std::vector<Color> colors;                           ///< chosen at random
        int count;
        Vec2 area;  ///< in which they are born
        Vec2 velocity;
        float scatter;  ///< the greatest speed in a direction of their own, which dies away
        float gravity;
        float life;
        Vec2 sizes;  ///< the least and the greatest scale
        float spin;  ///< the most degrees a second
        float wobble;
        float start, stop;  ///< of the births; a flock that starts at 0 is already under way then
        bool burst;         ///< all are born together
        std::uint64_t seed;
    };

    Flock(Node& node, Habits habits) : Renderer(node), mHabits(std::move(habits)) {}

    void SetTime(double time) { mTime = time; }
    void Draw(DrawList& list, const Affine& toPixels, float opacity) override;

private:
    Habits mHabits;
    double mTime = 0;
};

}  // namespace harvelle
