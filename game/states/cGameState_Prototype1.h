#pragma once
// cGameState_Prototype1: the gameplay state (state 10), where a level is
// played. Enter reads the level the level manager names, with the enemy
// table, the collision groups of play, the effect prototypes, the game
// camera, the ground plane and the GUI of play (the HUD and the pause menu
// of "GameGUI.xml"); Exit takes all of it down again, so that every pool
// ends a run as full as it began.
//
// The first time the player meets a thing of play (walking, slashing, a key,
// a bomb ...) a one-line hint says what to do (cFirstTimeHints); it shows
// only in play itself, never in a cutscene, a camera shot or the pause menu.
//
// A small machine of eight sub-states runs the run: the level's intro
// cutscene (shown once per level: a restart goes straight to play; Escape
// during one of its rests ends it), play, a camera hold (the camera plays a shot, the kid waits),
// the pause menu fading in, up and fading out, the win (the screen darkens
// and the results screen follows) and the death (the kid's lantern goes out
// and the level restarts, at the last checkpoint). The gameplay step that
// moves the world runs in play, in the camera hold, after the win and after
// the death, each of its stages timed for the profiler, and updates the
// debug console. The kid and the stroke are the game master's while the
// level stands; the console's commands "crash" and "watch" are registered on Load.
//
// Developer keys, in developer mode and while no text box has the keyboard
// focus: F1 shaders on or off, F2 or Ctrl+S shadows on or off, P restart.
//
// The state is also a mouse listener for the length of a run; it listens to
// nothing, the stroke reads the mouse itself. It listens to the window for
// the length of a run too: when the window loses the focus in play, the
// pause menu opens as if Escape were pressed (the player's settings may
// turn that off); a focus lost in any other sub-state is let go. The same
// holds for the last game controller unplugged in play. While the world
// moves, the pad's right stick carries the fairy's pointer (cPadPointer).

#include <cstdint>
#include <memory>

#include "engine/entity/cStateMachine.h"
#include "engine/platform/iGamepadListener.h"
#include "engine/platform/iMouseListener.h"
#include "engine/platform/iWindowEventListener.h"
#include "game/states/cBasicGameState.h"
#include "game/states/cCutscene.h"
#include "game/states/cFirstTimeHints.h"
#include "game/states/cInputHints.h"
#include "game/states/cPadPointer.h"
#include "game/states/cPlayHUD.h"
#include "game/states/cPlayMenu.h"
#include "game/states/iIntroCutscene.h"

namespace Engine {
class iBaseEntity;
class cLightGfxCmp;
class cSceneRenderer;
}  // namespace Engine

