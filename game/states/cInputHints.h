#pragma once
// cInputHints: what a screen tells the player about its buttons, in the
// glyphs of the device the player used last.
//
// The hint line sits at the bottom right of the screen: each hint a glyph (a
// pad's button, or a key or the mouse) and a word ("Choose", "Back"). A hint
// without a keyboard glyph shows only while a pad is in use. Texts that
// explain the controls follow the device too: a text box swapped with a
// hidden one of the layout that holds the pad's words (SwapText). Update
// follows the device every frame; nothing changes until it does.
//
// Built in a screen's Enter after its layout, forgotten in its Exit before
// the GUI is cleared.

#include <string>
#include <vector>

#include "engine/platform/eInputDevice.h"
#include "game/data/ContentNames.h"

namespace Engine {
class cUIImage;
class cUITextbox;
}  // namespace Engine

namespace Game {

class cInputHints {
public:
    struct Hint {
        const char* pad_glyph;  // texture set
        const char* key_glyph;  // texture set; null: the hint is the pad's alone
        const char* caption;
    };
    // A glyph's side and a caption's height, as a share of the picture's height.
    static constexpr float kGlyphSize = 0.055f;
    static constexpr float kCaptionHeight = 0.04f;
    // The line's distance from the bottom and the right edge, as shares of the picture.
    static constexpr float kBottom = 0.045f;
    static constexpr float kRight = 0.985f;
    static constexpr unsigned char kLayer = 8;

    // Makes the line of hints for the device used now; its elements are
    // named from the prefix, so that two lines of one screen stay apart.
    void Build(const std::vector<Hint>& line, const std::string& prefix = "Hint");
    // The named text box shows its own words with keys and mouse, and the
    // words of the (hidden) pad text box with a pad.
    void SwapText(const std::string& text_box, const std::string& pad_text_box);
    // New words for a text box swapped before, for each device (the bindings changed).
    void Reword(const std::string& text_box, const std::string& keys_text, const std::string& pad_text);
    // Follows the device used last.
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
    };
    void Apply();

    std::vector<Hint> hints;
    std::vector<Engine::cUIImage*> glyphs;
    std::vector<Engine::cUITextbox*> captions;
    std::vector<Swap> swaps;
    Engine::eInputDevice device = Engine::eInputDevice::KeyboardMouse;
    bool visible = true;
};

// The hints the screens share.
inline constexpr cInputHints::Hint kChooseHint{Content::kGlyphPadA, Content::kGlyphMouseLeft, "Choose"};
inline constexpr cInputHints::Hint kBackHint{Content::kGlyphPadB, nullptr, "Back"};
inline constexpr cInputHints::Hint kResumeHint{Content::kGlyphPadStart, Content::kGlyphKeyEsc, "Resume"};
inline constexpr cInputHints::Hint kTryAgainHint{Content::kGlyphPadA, Content::kGlyphKeySpace, "Try again now"};

}  // namespace Game
