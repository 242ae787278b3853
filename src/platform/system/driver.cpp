/*
 * Operates the app from code as a user would. Objects are looked up by the end of their path,
 * input goes in through CurrentInput, and each action runs frames so that the app can respond to
 * it. Positions given by callers and rectangles reported to them pass through Flipped, while Tap
 * stays in screen coordinates throughout. An action that cannot be carried out, for want of a
 * match, a clear spot or a focused field, throws std::runtime_error.
 */
#include "platform/system/driver.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

// Compares whole names from the last one upwards: "Menu/Play" fits an object named Play whose
// parent is Menu, whatever lies above. It fails when the ancestors run out before the path does.
bool EndsWith(const Node* object, std::string_view path) {
    for (; object; object = object->Parent()) {
        const size_t slash = path.rfind('/');
        // Without a slash, npos + 1 wraps to 0, so the whole remaining path is compared.
        if (object->Name() != path.substr(slash + 1)) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
    }
    return false;
}

// Lists a parent before its children and siblings in their order; numbered paths count in this
// order. An inactive object hides everything below it.
void Collect(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    for (Node* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (EndsWith(child, path)) matches.push_back(child);
        Collect(*child, path, matches);
    }
}

}  // namespace

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) mEngine.RunFrame();
}

void Driver::Wait(double seconds) {
    // One frame serves the whole wait, so waiting 10 seconds moves anything that counts frames by
    // just one.
    mEngine.GetStage().GetClock().Skip(seconds);
    Frames(1);
}

bool Driver::RunUntil(const std::function<bool()>& done, std::chrono::seconds patience) {
    mEngine.MakeCurrent();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Asked before the first frame, so a condition that already holds costs none. Patience is real
    // time and is tested only between rounds, so a slow frame can overrun it.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Services::Get<HttpClient>().WaitUntilIdle(std::chrono::milliseconds(50));
        Frames(1);
    }
    return true;
}

void Driver::Tap(std::string_view path, PointerButton button) {
    Input& input = CurrentInput();
    Node& object = Object(path);
    auto* canvas = object.GetInParents<Canvas>();
    const RectTransform* rect = RectTransform::Of(object);
    if (!canvas || !rect) throw std::runtime_error(fmt::format("{} is not part of the interface", object.Path()));
    // Comes before anything reads the rectangle, so that the tap aims at the current layout.
    RebuildLayout(canvas->GetNode());
    // Works from the innermost scroll view outwards. A view moves only for objects under its
    // content, not for its other parts.
    for (const Node* above = object.Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && object.IsUnder(view->Content().GetNode())) view->Reveal(*rect);
    }

    // Read after the scrolling, which may have moved the object.
    const Vec2 centre = rect->ScreenRect().Centre();
    Node* hit = canvas->HitTest(centre);
    if (!hit) throw std::runtime_error(fmt::format("{} is out of reach", object.Path()));
    // Parts of one widget do not cover each other.
    const bool sameWidget = Input::ClickTargetOf(hit) && Input::ClickTargetOf(hit) == Input::ClickTargetOf(&object);
    // A hit on the object itself, on something inside it or on another part of its widget counts
    // as reaching it.
    if (hit != &object && !hit->IsUnder(object) && !sameWidget) {
        throw std::runtime_error(fmt::format("{} is covered by {}", object.Path(), hit->Path()));
    }
    input.MovePointer(centre);
    input.Press(button);
    // The press gets a frame of its own, so the app sees the button down before it comes up.
    Frames(1);
    input.Release(button);
    Frames(1);
}

void Driver::Press(Vec2 position) {
    CurrentInput().MovePointer(Flipped(position));
    CurrentInput().Press(PointerButton::Left);
    Frames(1);
}

void Driver::Move(Vec2 position) {
    CurrentInput().MovePointer(Flipped(position));
    Frames(1);
}

