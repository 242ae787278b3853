/*
 * Fetches sprites, textures and materials from the platform by path and keeps the results in one
 * map. Preloading and later requests both go through the private Load, which consults the map
 * unless the load type is LOAD_ON_DEMAND. The shared instance is built as PRELOAD, so a preload
 * table has to be among the services before the first call of GetInstance.
 */
#include "foundation/resources/resource_manager.h"

#include "platform/system/resources.h"
#include "platform/system/services.h"

namespace harvelle {
namespace {

std::shared_ptr<const void> LoadFromPlatform(ResourceManager::ResourceType type, std::string_view name) {
    switch (type) {
        case ResourceManager::ResourceType::Sprite:
            return Services::Get<Resources>().LoadSprite(name);
        case ResourceManager::ResourceType::Texture2D:
            return Services::Get<Resources>().LoadTexture(name);
        case ResourceManager::ResourceType::Material:
            return Resources::LoadMaterial(name);
        case ResourceManager::ResourceType::Unknown:
            break;
    }
    return nullptr;
}

}  // namespace

ResourceManager& ResourceManager::GetInstance() {
    return Services::GetOrEmplace<ResourceManager>(LoadType::PRELOAD);
}

ResourceManager::ResourceManager(LoadType loadType) : mLoadType(loadType) {
    const auto* table = Services::Find<PreloadTable>();
    if (table && loadType == LoadType::PRELOAD) PreloadAll(*table);
}

std::shared_ptr<const void> ResourceManager::Load(ResourceType type, std::string_view name) {
    // Nothing is stored in this mode, so the map stays empty and the platform is asked each time.
    if (mLoadType == LoadType::LOAD_ON_DEMAND) return LoadFromPlatform(type, name);
    auto entry = mResourceObjects.find(name);
    if (entry == mResourceObjects.end())
        entry = mResourceObjects.emplace(name, ResourceObject{type, LoadFromPlatform(type, name)}).first;
    // The template Load casts this untyped pointer without a check, so an object of another kind
    // must not get out: a name stored as Sprite gives null to a request for Texture2D.
    return entry->second.mType == type ? entry->second.mObject : nullptr;
}

void ResourceManager::PreloadAll(const PreloadTable& table) {
    // The size at which stills show whole figures.
    constexpr float PIXELS_PER_UNIT = 0.25f;
    for (const auto& [type, name] : table) {
        if (type == ResourceType::Material) Load<Material>(name);
        std::shared_ptr<const Picture> picture;
        if (type == ResourceType::Sprite) picture = Load<Sprite>(name);
        if (type == ResourceType::Texture2D) picture = Load<Texture2D>(name);
        if (picture) picture->Warm(PIXELS_PER_UNIT);
    }
}

}  // namespace harvelle
