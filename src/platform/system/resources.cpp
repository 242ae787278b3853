/*
 * Reads the content folder's index once and builds sprites and textures from its lines on request.
 * A line holds a path, a tab and numbers: the bounds, six values for the placement, then a scale
 * and a pixel box for each image file. Pictures made here share one cache, but repeated loads of a
 * path return separate objects.
 */
#include "platform/system/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "platform/render/picture_cache.h"
#include "platform/system/files.h"

namespace harvelle {
namespace {

/// The index counts y downwards, as drawings do.
std::istream& ReadBox(std::istream& numbers, Rect& rect) {
    float x = 0, y = 0, width = 0, height = 0;
    numbers >> x >> y >> width >> height;
    // Negating y swaps the edges: y 10 with height 20 becomes -30 to -10.
    rect = {{x, -y - height}, {x + width, -y}};
    return numbers;
}

}  // namespace

Resources::Resources(std::filesystem::path contentFolder)
    : mFolder(std::move(contentFolder)), mCache(std::make_shared<PictureCache>()) {
    const auto index = ReadText("Resources/index.txt");
    if (!index)
        throw std::runtime_error(fmt::format("the content folder {} is missing or incomplete", mFolder.string()));
    std::istringstream lines(*index);
    for (std::string path, numbers; std::getline(lines, path, '\t') && std::getline(lines, numbers);) {
        mIndex.emplace(path, numbers);
    }
}

template <class T>
std::shared_ptr<const T> Resources::LoadPicture(std::string_view path) const {
    const auto line = mIndex.find(path);
    if (line == mIndex.end()) return nullptr;

    Picture::Description picture{.name = line->first};
    std::istringstream numbers(line->second);
    auto& [xAxis, yAxis, origin] = picture.placement;
    ReadBox(numbers, picture.bounds) >> xAxis.x >> xAxis.y >> yAxis.x >> yAxis.y >> origin.x >> origin.y;
    const Affine flip = Affine::Scaling({1, -1});
    // Flipping on both sides takes y-up points to the index's y-down space and the results back,
    // so an origin of (5, 7) becomes (5, -7).
    picture.placement = flip * picture.placement * flip;

    Rect pixels;
    // Ends when the numbers run out or at a scale that is not positive.
    for (float scale = 0; ReadBox(numbers >> scale, pixels) && scale > 0;) {
        const std::string ending = scale == 1 ? "" : fmt::format("@{}", scale);
        // Dividing by the scale makes sizes comparable: a box 300 pixels wide at scale 1.5 counts
        // as 200, and its file name ends in `@1.5.png`.
        picture.sizes.push_back({scale,
                                 {pixels.min / scale, pixels.max / scale},
                                 fmt::format("{}/Resources/{}{}.png", mFolder.string(), path, ending)});
    }
    // A line without image files counts as an unknown path.
    if (picture.sizes.empty()) return nullptr;
    std::ranges::sort(picture.sizes, {}, &Picture::Size::scale);
    return std::make_shared<const T>(std::move(picture), mCache);
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) const {
    return LoadPicture<Sprite>(path);
}

std::shared_ptr<const Texture2D> Resources::LoadTexture(std::string_view path) const {
    return LoadPicture<Texture2D>(path);
}

std::shared_ptr<const Material> Resources::LoadMaterial(std::string_view path) {
    // Materials are not in the index; these two names are built in.
    if (path == "Materials/DefaultSpriteMaterial") return std::make_shared<const Material>(Material::Shader::Plain);
    if (path == "Materials/MaskedColorTintMaterial")
        return std::make_shared<const Material>(Material::Shader::MaskedTint);
    return nullptr;
}

std::optional<std::string> Resources::ReadText(std::string_view file) const {
    return ReadFile(mFolder / file);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code missing;
    // A missing folder sets the error code instead of throwing, and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(mFolder / folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace harvelle
