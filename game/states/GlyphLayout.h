#pragma once
// GlyphLayout: placing input glyphs and their words on the screen, shared
// by the lines that show inputs (cInputHints, cHintLine). Positions and
// sizes are shares of the picture, as the GUI takes them; a glyph's size is
// a share of the picture's height, made a share of its width by Across.

#include <string>


namespace Engine {
class cUIElementBase;
class cUIImage;
class cUITextbox;
}  // namespace Engine

namespace Game {

struct InputGlyph;

// Between a glyph and its words, as a share of the picture's height.
inline constexpr float kGlyphInnerGap = 0.006f;

// Shares of the height made shares of the width; 0 while the picture has no size.
float Across();
// The width of a run of words drawn in the screens' font, as a share of the picture's width.
float WordsWidth(const std::string& words);
void PlaceElement(Engine::cUIElementBase& element, float centre_x, float centre_y, float width);
// Places a run of words width (WordsWidth) wide centred on centre_x; its box is a little wider,
// so a letter's ink that passes its advance is not clipped.
void PlaceWords(Engine::cUITextbox& words, float centre_x, float centre_y, float width);
// Gives the glyph its picture and its legend (in the ink of a keycap or a pad piece) and places
// both with their right edge at right, size high; gives the glyph's width.
float PlaceGlyph(Engine::cUIImage& image, Engine::cUITextbox& legend, const InputGlyph& glyph, bool pad, float right,
                 float centre_y, float size);

}  // namespace Game
