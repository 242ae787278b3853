/*
 * Fills a body catalogue with categories, options and colours worked out from the part catalogue
 * and a random source. CreateBodyData is the full run: InitData walks the CATEGORIES table and has
 * the options of each category made, then repeats are removed and the palettes get names. InitData
 * can also be called alone, but its palettes then have lists and no names. Options refer to parts
 * by element and name, while hair and pants are tagged by row number, so the order of the part
 * catalogue matters.
 */
#include "character/body_generator.h"

#include <algorithm>

#include "character/body_colors.h"
#include "character/character_parts_list.h"
#include "platform/scene/random.h"

namespace harvelle::BodyGenerator {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color::From({r, g, b, 255});
}

constexpr std::array SKIN_TONES{Rgb(255, 187, 100), Rgb(173, 136, 87), Rgb(153, 116, 77), Rgb(133, 96, 67),
                                Rgb(113, 76, 57),   Rgb(93, 56, 47),   Rgb(73, 36, 37),   Rgb(53, 16, 27),
                                Rgb(33, 16, 17),    Rgb(13, 16, 7)};

constexpr std::array<SpriteShaderTintColors, 5> CLOTHING_TINTS{{
    {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)},
    {Rgb(0, 0, 255), Rgb(255, 0, 0), Rgb(255, 0, 255)},
    {Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(255, 255, 255)},
    {Rgb(155, 55, 155), Rgb(0, 0, 0), Rgb(0, 255, 0)},
    {Rgb(55, 55, 55), Rgb(255, 255, 255), Rgb(255, 235, 4)},
}};

// Rows of the part catalogue, counted within their element.
constexpr std::array SHORT_HAIR{2, 3, 4, 5, 8, 10, 11, 12, 14, 18, 20, 22, 24};
// Row 0 is Beach F and row 7 Cheerleader. A collection inserted earlier in the part catalogue
// shifts these numbers, and they must then be moved by hand.
constexpr std::array UNDERWEAR{0, 7, 13, 15, 19, 21};
// Shares no row with UNDERWEAR; a row in both would be tagged Underwear, which is tested first.
constexpr std::array SHORT_PANTS{1, 4, 5, 17, 20, 22};

/// Where a category's colours come from.
enum class Colors { None, Skin, Clothing };

struct CategoryRow {
    EStructureElements element;
    ESceneView view;
    EBodyPartTemplate thumbnail;
    Colors colors;
};

// InitData makes the categories in this order. The compiler rejects more rows than CATEGORY_COUNT,
// but with fewer it fills up with zeroed rows, for which InitData would make categories too.
constexpr std::array<CategoryRow, CATEGORY_COUNT> CATEGORIES{{
    {Face, ESceneView::Face, EBodyPartTemplate::Head, Colors::Skin},
    {Hair, ESceneView::Face, EBodyPartTemplate::Head, Colors::Skin},
    {Eyes, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Skin},
    {Mouth, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Skin},
    {Nose, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::None},
    {Ears, ESceneView::Face, EBodyPartTemplate::Head, Colors::None},
    {Eyebrowns, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Skin},
    {Moustache, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Skin},
    {Beard, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Skin},
    {Shirt, ESceneView::Full, EBodyPartTemplate::Torso, Colors::Clothing},
    {Pants, ESceneView::Full, EBodyPartTemplate::Legs, Colors::Clothing},
    {Skirt, ESceneView::Full, EBodyPartTemplate::Legs, Colors::Clothing},
    {Shoes, ESceneView::Legs, EBodyPartTemplate::Feet, Colors::Clothing},
    {Hat, ESceneView::Full, EBodyPartTemplate::Head, Colors::Clothing},
    {Headband, ESceneView::Full, EBodyPartTemplate::Head, Colors::Clothing},
    {Glasses, ESceneView::Face, EBodyPartTemplate::Eyes, Colors::Clothing},
    {Gloves, ESceneView::Full, EBodyPartTemplate::Hands, Colors::Clothing},
}};

