/*
 * Builds the node tree of a scene from a parsed script and poses it for a given time. The
 * constructor adds the actors, then the scenery, then the slots, and registers joints and scenery
 * by name in `mSpaces`; this order decides what a setting such as `in` can refer to. Afterwards
 * the timeline's track calls `Show`, which starts each piece from its rest pose and applies its
 * clip, so a piece's pose carries nothing over from the moment shown before. Poses hold script
 * coordinates with y downwards: `RestAt` converts into them, and the `Show...` methods convert
 * back before `Place`.
 */
#include "scenes/staging/staging.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "character/puppet.h"
#include "character/puppet_channels.h"
#include "character/sprite_switch.h"
#include "foundation/records/scene_list.h"
#include "platform/animation/timeline.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/resources.h"
#include "platform/system/services.h"
#include "platform/text/world_label.h"
#include "scenes/staging/bubbles.h"
#include "scenes/staging/flock.h"
#include "scenes/staging/scene_script.h"

namespace harvelle {
namespace {

/// Scene files count y downwards and angles clockwise, as drawings do.
constexpr Vec2 UPRIGHT{1, -1};
constexpr int ACTOR_COUNT = 2;
/// For rows that leave their length to the timeline.
constexpr double USUAL_LENGTH = 8;

// In node coordinates, with y upwards. A mirrored transform has a negative x scale.
struct Transform {
    Vec2 position;
    float rotation;
    Vec2 scale;
};

/// Exact for matrices without shear.
Transform Decompose(const Affine& matrix) {
    // The angle comes from the y axis, so that a mirror image goes into the x scale and not into
    // the rotation. Axes (-2, 0) and (0, 3) have the determinant -6 and give the scale (-2, 3)
    // with rotation 90 - 90 = 0.
    const Vec2 lengths(glm::length(matrix.xAxis), glm::length(matrix.yAxis));
    return {matrix.origin, AngleOf(matrix.yAxis) - 90, {matrix.Determinant() < 0 ? -lengths.x : lengths.x, lengths.y}};
}

/// Puts `node` where `transform` would in `space`, which need not be its parent's.
void Place(Node& node, Transform transform, const Node* space = nullptr) {
    // Goes through world space, out of `space` and into the parent's. The node needs a parent
    // here, and `space` has to be posed for the same moment beforehand.
    if (space) {
        transform = Decompose(node.Parent()->WorldMatrix().Inverse() * space->WorldMatrix() *
                              Affine::From(transform.position, transform.rotation, transform.scale));
    }
    node.SetPosition(transform.position);
    node.SetRotation(transform.rotation);
    node.SetScale(transform.scale);
}

// Negates y and the rotation, which `ShowPiece` negates again. The channels not set here keep the
// defaults of the vocabulary, SCALE, OPACITY and VISIBLE among them.
Pose RestAt(const Transform& transform) {
    Pose rest(prop::Words().channels);
    rest.values[prop::X] = transform.position.x;
    rest.values[prop::Y] = -transform.position.y;
    rest.values[prop::ROTATE] = -transform.rotation;
    rest.values[prop::STRETCH] = transform.scale.x;
    rest.values[prop::STRETCH + 1] = transform.scale.y;
    return rest;
}

// Without a `sprite` setting the role's own name serves as the sprite's name, so the result has at
// least one entry, and `AddScenery` can take the front one.
std::vector<std::shared_ptr<const Sprite>> SpritesOf(const Role& role) {
    std::vector<std::string> names = role.List("sprite");
    if (names.empty()) names = {role.name.name};
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const std::string& name : names) {
        const std::string path = name.find('/') == std::string::npos ? role.artFolder + name : name;
        if (!sprites.emplace_back(Services::Get<Resources>().LoadSprite(path))) {
            role.name.Fail(fmt::format("there is no sprite \"{}\"", path));
        }
    }
    return sprites;
}

// The seed is computed from the name, so a flock gets the same one at each run: "ab" gives 97 *
// 131 + 98 = 12805. Long names wrap around, which is harmless for unsigned numbers. The count is
// held to 1 to 500 and the life to at least 0.1.
Flock::Habits HabitsOf(const Role& role) {
    const std::string& name = role.name.name;
    return {
        .sprites = SpritesOf(role),
        .colors = role.Colors("colors"),
        .count = static_cast<int>(std::clamp(role.Number("count", 8), 1.f, 500.f)),
        .area = role.Pair("area", {0, 0}),
        .velocity = role.Pair("velocity", {0, 0}) * UPRIGHT,
        .scatter = role.Number("scatter", 0),
        .gravity = role.Number("gravity", 0),
        .life = std::max(role.Number("life", 3), 0.1f),
        .sizes = role.Pair("size", {0.7f, 1}),
        .spin = role.Number("spin", 0),
        .wobble = role.Number("wobble", 0),
        .start = role.Number("start", 0),
        .stop = role.Number("stop", std::numeric_limits<float>::infinity()),
        .burst = role.Flag("burst"),
        .seed = std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                                [](std::uint64_t seed, unsigned char letter) { return seed * 131 + letter; }),
    };
}

