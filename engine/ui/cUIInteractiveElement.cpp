/*
 * Keeps an interactive element's hit rectangle in step with where it is drawn. Each move or
 * refresh lets the base class place the element first, then copies its pixel rectangle into
 * hitRect. Every Init variant ends in InitWithRect, which sets the starting rectangle and enables
 * the element.
 */
#include "engine/ui/cUIInteractiveElement.h"

namespace Engine {

void cUIInteractiveElement::Release() {
    onClick = nullptr;
    onHover = nullptr;
    onLeave = nullptr;
    onAdjust = nullptr;
    enabled = 0;
    pressed = 0;
    hitRect = UIRect{};
    cUIElementBase::Release();
}

void cUIInteractiveElement::SetPosition(const UIVector2& position) {
    cUIElementBase::SetPosition(position);
    PlaceHitRect();
}

void cUIInteractiveElement::Refresh() {
    cUIElementBase::Refresh();
    PlaceHitRect();
}

void cUIInteractiveElement::InitFromSprite(const std::string& new_name, int32_t new_kind,
                                           const cSpriteGfxCmp& sprite) {
    InitWithRect(new_name, new_kind, UIRect::Centred({}, sprite.Width(), sprite.Height()));
}

void cUIInteractiveElement::InitFromFont(const std::string& new_name, int32_t new_kind, const cFontGfxCmp& font) {
    const Vector4& r = font.rectangle;
    // The rectangle is stored as left, bottom, right, top, so {10, 20, 110, 60} gives a 100 x 40
    // rectangle.
    InitWithRect(new_name, new_kind, UIRect::Centred({}, r.z - r.x, r.w - r.y));
}

void cUIInteractiveElement::InitWithRect(const std::string& new_name, int32_t new_kind, const UIRect& rect) {
    Init(new_name, new_kind);
    enabled = 1;
    pressed = 0;
    hitRect = rect;
}

void cUIInteractiveElement::PlaceHitRect() {
    // A released element keeps the empty rectangle Release gave it, even if it is moved or
    // refreshed later.
    if (kind == kReleased) return;
    // This replaces the rectangle given at Init, which therefore holds only until the first move
    // or refresh.
    hitRect = PixelRect();
}

}  // namespace Engine
