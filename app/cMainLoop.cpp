/*
 * Drives the states through runs: Run repeats StartRun, frames while no new state is requested,
 * and EndRun, until StateQuit. A restart keeps the state object, sets current and next back to
 * previous_id, and skips Load and Unload; any other switch goes through Switch and Load. Each
 * frame's measured length is stored and becomes the next frame's dt.
 */
#include "app/cMainLoop.h"

#include "app/cDeveloperKeys.h"
#include "engine/core/cBackgroundWriter.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/ui/cDebugConsole.h"

namespace Game {

cMainLoop::cMainLoop(cGameStateManager& manager_, const Engine::iHighResCounter& counter_,
                     cLoopOptions options_, InputStep input_step_)
    : manager(manager_), counter(counter_), options(options_), input_step(std::move(input_step_)) {}

void cMainLoop::Run() {
    // A quit requested before Run is called skips every run.
    while (manager.current_id != StateQuit) {
        StartRun();
        while (manager.current_id == manager.next_id) Frame();
        EndRun();
    }
}

void cMainLoop::StartRun() {
    if (manager.current_id == StateRestart) {
        // previous_id names the state being restarted: EndRun stored it there just before
        // current_id became StateRestart.
        manager.current_id = manager.previous_id;
        manager.next_id = manager.previous_id;
    } else {
        manager.Switch();
        if (iGameState* state = manager.Current()) state->Load();
    }
    Engine::cDebugConsole::Instance().BeginRun(options.developer_keys);
    if (iGameState* state = manager.Current()) state->Enter();
}

void cMainLoop::EndRun() {
    Engine::cDebugConsole::Instance().EndRun();
    if (iGameState* state = manager.Current()) {
        state->Exit();
        // On a restart the object stays loaded, so StartRun can Enter it again without another
        // Load.
        if (manager.next_id != StateRestart) {
            state->Unload();
            manager.DestroyCurrent();
        }
    }
    manager.previous_id = manager.current_id;
    manager.current_id = manager.next_id;
}

void cMainLoop::Frame() {
    const int64_t frame_start = counter.Count();
    // dt is read before the frame's work, so the very first frame gets 0 s unless fixed_dt is set.
    const float dt = FrameDt();
    ++frames_run;

    input_step(dt, frames_run);
    if (iGameState* state = manager.Active()) state->Update(dt);
    for (iGameState* state : manager.ActiveStates()) state->Render();
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->Update();  // the listener follows its entity
    desktop_keys.Process(Engine::cKeyboardState::Instance(), dt, manager.current_id, options.developer_keys);
    if (options.developer_keys) cDeveloperKeys::Process(Engine::cKeyboardState::Instance(), manager);
    // Back to back on purpose: the idle timer holds the cost of two counter readings.
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    console.idle_timer.Start();
    console.idle_timer.Stop();
    console.Update(dt);
    if (Engine::cBackgroundWriter::Exists()) Engine::cBackgroundWriter::Instance().ReportFailures();
    // This only sets a request: the run ends after this frame, and Run then stops at its StateQuit
    // check.
    if (options.frame_limit != 0 && frames_run >= options.frame_limit) manager.next_id = StateQuit;

    // Measured from frame_start, this covers the whole frame, input and console included, and
    // becomes the next frame's dt.
    previous_frame_seconds =
        static_cast<double>(counter.Count() - frame_start) / static_cast<double>(counter.Frequency());
}

float cMainLoop::FrameDt() const {
    return options.fixed_dt ? *options.fixed_dt : static_cast<float>(previous_frame_seconds);
}

}  // namespace Game