// `size` and `box` are what the kind of slot uses when the role does not set them. `Choice` gives
// 0 for a missing setting, so the first word of each list is the default, and ALIGNMENTS must keep
// the order of its words.
SlotLettering LetteringOf(const Role& role, float size, Vec2 box) {
    const std::vector<Color> ink = role.Colors("ink");
    constexpr std::array ALIGNMENTS{TextAlign::Centre, TextAlign::Left, TextAlign::Right};
    return {{.font = role.Choice("font", {"bold", "script"}) == 0 ? Font::Bold : Font::Script,
             .size = role.Number("size", size),
             .color = ink.empty() ? Color::Hex(0x2E2440) : ink.front(),
             .align = ALIGNMENTS[role.Choice("align", {"centre", "left", "right"})],
             .wrap = true,
             .overflow = TextOverflow::Shrink,
             .minSize = 9,
             .rich = true},
            role.Pair("box", box)};
}

/// The first digit in the name of a slot's object says whose it is.
size_t UsualSpeaker(std::string_view path) {
    // "Hero2/Text1" gives index 1, the second actor. Without a digit, or with a first digit other
    // than 2, it is the first actor.
    const size_t digit = path.find_first_of("123456789");
    return digit != std::string_view::npos && path[digit] == '2' ? 1 : 0;
}

}  // namespace

// The steps depend on each other: `AddActor` registers the joints that scenery may hang on,
// `SkinOf` and `AddSlot` index `mActors`, and `CheckNames` needs the finished `mSpaces`.
Staging::Staging(Node& scene, const SceneScript& script, const SceneDescription& row)
    : Component(scene),
      mTimeline(scene.AddChild("TimelineController")
                    .Add<Timeline>(row.m_TimeTo > 0 ? row.m_TimeTo : USUAL_LENGTH, Timeline::Ending::RunOn)) {
    mTimeline.AddTrack([this](double time) { Show(time); });
    if (const Role* camera = script.Find(Role::Kind::Camera, "camera")) mCamera = camera->clip;
    mSpaces[""] = {&Layer(1), {}};

    // Props may hang on an actor's joints, and an actor may stand in a prop.
    for (int number = 1; number <= ACTOR_COUNT; ++number)
        AddActor(script.Find(Role::Kind::Actor, std::to_string(number)), number);
    // Goes in the order of the file, so `in` can name a joint or a piece of scenery further up,
    // but not one further down.
    for (const Role& role : script.Roles()) {
        if (role.kind == Role::Kind::Prop || role.kind == Role::Kind::Group || role.kind == Role::Kind::Flock)
            AddScenery(role);
    }
    // Comes after the scenery because an actor's `in` may name a prop. An actor without a role
    // stays on the layer that `AddActor` gave it.
    for (size_t i = 0; i < mActors.size(); ++i) {
        if (const Role* role = script.Find(Role::Kind::Actor, std::to_string(i + 1)))
            mActors[i].space = SpaceOf(*role, 1).node;
    }
    for (Actor& actor : mActors) {
        // Props that hang on the head are in its space, and are not the head. The eyes and the mouth change their
        // sprites as they blink and talk, within the face.
        const Node& space = *actor.puppet->JointSpace("head");
        // Starts at the parent of the head's space and leaves that space out with all that hangs
        // in it. A node with a SpriteSwitch is not collected itself, but its children are still
        // visited.
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            const auto* renderer = node.Get<SpriteRenderer>();
            if (renderer && !node.Get<SpriteSwitch>()) actor.head.push_back(renderer);
            for (const Node* child : node.Children()) {
                if (child != &space) collect(*child);
            }
        };
        collect(*space.Parent());
    }
    for (size_t index = 0; index < row.m_CustomItems.size(); ++index) AddSlot(script, row, index);
    CheckNames(script, row);
}

