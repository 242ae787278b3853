/*
 * Turns an SVG file into a list of sprites and one self-contained document in which they are
 * definitions. The constructor reads the sprites' settings first and takes their transforms away,
 * then a Linker copies the file and whatever it refers to under one defs element. The result is
 * kept as text without its size and closing tag, and DocumentOf completes it with a view and a use
 * element for one sprite. The same text feeds the fingerprint, so a change in a linked file counts
 * as well.
 */
#include "sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace harvelle::bake {
namespace {

namespace fs = std::filesystem;

void Load(pugi::xml_document& document, const fs::path& file) {
    // Text of nothing but white space is kept, which the parser drops by default.
    if (const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result) {
        throw std::runtime_error(
            fmt::format("{} at byte {} of {}", result.description(), result.offset, file.filename().string()));
    }
}

bool HasClass(pugi::xml_node element, std::string_view name) {
    // The spaces on both sides make it match whole words: "sprite" is not found in "sprites".
    return fmt::format(" {} ", element.attribute("class").value()).find(fmt::format(" {} ", name)) != std::string::npos;
}

void Set(pugi::xml_node element, const char* attribute, const std::string& value) {
    // Appending does not replace, and two attributes of one name would make the document
    // malformed.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value.c_str();
}

std::vector<pugi::xml_node> ElementsBelow(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    for (const auto& found : root.select_nodes("descendant::*")) elements.push_back(found.node());
    return elements;
}

// Gives the SVG matrix a to f of a transform list; an empty text gives the identity. For
// "translate(10,5) scale(2)" the result is 2 0 0 2 10 5, as each cairo call puts its step inside
// those before it, just like SVG.
std::array<double, 6> ParseTransform(std::string text) {
    std::ranges::replace(text, ',', ' ');
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    std::istringstream stream(text);
    for (std::string name, list; std::getline(stream >> std::ws, name, '(') && std::getline(stream, list, ')');) {
        std::istringstream numbers(list);
        std::vector<double> v{std::istream_iterator<double>(numbers), {}};
        // A single factor holds for both axes. It must be copied before the padding below, which
        // would make the second one 0.
        if (name == "scale" && v.size() == 1) v.push_back(v[0]);
        // Left-out numbers become 0, so translate(10) stays on its line and rotate(90) turns about
        // the origin.
        v.resize(6);
        if (name == "translate") {
            cairo_matrix_translate(&matrix, v[0], v[1]);
        } else if (name == "scale") {
            cairo_matrix_scale(&matrix, v[0], v[1]);
        } else if (name == "rotate") {
            cairo_matrix_translate(&matrix, v[1], v[2]);
            cairo_matrix_rotate(&matrix, v[0] * std::numbers::pi / 180);
            cairo_matrix_translate(&matrix, -v[1], -v[2]);
        }
    }
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

/// A shape's `opacity` costs a layer as large as the picture; where it only fills or only strokes, it need not.
void FoldOpacity(pugi::xml_node element) {
    static const std::set<std::string_view> SHAPES{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
    const auto opacity = element.attribute("opacity");
    if (!opacity || !SHAPES.contains(element.name())) return;
    // Folding would overwrite an opacity that the shape has for its fill or stroke alone.
    if (element.attribute("fill-opacity") || element.attribute("stroke-opacity")) return;
    // A stroke covers the edge of its fill. Made transparent separately, the fill would show
    // through it, which a common layer avoids.
    if (element.attribute("stroke") && std::string_view(element.attribute("fill").value()) != "none") return;
    Set(element, "fill-opacity", opacity.value());
    Set(element, "stroke-opacity", opacity.value());
    element.remove_attribute(opacity);
}

/// Gathers a file and those that it refers to under one `<defs>`, each with a prefix to its ids.
class Linker {
public:
    explicit Linker(pugi::xml_node definitions) : mDefinitions(definitions) {}

    void Link(pugi::xml_node root, const fs::path& file, const std::string& prefix) {
        // Noted before the walk, so that references back to this file, also from files that it
        // links, find the prefix instead of linking it again.
        mPrefixes[file] = prefix;
        for (auto element : ElementsBelow(root)) {
            FoldOpacity(element);
            for (auto attribute : element.attributes()) Rewrite(attribute, file, prefix);
        }
        for (auto child : root.children()) {
            // Classes get no prefix, so the style rules of a linked file would reach the sheet's
            // own elements. Only the sheet itself, which has the empty prefix, brings its styles.
            if (prefix.empty() || std::string_view(child.name()) != "style") mDefinitions.append_copy(child);
        }
    }

    // Comes after linking, since an element may refer to an id that is found later.
    void CheckReferences() const {
        for (const auto& [id, reference] : mReferences) {
            if (!mIds.contains(id)) throw std::runtime_error(fmt::format("nothing is found at \"{}\"", reference));
        }
    }

private:
    void Rewrite(pugi::xml_attribute attribute, const fs::path& file, const std::string& prefix) {
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        const auto hash = value.find('#');
        if (name == "id") {
            // Prefixes keep the ids of different files apart, so this catches a repeated id within
            // one file.
            if (!mIds.insert(prefix + value).second) throw std::runtime_error(fmt::format("two ids are \"{}\"", value));
            attribute = (prefix + value).c_str();
        } else if (name.ends_with("href") && hash != std::string::npos) {
            // "lib.svg#leaf" becomes "#file1-leaf" if lib.svg is the first file linked. Without a
            // file name the id belongs to the current file.
            const std::string id = PrefixOf(value.substr(0, hash), file) + value.substr(hash + 1);
            mReferences[id] = value;
            attribute = ('#' + id).c_str();
        } else if (value.starts_with("url(") && hash != std::string::npos) {
            // In "url(#glow)" the hash is at 4 and the bracket at 9, which leaves no address and 9
            // - 4 - 1 = 4 characters of id.
            const std::string id =
                PrefixOf(value.substr(4, hash - 4), file) + value.substr(hash + 1, value.find(')') - hash - 1);
            mReferences[id] = value;
            attribute = fmt::format("url(#{})", id).c_str();
        }
    }

    std::string PrefixOf(const std::string& address, const fs::path& from) {
        // Addresses are relative to the file that they stand in. Normalizing gives one key to
        // different spellings of a path, so a file is linked once.
        const fs::path file = address.empty() ? from : (from.parent_path() / address).lexically_normal();
        if (!mPrefixes.contains(file)) {
            pugi::xml_document library;
            Load(library, file);
            // Linking copies the nodes, so the library document may go out of scope afterwards.
            // The sheet is already noted, hence numbers start at 1.
            Link(library.document_element(), file, fmt::format("file{}-", mPrefixes.size()));
        }
        return mPrefixes[file];
    }

    pugi::xml_node mDefinitions;
    std::map<fs::path, std::string> mPrefixes;
    std::set<std::string> mIds;
    std::map<std::string, std::string> mReferences;
};

/// Makes everything in a file without sprite groups its one sprite.
void WrapInSprite(pugi::xml_node root, const std::string& name) {
    auto group = root.prepend_child("g");
    Set(group, "id", name);
    Set(group, "class", HasClass(root, "masked") ? "sprite masked" : "sprite");
    while (auto child = group.next_sibling()) group.append_move(child);
}

}  // namespace

Sheet::Sheet(const fs::path& file) {
    pugi::xml_document source;
    Load(source, file);
    auto root = source.document_element();
    const auto isSprite = [](pugi::xml_node element) { return HasClass(element, "sprite"); };
    // Sprites are looked for among the direct children of the root.
    if (!root.find_child(isSprite)) WrapInSprite(root, file.stem());

    std::string settings;
    for (auto group : root.children()) {
        if (!isSprite(group)) continue;
        const Sprite& sprite = mSprites.emplace_back(Sprite{
            .name = group.attribute("id").value(),
            .masked = HasClass(group, "masked"),
            .maxScale = group.attribute("data-max-scale").as_int(root.attribute("data-max-scale").as_int(2)),
            .placement = ParseTransform(group.attribute("transform").value()),
        });
        if (sprite.name.empty()) throw std::runtime_error("a sprite has no id");
        // Baking halves the scale step by step and must meet 1 exactly, which powers of two do.
        if (!std::set{1, 2, 4, 8}.contains(sprite.maxScale)) {
            throw std::runtime_error("data-max-scale must be 1, 2, 4 or 8");
        }
        // The transform leaves the document, so that a sprite is drawn in its own coordinates, but
        // its text still has to count in the fingerprint because the index holds the placement.
        settings += group.attribute("transform").value();
        group.remove_attribute("transform");
    }

    pugi::xml_document linked;
    auto svg = linked.append_child("svg");
    for (auto attribute : root.attributes()) svg.append_copy(attribute);
    // Linked files may use xlink:href even where the sheet's root does not declare the prefix.
    Set(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    for (const char* attribute : {"width", "height", "viewBox"}) svg.remove_attribute(attribute);
    Linker linker(svg.append_child("defs"));
    linker.Link(root, file.lexically_normal(), "");
    linker.CheckReferences();

    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    mAfterSize = text.str().substr(std::string_view("<svg").size());
    // The last closing tag is the root's own; nested svg elements may have others.
    mAfterSize.erase(mAfterSize.rfind("</svg>"));
    mFingerprint = std::hash<std::string>()(settings + mAfterSize);
}

std::string Sheet::DocumentOf(const Sprite& sprite, const std::array<double, 4>& view, int width, int height) const {
    // Definitions are not drawn by themselves, so the use element alone decides what shows.
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{}"{}<use href="#{}"/></svg>)", width, height,
                       fmt::join(view, " "), mAfterSize, sprite.name);
}

}  // namespace harvelle::bake
