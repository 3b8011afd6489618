/*
 * Tester overlay on play's HUD. Build finds the light bar and the health text and shows the five
 * tester elements. Update writes the kid's health and fills the bar from the stroke's energy each
 * frame. Hide turns off the tester's elements and play's alike, and Forget drops the found
 * pointers before the layout goes.
 */
#include "game/states/cTesterHUD.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/cGUIManager.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/cPlayHUD.h"

namespace Game {

namespace {

constexpr const char* kTesterElements[] = {cTesterHUD::kOutline, cTesterHUD::kMirelDisplay, cTesterHUD::kMirsyDisplay,
                                           cTesterHUD::kLightFrame, cTesterHUD::kLightBar};

}  // namespace

void cTesterHUD::Build() {
    light_bar.Find(kLightBar);
    mirel = Engine::cGUIManager::Instance().FindElement(kMirelDisplay);
    for (const char* name : kTesterElements) Show(name, true);
}

void cTesterHUD::Forget() {
    light_bar.Forget();
    mirel = nullptr;
}

void cTesterHUD::Update(const cKid& kid, const cStroke* stroke) {
    cPlayHUD::SetText(mirel, HealthText(kid.health, kid.damage));
    // Without a stroke the bar shows empty.
    light_bar.Show(stroke != nullptr ? cHUDBar::Share(stroke->energy, stroke->max_energy) : 0.0f);
}

void cTesterHUD::Hide() {
    for (const char* name : kTesterElements) Show(name, false);
    for (const char* name : kPlayElements) Show(name, false);
}

std::string cTesterHUD::HealthText(float health, float damage) {
    // Negative health counts as 0 in full. With health 30 and a HealthShare of 0.8, left is 24 and
    // the text reads "Mirel 24 / 30". Both numbers are rounded to the nearest whole.
    const float full = std::max(health, 0.0f);
    const float left = full * cPlayHUD::HealthShare(health, damage);
    return "Mirel " + std::to_string(static_cast<int>(std::lround(left))) + " / " +
           std::to_string(static_cast<int>(std::lround(full)));
}

void cTesterHUD::Show(const char* name, bool shown) {
    const auto& elements = Engine::cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    // A name the layout lacks is skipped silently.
    if (found != elements.end()) found->second->SetVisible(shown);
}

}  // namespace Game
