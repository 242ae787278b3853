#pragma once

#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace harvelle {

/// A field for one paragraph of text. Its label shows plain text, and fills a parent that clips it; a label that
/// does not wrap slides to keep the caret in sight. Positions and the limit count code points.
class TextInput final : public Selectable, public DragHandler, public KeyboardHandler {
public:
    /// The label and the placeholder, which may be null, lie under the field.
    TextInput(Node& node, Label& label, Label* placeholder, Color caretColor);

    const std::string& Text() const { return mText; }
    /// Cuts it to the limit. Another text notifies exactly as typing does.
    void SetText(std::string_view text);
    /// 0 for none.
    void SetCharacterLimit(int limit);
    /// Takes the keyboard, with the caret at the end.
    void Focus();
    bool IsFocused() const;
    void SelectAll();

    Event<const std::string&> ValueChanged;
    /// Raised by the return key, which also gives up the keyboard.
    Event<> Submitted;

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnDrag(const PointerEvent& event) override;
    void OnFocus(bool focused) override;
    void OnKey(const KeyEvent& key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override;

private:
    class Marks;

    void OnDisable() override;
    void Update() override;
    void OnShortcut(const std::string& key);
    void Replace(int from, int to, std::string_view text);
    void MoveCaret(int position, bool selecting);
    /// The next place for the caret in a direction, passing over a whole emoji or a letter with its marks.
    int Step(int direction) const;
    int CaretAt(Vec2 screenPoint) const;
    void ShowText();

    Label& mLabel;
    Label* mPlaceholder;
    std::string mText;
    std::string mComposition;
    int mLimit = 0;
    int mCaret = 0;
    int mAnchor = 0;  // the other end of the selection
    float mBlinkTime = 0;
    float mSlide = 0;
};

}  // namespace harvelle
