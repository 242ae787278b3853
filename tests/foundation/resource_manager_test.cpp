/*
 * Checks when the resource manager asks the platform again and when it answers from what it holds.
 * Comparing the returned sprites shows whether two loads shared one object.
 */
#include "foundation/resources/resource_manager.h"

#include <gtest/gtest.h>

#include "platform/system/drawing_services.h"

namespace harvelle {
namespace {

constexpr std::string_view ICON = "SpeechBubble/Icons/text-icon-cat";

TEST(ResourceManager, KeepsWhatItLoadedUnlessItLoadsOnDemand) {
    DrawingServices services;
    ResourceManager keeping(ResourceManager::LoadType::LOAD_ON_DEMAND_AND_KEEP);
    ResourceManager forgetting(ResourceManager::LoadType::LOAD_ON_DEMAND);
    ASSERT_TRUE(keeping.Load<Sprite>(ICON));
    EXPECT_EQ(keeping.Load<Sprite>(ICON), keeping.Load<Sprite>(ICON));
    EXPECT_NE(forgetting.Load<Sprite>(ICON), forgetting.Load<Sprite>(ICON));
    // The path is already held as a sprite, but a request for another type must not get it.
    EXPECT_FALSE(keeping.Load<Texture2D>(ICON));
}

TEST(ResourceManager, PreloadedPathsNeedThePlatformNoMoreAlsoWhenTheyAreMissing) {
    DrawingServices services;
    using enum ResourceManager::ResourceType;
    // The table has to exist before the manager's instance is created. The enumerators hide the
    // class name, hence harvelle::Sprite below.
    Services::Emplace<ResourceManager::PreloadTable>(
        ResourceManager::PreloadTable{{Sprite, std::string(ICON)}, {Sprite, "Missing"}});
    ResourceManager& cache = ResourceManager::GetInstance();
    // Without the platform's resources, only the cache can answer.
    Services::Set<Resources>(nullptr);
    EXPECT_TRUE(cache.Load<harvelle::Sprite>(ICON));
    EXPECT_FALSE(cache.Load<harvelle::Sprite>("Missing"));
}

}  // namespace
}  // namespace harvelle