bool Holds(std::span<const int> rows, size_t row) {
    return std::ranges::find(rows, static_cast<int>(row)) != rows.end();
}

// mElements is left alone, and CreateAllBodyPartDataCustomColors knows this option by its null
// list.
std::shared_ptr<BodyPartData> NoneOption() {
    auto option = std::make_shared<BodyPartData>();
    option->mMale = option->mFemale = true;
    return option;
}

std::shared_ptr<BodyPartData> PartOption(const CharacterPartItem& part) {
    auto option = std::make_shared<BodyPartData>();
    option->mElements.push_back({part.StructureElement, part.Name});
    option->mMale = part.IsMalePart;
    option->mFemale = part.IsFemalePart;
    return option;
}

// Needs the parts in the option first, since they decide how many palettes are made. Eight
// swatches result, three random and five fixed, and a list of 44 colours for each channel: ten
// random, then the 34 of CreateBodyFullColors.
void AddClothingColors(BodyPartData& option, Random& random) {
    constexpr int RANDOM_TINT_SETS = 3, RANDOM_COLORS = 10;
    const auto any = [&] { return Color{random.Value(), random.Value(), random.Value(), 1}; };
    const auto addSwatch = [&](const SpriteShaderTintColors& colors) {
        option.mQuickColorPreset.push_back(std::make_shared<SpriteShaderTintColors>(colors));
    };
    for (int i = 0; i < RANDOM_TINT_SETS; ++i) addSwatch({any(), any(), any()});
    std::ranges::for_each(CLOTHING_TINTS, addSwatch);

    for (int channel = TintChannelCount(option); channel > 0; --channel) {
        // Made anew on each pass because the next line writes into it; one shared list would
        // collect the random colours of all channels.
        const ColorList colors = CreateBodyFullColors().front();
        std::generate_n(colors->insert(colors->begin(), RANDOM_COLORS, Color()), RANDOM_COLORS, any);
        option.mFullColorPreset.push_back(colors);
    }
}

}  // namespace

BodyData CreateBodyData(Random& random) {
    BodyData bodyData;
    bodyData.mData = InitData(random);
    // Must come before the naming: a set takes the list that a palette holds at that moment, so
    // repeats would otherwise stay in the set.
    CleanUpBodyDataColors(bodyData);
    CreateFullColorsFromOldStructure(bodyData);
    return bodyData;
}

std::vector<BodyCategoryData> InitData(Random& random) {
    const auto skinSwatches = CreateBodyQuickColors();
    const auto skinPalette = CreateBodyFullColors();
    std::vector<BodyCategoryData> categories;
    for (const auto& [element, view, thumbnail, colors] : CATEGORIES) {
        BodyCategoryData& category = categories.emplace_back();
        const bool clothing = colors == Colors::Clothing;
        if (element == Hair) {
            category.mBodyPartData = CreateHairBodyPartData();
            // The same words as the tags given in CreateHairBodyPartData; change both together.
            category.mFilters.assign({"Short", "Medium", "Long"});
        } else if (element == Pants) {
            category.mBodyPartData = CreatePantsBodyPartData(random);
            category.mFilters.assign({"", "Underwear", "Short", "Long"});
        } else {
            category.mBodyPartData =
                clothing ? CreateAllBodyPartDataCustomColors(element, random) : CreateAllBodyPartData(element);
            category.mFilters.emplace_back();
        }
        category.mSceneView = view;
        category.mRenderTemplate = thumbnail;
        category.mRenderMask = clothing ? EBodyPartRenderMask::Full : EBodyPartRenderMask::Face;
        if (colors == Colors::Skin) {
            // The copies hold the same pointers, so all skin categories share one group of
            // swatches and one palette list.
            category.mQuickColorPreset = skinSwatches;
            category.mFullColorPreset = skinPalette;
        }
    }
    return categories;
}

bool LoadDataFromAsset(BodyData& bodyData, std::string_view file) {
    const auto loaded = BodyData::LoadFromAsset(file);
    if (loaded) bodyData.mData = std::move(loaded->mData);
    return loaded != nullptr;
}

