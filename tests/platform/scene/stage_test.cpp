/*
 * Checks the order in which a Stage calls the hooks of its behaviours, and what happens when
 * nodes, wrappers and listeners appear or vanish in the middle of it. Probes write each hook call
 * with their node's name into a shared journal, which the tests compare with the expected
 * sequence. The tests at the end cover Event and Clock without a stage.
 */
#include "platform/scene/stage.h"

#include <gmock/gmock.h>

#include "platform/scene/event.h"
#include "platform/scene/wrapper.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal must outlive the node. The fixture therefore
// declares it before the stage.
class Probe final : public Behaviour {
public:
    Probe(Node& node, Journal& journal, Phase phase = Phase::Step) : Behaviour(node, phase), mJournal(journal) {}

    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { mJournal.push_back(GetNode().Name() + ' ' + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // Written before the callback runs, because the callback may delete this very node.
        Note("update");
        if (onUpdate) onUpdate();
    }

    Journal& mJournal;
};

class StageTest : public testing::Test {
protected:
    Journal mJournal;
    Clock mClock;
    Stage mStage{mClock};
    Node& mRoot = mStage.Root();
};

TEST_F(StageTest, ABehaviourSwitchedOnLateInAFrameCatchesUpBeforeTheCameras) {
    Node& late = mRoot.AddChild("late");
    late.SetActive(false);
    late.Add<Probe>(mJournal);
    mRoot.AddChild("camera").Add<Probe>(mJournal, Phase::Camera);
    mRoot.AddChild("timeline").Add<Probe>(mJournal, Phase::Animation).onUpdate = [&] { late.SetActive(true); };
    mStage.AtEndOfFrame(mRoot, [&] { mJournal.emplace_back("end"); });
    // Drops the create and enable notes of the two active probes, so that only the frame itself is
    // compared.
    mJournal.clear();
    mStage.RunFrame(0.1);
    // Probes that were waiting start before the first update, in the order they were added. The
    // late one is created and enabled at once inside the timeline's update, then starts and
    // updates before the camera's phase.
    EXPECT_THAT(mJournal, ElementsAre("camera start", "timeline start", "timeline update", "late create", "late enable",
                                      "late start", "late update", "camera update", "end"));
}

TEST_F(StageTest, HooksOfATemplateWaitUntilItIsWhole) {
    Node& made = mRoot.Instantiate({"card", [&](Node& card) {
                                        card.Add<Probe>(mJournal);
                                        card.AddChild("A").AddChild("B");
                                        mJournal.emplace_back("built");
                                    }});
    // The card is added before "built" is written, yet its create hook comes after it: hooks wait
    // for the builder to return.
    EXPECT_THAT(mJournal, ElementsAre("built", "card create", "card enable"));
    made.SetPosition({3, 4});
    const Node& copy = made.Copy(mRoot);
    // B has no offset of its own, so (3, 4) shows that the copy took over both the children and
    // the changed position.
    EXPECT_EQ(copy.Require("A/B").WorldMatrix() * Vec2(0), Vec2(3, 4));
    EXPECT_EQ(copy.Find("A/C"), nullptr);
}

TEST_F(StageTest, AHandlerMayDestroyItsOwnObjectAndWrapper) {
    struct Card : Wrapper {
        Card(Node& parent, Event<>& event, int& calls) : Wrapper(parent.AddChild("card")) {
            for (int i = 0; i < 2; ++i) {
                event.Add(*this, [this, &calls] {
                    Delete();
                    // Reads a member after Delete(), so the card must stay alive until its running
                    // handler has returned.
                    calls += step;
                });
            }
        }
        int step = 1;
    };
    Event<> event;
    int calls = 0;
    const Ref<Card> card = Spawn<Card>(mRoot, event, calls);
    card->GetNode().Add<Probe>(mJournal).onUpdate = [&] { event(); };
    card->GetNode().AddChild("child").Add<Probe>(mJournal);
    mStage.AtEndOfFrame(*card, [&] { ++calls; });
    mStage.RunFrame(0.1);
    event();
    mStage.RunFrame(0.1);
    // The first handler adds 1. The second handler, the end-of-frame call and the later event()
    // must add nothing, as they belong to a deleted card.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(card);
    EXPECT_TRUE(mRoot.Children().empty());
    EXPECT_THAT(mJournal, testing::Not(testing::Contains("child update")));
    EXPECT_EQ(mJournal.back(), "child disable");
}

TEST(EventTest, ToleratesReentryAndListenersThatComeAndGo) {
    Tracked first, second;
    Event<int> event;
    Journal heard;
    event.Add(first, [&](int depth) {
        heard.push_back("first" + std::to_string(depth));
        if (depth > 0) return;
        event.Remove(second);
        event.Add(first, [&](int inner) { heard.push_back("new" + std::to_string(inner)); });
        // The nested call reaches "first", which returns at depth 1, and the new listener. The
        // outer call then skips the removed "second" and does not tell the new listener about 0.
        event(1);
    });
    event.Add(second, [&](int) { heard.emplace_back("second"); });
    event(0);
    EXPECT_THAT(heard, ElementsAre("first0", "first1", "new1"));
}

TEST(ClockTest, ASimulatedTimeOfDayMovesWithTheFrames) {
    Clock clock{Clock::UtcTime()};
    EXPECT_EQ(clock.UtcTicks(), 621'355'968'000'000'000);
    clock.Skip(15);
    clock.BeginFrame(0.5);
    // A tick is 100 ns, so 15 skipped seconds and a frame of 0.5 add 155,000,000. The skipped time
    // does not count as frame time.
    EXPECT_EQ(clock.UtcTicks(), 621'355'968'155'000'000);
    EXPECT_EQ(clock.DeltaTime(), 0.5f);
}

}  // namespace
}  // namespace harvelle
