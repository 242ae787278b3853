#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/node.h"

namespace harvelle {

class Flock;
class Puppet;
class Renderer;

class SceneScript;
class SpeechBubble;
class Sprite;
class SpriteRenderer;
class Timeline;
class WorldLabel;
struct Role;
struct SceneDescription;

/// The size of a scene's picture in its own units. The scene's object is at its centre.
inline constexpr Vec2 SCENE_SIZE{960, 540};

/// On a scene's object: builds the set, the two rigs, the slots and "TimelineController" from a scene file,
/// and poses them for the timeline. All that it points at lies under that object.
class Staging final : public Component {
public:
    /// Throws `ScriptError`.
    Staging(Node& scene, const SceneScript& script, const SceneDescription& row);

private:
    /// Something that a clip over the channels of props moves.
    struct Piece {
        Node* node;
        Pose rest;
        std::shared_ptr<const Clip> clip;
        /// The space that it moves in, where that is not its parent's.
        const Node* space = nullptr;
        std::vector<SpriteRenderer*> sprites{};
        Flock* flock = nullptr;
        /// The actors whose skin tones it takes on, blended.
        std::vector<const Puppet*> skin{};
    };

    /// A space that the script can name.
    struct Space {
        Node* node;
        Affine onSheet;
    };

    struct Speech {
        const SpeechBubble* bubble;
        double start;
    };

    struct Actor {
        Puppet* puppet;
        Node* shadow;
        const Node* space;
        std::vector<Speech> speeches{};
        /// What the head is drawn with: the face, the ears, hair, hats and all that is worn on them.
        std::vector<const SpriteRenderer*> head{};
    };

    /// The caption that stands at the top unless the characters' heads would reach it there.
    struct Caption {
        size_t slot;  ///< in mSlots
        const WorldLabel* label;
        Vec2 place;  ///< at the top, y downwards; the lower place is as far from the foot
        double start, end;
        /// What the choice was made for.
        std::string text{};
        std::vector<const void*> drawn{};
        bool low = false;
    };

    void AddActor(const Role* role, int number);
    void AddScenery(const Role& role);
    void AddSlot(const SceneScript& script, const SceneDescription& row, size_t index);
    Node& AddSlotObject(std::string_view path, const Role& role, Vec2 position);
    void CheckNames(const SceneScript& script, const SceneDescription& row);
    /// The picture's space, moved by that share of the camera's movement.
    Node& Layer(float parallax);
    Space SpaceOf(const Role& role, float usualParallax);
    const Node* FindSpace(std::string_view name) const;

    void Show(double time);
    /// Moves the caption to the foot of the picture when, with the characters as they are drawn, some head comes into
    /// its place at the top at any time of the scene, and not into the lower one.
    void PlaceCaption();
    /// The part of the picture that the heads take up at that moment, one rectangle for each piece, y downwards.
    std::vector<Rect> HeadsAt(double time);
    void ShowCamera(double time);
    static void ShowPiece(const Piece& piece, double time);
    std::vector<const Puppet*> SkinOf(const Role& role) const;
    static void ShowActor(const Actor& actor, double time);

    Timeline& mTimeline;
    std::shared_ptr<const Clip> mCamera;
    std::vector<std::pair<float, Node*>> mLayers;  // with their parallax, in the order of the file
    std::map<std::string, Space, std::less<>> mSpaces;
    std::vector<Piece> mScenery;
    std::vector<Actor> mActors;
    std::vector<Piece> mSlots;
    std::optional<Caption> mCaption;
};

}  // namespace harvelle
