#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/picture.h"

namespace harvelle {

/// What comes with the app: baked pictures, materials and text files. One of the `Services`.
class Resources {
public:
    /// Throws `std::runtime_error`, with a message fit to show, when the folder holds no baked content.
    explicit Resources(std::filesystem::path contentFolder);

    const std::filesystem::path& Folder() const { return mFolder; }

    /// By resource path, without extension; null when there is none.
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) const;
    std::shared_ptr<const Texture2D> LoadTexture(std::string_view path) const;
    static std::shared_ptr<const Material> LoadMaterial(std::string_view path);

    /// A file of the content folder, such as "Catalogues/body.json".
    std::optional<std::string> ReadText(std::string_view file) const;
    /// The sorted names of the files in a folder of the content folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    template <class T>
    std::shared_ptr<const T> LoadPicture(std::string_view path) const;

    std::filesystem::path mFolder;
    std::map<std::string, std::string, std::less<>> mIndex;  // resource path to its line of the index
    std::shared_ptr<PictureCache> mCache;
};

}  // namespace harvelle
