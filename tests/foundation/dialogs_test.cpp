/*
 * Drives the app's dialogs through simulated taps and frames, and checks what reaches their
 * callbacks and how many windows are counted. The fixture is both the UI test bed and the host the
 * dialogs are given, so they appear on its canvas and build their links from its site address. A
 * test spawns a dialog, taps its parts by path or position, and reads the outcome from the shared
 * result list, the browser's list of opened addresses and the window level. Tests that loop empty
 * the result list after each round, because a leftover result would count towards the next one.
 */
#include "foundation/ui/about_window.h"
#include "foundation/ui/confirm_window.h"
#include "foundation/ui/connecting_window.h"
#include "foundation/ui/message_window.h"
#include "foundation/ui/terms_window.h"
#include "foundation/ui/widgets.h"
#include "foundation/ui/working_window.h"
#include "platform/system/app_info.h"
#include "platform/system/browser.h"
#include "platform/text/rich_text.h"
#include "platform/ui/label.h"
#include "support/ui_test.h"

namespace harvelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Choices = std::vector<ConfirmWindow::Choice>;

class DialogTest : public UiTest, public DialogHost {
protected:
    Node& DialogParent() const override { return mCanvas; }
    // The link tests expect addresses that start with exactly this text, so the two must change
    // together.
    std::string SiteAddress() const override { return "https://site.test"; }

    // Spawns a dialog and lets 16 frames pass, so that taps meet a window that has had time to
    // open. A test that needs the state straight after the spawn calls Spawn itself.
    template <class T, class... Args>
    T& Open(Args&&... args) {
        T& dialog = Spawn<T>(std::forward<Args>(args)...);
        mDriver.Frames(16);
        return dialog;
    }
    // The callback appends the index of the chosen button, or closeResult when the question is
    // dismissed.
    ConfirmWindow& Ask(const Choices& choices, int closeResult, std::string caption = "Sure?") {
        return Open<ConfirmWindow>(std::move(caption), choices, closeResult, *this,
                                   [this](int result) { mResults.push_back(result); });
    }
    // For callbacks without an argument: the 0 is only a mark, and the tests look at how many
    // there are.
    std::function<void()> Record() {
        return [this] { mResults.push_back(0); };
    }
    void TapAt(Vec2 position) {
        mDriver.Press(position);
        mDriver.Release();
    }
    /// The card covers the middle of the background.
    void Tap(std::string_view path) { path == "Background" ? TapAt({4, 4}) : mDriver.Tap(path); }
    static const std::vector<std::string>& Opened() { return Services::Get<Browser>().Opened(); }

    std::vector<int> mResults;
};

// The close result 7 lies outside the button indexes 0 and 1, so a dismissal can't be mistaken for
// a choice.
TEST_F(DialogTest, AQuestionDeliversEachWayOutOnce) {
    for (const auto& [path, result] :
         {std::pair{"ConfirmWindowButton#0", 0}, {"ConfirmWindowButton#1", 1}, {"CloseWindow", 7}, {"Background", 7}}) {
        SCOPED_TRACE(path);
        Ask({{"Delete", true}, "Cancel"}, 7);
        EXPECT_EQ(BaseWindow::WindowLevel(), 1);
        // A tap on the card itself must do nothing. If it fell through to the background, the
        // question would be gone before the tested way out is tried.
        TapAt(mDriver.Find("Caption").rect.Centre());
        Tap(path);
        EXPECT_THAT(std::exchange(mResults, {}), ElementsAre(result));
        EXPECT_EQ(BaseWindow::WindowLevel(), 0);
        EXPECT_FALSE(mDriver.Has("ConfirmWindow"));
    }
}

// With MUST_CHOOSE the window has no close button and ignores the background, which leaves the
// button's index 0 as the one possible result.
TEST_F(DialogTest, AMandatoryQuestionEndsOnlyByItsButton) {
    Ask({"Update"}, ConfirmWindow::MUST_CHOOSE);
    EXPECT_FALSE(mDriver.Has("CloseWindow"));
    Tap("Background");
    EXPECT_THAT(mResults, IsEmpty());
    Tap("ConfirmWindowButton");
    EXPECT_THAT(mResults, ElementsAre(0));
}

// The callback records the window level, tries to cancel the window that is just closing, and
// opens another one. The expected 0 is therefore the level, which shows that the window was
// uncounted before its callback ran, and its single appearance shows that the nested cancel and
// the later one delivered nothing.
TEST_F(DialogTest, ClosesOnceAndIsUncountedBeforeItsCallback) {
    Ref<ConfirmWindow> dialog;
    dialog = Spawn<ConfirmWindow>("Sure?", Choices{"Yes"}, 0, *this, [&](int) {
        mResults.push_back(BaseWindow::WindowLevel());
        dialog->OnCancel();
        Spawn<MessageWindow>("Next", *this);
    });
    // Taken before the closing starts, so that both calls go to the same object, with no frame
    // between them.
    ConfirmWindow& closing = *dialog;
    closing.OnConfirm();
    closing.OnCancel();
    EXPECT_THAT(mResults, ElementsAre(0));
    EXPECT_EQ(BaseWindow::WindowLevel(), 1);

    // Windows that are destroyed without being closed must leave the count as well.
    mCanvas.DestroyChildren();
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
}

