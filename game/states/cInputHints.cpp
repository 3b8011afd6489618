/*
 * Keeps a bottom-right line of button hints, and a set of swapped text boxes, in step with the
 * input device used last and with the current bindings. Build makes one glyph image, one legend
 * text box and one caption text box per hint through the GUI manager, and keeps pointers to them
 * in three vectors indexed like hints. SwapText and Reword record swaps. Every change ends in
 * Apply, which stores the Seen snapshot, lays the shown hints out from the right edge and writes
 * each swapped box's words for the device. Update calls Apply only when the device or that
 * snapshot differs from what Apply last stored.
 */
#include "game/states/cInputHints.h"

#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/states/GUILooks.h"
#include "game/states/GlyphLayout.h"
#include "game/states/InputGlyphs.h"

namespace Game {

namespace {

// Between two hints, as a share of the picture's height.
constexpr float kOuterGap = 0.03f;

// Looks the name up in the GUI's element map. A missing name and an element of any other kind both
// give null, so the static_cast below only ever sees text boxes.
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
    legends.clear();
    captions.clear();
    device = Engine::cWindow::Instance().LastDevice();
    // With Across() at zero or below, no elements are made and Apply is not called; hints keeps
    // the new line, but the element vectors stay empty, so later Applies place nothing.
    if (Across() <= 0.0f) return;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const std::string name = prefix + std::to_string(i);
        // A hint with no pad glyph still gets an image, made on the keycap texture set; Apply
        // decides for each device whether it shows.
        const char* texture_set = hints[i].pad_glyph != nullptr ? hints[i].pad_glyph : Content::kGlyphKeyCap;
        glyphs.push_back(gui.CreateImage({0.0f, kBottom}, texture_set, name + "Glyph", kGlyphSize, kGlyphSize, kLayer));
        // The legend starts empty, and Apply hides it each time before Place, so only PlaceGlyph
        // can bring it back.
        legends.push_back(gui.CreateTextbox("", {0.0f, kBottom}, name + "Legend", kGlyphSize, kGlyphSize, kLayer));
        // The caption is made zero wide; Place gives it its width from WordsWidth.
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
    // Both texts are copied once, here, so later edits to either box are not picked up. The word
    // functions stay null until Reword. Calling this twice for one box records two swaps; Apply
    // writes both, and the later one wins.
    swaps.push_back({text_box, keys->Text(), pad->Text(), nullptr, nullptr});
    Apply();
}

void cInputHints::Reword(const std::string& text_box, Words keys_words, Words pad_words) {
    // Every swap of that box takes the new words. A box never passed to SwapText changes nothing,
    // though Apply still runs.
    for (Swap& swap : swaps) {
        if (swap.text_box != text_box) continue;
        swap.keys_words = keys_words;
        swap.pad_words = pad_words;
    }
    Apply();
}

void cInputHints::Update() {
    const Engine::eInputDevice now = Engine::cWindow::Instance().LastDevice();
    // The whole Seen snapshot is compared, so a rebind or a flip of either toggle redoes the line
    // even when the device stays the same.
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
    // Only pointers and records are dropped; nothing is destroyed. visible goes back to true, so
    // the next line built starts shown.
    visible = true;
}

cInputHints::Seen cInputHints::SeenNow() {
    const cControls& controls = cControls::Instance();
    return {controls.AllBindings(), controls.slash_toggles, controls.grab_toggles};
}

InputGlyph cInputHints::Shown(const Hint& hint, bool pad) const {
    // An action hint reads the action's binding at call time, so it follows rebinding; kCount
    // means the hint's own fixed glyphs.
    if (hint.action != ePlayerAction::kCount) {
        const ActionBinding& binding = cControls::Instance().Binding(hint.action);
        return pad ? PadGlyph(binding.pad) : KeyGlyph(binding.key);
    }
    const char* texture_set = pad ? hint.pad_glyph : hint.key_glyph;
    // A null texture set becomes the empty string, which Apply reads as not shown. kBackHint has a
    // null key glyph, so it disappears while keys and mouse are in use.
    return {texture_set != nullptr ? texture_set : "", "", false};
}

// Right to left, so the shown hints close up against the right edge.
void cInputHints::Apply() {
    // The snapshot is taken first, so Update compares against the bindings this layout was made
    // for.
    seen = SeenNow();
    const bool pad = device == Engine::eInputDevice::Pad;
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    float right = kRight;
    // i-- > 0 walks from the last hint down to index 0 without unsigned wrap. Each placed hint
    // hands back its left edge as the next one's right edge.
    for (std::size_t i = glyphs.size(); i-- > 0;) {
        const InputGlyph glyph = Shown(hints[i], pad);
        const bool shown = visible && !glyph.texture_set.empty();
        glyphs[i]->SetVisible(shown);
        captions[i]->SetVisible(shown);
        legends[i]->SetVisible(false);
        // A hidden hint takes no room: right is unchanged, so the next hint to its left closes the
        // gap.
        if (!shown) continue;
        right = Place(i, glyph, pad, right);
    }
    for (const Swap& swap : swaps) {
        const Words& words = pad ? swap.pad_words : swap.keys_words;
        // Word functions win over the stored texts; without them the box shows the keys_text or
        // pad_text copied by SwapText.
        gui.SetElementText(swap.text_box, words ? words() : pad ? swap.pad_text : swap.keys_text);
    }
}

float cInputHints::Place(std::size_t i, const InputGlyph& glyph, bool pad, float right) {
    const float across = Across();
    const float caption_width = WordsWidth(hints[i].caption);
    // The caption goes at the far right, centred half its width in from right. Then comes the
    // inner gap, then the glyph, whose width PlaceGlyph returns. Gaps are shares of Across(), so
    // they scale with it. Example: with right at 0.985 and a caption 0.1 wide, the caption is
    // centred at 0.935, and the glyph's right edge sits at 0.885 less the inner gap.
    PlaceWords(*captions[i], right - caption_width / 2.0f, kBottom, caption_width);
    right -= caption_width + kGlyphInnerGap * across;
    const float glyph_width = PlaceGlyph(*glyphs[i], *legends[i], glyph, pad, right, kBottom, kGlyphSize);
    return right - glyph_width - kOuterGap * across;
}

}  // namespace Game
