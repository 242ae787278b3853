/*
 * Turns a clip's channels at a given time into positions, rotations and sprites on a character
 * rig. `PoseBody` fills a fresh `Pose` from the clip, adds the walk as offsets and lets the `Show`
 * methods write the result to the rig. `PoseArms` comes second: it reads the arm swing left by
 * `PoseBody`, applies the clip again with reaching enabled and rewrites the arms. Rest values
 * captured in the constructor are the base for positions, so repeated posing does not add up.
 */
#include "character/puppet.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "character/figure.h"
#include "character/puppet_channels.h"
#include "character/sprite_switch.h"
#include "foundation/resources/resource_manager.h"
#include "platform/animation/two_bone.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"

namespace harvelle {
namespace {

using namespace puppet;

constexpr float PI = std::numbers::pi_v<float>;
/// Scripts count y downwards.
constexpr Vec2 UPRIGHT{1, -1};
/// From the wrist to the middle of the palm, which is what reaches.
constexpr Vec2 PALM{0, -46};
/// From the ankle to the ends of the sole.
constexpr Vec2 BALL{62, -64}, HEEL{-26, -64};
// How far a planted foot passes back under the body in half a cycle; a full cycle therefore covers
// 580 units of the rig.
constexpr float STEP_LENGTH = 290;

struct Turning {
    std::string_view object;  ///< below the head's joint
    float slide, narrowing;
};

/// What stands out from the face moves most, and what goes round its far edge narrows.
constexpr std::array<Turning, 11> TURNINGS{{{"Ear_r", 8, 0},
                                            {"Face/Cheek_r", 24, 0},
                                            {"Face/Eye_r", 27, 0.04f},
                                            {"Face/Eye_l", 13, 0.25f},
                                            {"Face/Eyebrown_r", 27, 0.04f},
                                            {"Face/Eyebrown_l", 9, 0.28f},
                                            {"Face/Glasses", 24, 0.16f},
                                            {"Face/Nose", 34, 0},
                                            {"Face/Mouth", 40, 0.1f},
                                            {"Face/Moustache", 35, 0.35f},
                                            {"Face/Beard", 7, -0.05f}}};

/// A number from 0 to 1 that depends on nothing but its arguments.
float Noise(int seed, double beat) {
    // The cast drops the fraction of `beat`, so the number holds still for a whole beat and
    // changes at the next.
    return Random(static_cast<std::uint64_t>(beat) * 31 + static_cast<std::uint64_t>(seed)).Value();
}

/// Where a walking foot is: its offset (y downwards) and the lift of its toes.
struct Footfall {
    Vec2 offset;
    float toe;
};

/// `cycle` runs from 0, where the heel lands, over 0.5, where the toes leave the ground, to 1.
Footfall FootfallAt(float cycle) {
    constexpr float LANDING = 15, PUSHING = -26, LIFT = 34;
    if (cycle < 0.5f) {
        const float t = cycle * 2;
        // The foot moves back evenly from 145 to -145, matching the body's advance, which is what
        // keeps it planted. The landing angle fades over the first quarter of this half, and the
        // push begins at 0.6; in between, `Eased` has to hold its end values.
        return {{STEP_LENGTH * (0.5f - t), 0},
                LANDING * (1 - Eased(Ease::Smooth, t / 0.25f)) + PUSHING * Eased(Ease::In, (t - 0.6f) / 0.4f)};
    }
    const float t = cycle * 2 - 1;
    const float swing = Eased(Ease::Smooth, t);
    // The swing begins at -145 with the toes at -26 and ends at 145 with 15, the same values the
    // ground phase ends and starts with, so the foot does not jump. The lift is negative because y
    // counts downwards, and peaks halfway.
    return {{STEP_LENGTH * (swing - 0.5f), -LIFT * std::sin(t * PI)}, std::lerp(PUSHING, LANDING, swing * swing)};
}

/// Changes a hand or a glove to its closed drawing or back. It goes by the sprite on show, so it also holds after the
/// character has been drawn anew.
void ShowGrip(SpriteRenderer& renderer, bool closed) {
    constexpr std::string_view SUFFIX = "-closed";
    // Past this test the name and the wanted state differ, so when opening, the suffix is known to
    // be there for the `erase` below.
    if (!renderer.GetSprite() || renderer.GetSprite()->Name().ends_with(SUFFIX) == closed) return;
    std::string path = renderer.GetSprite()->Name();
    closed ? path.append(SUFFIX) : path.erase(path.size() - SUFFIX.size());

    auto& resources = ResourceManager::GetInstance();
    auto sprite = resources.Load<Sprite>(path);
    // Without a drawing for the other state, the old sprite and its mask both stay.
    if (!sprite) return;
    renderer.SetSprite(std::move(sprite));
    // The mask has to change with the sprite, or the tint would follow the outline of the other
    // drawing.
    if (Material material = renderer.GetMaterial(); material.Mask()) {
        material.SetTexture(Material::MASK_PROPERTY, resources.Load<Texture2D>(path + "-mask"));
        renderer.SetMaterial(std::move(material));
    }
}

}  // namespace

Puppet::Puppet(Node& rigRoot, std::shared_ptr<const Clip> clip, int seed)
    : Component(rigRoot), mRig(rigRoot.Require<CharacterRig>().GetObjects()), mClip(std::move(clip)), mSeed(seed) {
    // Must list the joints in the order of `JOINTS`, since the loop below pairs them by index.
    const std::array<Node*, JOINTS.size()> joints{&rigRoot,
                                                  mRig.spine[0],
                                                  mRig.spine[2],
                                                  mRig.head,
                                                  mRig.arms[0].endJoint,
                                                  mRig.arms[1].endJoint,
                                                  mRig.legs[0].upper,
                                                  mRig.legs[1].upper,
                                                  mRig.legs[0].endJoint,
                                                  mRig.legs[1].endJoint};
    for (size_t i = 0; i < JOINTS.size(); ++i) {
        Node& space = joints[i]->AddChild("Space");
        // Puts each space at the canvas origin of the resting figure, so one canvas point means
        // the same place at rest whichever joint carries it. This holds only if the rig is still
        // unposed here.
        space.SetPosition(joints[i]->MatrixTo(rigRoot).Inverse() * figure::InRig({0, 0}));
        mSpaces[JOINTS[i]] = &space;
    }
    // The rest values are read from the rig itself, so nothing may have posed it before.
    mHipsRest = mRig.spine[0]->Position();
    for (const size_t side : {0, 1}) {
        mBrowRest[side] = mRig.brows[side]->Position();
        mCheekScale[side] = mRig.cheeks[side]->Scale();
        mShoulderRest[side] = mRig.arms[side].upper->Position();
    }
    for (const auto& [object, slide, narrowing] : TURNINGS) {
        Node& node = mRig.head->Require(object);
        mFeatures.push_back({&node, node.Position().x, node.Scale().x, slide, narrowing});
    }
    Node& hat = mRig.head->Require("Face/Hat");
    mHairMask = hat.Require("Hat_hairmask").Get<SpriteMask>();
    // The indices follow the channels `HAT`, `SHOES` and `GLOVES`, which `ShowWorn` counts through
    // in the same order.
    mWorn[0] = {&hat};
    for (const size_t side : {0, 1}) {
        mWorn[1].push_back(&mRig.legs[side].end->Require(fmt::format("foot{}_shoe", side + 1)));
        mWorn[1].push_back(&rigRoot.Require(fmt::format("Cloth/Leg{}_Top-Shoe", side + 1)));
        mWorn[2].push_back(&mRig.hands[side][1]->GetNode());
    }
    Pose first(Words().channels);
    mClip->Apply(first, 0);
    // Walking distance is measured from where the clip puts the figure at time 0.
    mStartX = first[X];
}

Node* Puppet::JointSpace(std::string_view joint) const {
    const auto found = mSpaces.find(joint);
    return found == mSpaces.end() ? nullptr : found->second;
}

Color Puppet::SkinTone() const {
    const auto& face = mRig.head->Require<SpriteRenderer>("Face");
    const Material& material = face.GetMaterial();
    // A masked material carries the skin colour as its first tint; otherwise the renderer's own
    // colour holds it. The alpha is then forced to 1, so a faded character still gives an opaque
    // tone.
    const Color tone = material.GetShader() == Material::Shader::MaskedTint ? material.Tints()[0] : face.GetColor();
    return tone.WithAlpha(1);
}

Pose Puppet::PoseBody(double time) {
    Pose pose(Words().channels);
    mClip->Apply(pose, time);
    // The stride must be added before anything is shown, and the spine shown before the legs,
    // which are solved from where the hips have ended up.
    AddStride(pose);
    ShowSpine(pose);
    for (const size_t side : {0, 1}) {
        ShowLeg(pose, side);
        ShowArm(pose, side);
    }
    ShowFace(pose, time);
    ShowTurn(pose);
    ShowDepths(pose);
    ShowWorn(pose);
    return pose;
}

void Puppet::PoseArms(double time, const SpaceFinder& findSpace) {
    Pose pose(Words().channels);
    // The swing goes in first, so that a hand that holds something stays on it.
    pose.offsets[ARM] = -mArmSwing;
    // The arms swing against each other, and an elbow bends only while its arm swings in the
    // positive direction: a swing of 11 turns the near arm by -11 with its elbow unchanged, and
    // the far arm and elbow by 11 each.
    pose.offsets[ARM + 1] = mArmSwing;
    pose.offsets[ELBOW] = std::max(-mArmSwing, 0.f);
    pose.offsets[ELBOW + 1] = std::max(mArmSwing, 0.f);
    pose.reach = [&](Pose& reaching, const action::Reach& goal, float weight) {
        // The figure's own joints win over names known to `findSpace`. If neither knows the name,
        // this reach is left out and the arm keeps the angles it has.
        const Node* space = JointSpace(goal.space);
        if (!space && findSpace) space = findSpace(goal.space);
        if (space) Reach(reaching, goal.limb, space->WorldMatrix() * (goal.point * UPRIGHT), weight);
    };
    mClip->Apply(pose, time);
    for (const size_t side : {0, 1}) ShowArm(pose, side);
}

void Puppet::AddStride(Pose& pose) {
    // The steps follow from the distance covered, so a planted foot stays put however the figure is moved.
    const float walk = pose[WALK];
    const float forward = pose[FACING] == 0 ? 1 : -1;
    // Dividing by the scale turns the distance into rig units, and the 0.25 starts the near foot
    // midway through its ground phase, right under the body. At scale 1, moving 290 forward gives
    // 0.75: the near foot is now in mid-swing and the far one planted. `TRAVEL` advances the steps
    // without moving the figure.
    const float cycles =
        ((pose[X] - mStartX) * forward + pose[TRAVEL]) / std::max(pose[SCALE], 0.01f) / (2 * STEP_LENGTH) + 0.25f;
    for (const size_t side : {0, 1}) {
        const float cycle = cycles + 0.5f * static_cast<float>(side);
        // Subtracting the floor keeps the cycle between 0 and 1 even when the figure walks
        // backwards past its start.
        const auto [offset, toe] = FootfallAt(cycle - std::floor(cycle));
        // Walking, the feet come in under the body.
        const float inward = side == 0 ? 27 : -25;
        pose.offsets[FOOT + 2 * side] += walk * (offset.x + inward);
        pose.offsets[FOOT + 2 * side + 1] += walk * offset.y;
        pose.offsets[TOE + side] += walk * toe;
    }
    // 1 or -1 when the feet are furthest apart, 0 when they pass. Squared, it lowers the hips by
    // up to 13 twice a cycle; with its sign, it swings each arm against the leg on its side.
    // `walk` scales it all, so 0 leaves the pose as keyed.
    const float open = std::cos(cycles * 2 * PI);
    pose.offsets[HIPS + 1] += walk * 13 * open * open;
    pose.offsets[LEAN] += walk * 2;
    pose.offsets[HAIR] += walk * 2 * std::sin(cycles * 4 * PI);
    mArmSwing = walk * 11 * open;
}

void Puppet::ShowSpine(const Pose& pose) {
    constexpr float NECK_SHARE = 0.3f;
    mRig.spine[0]->SetPosition(mHipsRest + pose.Pair(HIPS) * UPRIGHT);
    mRig.spine[0]->SetRotation(-pose[LEAN]);
    mRig.spine[1]->SetRotation(-pose[BEND] / 2);
    mRig.spine[2]->SetRotation(-pose[BEND] / 2);
    mRig.spine[2]->SetPosition(figure::SPINE[2] - figure::SPINE[1] + Vec2(0, pose[CHEST]));
    // The neck takes 0.3 of the turn and the head the rest: a `HEAD` of 10 gives -3 and -7,
    // together -10.
    mRig.spine[3]->SetRotation(-pose[HEAD] * NECK_SHARE);
    mRig.head->SetRotation(-pose[HEAD] * (1 - NECK_SHARE));
    // Long hair hangs, rather than turning with the head.
    mRig.longHair->SetRotation(0.45f * pose[HEAD] + pose[HAIR]);
}

void Puppet::ShowLeg(const Pose& pose, size_t side) {
    const auto& [hip, knee, ankle] = figure::LEGS[side];
    const CharacterRig::Limb& leg = mRig.legs[side];
    // A foot rolls over its ball or its heel, and does not sink into the ground.
    const float toe = pose[TOE + side];
    const Vec2 contact = toe < 0 ? BALL : HEEL;
    // Moves the ankle so that the contact point stays where it was while the foot turns about it.
    // At a toe angle of -26, the ball stays down and the ankle goes about 34 forward and 21 up; at
    // 0 there is no shift.
    const Vec2 goal = figure::InRig(ankle) + pose.Pair(FOOT + 2 * side) * UPRIGHT + contact - Rotated(contact, toe);
    // Expresses the goal relative to the hip in the space of the leg's parent, which already
    // includes this pose's hips and lean.
    const Vec2 fromHip = leg.upper->Parent()->MatrixTo(GetNode()).Inverse() * goal - hip;
    const auto [thigh, shin] = ReachWithTwoBones(knee - hip, ankle - knee, fromHip, -1);
    leg.upper->SetRotation(thigh);
    leg.lower->SetRotation(shin);
    // Cancels the rotations inherited from the hips, thigh and shin, so `toe` is the foot's angle
    // against the rig. With a lean of 2, thigh 20, shin -30 and toe 0 the foot gets 12, and -2 +
    // 20 - 30 + 12 = 0.
    leg.endJoint->SetRotation(toe + pose[LEAN] - thigh - shin);
}

void Puppet::ShowArm(const Pose& pose, size_t side) {
    const CharacterRig::Limb& arm = mRig.arms[side];
    arm.upper->SetPosition(mShoulderRest[side] + Vec2(0, pose[SHRUG + side]));
    arm.upper->SetRotation(pose[ARM + side]);
    arm.lower->SetRotation(pose[ELBOW + side]);
    arm.endJoint->SetRotation(pose[WRIST + side]);
    // The far hand is mirrored by default, and `THUMB` reverses the choice for either hand.
    const bool mirrored = (side == 1) != (pose[THUMB + side] != 0);
    arm.end->SetScale({mirrored ? -1 : 1, 1});
    for (SpriteRenderer* renderer : mRig.hands[side]) ShowGrip(*renderer, pose[GRIP + side] != 0);
}

void Puppet::Reach(Pose& pose, size_t side, Vec2 worldGoal, float weight) const {
    const auto& [shoulder, elbow, wrist] = figure::ARMS[side];
    const CharacterRig::Limb& arm = mRig.arms[side];
    // Uses the shoulder where `ShowArm` last put it, shrug included, so `PoseBody` has to run
    // first.
    const Vec2 fromShoulder = arm.upper->Parent()->WorldMatrix().Inverse() * worldGoal - arm.upper->Position();
    // Extends the forearm to the palm, with the wrist's turn counted in, so the palm rather than
    // the wrist arrives at the goal.
    const Vec2 forearm = wrist - elbow + Rotated(PALM, figure::HAND_REST[side] + pose[WRIST + side]);
    const auto [upper, lower] =
        ReachWithTwoBones(elbow - shoulder, forearm, fromShoulder, pose[ELBOW_SIDE + side] == 0 ? 1 : -1);
    // Blending angles, not points, carries the hand there on an arc.
    pose.values[ARM + side] += weight * WrapAngle(upper - pose.values[ARM + side]);
    pose.values[ELBOW + side] += weight * (lower - pose.values[ELBOW + side]);
    // Fades the walking swing as the reach takes hold: at weight 0.25 an offset of 8 drops to 6,
    // and at 1 nothing is left to push the hand off its goal.
    pose.offsets[ARM + side] *= 1 - weight;
    pose.offsets[ELBOW + side] *= 1 - weight;
}

bool Puppet::IsBlinking(double time) const {
    // One blink somewhere in each stretch, none in the first moments.
    constexpr double STRETCH = 3.4, BLINK = 0.12;
    // The blink starts between 0.8 and 3.0 into its stretch and is over by 3.12, so it is not cut
    // off at 3.4. With a noise of 0.5 the eyes are closed from 1.9 to 2.02.
    const double blink = 0.8 + 2.2 * Noise(mSeed, time / STRETCH);
    const double since = std::fmod(time, STRETCH) - blink;
    return since >= 0 && since < BLINK;
}

void Puppet::ShowFace(const Pose& pose, double time) {
    // The switchers' expression ids, near eye first, and for the mouth its variant too.
    constexpr std::array<std::array<int, 2>, 4> EYE_IDS{{{0, 0}, {1, 1}, {2, 2}, {0, 2}}};
    // Rows follow the `Mouth` enum up to `Smirk`. `Talk` needs none, as it is replaced by a
    // syllable before the lookup.
    constexpr std::array<std::array<int, 2>, 6> MOUTH_IDS{{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}}};
    constexpr std::array SYLLABLES{Mouth::Laugh, Mouth::Smile, Mouth::Rest, Mouth::Oh,    Mouth::Smile, Mouth::Laugh,
                                   Mouth::Rest,  Mouth::Smile, Mouth::Oh,   Mouth::Laugh, Mouth::Rest};
    constexpr double SYLLABLE = 0.12;

