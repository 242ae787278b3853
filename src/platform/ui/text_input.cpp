/*
 * Edits one paragraph of UTF-8 text, addressed in code points. Pointer and keys move the
 * selection, which lies between mAnchor and mCaret, through MoveCaret; changes to the text go
 * through Replace, which applies the limit, stores the result, updates the label and notifies
 * last. Text still being composed stays in mComposition, outside mText, and ShowText inserts it at
 * the caret in the label only. Marks draws over the label, and Update slides it.
 */
#include "platform/ui/text_input.h"

#include <cmath>
#include <utility>

#include "platform/system/services.h"
#include "platform/text/shaped_text.h"
#include "platform/text/utf8.h"
#include "platform/ui/input.h"
#include "platform/ui/shapes.h"

namespace harvelle {
namespace {

constexpr float CARET_WIDTH = 4;

/// Valid UTF-8, with blanks for line breaks and other control characters.
std::string OneParagraph(std::string_view text) {
    std::string clean = Utf8::Sanitise(text);
    // Bytes of a multi-byte character are 0x80 or above, so replacing single bytes cannot break
    // one. Taking them as unsigned keeps them from comparing as negative.
    std::ranges::replace_if(
        clean, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; }, ' ');
    return clean;
}

}  // namespace

/// Draws the selection, the line under a composition and the caret over the label.
class TextInput::Marks final : public UiElement {
public:
    Marks(Node& node, TextInput& input, Color color) : UiElement(node), mInput(input), mColor(color) {}

    void Draw(const UiCanvasState& state) override {
        if (!mInput.IsFocused()) return;
        const TextBlock& block = mInput.mLabel.Block();
        const Color color = mColor.Faded(state.opacity);
        ShapePainter painter(state.list, state.toPixels);
        const auto [from, to] = std::minmax(mInput.mAnchor, mInput.mCaret);
        for (const Rect& rect : block.SelectionRects(from, to)) painter.Fill(rect, 0, color.Faded(0.22f));
        // The label holds the composition from mCaret on: with the caret at 3 and two composed
        // code points, it is drawn at 5.
        const int caret = mInput.mCaret + Utf8::Length(mInput.mComposition);
        for (const Rect& rect : block.SelectionRects(mInput.mCaret, caret))
            painter.Fill({rect.min, {rect.max.x, rect.min.y + 3}}, 0, color);
        // Shown for the first 0.6 of each 1.1. MoveCaret restarts the time, so the caret is
        // visible right after a move.
        if (from == to && std::fmod(mInput.mBlinkTime, 1.1f) < 0.6f) {
            const Rect line = block.CaretRect(caret);
            painter.Fill({line.min, line.max + Vec2(CARET_WIDTH, 0)}, Corners::PILL, color);
        }
    }

private:
    TextInput& mInput;
    Color mColor;
};

TextInput::TextInput(Node& node, Label& label, Label* placeholder, Color caretColor)
    : Selectable(node), mLabel(label), mPlaceholder(placeholder) {
    // Marks sits on the label's own node because its rectangles come from the label's text block,
    // in the label's space.
    label.GetNode().Add<Marks>(*this, caretColor);
    ShowText();
}

void TextInput::SetText(std::string_view text) {
    // A listener that writes back what was just typed must not move the caret.
    if (text != mText) Replace(0, Utf8::Length(mText), text);
}

void TextInput::SetCharacterLimit(int limit) {
    mLimit = limit;
    if (limit > 0) SetText(std::string(Utf8::Prefix(mText, limit)));
}

void TextInput::Focus() {
    Services::Get<Input>().SetFocus(&GetNode());
    MoveCaret(Utf8::Length(mText), false);
}

bool TextInput::IsFocused() const {
    return Services::Get<Input>().Focus() == &GetNode();
}

void TextInput::SelectAll() {
    MoveCaret(0, false);
    MoveCaret(Utf8::Length(mText), true);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    Services::Get<Input>().SetFocus(&GetNode());
    MoveCaret(CaretAt(event.position), false);
}

void TextInput::OnDrag(const PointerEvent& event) {
    if (IsFocused()) MoveCaret(CaretAt(event.position), true);
}

void TextInput::OnFocus(bool focused) {
    SetFocused(focused);
    // Gaining or losing the keyboard drops an unfinished composition.
    OnComposition({});
}

void TextInput::OnKey(const KeyEvent& key) {
    if (!mComposition.empty()) return;
    if (key.control) return OnShortcut(key.name);
    // The braces matter: this form of minmax returns copies, while the one with two arguments
    // would return references to members that MoveCaret changes below.
    const auto [from, to] = std::minmax({mAnchor, mCaret});
    // With 2 to 5 selected, Left goes to 2 and Right to 5 instead of stepping from the caret.
    const bool collapses = from != to && !key.shift;
    if (key.name == "Left") MoveCaret(collapses ? from : Step(-1), key.shift);
    if (key.name == "Right") MoveCaret(collapses ? to : Step(1), key.shift);
    if (key.name == "Home" || key.name == "Up") MoveCaret(0, key.shift);
    if (key.name == "End" || key.name == "Down") MoveCaret(Utf8::Length(mText), key.shift);
    if (key.name == "Backspace") Replace(from == to ? Step(-1) : from, to, {});
    if (key.name == "Delete") Replace(from, from == to ? Step(1) : to, {});
    const bool submits = key.name == "Return" || key.name == "Keypad Enter";
    // The keyboard is given up before Submitted is raised, so a listener can take it back.
    if (submits || key.name == "Escape") Services::Get<Input>().SetFocus(nullptr);
    if (submits) Submitted();
}