// Both rigs are built even when the script lacks an actor; that one gets an opacity of 0. Thus
// `mActors` has two entries, and the indices 0 and 1 can be used without a check. The shared
// "alive" clip, if there is one, is added ahead of the role's own.
void Staging::AddActor(const Role* role, int number) {
    auto clip = std::make_shared<Clip>();
    if (const auto idle = puppet::SharedClips().find(fmt::format("alive{}", number));
        idle != puppet::SharedClips().end()) {
        clip->Add({{}, action::Play{idle->second}});
    }
    clip->Add(role ? Cue{{}, action::Play{role->clip}} : Cue{{}, action::Set{puppet::OPACITY, 0}});

    Node& rig = GetNode().Instantiate(CharacterTemplate(fmt::format("CharacterContainer{}", number)));
    Node& shadow = rig.AddChild("Shadow");
    shadow.Add<SpriteRenderer>(Services::Get<Resources>().LoadSprite("Props/contact-shadow"));
    mActors.push_back({&rig.Add<Puppet>(std::move(clip), number), &shadow, &Layer(1)});
    for (const std::string_view joint : Puppet::JOINTS) {
        mSpaces[fmt::format("{}.{}", number, joint)] = {mActors.back().puppet->JointSpace(joint), {}};
    }
}

// `onSheet` says where the new space lies on the sheet when at rest; it is worked out once and
// does not follow the clips.
void Staging::AddScenery(const Role& role) {
    const Space parent = SpaceOf(role, 1);
    Node& node = parent.node->AddChild(role.name.name);
    Piece piece{&node, RestAt({{0, 0}, 0, {1, 1}}), role.clip};
    Affine onSheet = parent.onSheet * Affine::Translation(role.Pair("pos", {0, 0}) * UPRIGHT);
    if (role.kind == Role::Kind::Flock) {
        piece.flock = &node.Add<Flock>(HabitsOf(role));
    } else if (role.kind == Role::Kind::Prop) {
        const auto sprite = SpritesOf(role).front();
        // Without `pos` a prop stands where its sprite's placement puts it on the sheet, made
        // relative to the parent. In a group at `pos` 100, 50, whose origin is (100, -50) with y
        // upwards, a sprite placed at (130, -50) rests at X = 30, Y = 0.
        if (!role.Setting("pos")) {
            onSheet = sprite->Placement();
            piece.rest = RestAt(Decompose(parent.onSheet.Inverse() * onSheet));
        }
        piece.sprites = {&node.Add<SpriteRenderer>(sprite)};
        piece.skin = SkinOf(role);
        // Puts one copy on each side, at -step and +step in the prop's own space, so they move and
        // scale with it. Being in `piece.sprites`, they also get its depth and colour.
        if (const float step = role.Number("repeat", 0); step != 0) {
            for (const float offset : {-step, step}) {
                Node& copy = node.AddChild("Repeat");
                copy.SetPosition({offset, 0});
                piece.sprites.push_back(&copy.Add<SpriteRenderer>(sprite));
            }
        }
    }
    // Registered once the node exists, so a role cannot be `in` itself. A later role of the same
    // name takes over the entry, and names looked up from then on mean the newer one.
    mSpaces[role.name.name] = {&node, onSheet};
    mScenery.push_back(std::move(piece));
}

// An actor that is listed twice counts twice in the blend: 1, 1, 2 takes two thirds from actor 1.
std::vector<const Puppet*> Staging::SkinOf(const Role& role) const {
    std::vector<const Puppet*> actors;
    for (const std::string& number : role.List("skin")) {
        if (number != "1" && number != "2") role.Setting("skin")->Fail("\"skin\" lists actors, 1 or 2");
        actors.push_back(mActors[number == "1" ? 0 : 1].puppet);
    }
    return actors;
}

