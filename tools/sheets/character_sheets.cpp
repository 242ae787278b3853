/*
 * Poses avatars and couple models with animation clips, photographs them through a camera, and
 * lays the pictures out in labelled PNG grids. A Wardrobe turns catalogue options into an
 * AvatarData and then into a SceneCharacter, which Photograph places on a stage of its own and
 * reads back as a bitmap. The writers differ in which options, clips, times and views they loop
 * over. A ContactSheet takes its cell size from the first picture, so each writer keeps one view
 * and one height per sheet. Drawing needs the Graphics service to be registered beforehand.
 */
#include <fmt/core.h>

#include <algorithm>

#include "character/character_parts_list.h"
#include "character/character_rig.h"
#include "character/draw_character.h"
#include "character/figure.h"
#include "character/puppet.h"
#include "character/puppet_channels.h"
#include "character/render_list.h"
#include "contact_sheet.h"
#include "foundation/json/names.h"
#include "foundation/records/body_data.h"
#include "foundation/records/default_avatar_data.h"
#include "models.h"
#include "platform/animation/clip_reader.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/random.h"
#include "platform/scene/stage.h"
#include "platform/system/services.h"
#include "sheets.h"

namespace harvelle::sheets {
namespace {

using enum ECategoryType;

constexpr Rect WHOLE{{100, -60}, {1000, 1360}};
constexpr Rect HEAD{{284, -10}, {724, 510}};
constexpr Rect FEATURES{{384, 140}, {624, 400}};

/// A posed character, as seen through a rectangle of the figure's canvas (y downwards).
Bitmap Photograph(const SceneCharacter& character, std::shared_ptr<const Clip> clip, double time, const Rect& view,
                  int height, bool mirrored = false) {
    // Each picture gets its own clock and stage, so no pose or clothing carries over from the one
    // before.
    Clock clock;
    Stage stage(clock);
    Node& rig = stage.Root().Instantiate(CharacterTemplate());
    rig.SetScale({mirrored ? -1 : 1, 1});
    UpdateCharacter(rig, &character, "CharacterTop");
    auto& puppet = rig.Add<Puppet>(std::move(clip));
    puppet.PoseBody(time);
    puppet.PoseArms(time);

    Node& tripod = rig.AddChild("Camera");
    // The tripod is a child of the rig, so its position is local to the rig and follows it when
    // the rig is mirrored. The canvas counts y downwards, hence the flip: the centre of HEAD,
    // (504, 250), becomes (504, -250).
    tripod.SetPosition(figure::InRig(view.Centre() * Vec2(1, -1)));
    auto& camera = tripod.Add<Camera>(view.Height() / 2);
    camera.SetScope(rig);
    camera.SetBackground(Color::Hex(0xF9EDE5));
    // The width follows from the height so that the view keeps its proportions: FEATURES is 240 by
    // 260, so at a height of 256 the picture is about 236 wide.
    camera.SetTarget(
        std::make_shared<RenderTexture>(Vec2i(view.Size() * (static_cast<float>(height) / view.Height()))));
    // The pose must be set and the target attached before this frame runs, and the bitmap can be
    // read back only after it. A length of zero lets no stage time pass on top of the pose.
    stage.RunFrame(0);
    return Services::Get<Graphics>().ReadBack(*camera.Target());
}

Bitmap Photograph(const SceneCharacter& character, const std::string& sharedClip, double time, const Rect& view,
                  int height, bool mirrored = false) {
    return Photograph(character, puppet::SharedClips().at(sharedClip), time, view, height, mirrored);
}

std::shared_ptr<const Clip> ClipOf(std::string_view settings) {
    ClipLibrary clips;
    // The settings become the body of a one-clip script in memory. The clip is named "pose" only
    // so that it can be fetched from the local library by that key; the shared pointer keeps it
    // alive after the library is gone.
    ReadClip(ReadScript(fmt::format("clip pose\n  {}\n", settings), "sheet").front(), puppet::Words(), clips);
    return clips.at("pose");
}

// All options of a category share its thumbnail template, so the pictures of one options sheet
// come out the same size.
Rect ViewOf(EBodyPartTemplate thumbnail) {
    switch (thumbnail) {
        case EBodyPartTemplate::Head:
            return HEAD;
        case EBodyPartTemplate::Eyes:
            return FEATURES;
        case EBodyPartTemplate::Feet:
            return {{360, 980}, {720, 1350}};
        case EBodyPartTemplate::Torso:
        case EBodyPartTemplate::Hands:
            return {{260, 320}, {760, 1000}};
        default:
            return {{260, 600}, {760, 1350}};
    }
}

/// Dresses avatars from the shipped catalogues.
class Wardrobe {
public:
    Wardrobe() {
        // The members are loaded by their initializers before this body runs. Throwing here on a
        // null pointer is what lets the other methods dereference both without checking.
        if (!mBody || !mDefaults) throw std::runtime_error("cannot read the body catalogue or the default avatars");
    }

