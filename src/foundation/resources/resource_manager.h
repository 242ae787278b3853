#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/picture.h"

namespace harvelle {

/// The cache of the sprites, textures and materials that come with the app. A path is asked of the platform once,
/// also when it is missing, and keeps the kind that it was first asked for as.
class ResourceManager {
public:
    enum class LoadType { LOAD_ON_DEMAND, LOAD_ON_DEMAND_AND_KEEP, PRELOAD };
    enum class ResourceType { Sprite, Texture2D, Material, Unknown };

    struct PreloadEntry {
        ResourceType mType;
        std::string mName;
    };
    /// The cache preloads the one that is among the `Services` at its first use, if any.
    using PreloadTable = std::vector<PreloadEntry>;

    static ResourceManager& GetInstance();
    explicit ResourceManager(LoadType loadType);

    /// Null when the path is missing or was first loaded as another kind.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view name) {
        return std::static_pointer_cast<const T>(Load(ConvertType<T>(), name));
    }

    template <class T>
    static constexpr ResourceType ConvertType() {
        if (std::is_same_v<T, Sprite>) return ResourceType::Sprite;
        if (std::is_same_v<T, Texture2D>) return ResourceType::Texture2D;
        return std::is_same_v<T, Material> ? ResourceType::Material : ResourceType::Unknown;
    }

private:
    struct ResourceObject {
        ResourceType mType;
        std::shared_ptr<const void> mObject;
    };

    std::shared_ptr<const void> Load(ResourceType type, std::string_view name);
    void PreloadAll(const PreloadTable& table);

    LoadType mLoadType;
    std::map<std::string, ResourceObject, std::less<>> mResourceObjects;
};

}  // namespace harvelle