// One item can give a text, which is either a caption or a speech bubble, and an icon besides.
// Slots are numbered from 0, unlike actors. Only a caption in slot 0 may do without a role, since
// it has a usual place.
void Staging::AddSlot(const SceneScript& script, const SceneDescription& row, size_t index) {
    constexpr Vec2 CAPTION_PLACE{480, 38}, CAPTION_BOX{928, 50}, BUBBLE_BOX{240, 140};
    const SceneCustomItem& item = row.m_CustomItems[index];
    const bool caption = item.m_TextAvailable && item.m_TextType == SceneCustomItem::TextType::NORMAL;
    const Role unnamed{.kind = Role::Kind::Slot};
    const Role* named = script.Find(Role::Kind::Slot, std::to_string(index));
    if (!named && !(caption && index == 0))
        throw ScriptError(fmt::format("{}: slot {} needs a place", script.FileName(), index));
    const Role& role = named ? *named : unnamed;

    if (caption) {
        Node& slot = AddSlotObject(item.m_TextPath, role, CAPTION_PLACE);
        // The last argument is the middle of the scene counted from the caption's start: for a
        // scene from 2 to 8 and a start at 3 it is 5 - 3 = 2.
        BuildCaption(slot, LetteringOf(role, 25, CAPTION_BOX), role.Flag("plain"),
                     static_cast<float>(std::midpoint(row.m_TimeFrom, row.m_TimeTo) - item.m_TextStartTime));
        mTimeline.AddEntrance(slot, item.m_TextStartTime);
        // The caption may be moved only if the script has neither placed it nor made it plain. It
        // is kept as an index, because `mSlots` may still grow and move its pieces in memory.
        if (!named || (!role.Setting("pos") && !role.Flag("plain"))) {
            mCaption = Caption{mSlots.size() - 1, &slot.Require<WorldLabel>("RichTextItem"), CAPTION_PLACE,
                               item.m_TextStartTime, row.m_TimeTo > 0 ? row.m_TimeTo : USUAL_LENGTH};
        }
    }
    Actor& owner =
        mActors[role.Setting("speaker") ? role.Choice("speaker", {"1", "2"})
                                        : UsualSpeaker(item.m_TextAvailable ? item.m_TextPath : item.m_IconPath)];
    const Node& head = *owner.puppet->JointSpace("head");
    if (item.m_TextAvailable && !caption) {
        Node& slot = AddSlotObject(item.m_TextPath, role, SCENE_SIZE / 2.f);
        owner.speeches.push_back(
            {&SpeechBubble::Build(slot, LetteringOf(role, 23, BUBBLE_BOX), head), item.m_TextStartTime});
        mTimeline.AddEntrance(slot, item.m_TextStartTime);
    }
    if (item.m_IconAvailable) {
        Node& slot = AddSlotObject(item.m_IconPath, role, SCENE_SIZE / 2.f);
        ThoughtBubble::Build(slot, head);
        mTimeline.AddEntrance(slot, item.m_IconStartTime);
    }
}

// Walks down the path part by part, using nodes that exist and adding those that do not. At the
// last part `find` gives npos, and `substr` cuts the huge length to what is left.
Node& Staging::AddSlotObject(std::string_view path, const Role& role, Vec2 position) {
    Node* node = &GetNode();
    for (size_t from = 0; from < path.size();) {
        const std::string_view name = path.substr(from, path.find('/', from) - from);
        Node* child = node->Find(name);
        node = child ? child : &node->AddChild(std::string(name));
        from += name.size() + 1;
    }
    // The node lies under its path and not in a layer, so the space is handed over for `Place`.
    // The usual parallax of 0 keeps a slot still while the camera moves.
    mSlots.push_back({node, RestAt({position * UPRIGHT, 0, {1, 1}}), role.clip, SpaceOf(role, 0).node});
    return *node;
}

void Staging::CheckNames(const SceneScript& script, const SceneDescription& row) {
    for (const Role& role : script.Roles()) {
        const auto checkNumber = [&](float least, size_t most) {
            const float number = role.name.AsNumber();
            if (number < least || number > static_cast<float>(most))
                role.name.Fail("the scene has none of this number");
        };
        if (role.kind == Role::Kind::Actor) checkNumber(1, ACTOR_COUNT);
        // Has to come before the next check: with no items, `size() - 1` would wrap around to a
        // huge number.
        if (role.kind == Role::Kind::Slot && row.m_CustomItems.empty()) role.name.Fail("the scene has no slots");
        if (role.kind == Role::Kind::Slot) checkNumber(0, row.m_CustomItems.size() - 1);
        // A reach may leave out the actor's number: "head" passes because "1.head" exists, and
        // both rigs register the same joints. As all scenery is built by now, it may also name a
        // prop further down the file.
        for (const action::Reach* reach : role.clip->Reaches()) {
            if (!FindSpace(reach->space) && !FindSpace("1." + reach->space)) {
                throw ScriptError(fmt::format("{}: there is no \"{}\" to reach for", reach->place, reach->space));
            }
        }
    }
}