// Tries a portrait and a landscape screen with captions from 21 to 4200 characters. The middle
// button is tapped because its index 1 differs from the close result 2.
TEST_F(DialogTest, AnyCaptionLeavesTheCardOnScreenAndItsButtonsInReach) {
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(960, 540)}) {
        mDriver.Resize(size);
        mCanvas.Require<Canvas>().SetScaling(size * 2, 0);
        for (const int sentences : {1, 20, 200}) {
            std::string caption;
            for (int i = 0; i < sentences; ++i) caption += "A very long question. ";
            Ask({"One", "Two", "Three"}, 2, caption);
            const Rect card = mDriver.Find("ConfirmWindow/Content").rect;
            // The intersection equals the card only if the whole card lies on the screen.
            EXPECT_EQ(card.Intersection({{0, 0}, size}), card);
            // Y grows downwards in these rectangles, so this keeps the caption above the buttons.
            EXPECT_LT(mDriver.Find("Caption").rect.max.y, mDriver.Find("ConfirmWindowButton#0").rect.min.y);
            Tap("ConfirmWindowButton#1");
            EXPECT_THAT(std::exchange(mResults, {}), ElementsAre(1));
        }
    }
}

TEST_F(DialogTest, EveryDismissalOfAWaitCancelsButFinishingDoesNot) {
    for (const char* path : {"Cancel", "CloseWindow", "Background"}) {
        Open<ConnectingWindow>("Connecting...", *this, Record());
        Tap(path);
        EXPECT_EQ(std::exchange(mResults, {}).size(), 1u) << path;
    }
    // Finish closes the window from code and must not look like a cancellation by the user.
    Open<ConnectingWindow>("Connecting...", *this, Record()).Finish();
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
}

TEST_F(DialogTest, AResultLineReplacesTheSpinnerAndShowsOutsideTextAsItIs) {
    auto& dialog = Open<ConnectingWindow>("Connecting...", *this, Record());
    EXPECT_TRUE(mDriver.Has("WorkingWindow"));
    EXPECT_FALSE(mDriver.Has("Close"));

    dialog.SetErrorMessage("Failed.");
    EXPECT_EQ(mDriver.Find("InfoText").text, "<color=#ee0000>Failed.</color>");
    EXPECT_FALSE(mDriver.Has("WorkingWindow") || mDriver.Has("Cancel"));
    // Markup in the message must stay plain text. A single span after parsing means that the tags
    // in it neither ended the colour nor began a bold part.
    dialog.SetErrorMessage("</color><b>Fine");
    EXPECT_EQ(RichText::Parse(mDriver.Find("InfoText").text.value_or("")).spans.size(), 1u);

    mDriver.Frames(1);
    Tap("Close");
    EXPECT_EQ(mResults.size(), 1u);
}

TEST_F(DialogTest, TheTermsOpenTheirLinksAndEndOnlyByAccepting) {
    Open<TermsWindow>(*this, Record());
    Tap("Background");
    const Rect caption = mDriver.Find("Caption").rect;
    // A point just inside the caption's top edge, away from the links, must open nothing.
    TapAt({caption.Centre().x, caption.min.y + 8});
    EXPECT_THAT(Opened(), IsEmpty());

    Node& text = mDriver.Object("Caption");
    const TextBlock& block = text.Require<Label>().Block();
    // The caret position counts in the text as shown, so the markup has to be parsed away before
    // the word is searched.
    const std::string shown = RichText::Parse(block.Text()).text;
    for (const char* word : {"Terms", "Privacy"}) {
        // Two characters on from the start of the word, so that the tap lands inside the link and
        // not on its edge.
        const Vec2 letter = block.CaretRect(static_cast<int>(shown.find(word)) + 2).Centre();
        // The block measures from its centre with y upwards and at twice the screen's scale, hence
        // the halving and the flipped sign.
        TapAt(caption.Centre() + letter * Vec2(0.5f, -0.5f));
    }
    EXPECT_THAT(Opened(), ElementsAre("https://site.test/terms-of-service/", "https://site.test/privacy-policy/"));
    EXPECT_THAT(mResults, IsEmpty());
    Tap("AcceptButton");
    EXPECT_EQ(mResults.size(), 1u);
}

TEST_F(DialogTest, AboutShowsTheVersionAndStaysOpenForItsLinks) {
    Open<AboutWindow>(*this);
    EXPECT_EQ(mDriver.Find("Version").text, "v" + std::string(AppInfo::Version()));
    // Each tap after the first also proves that the link before it left the window open. Close
    // comes last and adds no address.
    for (const char* path : {"TOSButton", "PrivacyButton", "RateButton", "ContactButton", "Close"}) Tap(path);
    EXPECT_THAT(Opened(), ElementsAre("https://site.test/terms-of-service/", "https://site.test/privacy-policy/",
                                      "market://details?id=com.harvelle.app", "https://site.test/contact-us/"));
    EXPECT_EQ(BaseWindow::WindowLevel(), 0);
}

TEST_F(DialogTest, AMessageIsCountedAndTheBusyOverlayIsNot) {
    auto& overlay = Open<WorkingWindow>(WorkingWindowTemplate(), mCanvas);
    Open<MessageWindow>("Hello", *this);
    EXPECT_EQ(BaseWindow::WindowLevel(), 1);
    Tap("Close");
    overlay.Close();
    EXPECT_THAT(mCanvas.Children(), IsEmpty());
}

// Six frames after the first request its node is still active, although it asked for five, because
// the second request came after two frames and restarted the count. The seventh frame is the fifth
// since then, and both nodes go together.
TEST_F(DialogTest, ALaterDeactivationRestartsTheCountForAll) {
    auto& helper = mCanvas.Add<BaseWindow::WindowHelper>();
    Node& first = mCanvas.AddChild("First");
    Node& second = mCanvas.AddChild("Second");
    helper.DeactivateAfter(5, {first});
    mDriver.Frames(2);
    helper.DeactivateAfter(5, {second});
    mDriver.Frames(4);
    EXPECT_TRUE(first.IsActive() && second.IsActive());
    mDriver.Frames(1);
    EXPECT_FALSE(first.IsActive() || second.IsActive());
}

}  // namespace
}  // namespace harvelle
