/*
 * Expands compact tables of names, file tags and tint letters into the full list of character
 * parts, and looks parts up in it. The first call of Items runs TableBuilder, which adds body,
 * accessories and clothes, then sorts by element. GetItemsByElement relies on that sort for its
 * binary searches, and GetItemByName scans the rows it returns. The list is a function's static,
 * so spans and pointers into it stay valid until the program ends.
 */
#include "character/character_parts_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace harvelle {
namespace {

using CharacterStructure::EStructureElements;
using enum EStructureElements;

// A layout has one letter a sprite slot: - for none, N untinted, S one colour, or 1 to 3 colours by mask.

struct Collection {
    // Names the sprite folder as well as the shirt, pants and shoes rows, so a renamed collection
    // looks for its art elsewhere.
    std::string_view name;
    // styleTag is used for shirt, arm, pants, leg and, save for Metal, upper shoe files; shoeTag
    // for shoes and socks.
    std::string_view styleTag, shoeTag;    // in its file names
    // Three, seven and four letters, in the order of the files that AddClothes passes. An empty
    // pants layout means no pants row.
    std::string_view shirt, pants, shoes;  // layouts
};

// clang-format off
constexpr std::array<Collection, 27> COLLECTIONS{{
    {"Beach F",     "Beach-F",     "Beach-F",     "S--", "S------", "33--"},
    {"Beach M",     "Beach-M",     "Beach-M",     "2SS", "2SS----", "22--"},
    {"Business",    "Business-M",  "Business",    "322", "S--SS--", "SS--"},
    {"Business F",  "Business-F",  "Business",    "222", "S--SS--", "SS--"},
    {"Casual",      "Casual-M",    "Casual",      "3SS", "SSS----", "22--"},
    {"Casual F",    "Casual-F",    "Casual",      "2SS", "SSS----", "SSSS"},
    {"Casual M2",   "Casual-M",    "Casual",      "2SS", "S--SS--", "33--"},
    {"Cheerleader", "Cheerleader", "Cheerleader", "3--", "S22--SS", "33--"},
    {"Football",    "Football",    "Football",    "3SS", "333--33", "33--"},
    {"Hiphop F",    "Hiphop-F",    "Hiphop-F",    "22S", "2--22--", "33--"},
    {"Hiphop M",    "Hiphop-M",    "Hiphop-M",    "322", "2--22--", "33--"},
    {"Metal",       "Metal-F",     "Metal",       "3SS", "SSS--SS", "3222"},
    {"Metal M",     "Metal-M",     "Metal",       "322", "2--33--", "22--"},
    {"Prom F",      "Prom-F",      "Prom-F",      "2--", "S------", "SSSS"},
    {"Prom M",      "Prom-M",      "Prom-M",      "322", "S--SS--", "22--"},
    {"School",      "School-F",    "School",      "3SS", "SSS--SS", "SS--"},
    {"School M",    "School-M",    "School",      "3SS", "S--SS--", "33--"},
    {"Silicon F",   "Silicon-F",   "Silicon-F",   "2SS", "S22----", "SS--"},
    {"Silicon M",   "Silicon-M",   "Silicon-M",   "SSS", "S--SS--", "SS--"},
    {"Sport",       "Sport-F",     "Sport",       "2SS", "SSS----", "22--"},
    {"Sport M",     "Sport-M",     "Sport",       "S2-", "SSS----", "33--"},
    {"Summer F",    "Summer-F",    "Summer-F",    "222", "SSS----", "22--"},
    {"Summer M",    "Summer-M",    "Summer-M",    "3SS", "S22----", "33--"},
    {"Wedding F",   "Wedding-F",   "Wedding",     "3--", "",        "SSSS"},
    {"Wedding M",   "Wedding-M",   "Wedding",     "322", "S--SS--", "SS--"},
    {"Winter F",    "Winter-F",    "Winter-F",    "322", "SSS--SS", "SS22"},
    {"Winter M",    "Winter-M",    "Winter-M",    "3SS", "SSS----", "SS22"},
}};
// clang-format on

/// A hat, glove or skirt row that takes its art from a collection.
struct Extra {
    // The skirt Prom, for example, loads files tagged Prom-F from the folder of Prom F. layout has
    // one letter for each file: one for a hat, two for gloves, three for a skirt.
    std::string_view name, collection, tag, layout;
};

constexpr std::array<Extra, 5> COLLECTION_HATS{{
    {"Business", "Business", "Business-M", "2"},
    {"Casual", "Casual", "Casual-M", "S"},
    {"Metal", "Metal", "Metal", "3"},
    {"School", "School", "School", "1"},
    {"Sport", "Sport", "Sport-F", "2"},
}};
constexpr std::array<Extra, 2> COLLECTION_GLOVES{{
    {"Metal M", "Metal M", "Metal", "2S"},
    {"Winter F", "Winter F", "Winter-F", "SS"},
}};
constexpr std::array<Extra, 5> SKIRTS{{
    {"Casual", "Casual F", "Casual-F", "SSS"},
    {"Cheerleader", "Cheerleader", "Cheerleader", "333"},
    {"Prom", "Prom F", "Prom-F", "SSS"},
    {"School", "School", "School-F", "SSS"},
    {"Wedding", "Wedding F", "Wedding-F", "SSS"},
}};

class TableBuilder {
public:
    // Callable on an rvalue only, since it moves the rows out and leaves the builder spent.
    std::vector<CharacterPartItem> Build() && {
        AddBody();
        AddAccessories();
        AddClothes();
        // Stable, so rows of one element keep the order in which they were added. The row numbers
        // in body_generator.cpp and the pairing of hair with back hair depend on it.
        std::ranges::stable_sort(mRows, {}, &CharacterPartItem::StructureElement);
        return std::move(mRows);
    }

private:
    /// `files` are under `folder`; a single one serves all slots.
    CharacterPartItem& Add(EStructureElements element, std::string_view name, std::string_view layout,
                           std::string_view folder, const std::vector<std::string>& files) {
        using enum SpriteTintParams::ETintType;
        CharacterPartItem row{
            CharacterStructure::GetItemByElement(element)->StructurePart, element, std::string(name), true, true, {}};
        // Slots for '-' stay empty rather than being left out, so the index of a slot keeps its
        // meaning.
        row.SpriteDescs.resize(layout.size());
        for (size_t slot = 0; slot < layout.size(); ++slot) {
            const char letter = layout[slot];
            if (letter == '-') continue;
            // With several files the slot picks the file, so the list must reach the last drawn
            // slot: pants with S--SS-- take files 0, 3 and 4. A digit becomes SHADER_TINT with
            // that many colours.
            row.SpriteDescs[slot] = {
                fmt::format("{}{}/{}", CharacterPartsList::SPRITE_ROOT, folder, files[files.size() == 1 ? 0 : slot]),
                {letter == 'N'   ? NO_TINT
                 : letter == 'S' ? SPRITE_TINT
                                 : SHADER_TINT,
                 letter - '0'}};
        }
        // The reference holds only until the next Add, when mRows may move its rows; callers use
        // it at once.
        return mRows.emplace_back(std::move(row));
    }

