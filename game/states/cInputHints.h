#pragma once
// cInputHints: what a screen tells the player about its buttons, in the
// glyphs of the device the player used last.
//
// The hint line sits at the bottom right of the screen: each hint a glyph (a
// pad's button, or a key or the mouse) and a word ("Choose", "Back"). A hint
// without a keyboard glyph shows only while a pad is in use. A hint of a
// player action (pause, go on) shows the input the action is bound to now,
// written on a blank keycap or pad piece when it has no picture of its own
// (InputGlyphs); the menus' own choose and back stay on their fixed buttons.
// Texts that explain the controls follow the device too: a text box swapped
// with a hidden one of the layout that holds the pad's words (SwapText), or
// words made afresh from the bindings (Reword). Update follows the device and
// the bindings every frame; nothing changes until one of them does.
//
// Built in a screen's Enter after its layout, forgotten in its Exit before
// the GUI is cleared.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/eInputDevice.h"
#include "game/data/ContentNames.h"
#include "game/data/cControls.h"
#include "game/data/ePlayerAction.h"

namespace Engine {
class cUIImage;
class cUITextbox;
}  // namespace Engine

namespace Game {

struct InputGlyph;

class cInputHints {
public:
    struct Hint {
        const char* pad_glyph;  // texture set of a fixed input
        const char* key_glyph;  // texture set; null: the hint is the pad's alone
        const char* caption;
        // The action whose bound inputs the glyphs show instead; kCount: the fixed glyphs.
        ePlayerAction action = ePlayerAction::kCount;
    };
    // Words made from the bindings of the moment.
    using Words = std::function<std::string()>;

    // A glyph's height and a caption's, as a share of the picture's height.
    static constexpr float kGlyphSize = 0.055f;
    static constexpr float kCaptionHeight = 0.04f;
    // The line's distance from the bottom and the right edge, as shares of the picture.
    static constexpr float kBottom = 0.045f;
    static constexpr float kRight = 0.985f;
    static constexpr unsigned char kLayer = 8;

    // Makes the line of hints for the device used now; its elements are
    // named from the prefix ("Hint0Glyph", "Hint0Legend", "Hint0Caption"),
    // so that two lines of one screen stay apart.
    void Build(const std::vector<Hint>& line, const std::string& prefix = "Hint");
    // The named text box shows its own words with keys and mouse, and the
    // words of the (hidden) pad text box with a pad.
    void SwapText(const std::string& text_box, const std::string& pad_text_box);
    // A text box swapped before takes its words from these, for each device,
    // now and whenever the bindings change.
    void Reword(const std::string& text_box, Words keys_words, Words pad_words);
    // Follows the device used last and the bindings.
    void Update();
    // Shows or hides the whole line.
    void SetVisible(bool shown);
    void Forget();

    Engine::eInputDevice Showing() const { return device; }

private:
    struct Swap {
        std::string text_box;
        std::string keys_text;
        std::string pad_text;
        Words keys_words;
        Words pad_words;
    };
    // The bindings and switches the line and the texts were made for.
    struct Seen {
        cControls::Bindings bindings;
        bool slash_toggles = false;
        bool grab_toggles = false;
        bool operator==(const Seen&) const = default;
    };
    static Seen SeenNow();

    void Apply();
    InputGlyph Shown(const Hint& hint, bool pad) const;
    // Places hint i's caption and glyph with their right edge at right; gives the left edge.
    float Place(std::size_t i, const InputGlyph& glyph, bool pad, float right);

    std::vector<Hint> hints;
    std::vector<Engine::cUIImage*> glyphs;
    std::vector<Engine::cUITextbox*> legends;
    std::vector<Engine::cUITextbox*> captions;
    std::vector<Swap> swaps;
    Engine::eInputDevice device = Engine::eInputDevice::KeyboardMouse;
    Seen seen;
    bool visible = true;
};

// The hints the screens share.
inline constexpr cInputHints::Hint kChooseHint{Content::kGlyphPadA, Content::kGlyphMouseLeft, "Choose"};
inline constexpr cInputHints::Hint kBackHint{Content::kGlyphPadB, nullptr, "Back"};
inline constexpr cInputHints::Hint kResumeHint{nullptr, nullptr, "Resume", ePlayerAction::Pause};
inline constexpr cInputHints::Hint kTryAgainHint{nullptr, nullptr, "Try again now", ePlayerAction::GoOn};

}  // namespace Game
