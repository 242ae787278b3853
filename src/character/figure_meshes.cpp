#include "character/figure_meshes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "character/figure.h"

namespace harvelle::figure {
namespace {

/// Half the length over which each joint's bend is spread.
constexpr float ELBOW_ZONE = 52, KNEE_ZONE = 70, ANKLE_ZONE = 16, SPINE_ZONE = 46;
/// A skirt bends over more than the knee under it, so that where it wraps the back of a seated knee its hem does not
/// fold into a point.
constexpr float SKIRT_KNEE_ZONE = 100;
/// Cloth goes over from the pelvis to the thighs between these heights.
constexpr float SEAT_TOP = -712, SEAT_BOTTOM = -830;
/// Loose cloth starts to fall above the knee, so that a hem hangs over it and does not jut out.
constexpr Vec2 CLOTH_KNEE{456, -968};
/// The neck is all that the fourth bone moves, since the arms hang from the third.
constexpr float NECK_BASE = -410, NECK_TOP = -360;

/// From 0 at `from` to 1 at `to`, in either direction.
float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

struct Span {
    float from, to;
    int steps;
};

std::vector<float> Cuts(std::initializer_list<Span> spans) {
    std::vector<float> cuts;
    for (const auto& [from, to, steps] : spans) {
        for (int i = 0; i <= steps; ++i)
            cuts.push_back(std::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    std::ranges::sort(cuts);
    return cuts;
}

Span Around(float centre, float zone, int steps) {
    return {centre - zone, centre + zone, steps};
}

/// The share of the bone below a joint.
float Below(Vec2 joint, float zone, float y) {
    return Ramp(joint.y + zone, joint.y - zone, y);
}

Vec2 CentreLine(const Limb& limb, float y) {
    const Vec2 end = y > limb[1].y ? limb[0] : limb[2];
    return glm::mix(limb[1], end, (y - limb[1].y) / (end.y - limb[1].y));
}

Skin::Mesh MakeArm(size_t side) {
    const Limb& arm = ARMS[side];
    return {Cuts({Around(arm[1].x, 20, 1)}), Cuts({Around(arm[1].y, ELBOW_ZONE, 10)}), [&arm](Vec2 point) {
                const float forearm = Below(arm[1], ELBOW_ZONE, point.y);
                return Skin::Binding{.weights = {1 - forearm, forearm}, .anchor = CentreLine(arm, point.y)};
            }};
}

Skin::Mesh MakeLeg(size_t side) {
    const Limb& leg = LEGS[side];
    return {Cuts({Around(leg[1].x, 22, 1)}),
            Cuts({{leg[0].y, leg[0].y + 60, 6}, Around(leg[1].y, KNEE_ZONE, 10), Around(leg[2].y, ANKLE_ZONE, 2)}),
            [&leg, side](Vec2 point) {
                const float shin = Below(leg[1], KNEE_ZONE, point.y);
                const float foot = Below(leg[2], ANKLE_ZONE, point.y);
                Skin::Binding binding{.weights = {1 - shin, shin - foot, foot}, .anchor = CentreLine(leg, point.y)};
                // Sitting, the far thigh's round root reaches further round behind the hip, so that it and the near
                // one make one seat and not two lobes.
                if (side == 1) binding.gather = 0.7f * std::max(0.f, point.y - leg[0].y);
                return binding;
            }};
}

Skin::Mesh MakeSock(size_t side) {
    const Limb& leg = LEGS[side];
    return {{}, Cuts({Around(0, ANKLE_ZONE, 2)}), [&leg](Vec2 point) {
                const float foot = Below({0, 0}, ANKLE_ZONE, point.y);
                // It is drawn for the far shin, and leans with the near one.
                const float y = leg[2].y + std::max(point.y, 0.f);
                const float lean = (CentreLine(leg, y).x - leg[2].x) - (CentreLine(LEGS[1], y).x - LEGS[1][2].x);
                return Skin::Binding{.weights = {1 - foot, foot}, .anchor = {0, point.y}, .shift = {lean, 0}};
            }};
}

Skin::Binding BindToSpine(Vec2 point) {
    const float second = 1 - Below(SPINE[1], SPINE_ZONE, point.y);
    const float third = 1 - Below(SPINE[2], SPINE_ZONE, point.y);
    const float fourth = Ramp(NECK_BASE, NECK_TOP, point.y);
    return {.weights = {1 - second, second - third, third - fourth, fourth}, .anchor = {SPINE[0].x, point.y}};
}

/// From a leg's centre line to its outline, as drawn.
float HalfWidth(float y) {
    constexpr std::array<float, 3> WIDTHS{49, 32, 20};
    const Limb& leg = LEGS[0];
    const size_t bone = y > leg[1].y ? 0 : 1;
    return std::lerp(WIDTHS[bone], WIDTHS[bone + 1],
                     std::clamp((y - leg[bone].y) / (leg[bone + 1].y - leg[bone].y), 0.f, 1.f));
}

/// How cloth below the hips hangs from the legs.
struct Drape {
    /// How much of a point belongs to the far leg.
    std::function<float(Vec2)> farShare;
    /// That share when the thighs that measure slack are level; none: it stays.
    std::function<float(Vec2)> levelFarShare;
    /// How far from its anchor loose cloth stays when the thighs are level.
    float (*hugging)(float y);
    /// Whose thighs must rise for it to go slack: its own ones, or both alike.
    bool slackWithBoth = false;
    /// How far cloth at a height draws up the shins when the thighs are level.
    float (*gathering)(float y) = nullptr;
    /// Half the length over which it bends at the knee.
    float kneeZone = KNEE_ZONE;
};

/// The leg bones' part of a point's weights, and where it is anchored, when `farShare` of it belongs to the far leg and
/// it bends at the knee over twice `kneeZone`.
std::pair<std::array<float, Skin::MAX_BONES>, Vec2> LegBinding(Vec2 point, float legs, float farShare, float kneeZone) {
    const float shins = Below(CLOTH_KNEE, kneeZone, point.y);
    const float near = legs * (1 - farShare), far = legs * farShare;
    return {{1 - legs, 0, 0, 0, near * (1 - shins), near * shins, far * (1 - shins), far * shins},
            glm::mix(CentreLine(LEGS[0], point.y), CentreLine(LEGS[1], point.y), farShare)};
}

Skin::Binding BindToLegs(Vec2 point, const Drape& drape) {
    Skin::Binding binding = BindToSpine(point);
    const float legs = Ramp(SEAT_TOP, SEAT_BOTTOM, point.y);
    if (legs == 0) return binding;

    const float farShare = drape.farShare(point);
    std::tie(binding.weights, binding.anchor) = LegBinding(point, legs, farShare, drape.kneeZone);
    if (drape.levelFarShare)
        std::tie(binding.levelWeights, binding.levelAnchor) =
            LegBinding(point, legs, drape.levelFarShare(point), drape.kneeZone);
    // Wide cloth sinks onto a raised thigh, and keeps a little of its fullness there.
    const Vec2 seated = drape.levelFarShare ? binding.levelAnchor : binding.anchor;
    const float distance = std::abs(point.x - seated.x), kept = drape.hugging(point.y);
    binding.slack = distance > kept ? 0.9f * legs * (1 - kept / distance) : 0;
    // It goes slack with the thighs also below the knee, so that a seated hem falls close to the shins.
    const float slackFar = drape.slackWithBoth ? legs / 2 : legs * farShare;
    binding.slackWeights = {1 - legs, 0, 0, 0, legs - slackFar, 0, slackFar, 0};
    if (drape.gathering) binding.gather = drape.gathering(point.y);
    return binding;
}

/// The body and its clothes stay about this far from the bone.
float TrunkHugging(float) {
    return 58;
}

/// A seated skirt and its panels lie just over the thighs, which are then side by side, and a long one flares a
/// little as it falls from the knees.
float SkirtHugging(float y) {
    constexpr float EASE = 6, FLARE = 0.25f;
    return HalfWidth(y) + EASE + FLARE * std::max(0.f, CLOTH_KNEE.y - KNEE_ZONE - y);
}

/// A seated skirt gathers on the lap, so that a hem just below the knees does not hang between them as a flap. A
/// long one falls to its full length again further down, and still reaches the feet.
float SkirtGathering(float y) {
    constexpr float KEPT = 0.4f, DEPTH = 100, LONG = 290;
    const float below = LEGS[0][1].y - y;
    if (below <= 0) return 0;
    if (below <= DEPTH) return (1 - KEPT) * below;
    return (1 - KEPT) * DEPTH * (1 - Ramp(DEPTH, LONG, below));
}

std::vector<float> TorsoRows() {
    return Cuts({{NECK_BASE, NECK_TOP, 2}, {SPINE[1].y - SPINE_ZONE, SPINE[2].y + SPINE_ZONE, 6}});
}

/// How finely hanging cloth is cut: the rows through the seat, down the thighs, round the knees and down the shins,
/// and the columns across.
struct Cutting {
    int seat, thighs, knees, shins, columns;
};

/// Pleats and stripes bend smoothly and do not kink at the cuts.
constexpr Cutting FINE{12, 4, 12, 8, 10};
/// The body, shirts and trousers have no pleats, but a seat that the thighs turn far from must keep its seams in shape
/// and open no gap at the crotch. Every cut costs in each frame of each figure.
constexpr Cutting PLAIN{10, 3, 10, 6, 8};

Skin::Mesh MakeHanging(Drape drape, const Cutting& cutting) {
    const float kneeTop = CLOTH_KNEE.y + SKIRT_KNEE_ZONE, kneeBottom = CLOTH_KNEE.y - SKIRT_KNEE_ZONE;
    std::vector<float> rows = Cuts({{SEAT_TOP, SEAT_BOTTOM, cutting.seat},
                                    {SEAT_BOTTOM, kneeTop, cutting.thighs},
                                    {kneeTop, kneeBottom, cutting.knees},
                                    {kneeBottom, GROUND.y, cutting.shins}});
    std::ranges::copy(TorsoRows(), std::back_inserter(rows));
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return {Cuts({{342, 678, cutting.columns}}), std::move(rows),
            [drape = std::move(drape)](Vec2 point) { return BindToLegs(point, drape); }};
}

/// From 0 over the near leg to 1 over the far one.
float Across(Vec2 point) {
    const float near = CentreLine(LEGS[0], point.y).x, far = CentreLine(LEGS[1], point.y).x;
    return std::clamp((point.x - near) / (far - near), 0.f, 1.f);
}

/// A skirt clings at the hips, and lower down takes up `cling` of the legs' spread.
float SkirtShare(Vec2 point, float cling) {
    cling = std::lerp(1.f, cling, Ramp(SEAT_BOTTOM, LEGS[0][1].y, point.y));
    // Eased across, so that no crease runs down a leg's centre line.
    const float across = Ramp(0, 1, Across(point));
    return std::lerp(0.5f, across, cling);
}

/// In a stride it takes up little of the legs' scissoring, and the panels cover the rest.
float StridingSkirtShare(Vec2 point) {
    return SkirtShare(point, 0.3f);
}

/// Seated, it follows each thigh to its own knee, as the panels under it do, and does not fold where it meets them.
float SeatedSkirtShare(Vec2 point) {
    return SkirtShare(point, 0.7f);
}

Skin::Mesh MakePanel(size_t side) {
    return MakeHanging(
        {[side](Vec2) { return static_cast<float>(side); }, {}, SkirtHugging, false, SkirtGathering, SKIRT_KNEE_ZONE},
        FINE);
}

template <Skin::Mesh (*Make)(size_t)>
const Skin::Mesh& ForSide(size_t side) {
    static const std::array MESHES{Make(0), Make(1)};
    return MESHES.at(side);
}

}  // namespace

const Skin::Mesh& ArmMesh(size_t side) {
    return ForSide<MakeArm>(side);
}

const Skin::Mesh& LegMesh(size_t side) {
    return ForSide<MakeLeg>(side);
}

const Skin::Mesh& SockMesh(size_t side) {
    return ForSide<MakeSock>(side);
}

const Skin::Mesh& PanelMesh(size_t side) {
    return ForSide<MakePanel>(side);
}

const Skin::Mesh& TrunkMesh() {
    static const Skin::Mesh MESH = MakeHanging({Across, {}, TrunkHugging}, PLAIN);
    return MESH;
}

const Skin::Mesh& SkirtMesh() {
    // In a stride it keeps its width, since one thigh rises as the other falls back.
    static const Skin::Mesh MESH =
        MakeHanging({StridingSkirtShare, SeatedSkirtShare, SkirtHugging, true, SkirtGathering, SKIRT_KNEE_ZONE}, FINE);
    return MESH;
}

}  // namespace harvelle::figure