    const BodyCategoryData& Category(ECategoryType type) const { return mBody->Category(type); }
    int OptionCount(ECategoryType type) const { return static_cast<int>(Category(type).mBodyPartData.size()); }
    // Numbers wrap around, so callers can pass any running index from 0 up to cycle through the
    // default avatars. The result is a copy that can be changed freely.
    AvatarData Default(int number) const { return *mDefaults->mAvatars.at(static_cast<size_t>(number) % GENDER_COUNT); }
    SceneCharacter Drawn(const AvatarData& avatar) const { return AvatarToSceneCharacter(*mBody, &avatar); }

    /// Without a swatch, an option with colours of its own takes the first of them and any other keeps the avatar's.
    void Choose(AvatarData& avatar, ECategoryType type, int choice, std::optional<size_t> swatch = {}) const {
        const auto& own = Category(type).GetOption(choice)->mQuickColorPreset;
        // The option's own colours win even when a swatch is given; the category's serve only an
        // option without any. With neither own colours nor a swatch the list is empty and the
        // colour stays. The swatch wraps around, so any random number will do: 7 among 5 swatches
        // takes number 2.
        const auto& swatches = own.empty() && swatch ? Category(type).mQuickColorPreset : own;
        const auto index = static_cast<size_t>(type);
        avatar.mCategoryChoice[index] = choice;
        if (!swatches.empty()) avatar.mCategoryColor[index] = swatches[swatch.value_or(0) % swatches.size()];
    }

    std::string NameOf(ECategoryType type, int choice) const {
        const auto& parts = Category(type).GetOption(choice)->mElements;
        return fmt::format("{} {}", choice, parts.empty() ? "none" : std::string_view(parts.front().mName));
    }

