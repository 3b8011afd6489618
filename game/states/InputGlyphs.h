#pragma once
// InputGlyphs: the picture a hint shows for a bound input.
//
// An input with a picture of its own shows it: Escape, Space, Enter, the
// mouse's three buttons, the pad's face buttons, Start, the triggers and the
// sticks. Any other input is a blank keycap or pad piece with the input's
// short name written on it ("P", "Shift", "LB", "D-pad up"): square for a
// name of one or two letters, wide for a longer one. So a hint follows any
// binding the player makes, on either side.

#include <string>

namespace Game {

struct InputGlyph {
    std::string texture_set;  // "" for no input
    std::string legend;       // written on a blank glyph; "" on a picture of its own
    bool wide = false;        // a blank glyph kGlyphWideness times as wide as tall
};

// How much wider than tall a wide blank glyph is.
inline constexpr float kGlyphWideness = 2.5f;

// The glyph of a keyboard-and-mouse binding (cControls' key side).
InputGlyph KeyGlyph(int key);
// The glyph of a pad binding (ePadButton).
InputGlyph PadGlyph(int button);
// A key's name as a keycap holds it: "Esc", "Shift", "PgUp", "Num 5"; any other SDL name as it is.
std::string ShortKeyName(const std::string& name);

}  // namespace Game