    /// Rows numbered from 1, one for each letter of `tints`, which all of the row's slots have.
    void AddNumbered(EStructureElements element, std::string_view name, std::string_view tints, std::string_view folder,
                     std::string_view file) {
        const size_t slots = CharacterStructure::GetItemByElement(element)->SubItems.size();
        for (size_t i = 0; i < tints.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            // Moustache1 is the one row whose file has no number, plain Moustache; Moustache2 and
            // later follow the pattern.
            const bool bare = element == Moustache && i == 0;
            // Repeats the letter for each slot, so with three slots the tint 2 becomes the layout
            // 222.
            Add(element, std::string(name) + number, std::string(slots, tints[i]), folder,
                {std::string(file) + (bare ? "" : number)});
        }
    }

    void AddBody() {
        const auto plain = [](size_t count) { return std::string(count, 'S'); };
        Add(Body, "Default", "S", "Human/Body", {"Body"});
        for (const std::string name : {"Chubby", "Circle", "DentChin", "Diamond", "Gaunt", "Long", "Oval", "PointyChin",
                                       "SharpJawline", "Square"}) {
            Add(Face, name, "S", "Human/Face", {"Face-" + name});
        }
        AddNumbered(BackLongHair, "Back Long Hair", plain(1), "Human/Face/Hairs", "BackLongHair");
        AddNumbered(BackHair, "Back Hair", plain(25), "Human/Face/Hairs", "BackHair");
        // As many as Back Hair, and in the same order: CreateHairBodyPartData joins the two by
        // row.
        AddNumbered(Hair, "Hair", plain(25), "Human/Face/Hairs", "Hair");
        AddNumbered(Eyebrowns, "Eyebrowns", plain(8), "Human/Face/Eyebrowns", "Eyebrown");
        AddNumbered(Eyes, "Eyes", "11111111", "Human/Face/Eyes", "Eye");
        AddNumbered(Nose, "Nose", "NNNNNNNN", "Human/Face/Noses", "Nose");
        Add(Cheeks, "Default", "SS", "Human/Face/Cheeks", {"Cheek-Dummy"});
        Add(Mouth, "Default", "1", "Human/Face/Mouths", {"Mouth"});
        for (const std::string name : {"BuckTeeth", "LiverLips", "Plump", "Pointed", "Round", "Slim", "Smart"}) {
            Add(Mouth, name, name == "Slim" ? "N" : "1", "Human/Face/Mouths", {"Mouth-" + name});
        }
        AddNumbered(Moustache, "Moustache", plain(8), "Human/Face/Moustaches", "Moustache");
        for (const std::string name : {"Anchor", "Beard", "Stubb"})
            Add(Beard, name, "S", "Human/Face/Beards", {"Beard-" + name}).IsCutToFace = name == "Stubb";
        // Has to run before the search for Beard4, whose result is used without a test for the
        // end.
        AddNumbered(Beard, "Beard", plain(5), "Human/Face/Beards", "Beard");
        // The mutton chops end on the jaw, whichever jaw it is.
        std::ranges::find(mRows, "Beard4", &CharacterPartItem::Name)->IsCutToFace = true;
        AddNumbered(Ears, "Ear", plain(6), "Human/Face/Ears", "Ear");
        Add(Arms, "Default", "SS", "Human/Arms", {"Arm1", "Arm2"});
        Add(Hands, "Default", "SS", "Human/Arms", {"Hand1", "Hand2"});
        Add(Legs, "Default", "SS", "Human/Legs", {"Leg1", "Leg2"});
        Add(Feet, "Default", "SS", "Human/Legs", {"Foot1"});
    }

