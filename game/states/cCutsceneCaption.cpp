/*
 * Draws a line of story as two GUI elements on one layer: a dark band image and a word-breaking
 * text box, centred low on the screen. The owner calls Show with the words and an alpha each
 * frame. Show lets Fit grow both elements when the words need two lines, then sets their
 * visibility and alpha together. Letters and LinesFor estimate the line count from a fixed budget
 * of pixels per character rather than by measuring glyphs.
 */
#include "game/states/cCutsceneCaption.h"

#include <algorithm>

#include "engine/render/eTextFormat.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/data/ContentNames.h"
#include "game/states/GUILooks.h"
#include "game/states/ScreenPictures.h"

namespace Game {

namespace {

constexpr const char* kWho = "cutscene caption";
// The screens' bold font takes at most about 0.6 of its line a letter; its lines are a little taller than the font.
constexpr float kPixelsPerLetter = 0.6f * static_cast<float>(Engine::cGUIManager::kScreenTextHeight);
constexpr float kLinePixels = 1.25f * static_cast<float>(Engine::cGUIManager::kScreenTextHeight);
constexpr float kPaddingPixels = 8.0f;

}  // namespace

cCutsceneCaption::cCutsceneCaption() {
    band = CreateScreenPicture(kWho, std::string(Content::kBlackOverlayTextureSet), "", kCentre,
                               {kWidth, kHeight}, kLayer);
    text = Engine::cGUIManager::Instance().CreateTextbox("", kCentre, "", kWidth, kHeight, kLayer);
    // A narrow window breaks a long line in two rather than clipping it.
    text->Font().format |= Engine::TF_WordBreak;
    text->Font().emissive = kMoonWhite;
    // Both start hidden, so a caption made before any words shows nothing.
    Hide();
}

std::size_t cCutsceneCaption::Letters(const std::string& text) {
    // Counts every byte that is not a 10xxxxxx continuation byte.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int cCutsceneCaption::LinesFor(const std::string& words) {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    // across is the band's pixel width less padding on both sides. The estimate stops at 2 even
    // for words that would need three lines.
    const float across = kWidth * (viewport.right - viewport.left) - 2.0f * kPaddingPixels;
    return kPixelsPerLetter * static_cast<float>(Letters(words)) <= across ? 1 : 2;
}

void cCutsceneCaption::Fit(const std::string& words) {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const float screen_height = viewport.bottom - viewport.top;
    // A zero-height viewport would divide by zero, so the size is left alone.
    if (screen_height <= 0.0f) return;
    // E.g. two 25-pixel lines plus 16 pixels of padding on a 600-pixel-tall screen need 66/600 =
    // 0.11, no taller than kHeight; on a 400-pixel screen 0.165 wins.
    const float needed = (static_cast<float>(LinesFor(words)) * kLinePixels + 2.0f * kPaddingPixels) / screen_height;
    const float height = std::max(kHeight, needed);
    for (Engine::cUIElementBase* element : {static_cast<Engine::cUIElementBase*>(band),
                                            static_cast<Engine::cUIElementBase*>(text)}) {
        // Skipping an unchanged height saves a reposition and refresh on every frame.
        if (element == nullptr || element->height == height) continue;
        element->height = height;
        // The centre at kBottom + height/2 keeps the lower edge fixed, so the band grows upward.
        element->SetPosition({kCentre.x, kBottom + height / 2});
        element->Refresh();
    }
}

void cCutsceneCaption::Show(const std::string& words, float alpha) {
    // An alpha of 0 hides the caption just as empty words do, and then Fit is skipped.
    const bool shown = !words.empty() && alpha > 0.0f;
    if (shown) Fit(words);
    if (band != nullptr) {
        band->SetVisible(shown);
        band->Sprite().emissive.a = kBandAlpha * alpha;
    }
    if (text != nullptr) {
        // The text is set even when hidden, so the box always holds the latest words.
        text->SetText(words);
        text->SetVisible(shown);
        text->Font().emissive.a = alpha;
    }
}

void cCutsceneCaption::Hide() { Show("", 0.0f); }

void cCutsceneCaption::Destroy() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    gui.DestroyElement(band);
    gui.DestroyElement(text);
    band = nullptr;
    text = nullptr;
}

}  // namespace Game
