/*
 * Shrinks a layout element's width to show a share between 0 and 1. Find notes the element's full
 * centre and width. Show scales the width and shifts the centre left by half the width lost.
 */
#include "game/states/cHUDBar.h"

#include <algorithm>

#include "engine/ui/cGUIManager.h"

namespace Game {

bool cHUDBar::Find(const std::string& name) {
    element = Engine::cGUIManager::Instance().FindElement(name);
    if (element == nullptr) return false;
    full_x = element->posX;
    full_width = element->width;
    return true;
}

void cHUDBar::Forget() { element = nullptr; }

void cHUDBar::Show(float share) {
    if (element == nullptr) return;
    const float shown = std::clamp(share, 0.0f, 1.0f);
    element->SetScale({shown, 1.0f});
    // For example, at share 0.25 with full width 0.2, the bar is 0.05 wide and its centre moves
    // 0.075 to the left.
    element->SetPosition({full_x - full_width * (1.0f - shown) / 2.0f, element->posY});
}

float cHUDBar::Share(float amount, float full) {
    // Because the tests are negated, a NaN in either value also gives 0.
    if (!(full > 0.0f) || !(amount > 0.0f)) return 0.0f;
    return std::min(amount / full, 1.0f);
}

}  // namespace Game