void Driver::Release() {
    CurrentInput().Release(PointerButton::Left);
    Frames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // Press has already put the pointer at the start, so i begins at 1. With 4 steps it stops at
    // 1/4, 1/2, 3/4 and the end itself, a frame at each.
    for (int i = 1; i <= steps; ++i) Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

void Driver::Type(const std::string& text) {
    const Node* focus = CurrentInput().Focus();
    auto* field = focus ? focus->Get<TextInput>() : nullptr;
    if (!field) throw std::runtime_error("no input has the focus");
    // With the old content selected, the entered text replaces it instead of adding to it.
    field->SelectAll();
    CurrentInput().EnterText(text);
    Frames(1);
}

void Driver::Key(const std::string& name) {
    CurrentInput().PressKey({name});
    // Runs while the key is down; the release is left for the next frame to notice.
    Frames(1);
    CurrentInput().ReleaseKey(name);
}

void Driver::Resize(Vec2i size) {
    constexpr int LARGEST = 4096;
    // Checked first, so a refused size leaves the screen as it was.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST) {
        throw std::runtime_error(fmt::format("a screen's sides are 1 to {} pixels", LARGEST));
    }
    mEngine.Resize(size);
    // The app notices in one frame, and its new scaling has been laid out after the next.
    Frames(2);
}

std::vector<Driver::Match> Driver::FindAll(std::string_view path) const {
    std::vector<Match> matches;
    for (const Node* object : Objects(path)) matches.push_back(Describe(*object));
    return matches;
}

Node& Driver::Object(std::string_view path) const {
    const std::vector<Node*> objects = Objects(path);
    if (objects.empty()) throw std::runtime_error(fmt::format("there is no active {}", path));
    // Of several matches the last in tree order is taken; a path ending in #0 asks for the first.
    return *objects.back();
}

void Driver::Shot(const std::filesystem::path& file) {
    // The flush brings write errors out while the stream can still be tested; its destructor would
    // swallow them.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(mEngine.Screenshot()) << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<Node*> Driver::Objects(std::string_view path) const {
    // "Item#2" stands for the third match of "Item", as the index starts at 0. A hash with nothing
    // or something other than digits after it, as in "Item#b", stays part of the name.
    const size_t hash = path.rfind('#');
    size_t index = 0;
    const bool numbered = hash != std::string_view::npos && hash + 1 < path.size() &&
                          std::from_chars(path.begin() + hash + 1, path.end(), index).ptr == path.end();
    std::vector<Node*> matches;
    Collect(mEngine.Root(), numbered ? path.substr(0, hash) : path, matches);
    if (!numbered) return matches;
    // An index past the last match gives an empty list, which Object turns into an error.
    return index < matches.size() ? std::vector{matches[index]} : std::vector<Node*>{};
}

Driver::Match Driver::Describe(const Node& object) const {
    Match match{.path = object.Path()};
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const Rect screen = rect->ScreenRect();
        // Flipping turns the vertical axis over, so the upper edge, max.y, supplies the new
        // minimum. The y values are swapped between the corners to keep min below max.
        match.rect = {Flipped({screen.min.x, screen.max.y}), Flipped({screen.max.x, screen.min.y})};
    }
    // Later lines win where an object has several of these parts: a text input's text replaces a
    // label's, and a button's does so only when it is not empty.
    if (const auto* label = object.Get<Label>()) match.text = label->Text();
    if (const auto* button = object.Get<Button>(); button && !button->Text().empty()) match.text = button->Text();
    if (const auto* field = object.Get<TextInput>()) match.text = field->Text();
    if (const auto* toggle = object.Get<Toggle>()) match.on = toggle->IsOn();
    if (const auto* widget = object.Get<Selectable>()) match.usable = widget->IsInteractable();
    if (const auto* slider = object.Get<Slider>()) match.value = slider->Value();
    if (const auto* bar = object.Get<ProgressBar>()) match.value = bar->Percent();
    // Without options there is no entry to look up, so value and text stay as they are.
    if (const auto* dropdown = object.Get<Dropdown>(); dropdown && !dropdown->Options().empty()) {
        match.value = static_cast<float>(dropdown->Value());
        match.text = dropdown->Options()[static_cast<size_t>(dropdown->Value())];
    }
    return match;
}

Input& Driver::CurrentInput() const {
    mEngine.MakeCurrent();
    return mEngine.GetInput();
}

}  // namespace harvelle
