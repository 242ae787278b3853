/*
 * Plays a user who works the app at random through its pointer, keys, wheel, screen size and
 * clock. Act draws an action, and most actions get their point from Aim, which asks Choose for a
 * control. Choose walks the node tree, groups the controls by path and favours the paths with the
 * fewest uses in mUses. Aim writes the point to the trail before the input is sent, so that a
 * failure finds it there. The draws come from mRandom, so their number and order must stay fixed
 * for a seed to repeat a run.
 */
#include "random_user.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/net/http_client.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_input.h"

namespace harvelle {
namespace {

constexpr std::array<Vec2i, 8> SCREENS{
    {{135, 240}, {240, 135}, {135, 240}, {240, 135}, {108, 240}, {180, 240}, {150, 140}, {320, 100}}};

// The trail gives a text by its index, 0 to 11. Some texts hold line breaks or bytes that are not
// valid UTF-8, which would garble the trail itself.
const std::vector<std::string> TEXTS = {
    "",
    "Mia",
    "mia@example.com",
    "123456",
    "#80FF40",
    "I <3 you & <b>mean</b> it <color=#f00",
    "<link=javascript:1>{name1}</link> {name2}{year} {today} {} %s",
    "👩‍❤️‍👨🎂🇩🇪 e\u0301\u0301",
    "שלום مرحبا नमस्ते 你好",
    "\"\\ two\nlines\t\x01 \xff\xc3",
    "   ",
    std::string(300, 'W'),
};

const std::vector<std::string> KEYS = {"Backspace", "Delete", "Left", "Right", "Home", "End", "Return",
                                       "Escape",    "Tab",    "A",    "C",     "V",    "X",   "Space"};

// A Selectable decides alone: one that is not running is no control, even with a PointerHandler
// beside it. A ScrollView's drag handler does not count, or a scrolling area would be taken for a
// control.
bool IsControl(const Node& node) {
    if (const auto* widget = node.Get<Selectable>()) return widget->IsRunning();
    return node.Get<PointerHandler>() || (node.Get<DragHandler>() && !node.Get<ScrollView>());
}

bool IsWayOut(const Node& control) {
    const auto named = [&](std::string_view word) { return control.Name().find(word) != std::string::npos; };
    return std::ranges::any_of(std::array{"Cancel", "Close", "Back", "Accept", "ConfirmWindowButton", "Blocker"},
                               named);
}

/// Controls of one kind, such as the cells of a grid, have the same path.
void CollectControls(const Node& parent, const std::string& path, std::map<std::string, std::vector<Node*>>& kinds) {
    for (Node* child : parent.Children()) {
        // Skips the whole branch, so nothing below an inactive node is offered.
        if (!child->IsActive() || !RectTransform::Of(*child)) continue;
        const std::string childPath = path + '/' + child->Name();
        if (IsControl(*child)) kinds[childPath].push_back(child);
        CollectControls(*child, childPath, kinds);
    }
}

// Works outwards through the parents, so with nested views the inner one scrolls first. A view
// that holds the control beside its content, not under it, is left alone.
void Reveal(const Node& control) {
    for (const Node* above = control.Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && control.IsUnder(view->Content().GetNode())) view->Reveal(*RectTransform::Of(control));
    }
}

/// A point of the control that nothing covers. A dialog's background has one only beside the dialog.
std::optional<Vec2> PointOn(Node& control) {
    const Rect rect = RectOf(control).ScreenRect();
    const Canvas& canvas = *control.GetInParents<Canvas>();
    for (const Vec2 point : {rect.Centre(), rect.min + 1.f}) {
        Node* hit = canvas.HitTest(point);
        // A plain label inside a button counts as the button, but a control inside it does not, as
        // it may take the tap for itself.
        if (hit && (hit == &control || (hit->IsUnder(control) && !IsControl(*hit)))) return point;
    }
    return std::nullopt;
}

}  // namespace

