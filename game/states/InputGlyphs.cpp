#include "game/states/InputGlyphs.h"

#include <string_view>

#include "game/data/ContentNames.h"
#include "game/data/cControls.h"

namespace Game {

namespace {

// A name of more letters than this goes on a wide blank glyph.
constexpr std::size_t kSquareLetters = 2;

struct Pictured {
    std::string_view name;
    const char* texture_set;
};

// The keyboard-and-mouse inputs with a picture of their own, by cControls::KeyName.
constexpr Pictured kPicturedKeys[] = {
    {"Escape", Content::kGlyphKeyEsc},           {"Space", Content::kGlyphKeySpace},
    {"Return", Content::kGlyphKeyEnter},         {"Mouse Left", Content::kGlyphMouseLeft},
    {"Mouse Right", Content::kGlyphMouseRight},  {"Mouse Middle", Content::kGlyphMouseMiddle},
};

// The pad's buttons with a picture of their own, by cControls::PadName.
constexpr Pictured kPicturedPad[] = {
    {"a", Content::kGlyphPadA},
    {"b", Content::kGlyphPadB},
    {"x", Content::kGlyphPadX},
    {"y", Content::kGlyphPadY},
    {"start", Content::kGlyphPadStart},
    {"leftstick", Content::kGlyphPadLeftStick},
    {"rightstick", Content::kGlyphPadRightStick},
    {"lefttrigger", Content::kGlyphPadLT},
    {"righttrigger", Content::kGlyphPadRT},
};

struct Shortened {
    std::string_view name;
    std::string_view short_name;
};

// SDL's names too long for a keycap; the left modifiers are the usual ones and go without their side.
constexpr Shortened kShortNames[] = {
    {"Escape", "Esc"},       {"Return", "Enter"},     {"Backspace", "Bksp"},  {"Delete", "Del"},
    {"Insert", "Ins"},       {"PageUp", "PgUp"},      {"PageDown", "PgDn"},   {"CapsLock", "Caps"},
    {"Left Shift", "Shift"}, {"Right Shift", "R Shift"}, {"Left Ctrl", "Ctrl"}, {"Right Ctrl", "R Ctrl"},
    {"Left Alt", "Alt"},     {"Right Alt", "R Alt"},  {"Left GUI", "Super"},  {"Right GUI", "R Super"},
};

constexpr std::string_view kKeypad = "Keypad ";

const char* PictureOf(const std::string& name, const auto& pictured) {
    for (const Pictured& entry : pictured) {
        if (entry.name == name) return entry.texture_set;
    }
    return nullptr;
}

InputGlyph Blank(const std::string& legend, const char* square, const char* wide) {
    const bool is_wide = legend.size() > kSquareLetters;
    return {is_wide ? wide : square, legend, is_wide};
}

}  // namespace

std::string ShortKeyName(const std::string& name) {
    for (const Shortened& entry : kShortNames) {
        if (entry.name == name) return std::string(entry.short_name);
    }
    if (name.starts_with(kKeypad)) return "Num " + name.substr(kKeypad.size());
    return name;
}

InputGlyph KeyGlyph(int key) {
    const std::string name = cControls::KeyName(key);
    if (name.empty()) return {};
    if (const char* picture = PictureOf(name, kPicturedKeys)) return {picture, "", false};
    return Blank(ShortKeyName(name), Content::kGlyphKeyCap, Content::kGlyphKeyCapWide);
}

InputGlyph PadGlyph(int button) {
    const std::string name = cControls::PadName(button);
    if (name.empty()) return {};
    if (const char* picture = PictureOf(name, kPicturedPad)) return {picture, "", false};
    return Blank(cControls::PadCaption(button), Content::kGlyphPadPiece, Content::kGlyphPadPieceWide);
}

}  // namespace Game
