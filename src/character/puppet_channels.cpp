/*
 * Ties the words used in clip scripts to the channels of a puppet's pose, and loads the clips
 * written with them. `Words` builds the vocabulary once. `SharedClips` reads the scripts in "Rig"
 * on its first call, parsing them against that vocabulary, and afterwards hands out the same
 * library.
 */
#include "character/puppet_channels.h"

#include "platform/system/resources.h"
#include "platform/system/services.h"

namespace harvelle::puppet {
namespace {

struct Shared {
    Shared() {
        const auto& resources = Services::Get<Resources>();
        for (const std::string& file : resources.List("Rig")) {
            // A file that cannot be read counts as empty text and adds no clips.
            for (const Block& block : ReadScript(resources.ReadText("Rig/" + file).value_or(""), file)) {
                ReadClip(block, Words(), clips);
            }
        }
    }

    ClipLibrary clips;
};

// An entry holds the script's word, its first channel and, where given, the number of channels and
// the words for its values. A value word stands for its position, so "wink" is 3; the lists for
// eyes and mouth must keep the order of the enums `Eyes` and `Mouth`, to which the puppet casts
// the number.
Vocabulary MakeWords() {
    Vocabulary words{
        .channels = std::vector<harvelle::Channel>(COUNT),
        .names =
            {
                {"pos", X, 2},
                {"x", X},
                {"y", Y},
                {"scale", SCALE},
                {"facing", FACING, 1, {"right", "left"}},
                {"rotate", ROTATE},
                {"opacity", OPACITY},
                {"shadow", SHADOW},
                {"hips", HIPS, 2},
                {"lean", LEAN},
                {"bend", BEND},
                {"chest", CHEST},
                {"head", HEAD},
                {"hair", HAIR},
                {"nearArm", ARM},
                {"farArm", ARM + 1},
                {"nearElbow", ELBOW},
                {"farElbow", ELBOW + 1},
                {"nearWrist", WRIST},
                {"farWrist", WRIST + 1},
                {"nearFold", ELBOW_SIDE, 1, {"forward", "backward"}},
                {"farFold", ELBOW_SIDE + 1, 1, {"forward", "backward"}},
                {"nearThumb", THUMB, 1, {"in", "out"}},
                {"farThumb", THUMB + 1, 1, {"in", "out"}},
                {"nearGrip", GRIP, 1, {"open", "closed"}},
                {"farGrip", GRIP + 1, 1, {"open", "closed"}},
                {"nearShrug", SHRUG},
                {"farShrug", SHRUG + 1},
                {"nearFoot", FOOT, 2},
                {"farFoot", FOOT + 2, 2},
                {"nearToe", TOE},
                {"farToe", TOE + 1},
                {"walk", WALK},
                {"travel", TRAVEL},
                {"eyes", EYES, 1, {"open", "closed", "happy", "wink"}},
                {"mouth", MOUTH, 1, {"rest", "laugh", "smile", "oh", "kiss", "smirk", "talk"}},
                {"brows", BROWS},
                {"browTilt", BROW_TILT},
                {"blush", BLUSH},
                {"turn", TURN},
                {"hat", HAT, 1, {"on", "off"}},
                {"shoes", SHOES, 1, {"on", "off"}},
                {"gloves", GLOVES, 1, {"on", "off"}},
                {"depth", DEPTH},
                {"headDepth", DEPTH + 1},
                {"nearArmDepth", DEPTH + 2},
                {"farArmDepth", DEPTH + 3},
                {"legsDepth", DEPTH + 4},
                {"mouthDepth", DEPTH + 5},
            },
        .limbs = {"nearHand", "farHand"},
    };
    // These three rest at 1, so a clip that does not mention them leaves the figure at full size
    // and opacity.
    for (const size_t channel : {SCALE, OPACITY, SHADOW}) words.channels[channel].rest = 1;
    for (const Vocabulary::Name& name : words.names) {
        // Values chosen by word or used as a depth are compared with 0 or rounded by the puppet,
        // so in-between values would mislead it. The comparison covers whatever comes from `DEPTH`
        // onwards, so a channel that should blend belongs before it in the enum.
        words.channels[name.first].discrete = !name.words.empty() || name.first >= DEPTH;
    }
    return words;
}

}  // namespace

const Vocabulary& Words() {
    static const Vocabulary WORDS = MakeWords();
    return WORDS;
}

const ClipLibrary& SharedClips() {
    // The library is held by `Services`, not in a static, so its lifetime follows the services.
    return Services::GetOrEmplace<Shared>().clips;
}

}  // namespace harvelle::puppet
