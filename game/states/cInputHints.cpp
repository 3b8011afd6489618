#include "game/states/cInputHints.h"

#include <cstring>

#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/states/GUILooks.h"
#include "game/states/InputGlyphs.h"

namespace Game {

namespace {

// A caption's width in pixels: the screens' bold font takes at most about 0.6 of its line a letter.
constexpr float kPixelsPerLetter = 0.6f * static_cast<float>(Engine::cGUIManager::kScreenTextHeight);
constexpr float kCaptionPadding = 8.0f;
// Between a glyph and its caption, and between two hints, as shares of the picture's height.
constexpr float kInnerGap = 0.006f;
constexpr float kOuterGap = 0.03f;
// A keycap's face sits a little above the picture's middle, its front edge below it; as a share of the glyph.
constexpr float kKeycapFaceRise = 0.043f;
// Legends in the glyphs' own inks: dark on a pale keycap, cream on a night-blue pad piece.
constexpr Engine::ColorRGBA kKeycapInk{0.078f, 0.094f, 0.196f, 1.0f};
constexpr Engine::ColorRGBA kPadPieceInk{1.0f, 0.984f, 0.878f, 1.0f};

Engine::cUITextbox* FindTextbox(const std::string& name) {
    const auto& elements = Engine::cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    if (found == elements.end() || found->second->kind != Engine::cUIElementBase::kTextbox) return nullptr;
    return static_cast<Engine::cUITextbox*>(found->second);
}

// Shares of the height made shares of the width, so glyphs keep their proportions.
float Across() {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const float width = viewport.right - viewport.left;
    const float height = viewport.bottom - viewport.top;
    return width > 0.0f && height > 0.0f ? height / width : 0.0f;
}

float CaptionWidth(const char* caption) {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    return (kPixelsPerLetter * static_cast<float>(std::strlen(caption)) + kCaptionPadding) /
           (viewport.right - viewport.left);
}

void PlaceElement(Engine::cUIElementBase& element, float centre_x, float centre_y, float width) {
    element.width = width;
    element.SetPosition({centre_x, centre_y});
    element.Refresh();
}

}  // namespace

void cInputHints::Build(const std::vector<Hint>& line, const std::string& prefix) {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    hints = line;
    glyphs.clear();
    legends.clear();
    captions.clear();
    device = Engine::cWindow::Instance().LastDevice();
    if (Across() <= 0.0f) return;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const std::string name = prefix + std::to_string(i);
        const char* texture_set = hints[i].pad_glyph != nullptr ? hints[i].pad_glyph : Content::kGlyphKeyCap;
        glyphs.push_back(gui.CreateImage({0.0f, kBottom}, texture_set, name + "Glyph", kGlyphSize, kGlyphSize, kLayer));
        legends.push_back(gui.CreateTextbox("", {0.0f, kBottom}, name + "Legend", kGlyphSize, kGlyphSize, kLayer));
        Engine::cUITextbox* caption =
            gui.CreateTextbox(hints[i].caption, {0.0f, kBottom}, name + "Caption", 0.0f, kCaptionHeight, kLayer);
        caption->Font().emissive = kMoonWhite;
        captions.push_back(caption);
    }
    Apply();
}

void cInputHints::SwapText(const std::string& text_box, const std::string& pad_text_box) {
    const Engine::cUITextbox* keys = FindTextbox(text_box);
    const Engine::cUITextbox* pad = FindTextbox(pad_text_box);
    if (keys == nullptr || pad == nullptr) return;
    swaps.push_back({text_box, keys->Text(), pad->Text(), nullptr, nullptr});
    Apply();
}

void cInputHints::Reword(const std::string& text_box, Words keys_words, Words pad_words) {
    for (Swap& swap : swaps) {
        if (swap.text_box != text_box) continue;
        swap.keys_words = keys_words;
        swap.pad_words = pad_words;
    }
    Apply();
}

void cInputHints::Update() {
    const Engine::eInputDevice now = Engine::cWindow::Instance().LastDevice();
    if (now == device && SeenNow() == seen) return;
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
    legends.clear();
    captions.clear();
    swaps.clear();
    visible = true;
}

cInputHints::Seen cInputHints::SeenNow() {
    const cControls& controls = cControls::Instance();
    return {controls.AllBindings(), controls.slash_toggles, controls.grab_toggles};
}

InputGlyph cInputHints::Shown(const Hint& hint, bool pad) const {
    if (hint.action != ePlayerAction::kCount) {
        const ActionBinding& binding = cControls::Instance().Binding(hint.action);
        return pad ? PadGlyph(binding.pad) : KeyGlyph(binding.key);
    }
    const char* texture_set = pad ? hint.pad_glyph : hint.key_glyph;
    return {texture_set != nullptr ? texture_set : "", "", false};
}

// Right to left, so the shown hints close up against the right edge.
void cInputHints::Apply() {
    seen = SeenNow();
    const bool pad = device == Engine::eInputDevice::Pad;
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    float right = kRight;
    for (std::size_t i = glyphs.size(); i-- > 0;) {
        const InputGlyph glyph = Shown(hints[i], pad);
        const bool shown = visible && !glyph.texture_set.empty();
        glyphs[i]->SetVisible(shown);
        captions[i]->SetVisible(shown);
        legends[i]->SetVisible(shown && !glyph.legend.empty());
        legends[i]->SetText(glyph.legend);
        legends[i]->Font().emissive = pad ? kPadPieceInk : kKeycapInk;
        if (!shown) continue;
        gui.SetElementTexture(glyphs[i]->name, glyph.texture_set);
        right = Place(i, glyph.wide, !pad, right);
    }
    for (const Swap& swap : swaps) {
        const Words& words = pad ? swap.pad_words : swap.keys_words;
        gui.SetElementText(swap.text_box, words ? words() : pad ? swap.pad_text : swap.keys_text);
    }
}

float cInputHints::Place(std::size_t i, bool wide, bool keycap, float right) {
    const float across = Across();
    const float caption_width = CaptionWidth(hints[i].caption);
    PlaceElement(*captions[i], right - caption_width / 2.0f, kBottom, caption_width);
    right -= caption_width + kInnerGap * across;
    const float glyph_width = kGlyphSize * across * (wide ? kGlyphWideness : 1.0f);
    PlaceElement(*glyphs[i], right - glyph_width / 2.0f, kBottom, glyph_width);
    const float rise = keycap ? kKeycapFaceRise * kGlyphSize : 0.0f;
    PlaceElement(*legends[i], right - glyph_width / 2.0f, kBottom + rise, glyph_width);
    return right - glyph_width - kOuterGap * across;
}

}  // namespace Game