    auto eyes = static_cast<Eyes>(std::lround(pose.values[EYES]));
    // Only open eyes blink; a happy or winking face keeps its drawing.
    if (eyes == Eyes::Open && IsBlinking(time)) eyes = Eyes::Closed;
    auto mouth = static_cast<Mouth>(std::lround(pose.values[MOUTH]));
    float brows = pose[BROWS];
    if (mouth == Mouth::Talk || (mSpeaking && mouth != Mouth::Kiss)) {
        // Each syllable lasts 0.12 and the row of 11 repeats after 1.32. The seed shifts the start
        // by 4 places: at time 0, seed 0 laughs and seed 1 smiles.
        mouth = SYLLABLES[static_cast<size_t>(std::fmod(time / SYLLABLE + 4 * mSeed, SYLLABLES.size()))];
        brows += 1.5f + 1.5f * static_cast<float>(std::sin(time * 7));
    }

    const auto& mouthIds = MOUTH_IDS[std::min(static_cast<size_t>(mouth), MOUTH_IDS.size() - 1)];
    mRig.mouth->m_SpriteId = mouthIds[0];
    mRig.mouth->m_SpriteSubId = mouthIds[1];
    for (const size_t side : {0, 1}) {
        mRig.eyes[side]->m_SpriteId = EYE_IDS[std::min(static_cast<size_t>(eyes), EYE_IDS.size() - 1)][side];
        mRig.brows[side]->SetPosition(mBrowRest[side] + Vec2(0, brows));
        mRig.brows[side]->SetRotation(side == 0 ? pose[BROW_TILT] : -pose[BROW_TILT]);
        mRig.cheeks[side]->SetScale(mCheekScale[side] * (1 + pose[BLUSH] / 2));
    }
}