void RandomUser::Act() {
    // The shares must add up to 100, as they do here, or some rolls would match no entry. A roll
    // of 62 is not below 60, becomes 2, and 2 is below 4: RightTap.
    static constexpr std::pair<void (RandomUser::*)(), size_t> PERCENTAGES[] = {
        {&RandomUser::Tap, 60},         {&RandomUser::RightTap, 4},    {&RandomUser::TapTwiceInOneFrame, 3},
        {&RandomUser::Drag, 8},         {&RandomUser::LongPress, 3},   {&RandomUser::HoldWhileTheScreenTurns, 1},
        {&RandomUser::Scroll, 2},       {&RandomUser::Type, 5},        {&RandomUser::PressKey, 3},
        {&RandomUser::ResizeScreen, 2}, {&RandomUser::LetTimePass, 6}, {&RandomUser::UpsetService, 3},
    };
    // With a field in focus, one action in six is a key and one in three a text before the table
    // is even asked.
    if (GetInput().Focus() && Below(2) == 0) return Below(3) == 0 ? PressKey() : Type();
    size_t roll = Below(100);
    for (const auto& [action, percent] : PERCENTAGES) {
        if (roll < percent) return (this->*action)();
        roll -= percent;
    }
}

void RandomUser::TapNamed(std::string_view name) {
    Node* control = Choose([name](const Node& candidate) { return candidate.Name() == name; });
    if (!control) return;
    mTrail.Note("head for " + control->Path());
    Click(PointOn(*control).value());
    Frame(0.25);
}

// Recover comes first, since Frame does not wait for answers while the service stalls. Each round
// runs a frame before it asks isOut, so that the click of the round before can take effect.
bool RandomUser::BackOut(const std::function<bool()>& isOut) {
    mService.Recover();
    for (int attempt = 0; attempt < 100; ++attempt) {
        Frame(0.25);
        if (isOut()) return true;
        Node* exit = Choose(IsWayOut);
        mTrail.Note("back out by " + (exit ? exit->Path() : "a corner"));
        Click(exit ? PointOn(*exit).value() : Vec2(1));
    }
    return false;
}

// Asking has a side effect: the views around the control scroll to it, even when the answer is
// then no.
bool RandomUser::IsReachable(Node& control) {
    Reveal(control);
    return PointOn(control).has_value();
}

void RandomUser::Frame(double seconds) {
    // Waiting for every answer makes a seed repeat itself, except while the service stalls.
    if (!mService.IsStalling()) Services::Get<HttpClient>().WaitUntilIdle(std::chrono::minutes(1));
    mDriver().GetEngine().RunFrame(seconds);
}

// Scores the kinds and takes the lowest score whose control can be reached. The score is a random
// share times the root of one plus the uses, divided by the root of the kind's size, capped at 9.
// With a share of 0.5, a single button used three times scores 0.5 * 2 = 1, an unused grid of
// twenty cells 0.5 / 3 = 0.17, and a single unused way out 0.5 * 4 = 2.
Node* RandomUser::Choose(const std::function<bool(const Node&)>& wanted) {
    std::map<std::string, std::vector<Node*>> kinds;
    CollectControls(mDriver().GetEngine().Root(), "", kinds);

    // A race in which the kinds that have been used least tend to be first, and ways out last.
    std::multimap<float, const decltype(kinds)::value_type*> race;
    for (const auto& kind : kinds) {
        const Node& example = *kind.second.front();
        if (wanted && !wanted(example)) continue;
        const auto uses = mUses.find(kind.first);
        const float habit = std::sqrt(1.f + static_cast<float>(uses == mUses.end() ? 0 : uses->second));
        const float variety = std::sqrt(static_cast<float>(std::min<size_t>(kind.second.size(), 9)));
        race.emplace(Share() * habit * (IsWayOut(example) ? 4 : 1) / variety, &kind);
    }
    for (const auto& [place, kind] : race) {
        // Tries one member, and passes over the whole kind for this call if that one is covered.
        // Testing in the order of the race spares later kinds the scrolling.
        Node* control = kind->second[Below(kind->second.size())];
        if (!IsReachable(*control)) continue;
        ++mUses[kind->first];
        return control;
    }
    return nullptr;
}

Vec2 RandomUser::Anywhere() {
    // Drawn by itself, since C++ leaves open in which order two arguments of one call are
    // evaluated, and a seed could then depend on the compiler.
    const float x = Share();
    return Vec2(x, Share()) * Vec2(mDriver().GetEngine().ScreenSize());
}

Vec2 RandomUser::Aim(const char* action) {
    Node* control = Below(12) == 0 ? nullptr : Choose();
    const Vec2 point = control ? PointOn(*control).value() : Anywhere();
    mTrail.Note(fmt::format("{} {:.0f},{:.0f} {}", action, point.x, point.y, control ? control->Path() : ""));
    return point;
}

