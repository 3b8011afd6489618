#pragma once
// cHintLine: the one line of a first-time hint, centred at the bottom of the
// play screen: its words in the screens' font and, in their places, the
// glyphs of the inputs it names in the device used last (HintText). Update
// follows the device and the bindings every frame; nothing is redrawn until
// one of them changes. A dark band sized to the line lies behind it, so its
// pale words read over any ground, the lantern's bright pool included.
//
// Built in play's Enter after its layout, forgotten in its Exit before the
// GUI is cleared. It makes its elements once, enough for any line of a few
// glyphs and words, and only moves, fills and shows them.

#include <string>
#include <vector>

#include "engine/platform/eInputDevice.h"
#include "game/data/cControls.h"
#include "game/states/HintText.h"

namespace Engine {
class cUIImage;
class cUITextbox;
}  // namespace Engine

namespace Game {

class cHintLine {
public:
    // A glyph's height and the words', as shares of the picture's height.
    static constexpr float kGlyphSize = 0.055f;
    static constexpr float kTextHeight = 0.04f;
    // The line's middle, as a share of the picture's height from the bottom.
    static constexpr float kBottom = 0.085f;
    static constexpr std::size_t kMostGlyphs = 6;
    static constexpr std::size_t kMostWordRuns = 4;
    static constexpr unsigned char kLayer = 8;
    // Under the glyphs, which share the sprites' layers with it.
    static constexpr unsigned char kBackingLayer = kLayer - 1;

    void Build();
    // Shows the hint's line in place of any other.
    void Show(const std::vector<HintPiece>& pieces);
    void Hide();
    // Follows the device used last and the bindings.
    void Update();
    void Forget();

    bool Showing() const { return shown; }
    Engine::eInputDevice Device() const { return device; }
    // What the line shows now, in order; empty when hidden.
    const std::vector<HintItem>& Items() const { return items; }
    // The band behind the line; null before Build or when its picture is missing.
    const Engine::cUIImage* Backing() const { return backing; }

private:
    struct Seen {
        cControls::Bindings bindings;
        Engine::eInputDevice device = Engine::eInputDevice::KeyboardMouse;
        bool operator==(const Seen&) const = default;
    };
    static Seen SeenNow();
    void Apply();
    void HideAll();
    // Fits the band round the line, from left to right (shares of the picture's width).
    void PlaceBacking(float left, float right);

    Engine::cUIImage* backing = nullptr;
    std::vector<Engine::cUIImage*> glyphs;
    std::vector<Engine::cUITextbox*> legends;
    std::vector<Engine::cUITextbox*> word_runs;
    std::vector<HintPiece> pieces;
    std::vector<HintItem> items;
    Engine::eInputDevice device = Engine::eInputDevice::KeyboardMouse;
    Seen seen;
    bool shown = false;
};

}  // namespace Game
