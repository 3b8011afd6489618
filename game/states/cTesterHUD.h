#pragma once
// cTesterHUD: what the tester shows over play's HUD, from elements of
// "GameGUI.xml" that play keeps hidden: an outline under the HUD, the kid's
// health in numbers ("Mirel 24 / 30") and the fairy's light, the stroke's
// energy, as a bar that shrinks toward its left end beside "Mirsy". Hide
// takes the whole HUD away, play's part included (the kid has fallen).

#include <string>

#include "game/states/cHUDBar.h"

namespace Engine {
class cUIElementBase;
}

namespace Game {

class cKid;
class cStroke;

class cTesterHUD {
public:
    static constexpr const char* kOutline = "HUDOutline";
    static constexpr const char* kMirelDisplay = "HUDMirelDisplay";
    static constexpr const char* kMirsyDisplay = "HUDMirsyDisplay";
    static constexpr const char* kLightBar = "HUDLightBar";
    static constexpr const char* kLightFrame = "HUDLightFrame";
    // Play's part of the HUD, hidden with the rest.
    static constexpr const char* kPlayElements[] = {"HUDBackdrop", "HUDHeart",     "HUDHealthFrame", "HUDHealthBar",
                                                    "HUDKeyIcon",  "HUDKeyText",   "HUDCandyIcon",   "HUDCandyText"};

    // Finds the elements of the loaded layout and shows the tester's.
    void Build();
    void Forget();
    // The kid's health and the stroke's light (none without a stroke).
    void Update(const cKid& kid, const cStroke* stroke);
    // Hides every element of the HUD.
    void Hide();

    // The text the kid's health shows as.
    static std::string HealthText(float health, float damage);
    const cHUDBar& LightBar() const { return light_bar; }

private:
    static void Show(const char* name, bool shown);

    cHUDBar light_bar;
    Engine::cUIElementBase* mirel = nullptr;
};

}  // namespace Game