    /// The option that is drawn from a collection's folder, or 0.
    int OptionFrom(ECategoryType type, const std::string& collection) const {
        // Option 0 is skipped because 0 also means that nothing was found. Options from 1 up must
        // have at least one element, as the first is read unchecked.
        for (int choice = 1; choice < OptionCount(type); ++choice) {
            const auto& [element, name] = Category(type).GetOption(choice)->mElements.front();
            const auto* part =
                CharacterPartsList::GetItemByName(CharacterStructure::EStructureParts::Cloth, element, name);
            // The slashes make the folder match as a whole name: "School" does not match a path
            // through "/School M/". Only the first sprite of the first element is looked at, and
            // the lowest matching option wins.
            if (part && part->SpriteDescs[0]->SpriteFile.find('/' + collection + '/') != std::string::npos)
                return choice;
        }
        return 0;
    }

private:
    std::shared_ptr<BodyData> mBody = BodyData::LoadFromAsset();
    std::shared_ptr<DefaultAvatarData> mDefaults = DefaultAvatarData::LoadFromAsset();
};

void WriteOptions(const Wardrobe& wardrobe, ECategoryType type, const std::filesystem::path& folder) {
    const int count = wardrobe.OptionCount(type);
    // Few options leave room to show each on every default avatar.
    const int rounds = count <= 10 ? static_cast<int>(GENDER_COUNT) : 1;
    // With ten options or fewer the columns equal the options, so each round fills exactly one row
    // with one default avatar. Twelve options get a single round instead, in rows of ten and two.
    ContactSheet sheet(std::min(count, 10));
    for (int round = 0; round < rounds; ++round) {
        for (int choice = 0; choice < count; ++choice) {
            // In a single round the avatar changes with the option, otherwise with the row.
            AvatarData avatar = wardrobe.Default(rounds == 1 ? choice : round);
            wardrobe.Choose(avatar, type, choice);
            sheet.Add(
                Photograph(wardrobe.Drawn(avatar), "stand", 1, ViewOf(wardrobe.Category(type).mRenderTemplate), 256),
                wardrobe.NameOf(type, choice));
        }
    }
    sheet.Write(folder / fmt::format("options-{}.png", EnumName(type)));
}

/// Each option of one category, down the sheet, with some of another across it.
void WritePairs(const Wardrobe& wardrobe, ECategoryType down, ECategoryType across, const std::vector<int>& choices,
                const std::filesystem::path& folder) {
    // More than seven choices fill a row for each option. Fewer leave room for three options side
    // by side: four choices make twelve columns.
    ContactSheet sheet(choices.size() > 7 ? static_cast<int>(choices.size()) : 3 * static_cast<int>(choices.size()));
    // Option 0 of the category going down is left out. The label names only that category's
    // option, so the other one is known by its column.
    for (int row = 1; row < wardrobe.OptionCount(down); ++row) {
        for (const int column : choices) {
            AvatarData avatar = wardrobe.Default(row);
            wardrobe.Choose(avatar, down, row);
            wardrobe.Choose(avatar, across, column);
            sheet.Add(Photograph(wardrobe.Drawn(avatar), "stand", 1, HEAD, 200), wardrobe.NameOf(down, row));
        }
    }
    sheet.Write(folder / fmt::format("pairs-{}-{}.png", EnumName(down), EnumName(across)));
}

void WriteExpressions(const Wardrobe& wardrobe, const std::filesystem::path& folder) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> EXPRESSIONS{{{"open", "rest"},
                                                                                        {"happy", "laugh"},
                                                                                        {"open", "smile"},
                                                                                        {"open", "oh"},
                                                                                        {"closed", "kiss"},
                                                                                        {"wink", "smirk"}}};
    // One column for each mouth makes every pair of expression and skin tone a row of its own: six
    // expressions on two tones give twelve rows.
    ContactSheet sheet(wardrobe.OptionCount(Mouth));
    // The last tone is reached as `tones - 1`, which is unsigned, so FaceShape must have at least
    // one swatch.
    const size_t tones = wardrobe.Category(FaceShape).mQuickColorPreset.size();
    for (const auto& [eyes, mouth] : EXPRESSIONS) {
        const auto clip = ClipOf(fmt::format("eyes={} mouth={}", eyes, mouth));
        // Every eye and mouth on the lightest skin, then on the darkest.
        for (const size_t tone : {size_t{0}, tones - 1}) {
            for (int choice = 0; choice < wardrobe.OptionCount(Mouth); ++choice) {
                AvatarData avatar = wardrobe.Default(choice);
                // One index picks the eyes, the mouth and the face shape together, and the loop is
                // bounded by the number of mouths alone.
                for (const auto type : {Eyes, Mouth}) wardrobe.Choose(avatar, type, choice);
                wardrobe.Choose(avatar, FaceShape, choice, tone);
                sheet.Add(Photograph(wardrobe.Drawn(avatar), clip, 1, FEATURES, 256),
                          fmt::format("{}: {}, {}", wardrobe.NameOf(Mouth, choice), eyes, mouth));
            }
        }
    }
    sheet.Write(folder / "expressions.png");
}

/// How often a random avatar has something of a category.
float Likelihood(ECategoryType type) {
    constexpr std::array RARE{Moustache, Beard, Skirt, Hat, Headband, Glasses, Gloves};
    return std::ranges::find(RARE, type) != RARE.end() ? 0.22f : 1;
}

void WriteAvatars(const Wardrobe& wardrobe, const std::filesystem::path& folder) {
    constexpr Rect FIGURE{{230, -20}, {780, 1350}};
    ContactSheet defaults(GENDER_COUNT);
    for (int gender = 0; gender < static_cast<int>(GENDER_COUNT); ++gender) {
        defaults.Add(Photograph(wardrobe.Drawn(wardrobe.Default(gender)), "relaxed", 1, FIGURE, 1000),
                     std::string(EnumName(static_cast<EGender>(gender))));
    }
    defaults.Write(folder / "avatars-default.png");

    // The seed is fixed, so repeated runs draw the same sequence. An extra draw anywhere in the
    // loop changes every avatar after it.
    Random random(1);
    ContactSheet sheet(14);
    for (int number = 0; number < 40; ++number) {
        AvatarData avatar = wardrobe.Default(number);
        // Drawn once for each avatar and passed as the swatch of hair, eyebrows, moustache and
        // beard, so that all four use the same number rather than four unrelated colours.
        const std::uint64_t hairColor = random.Bits();
        for (size_t i = 0; i < CATEGORY_COUNT; ++i) {
            const auto type = static_cast<ECategoryType>(i);
            // A category that is passed over keeps what the default avatar has, which need not be
            // nothing.
            if (random.Value() >= Likelihood(type)) continue;
            // When option 0 is empty it is left out of the draw, so a category that passed the
            // test above gets something to wear. Of eight options with an empty first, the choice
            // is 1 + Below(7).
            const int first = wardrobe.Category(type).GetOption(0)->mElements.empty() ? 1 : 0;
            const bool isHair = type == Hair || type == Eyebrowns || type == Moustache || type == Beard;
            wardrobe.Choose(avatar, type, first + random.Below(wardrobe.OptionCount(type) - first),
                            isHair ? hairColor : random.Bits());
        }
        sheet.Add(Photograph(wardrobe.Drawn(avatar), "relaxed", 1, FIGURE, 460), std::to_string(number));
    }
    sheet.Write(folder / "avatars-random.png");
}

/// The six poses of the outfit sheets.
std::vector<std::pair<std::string, std::shared_ptr<const Clip>>> OutfitPoses() {
    // A shared clip that is missing makes `at` throw before any outfit sheet is written.
    const ClipLibrary& shared = puppet::SharedClips();
    return {{"stand", shared.at("stand")},
            {"sit", shared.at("sit")},
            {"ground", shared.at("sit-ground")},
            {"stride", shared.at("stride")},
            {"other-stride", ClipOf("walk=1 travel=145")},
            {"cheer", shared.at("cheer")}};
}

/// A default avatar in the whole outfit of one shirt option.
AvatarData Outfitted(const Wardrobe& wardrobe, int shirt) {
    const BodyPartData& option = *wardrobe.Category(Shirt).GetOption(shirt);
    // The name of the shirt's first element doubles as the folder name by which the other garments
    // are found. Option 0 is not meant to come here, and the callers start at 1.
    const std::string name(option.mElements.front().mName);
    AvatarData avatar = wardrobe.Default(static_cast<int>(option.mMale ? EGender::Male : EGender::Female));
    // OptionFrom returns 0 for a garment that the collection lacks, so option 0 replaces whatever
    // the default avatar wore there.
    for (const auto type : {Shirt, Pants, Skirt, Shoes, Gloves})
        wardrobe.Choose(avatar, type, wardrobe.OptionFrom(type, name));
    return avatar;
}

std::string OutfitName(const Wardrobe& wardrobe, int shirt) {
    return std::string(wardrobe.Category(Shirt).GetOption(shirt)->mElements.front().mName);
}

void WriteOutfits(const Wardrobe& wardrobe, const std::filesystem::path& folder) {
    for (const auto& [pose, clip] : OutfitPoses()) {
        ContactSheet sheet(9);
        for (int shirt = 1; shirt < wardrobe.OptionCount(Shirt); ++shirt) {
            // Every third outfit is mirrored. As nine columns are a multiple of three, these fall
            // in the third, sixth and ninth column of each row.
            sheet.Add(Photograph(wardrobe.Drawn(Outfitted(wardrobe, shirt)), clip, 1, WHOLE, 460, shirt % 3 == 0),
                      OutfitName(wardrobe, shirt));
        }
        sheet.Write(folder / fmt::format("outfits-{}.png", pose));
    }
}

}  // namespace

