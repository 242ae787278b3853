/*
 * Tests the analytics queue and the content of its events. The back ends write each call as a line
 * of JSON to a file, and the fixture reads the lines that the file has gained. The clock is moved
 * by hand through StepAfter, so the tests can tell at which update an event goes out. The content
 * of events is checked without back ends, by turning name and arguments into one line of text.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/records/scene_data.h"
#include "online/analytics/events.h"
#include "platform/scene/clock.h"
#include "support/temp_folder.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AnalyticsTest : public testing::Test {
protected:
    /// The lines that the file has gained.
    std::vector<std::string> NewLines() {
        std::vector<std::string> lines;
        // Reading to the end leaves the stream in a failed state, and without clearing it no later
        // line would be read. The position stays, so old lines do not come again.
        mFile.clear();
        for (std::string line; std::getline(mFile, line);) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> StepAfter(double seconds, Analytics& analytics) {
        // Throws away lines written before the step, so the result holds what this update has
        // sent.
        NewLines();
        mClock.BeginFrame(seconds);
        analytics.Update();
        return NewLines();
    }

    static std::string Describe(const Analytics::Event& event) {
        std::string text = event.Name();
        for (const auto& [name, value] : event.Args()) {
            const auto* number = std::get_if<std::int64_t>(&value);
            // The # marks integers, so the number 3 shows as #3 and the text "3" does not pass for
            // it. A value that is neither integer nor text makes std::get throw.
            text += " " + name + "=" + (number ? "#" + std::to_string(*number) : std::get<std::string>(value));
        }
        return text;
    }

    TempFolder mFolder;
    Clock mClock;
    // Must come before the stream below: opening a file for reading fails if it does not exist
    // yet.
    AnalyticsBackEnds mBackEnds{mFolder / "events"};
    std::ifstream mFile{mFolder / "events"};
};

TEST_F(AnalyticsTest, SendsOneEventAtATimeToBothBackEnds) {
    Analytics analytics(mClock, mBackEnds);
    EXPECT_THAT(NewLines(), ElementsAre(R"({"backend":"social","activated":true})",
                                        R"({"backend":"analytics","sessionTimeout":1800})"));
    Analytics::Event numbers("numbers");
    numbers.AddInt("first", 1);
    numbers.AddFloat("last", 2.5);
    // None of the steps below shows this event, though it was added first.
    analytics.AddEvent(Analytics::LoadTimeEvent(Analytics::LoadTimeEvent::Type::EngineStart));
    analytics.AddEvent(numbers);
    // The line break has to be escaped, or the entry would spread over two lines of the file. The
    // last byte is not valid UTF-8.
    analytics.AddEvent(Analytics::SceneRemovedEvent("two\nlines, bad \xff"));

    // Two seconds after the start are too soon and 2.5 are enough, so the first wait lies between
    // them.
    EXPECT_THAT(StepAfter(2, analytics), IsEmpty());
    // The analytics line keeps both numbers as parameters. The social line takes the float out as
    // its value and leaves the integer behind.
    EXPECT_THAT(StepAfter(0.5, analytics),
                ElementsAre(R"({"backend":"analytics","event":"numbers","parameters":{"first":1,"last":2.5}})",
                            R"({"backend":"social","event":"numbers","value":2.5,"parameters":{"first":1}})"));
    EXPECT_THAT(StepAfter(2, analytics), IsEmpty());
    // The expected text stops short of the invalid byte, so what becomes of it is left open.
    EXPECT_THAT(StepAfter(60, analytics), ElementsAre(HasSubstr(R"("SceneName":"two\nlines, bad )"),
                                                      HasSubstr(R"("SceneRemoved","parameters")")));
    // The queue is empty by now, so even a long wait sends nothing.
    EXPECT_THAT(StepAfter(60, analytics), IsEmpty());
}

TEST_F(AnalyticsTest, AnUnavailableBackEndIsLeftOut) {
    struct Unavailable final : AnalyticsBackEnd {
        // Answers at once that the back end cannot be used; any further call to it fails the test.
        void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
            answer(DependencyStatus::UnavailableOther);
        }
        void SetCollectionEnabled(bool) override { ADD_FAILURE(); }
        void SetSessionTimeout(std::chrono::seconds) override { ADD_FAILURE(); }
        void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override { ADD_FAILURE(); }
    };
    // Swapped in before Analytics is built, since its constructor already sets up the back ends,
    // as the first test's opening lines show.
    mBackEnds.analytics = std::make_unique<Unavailable>();
    Analytics analytics(mClock, mBackEnds);
    analytics.AddEvent(Analytics::Event("event"));
    EXPECT_THAT(StepAfter(3, analytics), ElementsAre(HasSubstr("social")));
    // The folder is missing, so the event file cannot be created.
    EXPECT_THROW(AnalyticsBackEnds(mFolder / "no/such/folder"), std::runtime_error);
}

TEST_F(AnalyticsTest, EventsCarryTheirParameters) {
    using Measure = Analytics::MeasureTimeEvent;
    using Saved = Analytics::AvatarSavedEvent;
    using enum Analytics::AvatarType;

    const Services services;
    const auto defaults = std::make_shared<SceneDataArray>();
    // The video's scene carries just an id, so the name Picnic in the added event has to be looked
    // up among these default scenes.
    SceneDataArray::SetInstance(defaults);
    VideoData::Scene scene;
    scene.mSceneId = defaults->AddScene(std::make_shared<SceneData>(SceneData{.mSceneName = "Picnic"}));
    // An item reports its icon if that is selected and its text if not: Hi, then Heart, then an
    // empty text for the item with nothing set.
    scene.mItems = {{.mText = "Hi", .mIcon = "Star"}, {.mIconSelected = true, .mText = "No", .mIcon = "Heart"}, {}};

    // The kind of measurement decides the unit in the parameter's name: timemin for the first
    // export, timesec for the choice of music. A null avatar adds no details to the saved event.
    const std::pair<Analytics::Event, std::string> cases[] = {
        {Analytics::ScreenEvent(Analytics::ScreenEvent::Screen::VideoPreview), "screen_view screen_name=VideoPreview"},
        {Measure(Measure::Type::FirstExport, 3), "MeasureTime MeasureType=FirstExport timemin=#3"},
        {Measure(Measure::Type::MusicSelection, 4), "MeasureTime MeasureType=MusicSelection timesec=#4"},
        {Analytics::AvatarCreatedEvent(Global, EGender::Female), "AvatarCreated AvatarType=Global AvatarGender=Female"},
        {Saved(Saved::Action::Created, Global, "", nullptr), "AvatarSaved AvatarAction=Created AvatarType=Global"},
        {Analytics::SceneAddedEvent(scene), "SceneAdded SceneName=Picnic Item0_text=Hi Item1_icon=Heart Item2_text="},
        {Analytics::ActionPerformedEvent(Analytics::ActionPerformedEvent::Type::logout), "logout"},
        {Analytics::LoginEvent(Analytics::LoginEvent::Method::Email), "login method=Email"},
    };
    for (const auto& [event, description] : cases) EXPECT_EQ(Describe(event), description);

    // The choices not given stay 0, which is why Eyes and Gloves appear as 0 below.
    AvatarData avatar{.mName = "Ann", .mCategoryChoice = {2, 11}};
    // Channels are limited to 0 to 1 before they become bytes: 1.5 gives FF, -1 gives 00 and 2.5 /
    // 255 gives 02. Alpha is left out, so the text is FF0002.
    avatar.mCategoryColor[0]->ColorR = {1.5, -1, 2.5f / 255, 1};
    // Captures by reference, so each call describes the avatar as it is at that moment.
    const auto saved = [&] { return Describe(Saved(Saved::Action::Edited, GiverInScene, "Picnic", &avatar)); };
    EXPECT_THAT(saved(), StartsWith("AvatarSaved AvatarAction=Edited AvatarType=GiverInScene SceneName=Picnic "
                                    "FaceShape=2 Hair=11 Eyes=0"));
    EXPECT_THAT(saved(), EndsWith("Gloves=0 MainColor=FF0002 Name=Ann"));
    // Without a colour the MainColor parameter is left out and not sent empty.
    avatar.mCategoryColor[0] = nullptr;
    EXPECT_THAT(saved(), EndsWith("Gloves=0 Name=Ann"));
}

}  // namespace
}  // namespace harvelle
