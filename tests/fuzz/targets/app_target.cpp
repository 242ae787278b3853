#include <array>

#include "editor/app.h"
#include "foundation/records/user_data.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/net/http_client.h"
#include "platform/system/driver.h"
#include "platform/system/key_value_store.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

/// Each is tapped if the record leaves it on the screen.
constexpr auto TOUR = std::to_array<std::string_view>(
    {"AcceptButton", "TabAvatars", "AvatarItem/EditButton", "ControlPanel/Save", "TabExportedVideos", "TabSettings",
     "TabVideos", "EditAvatarsButton", "ConfirmButtons/Cancel", "EditButton", "ReelItemVertical#0", "TextIconEntry#0",
     "ConfirmButtons/Next", "SaveSceneButton", "TabAddMusic", "TabPreview", "BackButton"});

/// The real app, started on a stored record and led through the screens that show it.
class AppTarget final : public FuzzTarget {
public:
    bool Run(std::string_view input) override {
        // Starting takes long, and what is refused is the record target's matter.
        if (!UserData::LoadFromString(input)) return false;
        KeyValueStore(mFolder.Path()).Set(UserData::SAVE_KEY, std::string(input));
        Tour();
        Require(UserData::LoadFromString(KeyValueStore(mFolder.Path()).Get(UserData::SAVE_KEY).value()) != nullptr,
                "the record that the app leaves behind loads");
        return true;
    }

private:
    void Tour() {
        App app({.engine = {.size = {135, 240}, .seed = 1}, .data = mFolder.Path(), .service = mService.Url()});
        Driver driver(app.GetEngine());
        const auto settle = [&] {
            for (int frame = 0; frame < 4; ++frame) {
                // Music that is still loading would keep the preview out of reach.
                Services::Get<HttpClient>().WaitUntilIdle(std::chrono::minutes(1));
                app.GetEngine().RunFrame(0.25);
            }
        };
        settle();
        for (const std::string_view path : TOUR) {
            if (!driver.Has(path)) continue;
            try {
                driver.Tap(path);
            } catch (const std::runtime_error& error) {
                const std::string_view why = error.what();
                if (why.find("is covered by") == why.npos && !why.ends_with("is out of reach")) throw;
            }
            settle();
        }
    }

    TempFolder mFolder;
    LoopbackServer mService;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeAppTarget() {
    return std::make_unique<AppTarget>();
}

}  // namespace harvelle
