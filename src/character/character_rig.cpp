/*
 * Builds the tree of objects that makes up a character and gives its sprites their bends and
 * depths. The template puts a `CharacterRig` on a root, whose constructor runs a `RigBuilder` once
 * over that root and the rig's `Objects`. The builder goes from the spine to the head, the limbs
 * and the trunk, each step hanging on objects that earlier ones stored in `Objects`. Sprites are
 * registered by name on the way, and masks and the final sort look them up by that name, so the
 * draw table and the building code must spell names alike.
 */
#include "character/character_rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "character/figure.h"
#include "character/figure_meshes.h"
#include "character/sprite_switch.h"
#include "platform/render/sprite_renderer.h"

namespace harvelle {
namespace {

using Group = CharacterRig::Group;

/// Sprites that bend are drawn around the canvas's own origin.
constexpr Vec2 CANVAS{0, 0};

// A run of neighbours in depth that belong to one group. A group may have several runs: the head
// has one behind the mouth and one in front of it.
struct Layer {
    Group group;
    // Back to front. Each must be a name that `Drawn` has registered, or the lookup in `Sort`
    // throws.
    std::vector<std::string_view> objects;
};

/// Back to front. What lies behind the pants goes with the legs, so that it stays behind them.
const std::array<Layer, 10> DRAW_ORDER{{
    {Group::Legs, {"Back_LongHair", "Back_Hair"}},
    {Group::FarArm, {"Arm2", "Hand2", "Glove2", "Arm2_cloth"}},
    {Group::Legs, {"Leg2", "Foot2", "foot2_sock", "foot2_shoe", "Leg2_cloth", "Leg2_Top-Shoe", "Leg2_over_cloth"}},
    {Group::Legs, {"Body"}},
    {Group::Legs,
     {"Leg1", "Foot1", "foot1_sock", "foot1_shoe", "Leg1_cloth", "Leg1_Top-Shoe", "Leg1_over_cloth", "Pants_cloth",
      "SkirtL_cloth", "SkirtR_cloth", "Skirt_cloth"}},
    {Group::Trunk, {"Shirt_cloth"}},
    {Group::Head,
     {"Ear_l", "Ear_r", "Face", "Cheek_r", "Cheek_l", "Eye_r", "Eye_l", "Eyebrown_r", "Eyebrown_l", "Nose"}},
    {Group::Mouth, {"Mouth"}},
    {Group::Head, {"Moustache", "Beard", "Hair", "Glasses", "Headband", "Hat"}},
    {Group::NearArm, {"Arm1", "Hand1", "Glove1", "Arm1_cloth"}},
}};

class RigBuilder {
public:
    RigBuilder(Node& root, CharacterRig::Objects& objects) : mRoot(root), mObjects(objects) {}

    void Build() {
        mCharacter = &Joint(mRoot, "Character", figure::GROUND);
        mCloth = &Joint(mRoot, "Cloth", figure::GROUND);
        Node& body = Drawn(*mCharacter, "Body", CANVAS);
        Node* parent = &body;
        // Each bone is the child of the one before, so turning one carries all above it. The
        // body's origin is the canvas's, so the first bone's local position is its canvas point
        // (502, -720), and the second lies (0, 95) from the first.
        for (size_t i = 0; i < figure::SPINE.size(); ++i) {
            parent = mObjects.spine[i] = &Joint(*parent, fmt::format("body_bone_{}", i + 1), figure::SPINE[i]);
        }
        BuildHead();
        for (const size_t side : {0, 1}) {
            BuildArm(side);
            BuildLeg(side);
        }
        BuildTrunk(body);
        Sort();
    }

private:
    /// An object whose origin rests at a point of the canvas.
    Node& Joint(Node& parent, std::string name, Vec2 point) {
        Node& node = parent.AddChild(std::move(name));
        // The parent's inverse matrix turns a place in the rig into one in the parent's own space,
        // so the parent must already stand where it rests.
        node.SetPosition(parent.MatrixTo(mRoot).Inverse() * figure::InRig(point));
        return node;
    }

    Node& Drawn(Node& parent, std::string name, Vec2 point, Vec2 scale = Vec2(1)) {
        Node& node = Joint(parent, std::move(name), point);
        node.SetScale(scale);
        // A second object with the same name would take over the first one's entry.
        mRenderers[node.Name()] = &node.Add<SpriteRenderer>();
        return node;
    }