    void AddAccessories() {
        // The same art and name under two elements; lookups tell them apart by element.
        for (const auto element : {Headband, Hat}) Add(element, "Headband", "S", "Cloth/Hats", {"Headband-Dummy"});
        for (const auto& [name, collection, tag, layout] : COLLECTION_HATS)
            Add(Hat, name, layout, FolderOf(collection), {File("Hat", tag)});
        AddNumbered(Hat, "Hat", "323S233323S2S22333SS", "Cloth/Hats", "Hat");
        Add(Hat, "Wedding Hat", "3", FolderOf("Wedding F"), {"Hat-Wedding-F"});
        AddNumbered(Glasses, "Glasses", "222222232", "Cloth/Glasses", "Glasses");
        Add(Gloves, "Gloves1", "SS", "Cloth/Gloves", {"Hand-Dummyglove1", "Hand-Dummyglove2"});
        for (const auto& [name, collection, tag, layout] : COLLECTION_GLOVES) {
            Add(Gloves, name, layout, FolderOf(collection), {File("Hand", tag, "1"), File("Hand", tag, "2")});
        }
    }

    void AddClothes() {
        for (const auto& [name, style, shoe, shirt, pants, shoes] : COLLECTIONS) {
            // The folder comes from the name, not the tag: Casual and Casual M2 share the tag
            // Casual-M, and their shirt files differ only by folder.
            const std::string folder = FolderOf(name);
            Add(Shirt, name, shirt, folder, {File("Shirt", style), File("Arm", style, "1"), File("Arm", style, "2")})
                .IsMalePart = !name.starts_with("Beach");
            // Wedding F alone has none, so behind it pants rows stand one lower than their
            // collection: counted from 0, Wedding M is collection 24 but pants row 23.
            if (!pants.empty()) {
                const std::string near = File("Leg", style, "1"), far = File("Leg", style, "2"),
                                  sock = File("Sock", shoe);
                // The leg files are listed twice because a layout fills slots 1 and 2 or slots 3
                // and 4, never both pairs in this table. The last two slots take the sock.
                Add(Pants, name, pants, folder, {File("Pants", style), near, far, near, far, sock, sock});
            }
            // The upper files of Metal carry the shoe tag, giving Top-Shoes-Metal1 where the style
            // tag would give Top-Shoes-Metal-F1.
            const std::string_view top = name == "Metal" ? shoe : style;
            Add(Shoes, name, shoes, folder,
                {File("Shoes", shoe, "1"), File("Shoes", shoe, "2"), File("Top-Shoes", top, "1"),
                 File("Top-Shoes", top, "2")});
        }
        for (const auto& [name, collection, tag, layout] : SKIRTS) {
            // The main piece is Skirt-Cheerleader, but the side pieces are Skirt-Cheerleader-F-R
            // and Skirt-Cheerleader-F-L.
            const std::string_view side = name == "Cheerleader" ? "Cheerleader-F" : tag;
            Add(Skirt, name, layout, FolderOf(collection),
                {File("Skirt", tag), File("Skirt", side, "-R"), File("Skirt", side, "-L")});
        }
    }