void WriteCharacterSheets(const std::filesystem::path& folder) {
    const Wardrobe wardrobe;
    for (size_t i = 0; i < CATEGORY_COUNT; ++i) WriteOptions(wardrobe, static_cast<ECategoryType>(i), folder);
    // Big curls and coils, the ponytail, the high-top, buns, braids and long waves are the hardest to get under a hat.
    WritePairs(wardrobe, Hat, Hair, {2, 7, 13, 14, 16, 18, 20, 21, 25, 33}, folder);
    WritePairs(wardrobe, Beard, FaceShape, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, folder);
    WritePairs(wardrobe, Moustache, FaceShape, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, folder);
    WritePairs(wardrobe, Glasses, FaceShape, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, folder);
    WriteExpressions(wardrobe, folder);
    WriteAvatars(wardrobe, folder);
    WriteOutfits(wardrobe, folder);
}

void WriteCloseUps(const CloseUpOptions& options, const std::filesystem::path& folder) {
    const Wardrobe wardrobe;
    // The view must hold four numbers in the order left, top, right, bottom. The default is 500 by
    // 680, which at a height of 800 gives pictures about 588 wide.
    const Rect view{{options.view[0], options.view[1]}, {options.view[2], options.view[3]}};
    for (const auto& [pose, clip] : OutfitPoses()) {
        // An empty list lets every pose through. A name that matches no pose is passed over
        // without an error.
        if (!options.poses.empty() && std::ranges::find(options.poses, pose) == options.poses.end()) continue;
        ContactSheet sheet(2);
        for (int shirt = 1; shirt < wardrobe.OptionCount(Shirt); ++shirt) {
            const std::string name = OutfitName(wardrobe, shirt);
            if (!options.outfits.empty() && std::ranges::find(options.outfits, name) == options.outfits.end()) continue;
            const SceneCharacter drawn = wardrobe.Drawn(Outfitted(wardrobe, shirt));
            // With two columns, each outfit has a row to itself: plain on the left, mirrored on
            // the right.
            for (const bool mirrored : {false, true}) {
                sheet.Add(Photograph(drawn, clip, 1, view, options.height, mirrored),
                          fmt::format("{}{}", name, mirrored ? ", mirrored" : ""));
            }
        }
        sheet.Write(folder / fmt::format("closeup-{}.png", pose));
    }
}

void WriteClipSheet(const std::vector<std::string>& clips, const std::vector<double>& times, int couple,
                    const std::filesystem::path& folder) {
    ContactSheet sheet(8);
    // The counter moves on only for clips that are shown, so the two people of the couple
    // alternate down the sheet whatever is filtered out. Couple 1 gives models 2 and 3 in turn.
    for (int i = 0; const auto& [name, clip] : puppet::SharedClips()) {
        if (!clips.empty() && std::ranges::find(clips, name) == clips.end()) continue;
        // Without times each clip is shown once, at 0.75 seconds. Otherwise its pictures follow
        // one another in the order given.
        for (const double time : times.empty() ? std::vector{0.75} : times) {
            sheet.Add(Photograph(Model(2 * couple + i % 2), name, time, WHOLE, 340), fmt::format("{} {}", name, time));
        }
        ++i;
    }
    sheet.Write(folder / "clips.png");
}

}  // namespace harvelle::sheets
