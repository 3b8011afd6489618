/*
 * Draws one hint line at the bottom of the screen from a fixed pool of elements that Build creates
 * once. The pool is a dark band, glyph images with legend textboxes, and word textboxes. Show
 * stores the pieces and Apply lays them out. Apply turns the pieces into items for the current
 * device, measures them, centres the line, and fills and places pool elements in order. It
 * remembers the bindings and device it drew with, so Update redraws only when either changes.
 * Forget must run before the GUI is cleared, and Build again after it.
 */
#include "game/states/cHintLine.h"

#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/data/ContentNames.h"
#include "game/states/GUILooks.h"
#include "game/states/GlyphLayout.h"
#include "game/states/ScreenPictures.h"
#include "game/states/cCutsceneCaption.h"

namespace Game {

namespace {

constexpr const char* kPrefix = "FirstHint";
// Between two items of the line, as a share of the picture's height.
constexpr float kItemGap = 0.008f;
// The band reaches past the line's ends and above and below its glyphs by this share of the picture's height.
constexpr float kBackingMargin = 0.012f;

float ItemWidth(const HintItem& item) {
    // A glyph's width is its height scaled by Across(), widened by kGlyphWideness for wide glyphs.
    // A words item takes its text's width.
    if (item.words.empty()) return cHintLine::kGlyphSize * Across() * (item.glyph.wide ? kGlyphWideness : 1.0f);
    return WordsWidth(item.words);
}

}  // namespace

void cHintLine::Build() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    // Forget empties the lists first, so a second Build does not add to elements from an earlier
    // one.
    Forget();
    backing = CreateScreenPicture("hint line", std::string(Content::kBlackOverlayTextureSet),
                                  kPrefix + std::string("Backing"), {0.5f, kBottom},
                                  {0.0f, kGlyphSize + 2.0f * kBackingMargin}, kBackingLayer);
    if (backing != nullptr) backing->Sprite().emissive.a = cCutsceneCaption::kBandAlpha;
    for (std::size_t i = 0; i < kMostGlyphs; ++i) {
        const std::string name = kPrefix + std::string("Glyph") + std::to_string(i);
        // Each glyph gets a legend textbox of the same name with "Legend" added. Glyphs and
        // legends share indices.
        glyphs.push_back(gui.CreateImage({0.5f, kBottom}, Content::kGlyphKeyCap, name, kGlyphSize, kGlyphSize, kLayer));
        legends.push_back(gui.CreateTextbox("", {0.5f, kBottom}, name + "Legend", kGlyphSize, kGlyphSize, kLayer));
    }
    for (std::size_t i = 0; i < kMostWordRuns; ++i) {
        const std::string name = kPrefix + std::string("Words") + std::to_string(i);
        // Made 0 wide; PlaceWords gives each run the width measured for its text.
        Engine::cUITextbox* words = gui.CreateTextbox("", {0.5f, kBottom}, name, 0.0f, kTextHeight, kLayer);
        words->Font().emissive = kMoonWhite;
        word_runs.push_back(words);
    }
    // Every element starts hidden until a line is shown.
    HideAll();
}

void cHintLine::Show(const std::vector<HintPiece>& line) {
    pieces = line;
    shown = true;
    Apply();
}

void cHintLine::Hide() {
    shown = false;
    pieces.clear();
    items.clear();
    HideAll();
}

void cHintLine::Update() {
    // Nothing is redrawn unless the bindings or the last device differ from those the line was
    // drawn with.
    if (shown && SeenNow() != seen) Apply();
}

void cHintLine::Forget() {
    backing = nullptr;
    glyphs.clear();
    legends.clear();
    word_runs.clear();
    pieces.clear();
    items.clear();
    shown = false;
}

cHintLine::Seen cHintLine::SeenNow() {
    return {cControls::Instance().AllBindings(), Engine::cWindow::Instance().LastDevice()};
}

void cHintLine::HideAll() {
    if (backing != nullptr) backing->SetVisible(false);
    for (Engine::cUIImage* glyph : glyphs) glyph->SetVisible(false);
    for (Engine::cUITextbox* legend : legends) legend->SetVisible(false);
    for (Engine::cUITextbox* words : word_runs) words->SetVisible(false);
}

// Items from the left, the whole line centred; what finds no element left is logged and not shown.
void cHintLine::Apply() {
    seen = SeenNow();
    device = seen.device;
    const bool pad = device == Engine::eInputDevice::Pad;
    items = HintItems(pieces, pad);
    HideAll();
    // With no width share to go by, nothing is placed, though shown stays true.
    if (Across() <= 0.0f) return;
    const float gap = kItemGap * Across();
    float total = 0.0f;
    for (const HintItem& item : items) total += ItemWidth(item) + gap;
    float left = 0.5f - (total - gap) / 2.0f;
    PlaceBacking(left, left + total - gap);
    std::size_t glyph = 0;
    std::size_t run = 0;
    for (const HintItem& item : items) {
        const bool is_glyph = item.words.empty();
        // Running out of either kind of element stops the whole line, even if the other kind has
        // room. The band keeps the width already placed.
        if (is_glyph ? glyph == glyphs.size() : run == word_runs.size()) {
            Engine::LogError("Hints: a hint line holds more glyphs or words than the line has room for");
            break;
        }
        const float width = ItemWidth(item);
        if (is_glyph) {
            glyphs[glyph]->SetVisible(true);
            // PlaceGlyph is given left + width, while PlaceWords below is given the item's centre.
            PlaceGlyph(*glyphs[glyph], *legends[glyph], item.glyph, pad, left + width, kBottom, kGlyphSize);
            ++glyph;
        } else {
            Engine::cUITextbox& words = *word_runs[run++];
            words.SetText(item.words);
            words.SetVisible(true);
            PlaceWords(words, left + width / 2.0f, kBottom, width);
        }
        left += width + gap;
    }
}

void cHintLine::PlaceBacking(float left, float right) {
    // No band is shown when the pieces yield no items.
    if (backing == nullptr || items.empty()) return;
    const float margin = kBackingMargin * Across();
    backing->SetVisible(true);
    PlaceElement(*backing, (left + right) / 2.0f, kBottom, right - left + 2.0f * margin);
}

}  // namespace Game
