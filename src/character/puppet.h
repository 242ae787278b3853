#pragma once

#include <functional>
#include <map>

#include "character/character_rig.h"
#include "platform/animation/clip.h"
#include "platform/render/color.h"

namespace harvelle {

/// Poses the rig on its object by a clip over the channels of `puppet_channels.h`: bends the spine, plants the feet,
/// walks, reaches, blinks and talks. The same time always gives the same pose. Placing the rig is the caller's job.
class Puppet final : public Component {
public:
    /// The object in whose space, with y counted downwards, a hand's goal lies; null when there is none.
    using SpaceFinder = std::function<const Node*(std::string_view name)>;

    /// Puppets with different seeds blink and talk out of step.
    Puppet(Node& rigRoot, std::shared_ptr<const Clip> clip, int seed = 0);

    /// Everything but reaching. Returns the pose, for the channels that place the rig.
    Pose PoseBody(double time);
    /// Poses the arms again, now that whatever they reach for is in place.
    void PoseArms(double time, const SpaceFinder& findSpace = {});
    /// Moves the mouth in the next `PoseBody`, unless it is kissing.
    void SetSpeaking(bool speaking) { mSpeaking = speaking; }

    /// The "figure" is the rig as a whole, and a knee goes with its thigh.
    static constexpr std::array<std::string_view, 10> JOINTS{"figure",  "hips",     "chest",   "head",     "nearHand",
                                                             "farHand", "nearKnee", "farKnee", "nearFoot", "farFoot"};
    /// The colour that the drawn character's skin was tinted with.
    Color SkinTone() const;

    /// An object that moves with one of the `JOINTS`, or null. Its space is that of the resting figure's canvas.
    Node* JointSpace(std::string_view joint) const;

private:
    /// A piece of the face, and what a full turn of the head does to it.
    struct Feature {
        Node* node;
        float restX, restWidth;
        float slide, narrowing;
    };

    void AddStride(Pose& pose);
    void ShowSpine(const Pose& pose);
    void ShowLeg(const Pose& pose, size_t side);
    void ShowArm(const Pose& pose, size_t side);
    void ShowFace(const Pose& pose, double time);
    void ShowTurn(const Pose& pose);
    void ShowDepths(const Pose& pose);
    void ShowWorn(const Pose& pose);
    void Reach(Pose& pose, size_t side, Vec2 worldGoal, float weight) const;
    bool IsBlinking(double time) const;

    const CharacterRig::Objects& mRig;
    std::shared_ptr<const Clip> mClip;
    int mSeed;
    bool mSpeaking = false;
    float mStartX = 0;
    float mArmSwing = 0;
    std::array<Vec2, 2> mBrowRest{}, mCheekScale{}, mShoulderRest{};
    Vec2 mHipsRest{};
    std::vector<Feature> mFeatures;
    /// What the hat, the shoes and the gloves channels take off; a hat takes its hair mask with it.
    std::array<std::vector<Node*>, 3> mWorn;
    SpriteMask* mHairMask = nullptr;
    std::map<std::string_view, Node*> mSpaces;  // owned by the joints
};

/// Poses a rig once, as the shared clip of that name has it at `time`. The rig must not have a puppet yet.
void StrikePose(Node& rigRoot, std::string_view clip, double time = 0);

}  // namespace harvelle
