#pragma once

#include "platform/render/color.h"
#include "platform/text/text_block.h"

/// The colours, type, shapes and timing of the interface. Sizes are canvas units.
namespace harvelle::theme {

inline constexpr Color INK = Color::Hex(0x2E2440);
inline constexpr Color PAPER = Color::Hex(0xFFF8F2);
inline constexpr Color WHITE = Color::White();
inline constexpr Color CLEAR = WHITE.WithAlpha(0);

// For shapes and the word mark: too light for text.
inline constexpr Color CORAL = Color::Hex(0xD93A5C);
inline constexpr Color TEAL = Color::Hex(0x17897F);
inline constexpr Color SUN = Color::Hex(0xFFC857);
inline constexpr Color LAVENDER = Color::Hex(0x8E7CF0);

// Each fill is followed by the colour of the text on it.
inline constexpr Color BLUSH = Color::Hex(0xFFE1E0);
inline constexpr Color BERRY = Color::Hex(0xAD2145);
inline constexpr Color MINT = Color::Hex(0xD9F2EC);
inline constexpr Color PINE = Color::Hex(0x0E6B63);
inline constexpr Color LILAC = Color::Hex(0xEBE6FF);
inline constexpr Color IRIS = Color::Hex(0x5544B8);

inline constexpr Color ACTION = Color::Hex(0xD13456);  ///< every coral fill under white text
inline constexpr Color SOFT_INK = Color::Hex(0x6B5F7B);
inline constexpr Color SAND = Color::Hex(0xF9EDE5);
inline constexpr Color LINE = Color::Hex(0xF0DFD8);
inline constexpr Color CREAM = Color::Hex(0xFFF0CC);
inline constexpr Color MIST = Color::Hex(0xF1E9EC);
inline constexpr Color DUSK = Color::Hex(0x5C4E7A);
inline constexpr Color NIGHT = Color::Hex(0x382D4E);  ///< dim shapes on ink
inline constexpr Color SCRIM = Color::Hex(0x2B1650, 0.46f);

/// A kind of text.
struct Type {
    Font font;
    float size;
    Color color = INK;

    constexpr Type In(Color other) const { return {font, size, other}; }
    constexpr Type Sized(float other) const { return {font, other, color}; }
};

inline constexpr Type PAGE_TITLE{Font::Bold, 64};
inline constexpr Type DIALOG_TITLE{Font::Bold, 56};
inline constexpr Type CARD_TITLE{Font::Bold, 48};
inline constexpr Type MESSAGE{Font::Bold, 42};
inline constexpr Type BUTTON{Font::Bold, 38};
inline constexpr Type ROW{Font::Bold, 36};
inline constexpr Type LABEL{Font::Bold, 34, SOFT_INK};
inline constexpr Type CAPTION{Font::Bold, 32};
inline constexpr Type BADGE{Font::Bold, 28};
inline constexpr Type INPUT{Font::Medium, 42};
inline constexpr Type BODY{Font::Medium, 36, SOFT_INK};
inline constexpr Type WORD_MARK{Font::Script, 84, CORAL};

inline constexpr float PILL = 1000;  ///< as round as the shape allows
inline constexpr float DIALOG_RADIUS = 56;
inline constexpr float SHEET_RADIUS = 48;
inline constexpr float CARD_RADIUS = 44;
inline constexpr float TILE_RADIUS = 36;
inline constexpr float INPUT_RADIUS = 32;
inline constexpr float PICTURE_RADIUS = 28;
inline constexpr float CELL_RADIUS = 24;
inline constexpr float REEL_RADIUS = 18;

inline constexpr float PAGE_MARGIN = 40;
inline constexpr float CARD_GAP = 28;
inline constexpr float DIALOG_PADDING = 48;
inline constexpr float BUTTON_GAP = 20;
inline constexpr float BUTTON_HEIGHT = 100;
inline constexpr float LARGE_BUTTON_HEIGHT = 116;
inline constexpr float TOUCH_TARGET = 88;
inline constexpr float SWATCH_SIZE = 96;
inline constexpr float ICON_TO_TEXT = 1.2f;  ///< the size of an icon before a label
inline constexpr float ICON_GAP = 14;
inline constexpr float LARGE_ICON = 60;  ///< from this size up, icons have a lighter stroke
inline constexpr float FORM_WIDTH = 984;
inline constexpr float QUESTION_WIDTH = 820;

struct Shadow {
    float drop = 0;  ///< downwards
    float blur = 0;
    Color color = CLEAR;
};

inline constexpr Shadow CELL_SHADOW{3, 10, INK.WithAlpha(0.1f)};
inline constexpr Shadow CARD_SHADOW{8, 24, INK.WithAlpha(0.1f)};
inline constexpr Shadow BAR_SHADOW{4, 16, INK.WithAlpha(0.1f)};
inline constexpr Shadow SHEET_SHADOW{8, 36, INK.WithAlpha(0.2f)};  ///< cast towards the content
inline constexpr Shadow DIALOG_SHADOW{24, 64, INK.WithAlpha(0.3f)};
inline constexpr Shadow GLOW{8, 18, CORAL.WithAlpha(0.3f)};

inline constexpr float PRESS_SECONDS = 0.08f;
inline constexpr float RELEASE_SECONDS = 0.16f;
inline constexpr float SELECT_SECONDS = 0.15f;
inline constexpr float POP_SECONDS = 0.2f;
inline constexpr float STILL_SECONDS = 0.2f;
inline constexpr float DISABLED_OPACITY = 0.38f;

}  // namespace harvelle::theme
