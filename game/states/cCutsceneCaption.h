#pragma once
// cCutsceneCaption: the line of story written under a cutscene's framing. The
// words are drawn in the screens' font, moon-white and centred, on a dark
// band low inside the storybook frame: the pictures keep their faces near
// the middle and their ground at the bottom, so the words never cover a face.
// The band sits in the frame's sprite layer and the words in the text layer
// drawn after it. Band and words fade together with the alpha the owner
// gives; a framing without words shows neither. The band holds one line of
// the font; where the words will not fit across it (a small window: the font
// keeps its pixel size) it grows upward to hold two, its lower edge kept.
//
// The owner shows the words of the framing on screen every frame, hides
// them when its pictures go, and calls Destroy before it clears the GUI.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/UIGeometry.h"

namespace Engine {
class cUIImage;
class cUITextbox;
}  // namespace Engine

namespace Game {

class cCutsceneCaption {
public:
    static constexpr std::uint8_t kLayer = 9;
    // The band's centre, width and least height in normalised screen units
    // (y up): inside the frame's clear middle even when the frame breathes out.
    static constexpr Engine::UIVector2 kCentre{0.5f, 0.165f};
    static constexpr float kWidth = 0.7f;
    static constexpr float kHeight = 0.11f;
    static constexpr float kBottom = kCentre.y - kHeight / 2;
    static constexpr float kBandAlpha = 0.55f;

    // Makes the band and the text box, both hidden.
    cCutsceneCaption();
    cCutsceneCaption(const cCutsceneCaption&) = delete;
    cCutsceneCaption& operator=(const cCutsceneCaption&) = delete;

    // Shows the words at the alpha (0 to 1); empty words hide the band and the text.
    void Show(const std::string& words, float alpha);
    // Characters of a UTF-8 text: its bytes that begin one.
    static std::size_t Letters(const std::string& text);
    // Lines of the screens' font the words take across the band in the GUI's viewport: 1 or 2.
    static int LinesFor(const std::string& words);
    void Hide();
    // Gives the band and the text box back to the GUI; a second call does nothing.
    void Destroy();

    const Engine::cUIImage* Band() const { return band; }
    const Engine::cUITextbox* Text() const { return text; }

private:
    void Fit(const std::string& words);

    Engine::cUIImage* band = nullptr;
    Engine::cUITextbox* text = nullptr;
};

}  // namespace Game
