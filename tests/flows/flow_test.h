#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "editor/app.h"
#include "foundation/records/user_data.h"
#include "platform/system/driver.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace harvelle {

inline constexpr Vec2i PORTRAIT_SCREEN{270, 480};
inline constexpr Vec2i LANDSCAPE_SCREEN{480, 270};

/// The real app on a data folder of its own, worked through its `Driver`. Change `mOptions` before `Start`:
/// it talks to `mService`, which answers nothing until told to, or with `mOptions.service` reset to the bundled one.
class FlowTest : public testing::Test {
protected:
    FlowTest();

    /// Starts the app; one that runs is ended first, so this also restarts it.
    void Start();
    /// Starts it for a user who has accepted the terms and has the avatars Mia and Leo and their video "Us".
    /// `change` may alter that record first.
    void StartWithVideo(const std::function<void(UserData&)>& change = {});
    void Quit();

    Driver& Ui() { return *mDriver; }
    VideoEditor& Editor() { return mApp->Editor(); }
    static UserData& User() { return UserData::GetInstance(); }
    /// The user record as it is on the disk now.
    std::shared_ptr<UserData> Stored() const;

    /// Taps each, and lets what it sets moving come to rest.
    void Tap(std::initializer_list<std::string_view> paths);
    void Tap(std::string_view path) { Tap({path}); }
    void Enter(std::string_view input, const std::string& text);
    /// Between portrait and landscape.
    void Turn();
    void Settle();

    std::string TextOf(std::string_view path) { return Ui().Find(path).text.value(); }
    std::vector<std::string> TextsOf(std::string_view path);
    bool IsUsable(std::string_view path) { return Ui().Find(path).usable.value(); }

    TempFolder mFolder;
    LoopbackServer mService;
    App::Options mOptions;

private:
    std::optional<App> mApp;
    std::optional<Driver> mDriver;
};

/// A flow that is run once from each orientation. Instantiate it with `BOTH_SCREENS` and `ScreenName`.
class OrientedFlowTest : public FlowTest, public testing::WithParamInterface<Vec2i> {
protected:
    OrientedFlowTest() { mOptions.engine.size = GetParam(); }
};

inline const auto BOTH_SCREENS = testing::Values(PORTRAIT_SCREEN, LANDSCAPE_SCREEN);

inline std::string ScreenName(const testing::TestParamInfo<Vec2i>& screen) {
    return screen.param.x > screen.param.y ? "Landscape" : "Portrait";
}

}  // namespace harvelle