// Must follow `ShowFace`, which puts the brows back at their resting x. The present y is read
// back, so the height set there survives.
void Puppet::ShowTurn(const Pose& pose) {
    for (const auto& [node, restX, restWidth, slide, narrowing] : mFeatures) {
        node->SetPosition({restX + slide * pose[TURN], node->Position().y});
        node->SetScale({restWidth * (1 - narrowing * pose[TURN]), node->Scale().y});
    }
}

void Puppet::ShowDepths(const Pose& pose) {
    for (const auto& [renderer, group, order] : mRig.pieces) {
        // A depth of 0 means unset: the mouth then falls back on the head's depth, and any group
        // on that of the whole figure.
        float own = pose[DEPTH + static_cast<size_t>(group)];
        if (own == 0 && group == CharacterRig::Group::Mouth)
            own = pose[DEPTH + static_cast<size_t>(CharacterRig::Group::Head)];
        const auto depth = static_cast<int>(own != 0 ? own : pose[DEPTH]);
        // Takes the renderer's own layer off again, so pieces from different layers line up by
        // `order` around the chosen depth. Layer 5, order 3 and depth 20 give 3 + 20 - 5 = 18.
        renderer->SetOrder(order + (depth != 0 ? depth - static_cast<int>(renderer->Layer()) : 0));
    }
}

void Puppet::ShowWorn(const Pose& pose) {
    for (size_t kind = 0; kind < mWorn.size(); ++kind) {
        const bool worn = std::lround(pose.values[HAT + kind]) == 0;
        for (Node* node : mWorn[kind]) node->SetOpacity(worn ? 1 : 0);
    }
    // With the hat off, its mask must go too, or it would go on shaping the hair.
    if (mHairMask) mHairMask->SetEnabled(std::lround(pose.values[HAT]) == 0);
}

void StrikePose(Node& rigRoot, std::string_view clip, double time) {
    const auto found = SharedClips().find(clip);
    // An unknown clip name leaves the rig as it was, without a puppet.
    if (found == SharedClips().end()) return;
    auto& puppet = rigRoot.Add<Puppet>(found->second);
    // The body goes first, as `PoseArms` relies on its arm swing and shoulders. No finder is
    // passed, so hands can reach only for the figure's own joints.
    puppet.PoseBody(time);
    puppet.PoseArms(time);
}

}  // namespace harvelle
