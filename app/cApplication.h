#pragma once
// cApplication: the program's start-up, main loop and shut-down.
//
// Start-up runs in a fixed order: the game's folders (an installed game works
// in its data folder and logs under the XDG state folder), the shipped
// settings with the player's own over them, window description, log, engine
// (window and input state, the device layer with the resource managers, the
// scene renderer with the particle systems drawn through it, the engine
// services, the GUI with its input listeners), developer settings, the
// game-data record that seeds the random generator, then the game (state
// manager, game data, entity factory, the on-screen cursor), then the
// playtest telemetry when the developer settings ask for it. The graphics
// the player chose are applied with the renderer; on a first run (no choice
// yet, a window, a measured frame time) the frames that draw a 3D scene
// choose them (cGraphicsCalibration), and the choice is remembered. Shut-down runs
// the other way: the GUI goes first, and the scene renderer before the
// resource managers its models and lights hold. The state classes
// reach the manager through the state factory the entry passes in, so this
// library does not depend on them.

#include <functional>
#include <memory>  // the reloader
#include <string>

#include "app/GameFolders.h"
#include "app/cDataReloader.h"
#include "app/cGraphicsCalibration.h"
#include "app/cGameStateManager.h"
#include "app/cLaunchOptions.h"
#include "engine/platform/cInputRecorder.h"
#include "engine/platform/cInputScript.h"
#include "engine/core/EngineConfig.h"
#include "engine/platform/WindowDesc.h"
#include "engine/platform/cPerformanceCounter.h"
#include "engine/render/cRenderProfileRecorder.h"

namespace Game {

class cApplication {
public:
    // Called at the start of every frame's input step with the frame's dt and
    // number (from 1), before the scripted input: a test's player pushes its
    // SDL events here, and they reach the game and the record as real input does.
    using FrameDriver = std::function<void(float dt, unsigned frame)>;

    // The step a run with --record and no --fixed-dt takes, so that its replay
    // steps alike.
    static constexpr float kRecordedStep = 1.0f / 60.0f;

    cApplication(cLaunchOptions options, cGameStateManager::StateFactory state_factory);

    // Brings every service up; false with Error() set when the program cannot
    // run (no window could be opened, the input script cannot be read).
    bool StartUp();
    // Runs the main loop until quit is requested.
    void Run();
    // Brings every service down; safe after a failed start-up.
    void ShutDown();
    // Sets the frame driver; none by default.
    void SetFrameDriver(FrameDriver driver) { frame_driver = std::move(driver); }

    // Why start-up failed, as one plain line.
    const std::string& Error() const { return error; }

private:
    // The on-screen cursor's size in window pixels.
    static constexpr float kCursorSize = 50.0f;

    bool EnterFolders();
    Engine::WindowDesc ReadWindowSettings();
    bool StartEngine(const Engine::WindowDesc& desc);
    bool OpenWindow(const Engine::WindowDesc& desc);
    Engine::EngineConfig StoreEngineConfig();
    bool StartRenderer();
    void StartGame(GameStateId initial_state);
    void StartPlayTest();
    void ConnectLevelManager(cGameStateManager& manager);
    void InputStep(float dt, unsigned frame);
    bool StartRecording();
    void StopRecording(unsigned frames);
    void ShutDownGame();
    void DestroyEffects();
    // Writes the run's render profile to the file --render-profile names.
    void WriteRenderProfile();
    // The player's graphics, or the best until the first-run measurement has chosen.
    void ApplyPlayersGraphics();
    // One frame of the first-run measurement; the choice is remembered once made.
    void CalibrationStep(float dt);

    cLaunchOptions options;
    GameFolders folders;
    cGameStateManager::StateFactory state_factory;
    Engine::cPerformanceCounter counter;
    Engine::cInputScript input_script;
    Engine::cInputRecorder recorder;
    Engine::cRenderProfileRecorder render_profile;
    cGraphicsCalibration calibration{&ApplyGraphics};
    FrameDriver frame_driver;
    std::unique_ptr<cDataReloader> reloader;  // developer mode only: hot reload of GameData
    std::string error;
};

}  // namespace Game
