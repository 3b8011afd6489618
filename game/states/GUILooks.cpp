/*
 * Changes GUI looks by reading each element's kind tag and casting it to the matching concrete
 * class before touching its sprite or font colour.
 */
#include "game/states/GUILooks.h"

#include "engine/ui/cGUIManager.h"

namespace Game {

void SetElementAlpha(Engine::cUIElementBase* element, float alpha) {
    using Engine::cUIElementBase;
    if (element == nullptr) return;
    // Only the emissive alpha changes, so the colour set elsewhere stays.
    switch (element->kind) {
        case cUIElementBase::kPanel: static_cast<Engine::cUIPanel*>(element)->Sprite().emissive.a = alpha; break;
        case cUIElementBase::kImage: static_cast<Engine::cUIImage*>(element)->Sprite().emissive.a = alpha; break;
        case cUIElementBase::kInteractiveImage:
            static_cast<Engine::cUIInteractiveImage*>(element)->Sprite().emissive.a = alpha;
            break;
        case cUIElementBase::kTextbox: static_cast<Engine::cUITextbox*>(element)->Font().emissive.a = alpha; break;
        // A button draws both a sprite and text, so both get the same alpha.
        case cUIElementBase::kButton: {
            auto* button = static_cast<Engine::cUIButton*>(element);
            button->Sprite().emissive.a = alpha;
            button->Font().emissive.a = alpha;
            break;
        }
        default: break;
    }
}

void WriteTextsInMoonlight() {
    // Visits every element the GUI manager holds. The whole emissive colour of text is replaced,
    // alpha 1 included, so a faded text box or button text becomes fully opaque again.
    for (const auto& [name, element] : Engine::cGUIManager::Instance().Elements()) {
        if (element->kind == Engine::cUIElementBase::kTextbox) {
            static_cast<Engine::cUITextbox*>(element)->Font().emissive = kMoonWhite;
        } else if (element->kind == Engine::cUIElementBase::kButton) {
            static_cast<Engine::cUIButton*>(element)->Font().emissive = kMoonWhite;
        }
    }
}

}  // namespace Game
