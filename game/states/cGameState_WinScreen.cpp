/*
 * Runs the results screen after a level. Enter loads the layout, makes the two curtain halves and
 * wires the Retry and Next buttons. It then shows the rank pictures, computes the overall rank and
 * stores it as the level's result. Finally it starts the curtains opening and sets up the music,
 * effects, backdrop and hints. A button click only starts the curtains closing and prepares the
 * level manager. Update asks for play on the frame it sees the curtains closed. Exit releases
 * every pointer into the GUI before clearing it, then empties sound, particles, effects, backdrop
 * and physics.
 */
#include "game/states/cGameState_WinScreen.h"

#include <cstdio>
#include <string>

#include "app/cGameStateManager.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cLog.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cAchievementStore.h"
#include "game/data/cLevelManager.h"
#include "game/data/cPlayerResults.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/GUILooks.h"
#include "game/states/LevelResults.h"

namespace Game {

using Engine::cGUIManager;
using Engine::cUIElementBase;

namespace {

constexpr const char* kPanel = "WinScreen_Panel";
constexpr const char* kRetryButton = "RetryButton";
constexpr const char* kNextButton = "NextButton";

// Where the results camera stands and how it looks down on the kid: the eye
// and a first target, then the angles the target is placed by.
constexpr Engine::Vector3 kEye{5.15f, 2.7f, 4.64f};
constexpr Engine::Vector3 kTarget{3.66f, 1.17f, 2.28f};
constexpr float kLatitude = -21.0f;
constexpr float kAzimuth = 121.0f;

// Builds the element name from the group and the rank's letter, e.g. "Time" and a rank lettered S
// give "Time_S". A layout without that element simply shows nothing for it.
void ShowRank(const char* group, Rank rank) {
    const std::string name = std::string(group) + "_" + RankLetter(rank);
    if (cUIElementBase* picture = cGUIManager::Instance().FindElement(name)) picture->SetVisible(true);
}

}  // namespace

// ---- Enter ----------------------------------------------------------------------

void cGameState_WinScreen::Enter() {
    // The layout is loaded first so the callbacks and rank pictures below can find their elements
    // by name.
    LoadScreen();
    Engine::cParticleManager::Instance().Start();
    CreateCurtains();
    InstallCallbacks();
    // ShowRanks sets overall, which StoreResult then stores, so this order must stay.
    ShowRanks();
    StoreResult();
    // The curtains get the two images just created and open over kCurtainSeconds.
    curtains.Start(leftCurtain, rightCurtain, kCurtainSeconds);
    cAchievementStore::Instance().LoadBannerLayout(kLayoutFolder);
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->Play(kMusic, false, 1.0f);
    cGlobalEffects::Instance().Create();
    ShowBackdrop();
    cGUIManager::Instance().ShowCursor();
    hints.Build({kChooseHint});
}

void cGameState_WinScreen::LoadScreen() {
    cGUIManager& gui = cGUIManager::Instance();
    // A missing layout skips only the texts and panel alpha; the rest of Enter still runs.
    if (!gui.LoadLayout(kLayoutFolder + std::string(kLayout))) {
        Engine::LogError("the results screen has no layout: " + std::string(kLayout) + " could not be read");
        return;
    }
    WriteTextsInMoonlight();
    SetElementAlpha(gui.FindElement(kPanel), kPanelAlpha);
}

// Together the two halves cover the screen; they start closed and open.
void cGameState_WinScreen::CreateCurtains() {
    cGUIManager& gui = cGUIManager::Instance();
    // Each half is half the screen wide and full height, on layer 9, and starts at its closed x.
    leftCurtain = gui.CreateImage({cCurtains::kClosedLeftX, cCurtains::kRow}, "MainMenuCurtainLeft", "LeftCurtain",
                                  0.5f, 1.0f, 9);
    rightCurtain = gui.CreateImage({cCurtains::kClosedRightX, cCurtains::kRow}, "MainMenuCurtainRight",
                                   "RightCurtain", 0.5f, 1.0f, 9);
}

void cGameState_WinScreen::InstallCallbacks() {
    cGUIManager& gui = cGUIManager::Instance();
    gui.SetButtonCallback(kRetryButton, [this](auto*) { Retry(); });
    gui.SetButtonCallback(kNextButton, [this](auto*) { Next(); });
}

void cGameState_WinScreen::ShowRanks() {
    const LevelResults& results = LastLevelResults();
    // Kept in the member so StoreResult and Overall() see the same rank that is shown.
    overall = OverallRank(results.timeRank, results.candyRank, results.skillRank);
    ShowRank("Time", results.timeRank);
    ShowRank("Candy", results.candyRank);
    ShowRank("Skill", results.skillRank);
    ShowRank("Rank", overall);
    WriteMeasures(results);
}

// The time as minutes and seconds, the candy as a count of the level's.
void cGameState_WinScreen::WriteMeasures(const LevelResults& results) {
    // Zero, negative and NaN times all show 0:00, and the fraction of a second is cut off. E.g.
    // 125.7 becomes 125, written "2:05".
    const int seconds = results.level_time > 0.0f ? static_cast<int>(results.level_time) : 0;
    char time[32];
    std::snprintf(time, sizeof time, "%d:%02d", seconds / 60, seconds % 60);
    char candy[48];
    std::snprintf(candy, sizeof candy, "%d of %u", results.candy_taken, results.candy_total);
    cGUIManager& gui = cGUIManager::Instance();
    gui.SetElementText("WinScreen_TimeValue", time);
    gui.SetElementText("WinScreen_CandyValue", candy);
}

// The latest win counts, better or worse than the stored one.
void cGameState_WinScreen::StoreResult() {
    // rated is false when no level was won in this run; the ranks are still shown.
    if (!LastLevelResults().rated) {
        Engine::LogEngine("Results: no level was won in this run; no result is stored");
        return;
    }
    const std::int32_t level = LastLevelResults().levelId;
    const std::string rank = RankLetter(overall);
    // A false return is only logged, and the screen goes on as usual.
    if (cPlayerResults::Instance().SetResult(level, overall)) {
        Engine::LogEngine("Results: level " + std::to_string(level) + " won with rank " + rank + ", stored");
    } else {
        Engine::LogError("Results: the rank " + rank + " of level " + std::to_string(level) + " could not be stored");
    }
}

// The kid with her lantern lit and without her fairy.
void cGameState_WinScreen::ShowBackdrop() {
    // Without the backdrop level there is no kid, stroke or camera to set up.
    if (!backdrop.Show(kBackdrop)) return;
    cKid& kid = *backdrop.Kid();
    kid.intro_light_done = true;
    kid.intro_cone_done = false;
    if (cStroke* stroke = backdrop.Stroke()) stroke->SetActive(false);
    PlaceCamera();
}

void cGameState_WinScreen::PlaceCamera() {
    cDevCamera* camera = backdrop.Camera();
    if (camera == nullptr) return;
    camera->SetEye(kEye);
    camera->SetTarget(kTarget);
    camera->latitude = kLatitude;
    // PlaceTarget runs after each angle is set: latitude first, then azimuth.
    camera->PlaceTarget();
    camera->azimuth = kAzimuth;
    camera->PlaceTarget();
}

// ---- Buttons --------------------------------------------------------------------

// Either button acts only while the curtains stand open; play starts when they have closed.
void cGameState_WinScreen::Retry() {
    if (!curtains.Close()) return;
    // The checkpoint is cleared so play starts the level from its beginning.
    cLevelManager::Instance().checkpoint.Clear();
    cGUIManager::Instance().HideCursor();
}

void cGameState_WinScreen::Next() {
    if (!curtains.Close()) return;
    cLevelManager& levels = cLevelManager::Instance();
    levels.checkpoint.Clear();
    // The number is moved at once, while the curtains close, so the log in Update names the level
    // that will be played.
    ++levels.current_number;
    cGUIManager::Instance().HideCursor();
}

// ---- Per frame ------------------------------------------------------------------

void cGameState_WinScreen::Update(float dt) {
    cGUIManager::Instance().Update(dt);
    backdrop.Update(dt);
    hints.Update();
    // True once the curtains have closed. Play is asked for with the level number that Retry or
    // Next left.
    if (curtains.Update(dt)) {
        cGameStateManager::Instance().next_id = StatePrototype1;
        Engine::LogEngine("Results: the curtains have closed; play level " +
                          std::to_string(cLevelManager::Instance().current_number));
    }
    cAchievementStore::Instance().UpdateBanners(dt);
}

// ---- Exit -----------------------------------------------------------------------

void cGameState_WinScreen::Exit() {
    cGUIManager& gui = cGUIManager::Instance();
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->Stop(kMusic);
    gui.HideCursor();
    // The curtains are given no images so they hold no pointers into the GUI once it is cleared.
    curtains.Start(nullptr, nullptr);
    leftCurtain = rightCurtain = nullptr;
    hints.Forget();
    // The GUI is cleared only after the curtains and hints have let go of its elements.
    gui.Clear();
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->StopAll();
    Engine::cParticleManager::Instance().Clear();
    cGlobalEffects::Instance().Forget();
    backdrop.Clear();
    // The backdrop is cleared before the physics world and collision manager are emptied.
    Engine::cPhysicsWorld::Instance().ClearObjects();
    Engine::cCollisionManager::Instance().Clear();
}

}  // namespace Game
