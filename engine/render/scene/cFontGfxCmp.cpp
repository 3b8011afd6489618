/*
 * Draws a text component through a font manager and keeps it in at most one text layer. Initialise
 * resets the text and first leaves any layer it was in. It records the layers object it actually
 * entered, so LeaveLayer and Release remove the text from that object even if SetLayers has since
 * changed.
 */
#include "engine/render/scene/cFontGfxCmp.h"

#include "engine/core/cLog.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/iFontManager.h"

namespace Engine {

void cFontGfxCmp::Draw(iRenderer&) {
    if (!visible) return;
    // A manager given through SetFontManager comes first, then the render system's; with neither,
    // the text is not drawn.
    iFontManager* manager = fonts ? fonts : cRenderSystem::Instance().FontManager();
    if (manager) manager->DrawTextInRect(text, rectangle, format, emissive, font);
}

void cFontGfxCmp::Initialise(const std::string& new_text, const Vector4& new_rectangle, uint32_t new_format,
                             uint8_t new_layer) {
    Activate(kTextKind);
    emissive = kNewTextColour;
    text = new_text;
    rectangle = new_rectangle;
    format = new_format;
    LeaveLayer();
    if (new_layer == iSpriteLayers::kNoLayer) return;
    if (new_layer >= iSpriteLayers::kLayerCount) {
        LogError("text layer " + std::to_string(new_layer) + " does not exist (0 to 10); the text is in no layer");
        return;
    }
    layer = new_layer;
    // Without layers set, the layer number is stored but the text is entered nowhere, and
    // layers_entered stays null.
    if (layers == nullptr) return;
    layers->AddText(*this, layer);
    layers_entered = layers;
}

void cFontGfxCmp::Release() {
    text.clear();
    emissive = ColorRGBA{0.0f, 0.0f, 0.0f, 0.0f};
    format = 0;
    font = kDefaultFont;
    LeaveLayer();
    iGraphicsCmp::Release();
}

void cFontGfxCmp::Reset() {
    if (kind != kReleasedKind) Release();
}

void cFontGfxCmp::LeaveLayer() {
    if (layers_entered) layers_entered->RemoveText(*this);
    layers_entered = nullptr;
    layer = iSpriteLayers::kNoLayer;
}

}  // namespace Engine
