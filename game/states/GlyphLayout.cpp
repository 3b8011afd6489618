#include "game/states/GlyphLayout.h"

#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/states/InputGlyphs.h"

namespace Game {

namespace {

// Pixels the box of a run of words reaches past its text on each side.
constexpr float kWordsMargin = 4.0f;
// A keycap's face sits a little above the picture's middle, its front edge below it; as a share of the glyph.
constexpr float kKeycapFaceRise = 0.043f;
// Legends in the glyphs' own inks: dark on a pale keycap, cream on a night-blue pad piece.
constexpr Engine::ColorRGBA kKeycapInk{0.078f, 0.094f, 0.196f, 1.0f};
constexpr Engine::ColorRGBA kPadPieceInk{1.0f, 0.984f, 0.878f, 1.0f};

}  // namespace

float Across() {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const float width = viewport.right - viewport.left;
    const float height = viewport.bottom - viewport.top;
    return width > 0.0f && height > 0.0f ? height / width : 0.0f;
}

float WordsWidth(const std::string& words) {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    const float across = gui.Viewport().right - gui.Viewport().left;
    return across > 0.0f ? static_cast<float>(gui.ScreenTextWidth(words)) / across : 0.0f;
}

void PlaceElement(Engine::cUIElementBase& element, float centre_x, float centre_y, float width) {
    element.width = width;
    element.SetPosition({centre_x, centre_y});
    element.Refresh();
}

void PlaceWords(Engine::cUITextbox& words, float centre_x, float centre_y, float width) {
    const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
    const float across = viewport.right - viewport.left;
    const float margin = across > 0.0f ? 2.0f * kWordsMargin / across : 0.0f;
    PlaceElement(words, centre_x, centre_y, width + margin);
}

float PlaceGlyph(Engine::cUIImage& image, Engine::cUITextbox& legend, const InputGlyph& glyph, bool pad, float right,
                 float centre_y, float size) {
    Engine::cGUIManager::Instance().SetElementTexture(image.name, glyph.texture_set);
    legend.SetText(glyph.legend);
    legend.Font().emissive = pad ? kPadPieceInk : kKeycapInk;
    legend.SetVisible(!glyph.legend.empty());
    const float width = size * Across() * (glyph.wide ? kGlyphWideness : 1.0f);
    PlaceElement(image, right - width / 2.0f, centre_y, width);
    const float rise = pad ? 0.0f : kKeycapFaceRise * size;
    PlaceElement(legend, right - width / 2.0f, centre_y + rise, width);
    return width;
}

}  // namespace Game
