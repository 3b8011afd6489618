#include "game/states/cInputHints.h"

#include <cstring>

#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/states/GUILooks.h"

namespace Game {

namespace {

// A caption's width in pixels: the screens' bold font takes at most about 0.6 of its line a letter.
constexpr float kPixelsPerLetter = 0.6f * static_cast<float>(Engine::cGUIManager::kScreenTextHeight);
constexpr float kCaptionPadding = 8.0f;
// Between a glyph and its caption, and between two hints, as shares of the picture's height.
constexpr float kInnerGap = 0.006f;
constexpr float kOuterGap = 0.03f;

Engine::cUITextbox* FindTextbox(const std::string& name) {
    const auto& elements = Engine::cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    if (found == elements.end() || found->second->kind != Engine::cUIElementBase::kTextbox) return nullptr;
    return static_cast<Engine::cUITextbox*>(found->second);
}

}  // namespace

void cInputHints::Build(const std::vector<Hint>& line, const std::string& prefix) {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    hints = line;
    glyphs.clear();
    captions.clear();
    device = Engine::cWindow::Instance().LastDevice();
    const Engine::ScreenRect& viewport = gui.Viewport();
    const float width = viewport.right - viewport.left;
    const float height = viewport.bottom - viewport.top;
    if (width <= 0.0f || height <= 0.0f) return;
    // Shares of the height made shares of the width, so glyphs stay square.
    const float across = height / width;
    float right = kRight;
    for (auto hint = hints.rbegin(); hint != hints.rend(); ++hint) {
        const float caption_width = (kPixelsPerLetter * static_cast<float>(std::strlen(hint->caption)) + kCaptionPadding) / width;
        const std::string name = prefix + std::to_string(hints.rend() - hint - 1);
        Engine::cUITextbox* caption = gui.CreateTextbox(hint->caption, {right - caption_width / 2.0f, kBottom},
                                                        name + "Caption", caption_width, kCaptionHeight, kLayer);
        caption->Font().emissive = kMoonWhite;
        right -= caption_width + kInnerGap * across;
        const float side = kGlyphSize * across;
        Engine::cUIImage* glyph =
            gui.CreateImage({right - side / 2.0f, kBottom}, hint->pad_glyph, name + "Glyph", side, kGlyphSize, kLayer);
        right -= side + kOuterGap * across;
        captions.insert(captions.begin(), caption);
        glyphs.insert(glyphs.begin(), glyph);
    }
    Apply();
}

void cInputHints::SwapText(const std::string& text_box, const std::string& pad_text_box) {
    const Engine::cUITextbox* keys = FindTextbox(text_box);
    const Engine::cUITextbox* pad = FindTextbox(pad_text_box);
    if (keys == nullptr || pad == nullptr) return;
    swaps.push_back({text_box, keys->Text(), pad->Text()});
    Apply();
}

void cInputHints::Reword(const std::string& text_box, const std::string& keys_text, const std::string& pad_text) {
    for (Swap& swap : swaps) {
        if (swap.text_box != text_box) continue;
        swap.keys_text = keys_text;
        swap.pad_text = pad_text;
    }
    Apply();
}

void cInputHints::Update() {
    const Engine::eInputDevice now = Engine::cWindow::Instance().LastDevice();
    if (now == device) return;
    device = now;
    Apply();
}

void cInputHints::SetVisible(bool shown) {
    if (shown == visible) return;
    visible = shown;
    Apply();
}

void cInputHints::Forget() {
    hints.clear();
    glyphs.clear();
    captions.clear();
    swaps.clear();
    visible = true;
}

void cInputHints::Apply() {
    const bool pad = device == Engine::eInputDevice::Pad;
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const char* glyph = pad ? hints[i].pad_glyph : hints[i].key_glyph;
        const bool shown = visible && glyph != nullptr;
        if (glyph != nullptr) gui.SetElementTexture(glyphs[i]->name, glyph);
        glyphs[i]->SetVisible(shown);
        captions[i]->SetVisible(shown);
    }
    for (const Swap& swap : swaps) gui.SetElementText(swap.text_box, pad ? swap.pad_text : swap.keys_text);
}

}  // namespace Game