// Looks at the last layer only, so that the layers keep the order in which they are asked for:
// parallaxes 1, 0.5, 1 make three layers.
Node& Staging::Layer(float parallax) {
    if (mLayers.empty() || mLayers.back().first != parallax)
        mLayers.emplace_back(parallax, &GetNode().AddChild("Layer"));
    return *mLayers.back().second;
}

// A role with `in` moves with that space, and its `parallax` is not read.
Staging::Space Staging::SpaceOf(const Role& role, float usualParallax) {
    const Word* parent = role.Setting("in");
    if (!parent) return {&Layer(role.Number("parallax", usualParallax)), {}};
    const auto found = mSpaces.find(*parent->value);
    if (found == mSpaces.end()) parent->Fail(fmt::format("there is no \"{}\" so far", *parent->value));
    return found->second;
}

const Node* Staging::FindSpace(std::string_view name) const {
    const auto found = mSpaces.find(name);
    return found == mSpaces.end() ? nullptr : found->second.node;
}

// Trying out the whole scene is costly, so it is done again only when the text or the drawn head
// sprites have changed. The pointers in `drawn` are compared and never followed.
void Staging::PlaceCaption() {
    std::vector<const void*> drawn;
    for (const Actor& actor : mActors) {
        drawn.push_back(actor.puppet->GetNode().IsActive() ? &actor : nullptr);
        for (const SpriteRenderer* renderer : actor.head) {
            drawn.push_back(renderer->GetNode().IsActive() ? renderer->GetSprite().get() : nullptr);
        }
    }
    if (drawn == mCaption->drawn && mCaption->label->Text() == mCaption->text) return;
    mCaption->drawn = std::move(drawn);
    mCaption->text = mCaption->label->Text();
    mCaption->low = false;
    if (mCaption->text.empty()) return;

    constexpr float MARGIN = 4, STEP = 0.25f;
    const Vec2 top = mCaption->place;
    // A text block of 400 by 30 takes up 456 by 44 before the margin. The lower place mirrors the
    // upper one: y = 38 becomes 540 - 38 = 502.
    const Rect outline = Rect::Around({0, 0}, mCaption->label->Block().Extent().Size() + Vec2(56, 14)).Grown(MARGIN);
    const Rect high = outline.Moved(top), low = outline.Moved({top.x, SCENE_SIZE.y - top.y});
    const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); };
    bool highMet = false, lowMet = false;
    // Looks at the heads every quarter of a second, 33 times for a caption from 0 to 8.
    for (double time = mCaption->start; time <= mCaption->end; time += STEP) {
        for (const Rect& piece : HeadsAt(time)) {
            highMet = highMet || overlaps(piece, high);
            lowMet = lowMet || overlaps(piece, low);
        }
    }
    // If heads come into both places, the caption stays at the top.
    mCaption->low = highMet && !lowMet;
}

// Leaves the camera and the actors posed for `time`, so the caller has to pose them again for the
// moment to be shown.
std::vector<Rect> Staging::HeadsAt(double time) {
    ShowCamera(time);
    // Leads from world space to the scene's object, turns y downwards and moves the origin to the
    // top left corner: (0, 232) on the object becomes (480, 38).
    const Affine toPicture =
        Affine::Translation(SCENE_SIZE / 2.f) * Affine::Scaling(UPRIGHT) * GetNode().WorldMatrix().Inverse();
    std::vector<Rect> pieces;
    for (const Actor& actor : mActors) {
        ShowActor(actor, time);
        const Node& rig = actor.puppet->GetNode();
        if (!rig.IsActive() || rig.Opacity() <= 0) continue;
        for (const SpriteRenderer* renderer : actor.head) {
            const Node& node = renderer->GetNode();
            if (!node.IsActive() || node.Opacity() <= 0 || !renderer->GetSprite()) continue;
            pieces.push_back((toPicture * node.WorldMatrix()).Bounds(renderer->GetSprite()->Bounds()));
        }
    }
    return pieces;
}

// The caption comes first because `PlaceCaption` poses the camera and actors for other times.
// Scenery precedes the actors, who may stand in it, and arms wait until both bodies are posed,
// since a hand may reach for the other actor's joint.
void Staging::Show(double time) {
    if (mCaption) {
        PlaceCaption();
        mSlots[mCaption->slot].rest.values[prop::Y] =
            mCaption->low ? SCENE_SIZE.y - mCaption->place.y : mCaption->place.y;
    }
    ShowCamera(time);
    for (const Piece& piece : mScenery) ShowPiece(piece, time);
    for (const Actor& actor : mActors) ShowActor(actor, time);
    for (const Actor& actor : mActors)
        actor.puppet->PoseArms(time, [this](std::string_view name) { return FindSpace(name); });
    for (const Piece& slot : mSlots) ShowPiece(slot, time);
}