std::vector<TintSet> CreateBodyQuickColors() {
    std::vector<TintSet> swatches;
    for (const Color& tone : SKIN_TONES) swatches.push_back(MakeTintSet(tone, Color::White(), Color::White()));
    return swatches;
}

std::vector<ColorList> CreateBodyFullColors() {
    const auto colors = std::make_shared<std::vector<Color>>();
    // Each hue has a 1 in the bytes it uses, so multiplying puts the level there: 0x000100 times
    // 55 is 0x003700. Levels up to 255 never carry into the next byte. Four hues by six levels
    // give 24 colours.
    for (const std::uint32_t hue : {0x000001u, 0x000100u, 0x010000u, 0x010101u}) {
        for (const std::uint32_t level : {55u, 95u, 135u, 175u, 215u, 255u}) colors->push_back(Color::Hex(hue * level));
    }
    colors->insert(colors->end(), SKIN_TONES.begin(), SKIN_TONES.end());
    return {colors};
}

Options CreateAllBodyPartData(EStructureElements element) {
    Options options;
    // The element must be in the structure table, as the result is used unchecked.
    if (CharacterStructure::GetItemByElement(element)->CanBeHidden) options.push_back(NoneOption());
    for (const CharacterPartItem& part : CharacterPartsList::GetItemsByElement(element))
        options.push_back(PartOption(part));
    return options;
}

Options CreateAllBodyPartDataCustomColors(EStructureElements element, Random& random) {
    Options options = CreateAllBodyPartData(element);
    for (const auto& option : options) {
        if (!option->mElements.IsNull()) AddClothingColors(*option, random);
    }
    return options;
}

Options CreateHairBodyPartData() {
    const auto fronts = CharacterPartsList::GetItemsByElement(Hair);
    const auto backs = CharacterPartsList::GetItemsByElement(BackHair);
    const CharacterPartItem& longHair = CharacterPartsList::GetItemsByElement(BackLongHair).front();
    Options options{NoneOption()};
    for (const bool isLong : {false, true}) {
        // backs is read at the same row as fronts, so there must be at least as many back hairs as
        // hairs; the catalogue has 25 of each. That gives 1 + 2 * 25 = 51 options: row 2 is option
        // 3, tagged Short, and again option 28, tagged Long.
        for (size_t row = 0; row < fronts.size(); ++row) {
            BodyPartData& option = *options.emplace_back(PartOption(fronts[row]));
            option.mElements.push_back({BackHair, backs[row].Name});
            if (isLong) option.mElements.push_back({BackLongHair, longHair.Name});
            option.mTags.emplace_back(isLong ? "Long" : Holds(SHORT_HAIR, row) ? "Short" : "Medium");
        }
    }
    return options;
}

Options CreatePantsBodyPartData(Random& random) {
    // Here the option that draws nothing comes first whether the rig can hide the pants or not.
    Options options{NoneOption()};
    const auto rows = CharacterPartsList::GetItemsByElement(Pants);
    for (size_t row = 0; row < rows.size(); ++row) {
        BodyPartData& option = *options.emplace_back(PartOption(rows[row]));
        AddClothingColors(option, random);
        // Row 0 is Underwear, row 1 Short, and row 2, which is in neither table, Long.
        option.mTags.emplace_back(Holds(UNDERWEAR, row) ? "Underwear" : Holds(SHORT_PANTS, row) ? "Short" : "Long");
    }
    return options;
}

Options CreateShirtsBodyPartData() {
    Options options = CreateAllBodyPartData(Shirt);
    BodyPartData& secondShirt = *options.at(2);
    for (const SpriteShaderTintColors& colors : CLOTHING_TINTS)
        secondShirt.mQuickColorPreset.push_back(MakeTintSet(colors.ColorR, colors.ColorG, Color::White()));
    // Both channels hold the same list object, so a change through one shows in the other.
    secondShirt.mFullColorPreset.assign(2, CreateBodyFullColors().front());
    return options;
}

}  // namespace harvelle::BodyGenerator