    static std::string FolderOf(std::string_view collection) { return fmt::format("Cloth/Collections/{}", collection); }
    // Arm, Beach-F and 1 give Arm-Beach-F1.
    static std::string File(std::string_view piece, std::string_view tag, std::string_view ending = {}) {
        return fmt::format("{}-{}{}", piece, tag, ending);
    }

    std::vector<CharacterPartItem> mRows;
};

}  // namespace

int CharacterPartItem::GetTintColorsCntMax() const {
    // Empty slots count as 0, so a row that draws nothing gives 0; TintChannelCount raises that to
    // 1.
    int most = 0;
    for (const auto& slot : SpriteDescs) most = std::max(most, slot ? slot->TintParams.ColorsCnt : 0);
    return most;
}

std::span<const CharacterPartItem> CharacterPartsList::Items() {
    // Built on first use, and once even when several threads ask at the same time.
    static const auto s_CharacterPartsList = TableBuilder().Build();
    return s_CharacterPartsList;
}

std::span<const CharacterPartItem> CharacterPartsList::GetItemsByElement(EStructureElements structureElement) {
    // Both bounds meet when no row has the element, which gives an empty span.
    return {std::ranges::lower_bound(Items(), structureElement, {}, &CharacterPartItem::StructureElement),
            std::ranges::upper_bound(Items(), structureElement, {}, &CharacterPartItem::StructureElement)};
}

const CharacterPartItem* CharacterPartsList::GetItemByName(CharacterStructure::EStructureParts structurePart,
                                                           EStructureElements structureElement, std::string_view name) {
    for (const CharacterPartItem& row : GetItemsByElement(structureElement)) {
        if (row.StructurePart == structurePart && row.Name == name) return &row;
    }
    return nullptr;
}

}  // namespace harvelle