    // `bones` must come in the order of the mesh's weights, since a weight finds its bone by
    // position alone.
    void Bend(Node& object, const std::vector<const Node*>& bones, const Skin::Mesh& mesh) {
        object.Require<SpriteRenderer>().SetSkin(Skin(mRoot, object, bones, mesh));
    }

    void BuildHead() {
        // The ears hang from the joint itself and the rest of the head from the face, so whatever
        // moves the face alone leaves the ears in place.
        Node& head = *(mObjects.head = &Joint(*mObjects.spine[3], "HeadJoint", figure::HEAD_JOINT));
        Drawn(head, "Ear_r", {416, -256});
        Drawn(head, "Ear_l", {585, -254}, {-0.62f, 0.92f});
        Node& face = Drawn(head, "Face", figure::HEAD_CENTRE);
        for (const char* name :
             {"Back_LongHair", "Back_Hair", "Hair", "Moustache", "Beard", "Glasses", "Headband", "Hat"}) {
            Drawn(face, name, figure::HEAD_CENTRE);
        }
        mObjects.longHair = face.Find("Back_LongHair");
        mObjects.brows = {&Drawn(face, "Eyebrown_r", {488, -213}), &Drawn(face, "Eyebrown_l", {563, -213}, {-0.8f, 1})};
        mObjects.cheeks = {&Drawn(face, "Cheek_r", {470, -276}), &Drawn(face, "Cheek_l", {573, -275}, {-0.6f, 1})};
        Drawn(face, "Nose", {530, -281});
        mObjects.mouth = &Drawn(face, "Mouth", figure::MOUTH).Add<SpriteSwitch>();
        mObjects.eyes = {&BuildEye(Drawn(face, "Eye_r", {488, -240}), true),
                         &BuildEye(Drawn(face, "Eye_l", {561, -240}, {-0.84f, 1}), false)};

        // `FitBeard` takes this mask from the beard's parent, so the beard must remain a direct
        // child of the face.
        face.Add<SpriteMask>();
        // Tied to the hair once, here. Drawing a hat later only changes the mask's sprite or
        // switches it off.
        const auto& hairMask = face.Require("Hat").AddChild("Hat_hairmask").Add<SpriteMask>();
        for (const char* name : {"Back_LongHair", "Back_Hair", "Hair", "Headband"}) {
            mRenderers.at(name)->SetMask(hairMask, SpriteMask::Interaction::ShowOutside);
        }
    }

    SpriteSwitch& BuildEye(Node& object, bool right) {
        auto& eye = object.Add<SpriteSwitch>();
        // Folder and file are starting values, which `FeedSwitcher` replaces when an eye part is
        // drawn.
        eye.m_SpriteType = SpriteSwitch::ESpriteType::Eye;
        eye.m_BaseSpriteFolder = "Characters/Character1/Human/Face/Eyes/";
        eye.m_SpriteFile = "Eye1";
        eye.m_RightEye = right;
        // The figure is mirrored as a whole, above this object, so each eye keeps its side's sprite and its gaze.
        eye.m_RootObject = mCharacter;
        return eye;
    }

    /// `word` is "Arm" or "Leg", and `endWord` "Hand" or "Foot".
    CharacterRig::Limb BuildLimb(Node& parent, std::string_view word, std::string_view endWord, size_t side,
                                 const figure::Limb& joints) {
        // For the near arm this makes the chain Arm1, arm1_bone_1, arm1_bone_2, Hand1Joint, Hand1.
        // The limb's own sprite is not in the result; callers reach it as the parent of `upper`.
        const std::string name = fmt::format("{}{}", word, side + 1);
        const std::string bone = static_cast<char>(std::tolower(name[0])) + name.substr(1) + "_bone_";
        Node& upper = Joint(Drawn(parent, name, CANVAS), bone + '1', joints[0]);
        Node& lower = Joint(upper, bone + '2', joints[1]);
        Node& endJoint = Joint(lower, fmt::format("{}{}Joint", endWord, side + 1), joints[2]);
        return {&upper, &lower, &endJoint, &Drawn(endJoint, fmt::format("{}{}", endWord, side + 1), joints[2])};
    }

