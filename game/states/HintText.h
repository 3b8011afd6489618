#pragma once
// HintText: a first-time hint's words with the inputs it names.
//
// A hint's text names inputs by placeholders in braces: an action's name as
// the player's settings write it ("{Slash}", "{Grab}", "{Pause}", "{GoOn}",
// "{WalkUp}") stands for the input that action is bound to now, and "{Walk}"
// for all four walking inputs (with a pad: the left stick, which always
// walks). Shown, a placeholder becomes the glyphs of the device used last
// (InputGlyphs), so a hint follows the bindings and the device:
//
//   "{Walk} walk the kid"  ->  [W][A][S][D] walk the kid   or   [left stick] walk the kid
//
// A brace that opens no known placeholder stays in the words as written.

#include <optional>
#include <string>
#include <vector>

#include "game/data/ePlayerAction.h"
#include "game/states/InputGlyphs.h"

namespace Game {

struct HintPiece {
    enum class eKind { Words, Action, Walk };
    eKind kind = eKind::Words;
    std::string words;                                // Words only
    ePlayerAction action = ePlayerAction::kCount;     // Action only
    bool operator==(const HintPiece&) const = default;
};

// One thing the hint line shows: a glyph, or a run of words.
struct HintItem {
    InputGlyph glyph;   // texture_set "" for words
    std::string words;  // "" for a glyph
};

// The text cut into words and placeholders; unknown, when given, collects
// the names in braces that are no placeholder.
std::vector<HintPiece> ParseHint(const std::string& text, std::vector<std::string>* unknown = nullptr);
// What the line shows for the pieces, with the bindings of now, on the pad's side or the keys'.
std::vector<HintItem> HintItems(const std::vector<HintPiece>& pieces, bool pad);

}  // namespace Game