void RandomUser::Click(Vec2 point, PointerButton button) {
    GetInput().MovePointer(point);
    GetInput().Press(button);
    // In five clicks of six, no frame runs between press and release.
    if (Below(6) == 0) Frame();
    GetInput().Release(button);
}

void RandomUser::Tap() {
    Click(Aim("tap"));
    Frame(Below(3) == 0 ? Engine::FRAME_SECONDS : 0.25);
}

void RandomUser::RightTap() {
    Click(Aim("right tap"), PointerButton::Right);
    Frame();
}

void RandomUser::TapTwiceInOneFrame() {
    const Vec2 first = Aim("first tap");
    Click(first);
    Click(Below(2) == 0 ? first : Aim("second tap"));
    Frame();
}

void RandomUser::Drag() {
    const Vec2 from = Aim("drag from");
    // May overshoot the screen: on a width of 135 the end lies between -10 and 152.
    const Vec2 to = Anywhere() * 1.2f - 10.f;
    GetInput().MovePointer(from);
    GetInput().Press(PointerButton::Left);
    for (const float share : {0.4f, 1.f}) {
        GetInput().MovePointer(glm::mix(from, to, share));
        Frame();
    }
    GetInput().Release(PointerButton::Left);
}

void RandomUser::LongPress() {
    GetInput().MovePointer(Aim("long press"));
    GetInput().Press(PointerButton::Left);
    Frame(0.6);
    if (Below(2) == 0) GetInput().MovePointer(Anywhere());
    Frame();
    GetInput().Release(PointerButton::Left);
}

void RandomUser::HoldWhileTheScreenTurns() {
    GetInput().MovePointer(Aim("hold"));
    GetInput().Press(PointerButton::Left);
    Frame(0.6);
    if (Below(2) == 0) GetInput().MovePointer(Anywhere());
    ResizeScreen();
    // Drawn after the resize, so it is scaled to the new screen.
    GetInput().MovePointer(Anywhere());
    GetInput().Release(PointerButton::Left);
}

void RandomUser::Scroll() {
    GetInput().MovePointer(Aim("wheel at"));
    GetInput().TurnWheel({0, Share() * 20 - 10});
    Frame();
}

void RandomUser::Type() {
    if (!GetInput().Focus()) {
        Node* field = Choose([](const Node& control) { return control.Get<TextInput>() != nullptr; });
        if (!field) return Tap();
        Click(PointOn(*field).value());
    }
    const size_t text = Below(TEXTS.size());
    mTrail.Note(fmt::format("type text {}", text));
    if (Below(4) != 0) {
        GetInput().PressKey({.name = "A", .control = true});
        GetInput().ReleaseKey("A");
    }
    Below(8) == 0 ? GetInput().Compose(TEXTS[text]) : GetInput().EnterText(TEXTS[text]);
    Frame();
}

void RandomUser::PressKey() {
    // Initialisers in braces are evaluated from left to right, so the three draws keep their order
    // for a seed.
    const KeyEvent key{KEYS[Below(KEYS.size())], Below(3) == 0, Below(3) == 0};
    mTrail.Note(fmt::format("key {}{}{}", key.control ? "control " : "", key.shift ? "shift " : "", key.name));
    GetInput().PressKey(key);
    Frame();
    GetInput().ReleaseKey(key.name);
}

void RandomUser::ResizeScreen() {
    const Vec2i size = SCREENS[Below(SCREENS.size())];
    mTrail.Note(fmt::format("resize to {}x{}", size.x, size.y));
    mDriver().GetEngine().Resize(size);
    Frame();
}

void RandomUser::LetTimePass() {
    constexpr std::array JUMPS{0.0, 0.0, 3.0, 16.0, 61.0, 86400.0};
    const double jump = JUMPS[Below(JUMPS.size())];
    const double frame = Below(3) == 0 ? 6 : 1;
    mTrail.Note(fmt::format("skip {} s, then a frame of {} s", jump, frame));
    mDriver().GetEngine().GetStage().GetClock().Skip(jump);
    Frame(frame);
}

void RandomUser::UpsetService() {
    mService.ChangeMood();
    mTrail.Note(mService.IsStalling() ? "the service stalls" : "the service changes its answers");
    Frame();
}

}  // namespace harvelle