    void BuildArm(size_t side) {
        const auto& arm = mObjects.arms[side] = BuildLimb(*mObjects.spine[2], "Arm", "Hand", side, figure::ARMS[side]);
        const Node& glove = Drawn(*arm.end, fmt::format("Glove{}", side + 1), figure::ARMS[side][2]);
        mObjects.hands[side] = {arm.end->Get<SpriteRenderer>(), glove.Get<SpriteRenderer>()};
        // The glove is a child of the hand with the same origin, so it is turned and mirrored
        // along with it.
        arm.end->SetRotation(figure::HAND_REST[side]);
        arm.end->SetScale({side == 0 ? 1 : -1, 1});
        // Arm and sleeve share bones and mesh, so they bend alike. The sleeve sits under `Cloth`,
        // away from the arm, and follows it through the bones.
        for (Node* object : {arm.upper->Parent(), &Drawn(*mCloth, fmt::format("Arm{}_cloth", side + 1), CANVAS)}) {
            Bend(*object, {arm.upper, arm.lower}, figure::ArmMesh(side));
        }
    }

    void BuildLeg(size_t side) {
        const auto& leg = mObjects.legs[side] = BuildLimb(*mObjects.spine[0], "Leg", "Foot", side, figure::LEGS[side]);
        const Vec2 ankle = figure::LEGS[side][2];
        // The shoe gets no skin and moves stiffly with the foot, while the sock bends across the
        // ankle between shin and foot.
        Drawn(*leg.end, fmt::format("foot{}_shoe", side + 1), ankle);
        Bend(Drawn(*leg.end, fmt::format("foot{}_sock", side + 1), ankle), {leg.lower, leg.endJoint},
             figure::SockMesh(side));
        const std::vector<const Node*> bones{leg.upper, leg.lower, leg.endJoint};
        Bend(*leg.upper->Parent(), bones, figure::LegMesh(side));
        for (const char* kind : {"cloth", "over_cloth", "Top-Shoe"}) {
            Bend(Drawn(*mCloth, fmt::format("Leg{}_{}", side + 1, kind), CANVAS), bones, figure::LegMesh(side));
        }
    }

    void BuildTrunk(Node& body) {
        // Eight bones in the order that the trunk and skirt meshes weigh them: spine at 0 to 3,
        // near thigh and shin at 4 and 5, far ones at 6 and 7. Both legs must therefore be built
        // first.
        std::vector<const Node*> bones(mObjects.spine.begin(), mObjects.spine.end());
        for (const auto& leg : mObjects.legs) bones.insert(bones.end(), {leg.upper, leg.lower});
        Bend(body, bones, figure::TrunkMesh());
        for (const char* name : {"Pants_cloth", "Shirt_cloth"}) {
            Bend(Drawn(*mCloth, name, CANVAS), bones, figure::TrunkMesh());
        }
        Bend(Drawn(*mCloth, "Skirt_cloth", CANVAS), bones, figure::SkirtMesh());
        // The R panel follows the near leg and the L panel the far one.
        Bend(Drawn(*mCloth, "SkirtR_cloth", CANVAS), bones, figure::PanelMesh(0));
        Bend(Drawn(*mCloth, "SkirtL_cloth", CANVAS), bones, figure::PanelMesh(1));
    }

    void Sort() {
        int order = 0;
        for (const auto& [group, names] : DRAW_ORDER) {
            for (const std::string_view name : names) {
                SpriteRenderer* renderer = mRenderers.at(name);
                // Steps of two leave an odd number free between neighbours. The 47 names run from
                // 2 to 94, with the body at 28 and the mouth at 74; more than 49 names would pass
                // the limit of 99 that `Piece` states.
                renderer->SetOrder(order += 2);
                mObjects.pieces.push_back({renderer, group, order});
            }
        }
    }

    Node& mRoot;
    CharacterRig::Objects& mObjects;
    Node* mCharacter = nullptr;
    // Stands beside `mCharacter`, and holds the clothes that bend with bones from the other
    // branch.
    Node* mCloth = nullptr;
    // The keys are views, not copies, so the names they point to must outlive the builder's work.
    std::map<std::string_view, SpriteRenderer*> mRenderers;
};

}  // namespace

Template CharacterTemplate(std::string name) {
    return {std::move(name), [](Node& root) { root.Add<CharacterRig>(); }};
}

CharacterRig::CharacterRig(Node& root) : Component(root) {
    // The builder is gone after this statement; what stays is the tree and the pointers in
    // `mObjects`.
    RigBuilder(root, mObjects).Build();
}

}  // namespace harvelle