namespace Game {

class cGameCamera;
class cGroundPlane;
class cKid;
class cStroke;

class cGameState_Prototype1 : public cBasicGameState,
                              public Engine::iMouseListener,
                              public Engine::iWindowEventListener,
                              public Engine::iGamepadListener {
public:
    static constexpr const char* kLayoutFolder = "GameData/XML_Game/";
    static constexpr const char* kLayout = "GameGUI.xml";
    static constexpr const char* kStatsFolder = "GameData/XML_Game/GameStats/";
    static constexpr const char* kStatsFile = "EnemyStats.xml";
    static constexpr const char* kCutscenesFile = cCutscene::kFile;
    static constexpr const char* kMusic = "BGSound";
    static constexpr float kMusicVolume = 25.0f;
    static constexpr const char* kDeathMusic = "DeathMusic";
    static constexpr float kFieldOfView = 10.0f;
    static constexpr float kFarPlane = 500.0f;
    static constexpr float kFadeDuration = 0.5f;
    // The win: the screen starts to darken after kWinDarkenFrom and the results follow after kWinSeconds.
    static constexpr float kWinDarkenFrom = 1.0f;
    static constexpr float kWinSeconds = 3.0f;
    static constexpr float kDeathSeconds = 3.5f;
    // Where PauseOut starts its timer; the confirmed quit and restart overwrite it with the fade.
    static constexpr float kPauseOutTimer = 0.85f;

    cGameState_Prototype1();
    ~cGameState_Prototype1() override;

    void Load() override;
    void Enter() override;
    void Update(float dt) override;
    void Render() override;
    void Exit() override;

    // The mouse reaches play through the mouse state; nothing to do here.
    void OnButtonDown(int) override {}
    void OnButtonUp(int) override {}
    void OnWheel(bool) override {}
    void OnMove(int, int) override {}

    // The game state manager hears the close; a lost focus may pause play.
    void OnWindowClosed() override {}
    void OnFocusChanged(bool focused) override;
    // The last pad unplugged pauses play; its buttons reach play through the gamepad state.
    void OnPadConnection(bool connected, int count) override;
    void OnPadButtonDown(int) override {}
    void OnPadButtonUp(int) override {}

    // What tests look at.
    enum class eSubState { None, Intro, Playing, CameraHold, PauseIn, Paused, PauseOut, Won, Dead };
    eSubState SubState() const;
    bool LevelLoaded() const { return stateMachine != nullptr; }
    float LevelTime() const { return levelTime; }
    cKid* Kid() const { return kid; }
    cStroke* Stroke() const { return stroke; }
    cGameCamera* Camera() const { return camera; }
    cPlayMenu& Menu() { return menu; }
    cPlayHUD& HUD() { return hud; }
    const cFirstTimeHints& FirstTimeHints() const { return firstHints; }
    // Whether this state object has shown the intro of the level it plays.
    bool IntroShown() const;
    const iIntroCutscene* IntroCutscene() const { return introCutscene.get(); }

protected:
    // The first frame of a death: what befalls the kid, the lantern and the music.
    virtual void KidFalls();
    // Seconds a dead kid lies before the level restarts by itself.
    virtual float DeathSeconds() const { return kDeathSeconds; }

private:
    using Machine = Engine::cStateMachine<cGameState_Prototype1>;

    // Enter, step by step.
    void PrepareRun();
    void CreateCamera();
    void FitCameraToPicture();
    void StartLevel();
    void LightTheLevel();
    void BuildMachine();
    std::unique_ptr<iIntroCutscene> LoadIntroCutscene();
    void ForgetLevel();

    // The gameplay step and what the frame does around the machine.
    void GameplayStep(float dt);
    void GuardStroke();
    void DeveloperKeys();
    void ShowHints(float dt);
    void DeathSequence(float dt);
    void RateRun();
    void UnlockLevelAchievement();
    static void Request(std::int32_t state);

    // Sub-state callbacks.
    void Nothing() {}
    void IntroUpdate(float dt);
    void IntroExit();
    void PlayingUpdate(float dt);
    void StepUpdate(float dt) { GameplayStep(dt); }
    void HoldEnter();
    void HoldExit();
    void PauseInEnter();
    void PauseInUpdate(float dt);
    void PauseInExit();
    void PausedEnter();
    void PausedUpdate(float dt);
    void PausedExit();
    void PauseOutEnter();
    void PauseOutUpdate(float dt);
    void PauseOutExit();
    void LogRunEnd() const;
    void WonEnter();
    void WonUpdate(float dt);
    void DeadUpdate(float dt);

    // Transition conditions.
    bool IntroOver();
    bool PausePressed();
    bool PauseWanted();
    bool CameraTookControl();
    bool CameraReleasedControl();
    bool KidDead();
    bool KidWon();
    bool FadeDone();
    bool PauseEnds();

    std::unique_ptr<Machine> stateMachine;
    Engine::iState* intro = nullptr;
    Engine::iState* playing = nullptr;
    Engine::iState* cameraHold = nullptr;
    Engine::iState* pauseIn = nullptr;
    Engine::iState* paused = nullptr;
    Engine::iState* pauseOut = nullptr;
    Engine::iState* won = nullptr;
    Engine::iState* dead = nullptr;

    Engine::cSceneRenderer* scene = nullptr;
    cGameCamera* camera = nullptr;
    cGroundPlane* groundPlane = nullptr;
    cKid* kid = nullptr;
    cStroke* stroke = nullptr;
    // What the camera follows: the kid once the level stands.
    Engine::iBaseEntity* followed = nullptr;
    Engine::cLightGfxCmp* sun = nullptr;
    std::unique_ptr<iIntroCutscene> introCutscene;
    cPlayMenu menu;
    cPlayHUD hud;
    float levelTime = 0.0f;
    bool shadersOn = false;
    float deathTimer = 0.0f;
    float fadeTime = 0.0f;
    float fadeDuration = kFadeDuration;
    float winTimer = 0.0f;
    bool resultsRequested = false;
    bool listening = false;
    // The window lost the focus, or the last pad went, since the last update.
    bool pauseAsked = false;
    cPadPointer padPointer;
    cInputHints pauseHints;
    cInputHints deathHints;
    cFirstTimeHints firstHints;
    static constexpr std::int32_t kNoIntroShown = -1;
    // The level whose intro this state object showed last.
    std::int32_t introLevel = kNoIntroShown;
};

}  // namespace Game
