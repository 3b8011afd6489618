/*
 * Runs play through the inherited gameplay state and adds the tester's pieces around it. Enter
 * builds the tester HUD and a back button after the base Enter. Update feeds the HUD the live kid
 * and stroke after play's own step. A fall hides the HUD and silences play. Exit drops the HUD's
 * elements before the base Exit tears play down. The back button only leaves a flag for the level
 * manager and asks the state manager for the scene editor.
 */
#include "game/states/cGameState_Tester.h"

#include "app/cGameStateManager.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cLog.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "game/states/GUILooks.h"

namespace Game {

namespace {

constexpr uint32_t kButtonFrameWidth = 512;
constexpr uint32_t kButtonFrameHeight = 256;
constexpr uint8_t kButtonLayer = 5;

}  // namespace

void cGameState_Tester::Enter() {
    cGameState_Prototype1::Enter();
    // Built after the base Enter has set play up, and only when a level loaded.
    if (LevelLoaded()) tester_hud.Build();
    CreateBackButton();
}

// Its caption in the developer tools' font, which fits the small button, and
// in the moon-white of play's other texts.
void cGameState_Tester::CreateBackButton() {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    Engine::cUIButton* button = gui.CreateButton({kBackX, kBackY}, kBackTextureSet, kBackButton, kBackText, kBackWidth,
                                                 kBackHeight, kButtonFrameWidth, kButtonFrameHeight, kButtonLayer);
    button->Font().font = Engine::cFontGfxCmp::kDefaultFont;
    button->Font().emissive = kMoonWhite;
    // The handler captures nothing and calls a static method, so it does not depend on this state
    // object.
    button->onClick = [](Engine::cUIInteractiveElement*) { BackToEditor(); };
}

void cGameState_Tester::BackToEditor() {
    cLevelManager::Instance().resume_editor_level = true;
    cGameStateManager::Instance().next_id = StateSceneEditor;
    Engine::LogEngine("Tester: back to the editor");
}

void cGameState_Tester::Update(float dt) {
    cGameState_Prototype1::Update(dt);
    // A null or dead kid leaves the HUD as it last was until the level restarts.
    if (Kid() != nullptr && !Kid()->IsDead()) tester_hud.Update(*Kid(), Stroke());
}

void cGameState_Tester::KidFalls() {
    tester_hud.Hide();
    if (Kid() != nullptr) Kid()->SwitchLight(false);
    // The fallen music is started after StopAll, so it is the only sound while the kid lies
    // fallen.
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) {
        sound->StopAll();
        sound->Play(kFallenMusic, true, 1.0f);
    }
}

void cGameState_Tester::Exit() {
    // The HUD lets go of its elements before the base Exit clears play.
    tester_hud.Forget();
    cGameState_Prototype1::Exit();
}

}  // namespace Game