void TextInput::OnShortcut(const std::string& key) {
    auto& input = Services::Get<Input>();
    const auto [from, to] = std::minmax({mAnchor, mCaret});
    if (key == "A") SelectAll();
    if (key == "V") OnText(input.readClipboard());
    if ((key == "C" || key == "X") && from != to) {
        input.writeClipboard(std::string(Utf8::Prefix(mText, to).substr(Utf8::Offset(mText, from))));
        if (key == "X") OnText({});
    }
}

void TextInput::OnText(const std::string& text) {
    // Cleared before Replace, whose ShowText would otherwise show the composition beside the text
    // that takes its place.
    mComposition.clear();
    if (IsInteractable()) Replace(std::min(mAnchor, mCaret), std::max(mAnchor, mCaret), text);
}

void TextInput::OnComposition(const std::string& text) {
    // Composing over a selection deletes it first, as typing would.
    if (!text.empty() && mAnchor != mCaret) OnText({});
    mComposition = OneParagraph(text);
    ShowText();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    // By now the object is inactive, and so is no longer the focus that `Input` tells of.
    auto& input = Services::Get<Input>();
    // A focus that is already elsewhere is left alone.
    if (!input.Focus()) input.SetFocus(nullptr);
}

void TextInput::Update() {
    Selectable::Update();
    mBlinkTime += DeltaTime();
    if (mLabel.Style().wrap) return;
    float slide = 0;
    if (IsFocused()) {
        const TextBlock& block = mLabel.Block();
        const Rect box = block.Box();
        const float caret = block.CaretRect(mCaret + Utf8::Length(mComposition)).min.x;
        // Limits the old slide to what overflows, so that deleting text leaves no gap at the
        // right. The next line then brings the caret into the box: with a box from 0 to 100 and
        // the caret at 130, the slide becomes at least 34.
        slide = std::min(mSlide, std::max(block.Extent().max.x + CARET_WIDTH - box.max.x, 0.f));
        slide = std::max(std::min(slide, caret - box.min.x), caret + CARET_WIDTH - box.max.x);
    }
    RectTransform& rect = mLabel.GetRect();
    // Moves by the difference only, which keeps the label's own position: going from 0 to 34
    // shifts it by -34, and losing focus shifts it back.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(std::exchange(mSlide, slide) - slide, 0));
}

void TextInput::Replace(int from, int to, std::string_view text) {
    std::string inserted = OneParagraph(text);
    // The room is the limit less what stays: with a limit of 10 and 8 code points, replacing 3 to
    // 5 leaves room for 4.
    if (mLimit > 0) inserted.resize(Utf8::Offset(inserted, mLimit - Utf8::Length(mText) + to - from));
    const std::string result =
        mText.substr(0, Utf8::Offset(mText, from)) + inserted + mText.substr(Utf8::Offset(mText, to));
    // Copies `result` in, so that listeners get a string that stays intact even if they call
    // SetText.
    const bool changed = std::exchange(mText, result) != result;
    // Must follow the new mText, against which it clamps, and precede ShowText, which inserts at
    // mCaret.
    MoveCaret(from + Utf8::Length(inserted), false);
    ShowText();
    if (changed) ValueChanged(result);
}

void TextInput::MoveCaret(int position, bool selecting) {
    mCaret = std::clamp(position, 0, Utf8::Length(mText));
    if (!selecting) mAnchor = mCaret;
    mBlinkTime = 0;
}

int TextInput::Step(int direction) const {
    const std::vector<bool> stops = CaretStops(mText);
    const int last = static_cast<int>(stops.size()) - 1;
    // Goes one code point, then on to the next stop. If only 0 and 3 are stops, a step left from 3
    // passes 2 and 1 and ends at 0.
    int position = std::clamp(mCaret + direction, 0, last);
    while (position > 0 && position < last && !stops[static_cast<size_t>(position)]) position += direction;
    return position;
}

int TextInput::CaretAt(Vec2 screenPoint) const {
    return mLabel.Block().CaretAt(mLabel.GetRect().ScreenToLocal(screenPoint));
}

void TextInput::ShowText() {
    mLabel.SetText(std::string(mText).insert(Utf8::Offset(mText, mCaret), mComposition));
    // Asks the label, not mText, so that a composition hides the placeholder too.
    if (mPlaceholder) mPlaceholder->SetEnabled(mLabel.Text().empty());
}

}  // namespace harvelle
