/*
 * Feeds small faulty scripts to SceneScript and checks that the error names the file, line and
 * column of the mistake. Each script is applied by adding a Staging to a scene node, so mistakes
 * of grammar and those that depend on the scene or its row surface as the same ScriptError. Set
 * files are read from a map instead of the disk.
 */
#include "scenes/staging/scene_script.h"

#include <gmock/gmock.h>

#include "foundation/records/scene_description.h"
#include "platform/scene/stage.h"
#include "platform/system/drawing_services.h"
#include "scenes/staging/staging.h"

namespace harvelle {
namespace {

TEST(SceneScriptTest, AMistakeIsReportedWithItsPlace) {
    const DrawingServices services;
    const std::map<std::string, std::string> sets = {{"Bad.set", "\ngroup a x=left"}, {"Ring.set", "set Ring"}};
    const auto readSet = [&](const std::string& name) {
        return sets.contains(name) ? std::optional(sets.at(name)) : std::nullopt;
    };
    const SceneDescription row{.m_CustomItems = {{SceneCustomItem::TextType::NORMAL, "Caption", 0}}};

    const std::pair<std::string, std::string> cases[] = {
        {"# fine\n\ndance", "a.scene:3:1: no line starts with \"dance\""},
        {"  at 1 x=2", "a.scene:1:3: an indented line needs a heading"},
        {"actor 1\n  at soon head=3", "a.scene:2:6: \"soon\" is not a number"},
        {"actor 1\n  at 1 tail=3", "a.scene:2:8: there is no \"tail\""},
        {"actor 1\n  at 1 mouth=wide-ish", "a.scene:2:8: \"mouth\" is one of"},
        {"actor 1\n  at 1 play nothing", "a.scene:2:13: there is no clip \"nothing\""},
        {"actor 3", "a.scene:1:7: the scene has none of this number"},
        {"slot 1 pos=1,2", "a.scene:1:6: the scene has none of this number"},
        {"slot 0 box=1", "a.scene:1:8: \"box\" takes 2 numbers"},
        {"prop ghost", "a.scene:1:6: there is no sprite \"ghost\""},
        {"prop glow sprite=Props/glow skin=1,3", "a.scene:1:29: \"skin\" lists actors"},
        {"group a in=b", "a.scene:1:9: there is no \"b\" so far"},
        {"group a\ngroup a", "a.scene:2:7: this name is taken"},
        {"set Missing", "a.scene:1:5: there is no file Missing.set"},
        {"set Bad", "Bad.set:2:9: \"left\" is not a number"},
        {"set Ring", "Ring.set:1:1: the sets name each other in a ring"},
    };
    for (const auto& mistake : cases) {
        Clock clock;
        Stage stage(clock);
        Node& scene = stage.Root().AddChild("Scene");
        scene.SetActive(false);
        EXPECT_THAT([&] { scene.Add<Staging>(SceneScript(mistake.first, "a.scene", readSet), row); },
                    testing::ThrowsMessage<ScriptError>(testing::StartsWith(mistake.second)));
    }
}

}  // namespace
}  // namespace harvelle
