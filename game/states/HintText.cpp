/*
 * Turns hint text into pieces, and pieces into the items a hint line shows. ParseHint scans brace
 * pairs. Known names become Walk or Action pieces; everything else becomes Words, merged with
 * neighbouring words. HintItems resolves Action and Walk pieces through the current bindings into
 * key or pad glyphs, trims words and drops anything empty. Parsing does not read bindings, so the
 * same pieces can be itemised again after the bindings or the device change.
 */
#include "game/states/HintText.h"

#include "game/data/ContentNames.h"
#include "game/data/cControls.h"

namespace Game {

namespace {

constexpr const char* kWalkPlaceholder = "Walk";
// The keys of walking in the order players say them: up, left, down, right.
constexpr ePlayerAction kWalkOrder[] = {ePlayerAction::WalkUp, ePlayerAction::WalkLeft, ePlayerAction::WalkDown,
                                        ePlayerAction::WalkRight};

std::optional<HintPiece> Placeholder(const std::string& name) {
    // Walk is tested first; otherwise each action's settings name is compared in enum order, and
    // the first match is used.
    if (name == kWalkPlaceholder) return HintPiece{HintPiece::eKind::Walk, "", ePlayerAction::kCount};
    for (int i = 0; i < kPlayerActionCount; ++i) {
        const auto action = static_cast<ePlayerAction>(i);
        if (name == cControls::ActionName(action)) return HintPiece{HintPiece::eKind::Action, "", action};
    }
    return std::nullopt;
}

void AddWords(std::vector<HintPiece>& pieces, const std::string& words) {
    if (words.empty()) return;
    // Neighbouring words merge: "a {x} b" with x unknown gives the single Words piece "a {x} b".
    if (!pieces.empty() && pieces.back().kind == HintPiece::eKind::Words) {
        pieces.back().words += words;
        return;
    }
    pieces.push_back({HintPiece::eKind::Words, words, ePlayerAction::kCount});
}

InputGlyph Bound(ePlayerAction action, bool pad) {
    const ActionBinding& binding = cControls::Instance().Binding(action);
    // The pad or keyboard binding of the action, chosen by the device flag.
    return pad ? PadGlyph(binding.pad) : KeyGlyph(binding.key);
}

// Words lose the spaces at their ends: the line puts its own gap between items.
std::string Trimmed(const std::string& words) {
    const std::size_t first = words.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // Only spaces are trimmed. Words of nothing but spaces become "", which HintItems drops.
    return words.substr(first, words.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<HintPiece> ParseHint(const std::string& text, std::vector<std::string>* unknown) {
    std::vector<HintPiece> pieces;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find('{', from);
        // The first '}' after the '{' closes it, so "a{b{c}" yields the name "b{c". A '{' with no
        // later '}' ends parsing, and the rest is kept as words.
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        if (close == std::string::npos) {
            AddWords(pieces, text.substr(from));
            break;
        }
        AddWords(pieces, text.substr(from, open - from));
        const std::string name = text.substr(open + 1, close - open - 1);
        if (const std::optional<HintPiece> placeholder = Placeholder(name)) {
            pieces.push_back(*placeholder);
        } else {
            // Unknown names are reported and stay in the words with their braces.
            if (unknown != nullptr) unknown->push_back(name);
            AddWords(pieces, text.substr(open, close - open + 1));
        }
        from = close + 1;
    }
    return pieces;
}

std::vector<HintItem> HintItems(const std::vector<HintPiece>& pieces, bool pad) {
    std::vector<HintItem> items;
    for (const HintPiece& piece : pieces) {
        switch (piece.kind) {
            case HintPiece::eKind::Words:
                // Words that trim to nothing are dropped, so the spaces between two glyphs add no
                // item.
                if (const std::string words = Trimmed(piece.words); !words.empty()) items.push_back({{}, words});
                break;
            case HintPiece::eKind::Action:
                // An action whose glyph has an empty texture set shows nothing.
                if (InputGlyph glyph = Bound(piece.action, pad); !glyph.texture_set.empty()) {
                    items.push_back({glyph, ""});
                }
                break;
            case HintPiece::eKind::Walk:
                if (pad) {
                    // With a pad, one left-stick glyph with no legend, whatever the bindings.
                    items.push_back({{Content::kGlyphPadLeftStick, "", false}, ""});
                    break;
                }
                // On keys, one glyph per walking action with a texture, in kWalkOrder; with all
                // four bound, that is four glyphs.
                for (ePlayerAction action : kWalkOrder) {
                    if (InputGlyph glyph = Bound(action, false); !glyph.texture_set.empty()) items.push_back({glyph, ""});
                }
                break;
        }
    }
    return items;
}

}  // namespace Game