// The parallax blends between a camera at rest and the real one. With the camera at X = 580 and
// SCALE 2, a layer of parallax 1 gets zoom 2 and x = -1160, which brings 580 to the centre; one of
// 0.5 gets zoom 1.5 and x = -530 * 1.5 = -795; one of 0 does not react.
void Staging::ShowCamera(double time) {
    const Vec2 middle = SCENE_SIZE / 2.f;
    Pose camera = RestAt({middle * UPRIGHT, 0, {1, 1}});
    if (mCamera) mCamera->Apply(camera, time);
    for (const auto& [parallax, layer] : mLayers) {
        const float zoom = std::lerp(1.f, camera[prop::SCALE], parallax);
        Place(*layer, {-glm::mix(middle, camera.Pair(prop::X), parallax) * UPRIGHT * zoom, 0, Vec2(zoom)});
    }
}

void Staging::ShowPiece(const Piece& piece, double time) {
    Pose pose = piece.rest;
    piece.clip->Apply(pose, time);
    Place(*piece.node,
          {pose.Pair(prop::X) * UPRIGHT, -pose[prop::ROTATE], pose.Pair(prop::STRETCH) * pose[prop::SCALE]},
          piece.space);
    // VISIBLE at 0 hides the piece whatever its OPACITY.
    piece.node->SetOpacity(pose[prop::VISIBLE] != 0 ? std::clamp(pose[prop::OPACITY], 0.f, 1.f) : 0);
    const auto depth = static_cast<int>(pose[prop::DEPTH]);
    Color color{pose[prop::COLOR], pose[prop::COLOR + 1], pose[prop::COLOR + 2], 1};
    // Multiplies the piece's colour by the mean of the skin tones: reds of 0.8 and 0.6 make 0.7.
    // Alpha stays 1, as the node carries the opacity.
    if (!piece.skin.empty()) {
        Color tone{0, 0, 0, 1};
        for (const Puppet* actor : piece.skin) {
            const Color own = actor->SkinTone();
            tone = {tone.r + own.r, tone.g + own.g, tone.b + own.b, 1};
        }
        const auto share = 1 / static_cast<float>(piece.skin.size());
        color = color * Color{tone.r * share, tone.g * share, tone.b * share, 1};
    }
    for (SpriteRenderer* sprite : piece.sprites) {
        sprite->SetOrder(depth);
        sprite->SetColor(color);
    }
    if (piece.flock) {
        piece.flock->SetOrder(depth);
        piece.flock->SetTime(time);
    }
}

void Staging::ShowActor(const Actor& actor, double time) {
    using namespace puppet;
    // The end is excluded: a speech from 2 that lasts 1.5 seconds counts at 2 but no longer at
    // 3.5.
    actor.puppet->SetSpeaking(std::ranges::any_of(actor.speeches, [time](const Speech& speech) {
        return time >= speech.start && time < speech.start + speech.bubble->SpeakingSeconds();
    }));
    const Pose pose = actor.puppet->PoseBody(time);
    const float forward = pose[FACING] == 0 ? 1 : -1;
    Node& rig = actor.puppet->GetNode();
    // The rig was not built inside its space, so the space is passed along. Any FACING but 0
    // mirrors the rig through a negative x scale.
    Place(rig, {pose.Pair(X) * UPRIGHT, -pose[ROTATE], Vec2(forward, 1) * pose[SCALE]}, actor.space);
    rig.SetOpacity(std::clamp(pose[OPACITY], 0.f, 1.f));

    constexpr float SHADOW_DEPTH = 990;
    // Halfway between the two feet: -20 and 30 put it at 5.
    actor.shadow->SetPosition({(pose[FOOT] + pose[FOOT + 2]) / 2, 0});
    actor.shadow->SetOpacity(std::clamp(pose[SHADOW], 0.f, 1.f));
    // A DEPTH of 0 counts as not set and gives 990. Others are capped there: 500 stays, 1200
    // becomes 990.
    actor.shadow->Require<SpriteRenderer>().SetOrder(
        static_cast<int>(pose[DEPTH] != 0 ? std::min(pose[DEPTH], SHADOW_DEPTH) : SHADOW_DEPTH));
}

}  // namespace harvelle
