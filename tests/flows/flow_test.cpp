/*
 * Starts, restarts and drives the app for the flow tests. Input goes through the driver, Settle
 * runs frames, and results are read from the screen, the live record or the saved file.
 * StartWithVideo starts the app twice: once to fill and save a record, and again so that the test
 * begins with what was loaded.
 */
#include "flow_test.h"

#include "editor/catalogues.h"
#include "platform/system/files.h"

namespace harvelle {

FlowTest::FlowTest()
    : mOptions{.engine = {.size = PORTRAIT_SCREEN, .seed = 1},
               .data = mFolder / "data",
               .service = mService.Url(),
               .editor = {.site = "https://site.example"}} {}

void FlowTest::Start() {
    // The old app must be gone before another opens the same data folder.
    Quit();
    mDriver.emplace(mApp.emplace(mOptions).GetEngine());
    Settle();
}

void FlowTest::StartWithVideo(const std::function<void(UserData&)>& change) {
    Start();
    UserData& user = User();
    user.mAcceptedTOS = true;
    const int mia = user.AddAvatar(Catalogues::CreateDefaultAvatarByGender("Mia", EGender::Female));
    const int leo = user.AddAvatar(Catalogues::CreateDefaultAvatarByGender("Leo", EGender::Male));
    user.AddVideo(std::make_shared<VideoData>("Us", mia, leo, VideoData::SpeechStyle::Text));
    if (change) change(user);
    user.Save();
    Start();
}

void FlowTest::Quit() {
    // The driver works on the app's engine, so it goes first.
    mDriver.reset();
    mApp.reset();
}

std::shared_ptr<UserData> FlowTest::Stored() const {
    return UserData::LoadFromString(ReadFile(mOptions.data / "store" / UserData::SAVE_KEY).value());
}

void FlowTest::Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        Ui().Tap(path);
        Settle();
    }
}

// Unlike Tap, this does not call Settle.
void FlowTest::Enter(std::string_view input, const std::string& text) {
    Ui().Tap(input);
    Ui().Type(text);
}

void FlowTest::Turn() {
    const Vec2i size = Ui().GetEngine().ScreenSize();
    Ui().Resize({size.y, size.x});
    Settle();
}

// Advances half a second, as 4 frames of 0.125.
void FlowTest::Settle() {
    // A few long frames, since each one is drawn.
    for (int frame = 0; frame < 4; ++frame) Ui().GetEngine().RunFrame(0.125);
}

std::vector<std::string> FlowTest::TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const Driver::Match& match : Ui().FindAll(path)) texts.push_back(match.text.value());
    return texts;
}

}  // namespace harvelle
