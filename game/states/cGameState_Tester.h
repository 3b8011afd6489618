#pragma once
// cGameState_Tester: the tester (state 6), the scene editor's play-test with
// a developer's HUD: play as the gameplay state runs it (the same level,
// collision groups, effects and pause menu), with the tester's HUD shown over
// play's (cTesterHUD) and a button "Back to Editor" in the lower right
// corner that returns to the scene editor with the tested level reopened.
//
// Its death is shorter and quieter than play's: the HUD goes, the kid's
// lantern goes out, every sound stops and the menu's music plays while the
// kid lies there; the level restarts after three seconds.

#include "game/states/cGameState_Prototype1.h"
#include "game/states/cTesterHUD.h"

namespace Game {

class cGameState_Tester : public cGameState_Prototype1 {
public:
    static constexpr const char* kBackButton = "goBackbutton";
    static constexpr const char* kBackText = "Back to Editor";
    static constexpr const char* kBackTextureSet = "buttonTS";
    static constexpr float kBackX = 0.9f;
    static constexpr float kBackY = 0.1f;
    static constexpr float kBackWidth = 0.08f;
    static constexpr float kBackHeight = 0.05f;
    static constexpr const char* kFallenMusic = "MainMenuBGSound";
    static constexpr float kFallenSeconds = 3.0f;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    const cTesterHUD& TesterHUD() const { return tester_hud; }

protected:
    void KidFalls() override;
    float DeathSeconds() const override { return kFallenSeconds; }

private:
    void CreateBackButton();
    static void BackToEditor();

    cTesterHUD tester_hud;
};

}  // namespace Game
