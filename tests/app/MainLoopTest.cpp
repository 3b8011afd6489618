// The frame loop driven by a counter advanced by hand and states that record
// every call, so each test reads as the sequence of calls the loop made.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cGameStateManager.h"
#include "app/cMainLoop.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cWindow.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cLevelManager.h"

namespace Game {
namespace {

// A counter of 1000 counts per second that only moves when a test moves it.
class FakeCounter : public Engine::iHighResCounter {
public:
    // With a frequency of 1000, each count is one millisecond, so AdvanceMs(20) between two reads
    // yields a dt of 0.020 s.
    int64_t Count() const override { return now; }
    int64_t Frequency() const override { return 1000; }
    void AdvanceMs(int64_t ms) { now += ms; }

private:
    int64_t now = 0;
};

// What a recorded state does when one of its operations is called.
struct StateScript {
    // A missing function is skipped, so an unscripted state only writes its calls to the log.
    std::function<void()> on_load, on_enter, on_exit;
    std::function<void(float dt, int update_number)> on_update;
};

// Logs every call as "id:Name", with the id as a number, for example "3:Update(0)", and the
// destructor logs "Destroyed", so the tests can see when the manager frees a state object.
class RecordingState : public iGameState {
public:
    RecordingState(GameStateId id, std::vector<std::string>& log, StateScript script)
        : id(id), log(log), script(std::move(script)) {}
    void Load() override { Record("Load", script.on_load); }
    void Enter() override { Record("Enter", script.on_enter); }
    void Update(float dt) override {
        std::ostringstream text;
        text << id << ":Update(" << dt << ")";
        log.push_back(text.str());
        // updates is never reset by Enter, so the count continues across restarts of the same
        // object: RestartTwice sees updates 1, 2 and 3 across three entries.
        if (script.on_update) script.on_update(dt, ++updates);
    }
    void Render() override { log.push_back(std::to_string(id) + ":Render"); }
    void Exit() override { Record("Exit", script.on_exit); }
    void Unload() override { log.push_back(std::to_string(id) + ":Unload"); }
    ~RecordingState() override { log.push_back(std::to_string(id) + ":Destroyed"); }

private:
    // The call is logged before the action runs, so anything the action triggers appears after it
    // in the log.
    void Record(const char* what, const std::function<void()>& action) {
        log.push_back(std::to_string(id) + ":" + what);
        if (action) action();
    }

    GameStateId id;
    // Refers to the fixture's log, which every state created by the factory shares.
    std::vector<std::string>& log;
    StateScript script;
    int updates = 0;
};

class MainLoopTest : public ::testing::Test {
protected:
    // The factory copies scripts[id] when it builds a state, so a test must set its scripts before
    // RunFrom; operator[] adds an empty script for an id that has none, and ids without a state
    // class yield nullptr.
    MainLoopTest() : manager(cGameStateManager::Instance()) {
        manager.SetStateFactory([this](GameStateId id) -> std::unique_ptr<iGameState> {
            if (!IsStateClassId(id)) return nullptr;
            return std::make_unique<RecordingState>(id, log, scripts[id]);
        });
        // The keyboard is a singleton, so keys left over from an earlier test would otherwise
        // still be down.
        Engine::cKeyboardState::Instance().Clear();
    }
    // Destroying the singletons gives the next test a fresh manager, console and GUI; destroying
    // the manager also removes its window listener.
    ~MainLoopTest() override {
        cGameStateManager::Destroy();
        Engine::cKeyboardState::Instance().Clear();
        Engine::cDebugConsole::Destroy();
        Engine::cGUIManager::Destroy();
    }

    // Runs the loop from an initial state; the input step ages the keyboard
    // and calls on_frame, where a test presses keys or moves the clock.
    void RunFrom(GameStateId initial, cLoopOptions options = {}) {
        manager.SetInitialState(initial);
        // The input step ages the keyboard by the frame's dt before on_frame runs, so a key
        // pressed in on_frame counts as newly pressed in that frame only.
        cMainLoop loop(manager, counter, options, [this](float dt, unsigned frame) {
            Engine::cKeyboardState::Instance().Age(dt);
            if (on_frame) on_frame(frame);
        });
        loop.Run();
        frames = loop.FramesRun();
    }

    // Makes the state end the process in its n-th update.
    void QuitInUpdate(GameStateId id, int n) {
        // n is compared with this state's own update count, and the request is only written to
        // next_id; the loop acts on it later in the frame.
        scripts[id].on_update = [this, n](float, int update) {
            if (update == n) manager.next_id = StateQuit;
        };
    }

    cGameStateManager& manager;
    FakeCounter counter;
    std::map<GameStateId, StateScript> scripts;
    std::vector<std::string> log;
    std::function<void(unsigned)> on_frame;
    unsigned frames = 0;
};

using Calls = std::vector<std::string>;

cLoopOptions WithDeveloperKeys() {
    cLoopOptions options;
    options.developer_keys = true;
    return options;
}

cLoopOptions WithFixedDt(float dt) {
    cLoopOptions options;
    options.fixed_dt = dt;
    return options;
}

cLoopOptions WithFrameLimit(unsigned frames) {
    cLoopOptions options;
    options.frame_limit = frames;
    return options;
}

// When the initial id is StateQuit, the factory is never called and no frame runs.
TEST_F(MainLoopTest, QuitBeforeTheFirstFrameRunsNothing) {
    RunFrom(StateQuit);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frames, 0u);
    EXPECT_EQ(manager.Current(), nullptr);
}

// Splash's Enter asks for the main menu, so splash is exited and destroyed without any Update, and
// the main menu then runs one frame before quitting; previous_id ends as StateMainMenu and
// current_id as StateQuit.
TEST_F(MainLoopTest, RequestInEnterEndsTheRunBeforeAnyFrame) {
    scripts[StateSplash].on_enter = [this] { manager.next_id = StateMainMenu; };
    QuitInUpdate(StateMainMenu, 1);
    RunFrom(StateSplash);
    EXPECT_EQ(log, (Calls{"1:Load", "1:Enter", "1:Exit", "1:Unload", "1:Destroyed", "3:Load", "3:Enter",
                          "3:Update(0)", "3:Render", "3:Exit", "3:Unload", "3:Destroyed"}));
    EXPECT_EQ(frames, 1u);
    EXPECT_EQ(manager.previous_id, StateMainMenu);
    EXPECT_EQ(manager.current_id, StateQuit);
}

// The state's Update writes the quit first, and the developer keys are handled after it in the
// same frame, so F7 pressed in frame 1 replaces the quit.
TEST_F(MainLoopTest, RequestInTheFirstUpdateStillRendersAndHandlesDeveloperKeys) {
    QuitInUpdate(StateSplash, 1);
    QuitInUpdate(StateModelViewer, 1);
    on_frame = [](unsigned frame) {
        if (frame == 1) Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_F7);
    };
    RunFrom(StateSplash, WithDeveloperKeys());
    // F7 asked for the model viewer after the update's quit: the last write wins.
    EXPECT_EQ(log, (Calls{"1:Load", "1:Enter", "1:Update(0)", "1:Render", "1:Exit", "1:Unload", "1:Destroyed",
                          "11:Load", "11:Enter", "11:Update(0)", "11:Render", "11:Exit", "11:Unload",
                          "11:Destroyed"}));
}

// A restart calls Exit then Enter on the same object, with no Unload or Load; updates 1 and 2 ask
// for a restart and update 3 quits, giving three entries.
TEST_F(MainLoopTest, RestartTwiceReentersTheSameObject) {
    scripts[StatePrototype1].on_update = [this](float, int update) {
        manager.next_id = update < 3 ? StateRestart : StateQuit;
    };
    RunFrom(StatePrototype1);
    EXPECT_EQ(log, (Calls{"10:Load", "10:Enter", "10:Update(0)", "10:Render", "10:Exit", "10:Enter",
                          "10:Update(0)", "10:Render", "10:Exit", "10:Enter", "10:Update(0)", "10:Render",
                          "10:Exit", "10:Unload", "10:Destroyed"}));
}

TEST_F(MainLoopTest, AfterARestartPreviousEqualsCurrent) {
    scripts[StatePrototype1].on_update = [this](float, int update) {
        if (update <= 2) manager.next_id = StateRestart;
        if (update == 3) {
            EXPECT_EQ(manager.previous_id, StatePrototype1);
            EXPECT_EQ(manager.current_id, StatePrototype1);
            manager.next_id = StateQuit;
        }
    };
    RunFrom(StatePrototype1);
}

// A switch unloads and destroys the old state and builds a new one, while the later restart keeps
// that new object; first_run is captured by reference so the second update can compare against it.
TEST_F(MainLoopTest, ARestartAfterASwitchReentersTheNewStateObject) {
    scripts[StateMainMenu].on_update = [this](float, int) { manager.next_id = StatePrototype1; };
    const iGameState* first_run = nullptr;
    scripts[StatePrototype1].on_update = [this, &first_run](float, int update) {
        if (update == 1) {
            first_run = manager.Current();
            manager.next_id = StateRestart;
            return;
        }
        EXPECT_EQ(manager.Current(), first_run) << "the same object, not a new one";
        EXPECT_EQ(manager.current_id, StatePrototype1);
        EXPECT_EQ(manager.previous_id, StatePrototype1);
        manager.next_id = StateQuit;
    };
    RunFrom(StateMainMenu);
    EXPECT_EQ(log, (Calls{"3:Load", "3:Enter", "3:Update(0)", "3:Render", "3:Exit", "3:Unload", "3:Destroyed",
                          "10:Load", "10:Enter", "10:Update(0)", "10:Render", "10:Exit", "10:Enter",
                          "10:Update(0)", "10:Render", "10:Exit", "10:Unload", "10:Destroyed"}));
}

// Asking for the current id causes no Exit and no Enter: Enter is logged once across all three
// frames.
TEST_F(MainLoopTest, RequestingTheCurrentStateDoesNothing) {
    scripts[StatePrototype1].on_update = [this](float, int update) {
        manager.next_id = update < 3 ? StatePrototype1 : StateQuit;
    };
    RunFrom(StatePrototype1);
    EXPECT_EQ(frames, 3u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "10:Enter"), 1);
}

// Update 1 gets dt 0 and moves the clock 20 ms, so update 2 gets 0.020; update 2 moves it 50 ms
// and switches; team splash's Load adds 1000 ms, yet its update gets 0.050, so the time spent
// switching is left out of dt.
TEST_F(MainLoopTest, DtIsThePreviousFrameAndCarriesAcrossASwitch) {
    std::vector<float> dts;
    scripts[StateSplash].on_update = [this, &dts](float dt, int update) {
        dts.push_back(dt);
        counter.AdvanceMs(update == 1 ? 20 : 50);
        if (update == 2) manager.next_id = StateTeamSplash;
    };
    scripts[StateTeamSplash].on_load = [this] { counter.AdvanceMs(1000); };  // switching is not counted
    scripts[StateTeamSplash].on_update = [this, &dts](float dt, int) {
        dts.push_back(dt);
        manager.next_id = StateQuit;
    };
    RunFrom(StateSplash);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_FLOAT_EQ(dts[0], 0.0f);
    EXPECT_FLOAT_EQ(dts[1], 0.020f);
    EXPECT_FLOAT_EQ(dts[2], 0.050f);
}

// The clock moves 300 ms in each update, yet every update is given 0.016.
TEST_F(MainLoopTest, FixedDtReplacesEveryMeasuredDuration) {
    std::vector<float> dts;
    scripts[StateSplash].on_update = [this, &dts](float dt, int update) {
        dts.push_back(dt);
        counter.AdvanceMs(300);
        if (update == 3) manager.next_id = StateQuit;
    };
    RunFrom(StateSplash, WithFixedDt(0.016f));
    EXPECT_EQ(dts, (std::vector<float>{0.016f, 0.016f, 0.016f}));
}

// The frame limit ends the run the same way a quit does: the state is exited and destroyed, and
// current_id becomes StateQuit.
TEST_F(MainLoopTest, FrameLimitEndsTheRunNormally) {
    RunFrom(StateMainMenu, WithFrameLimit(5));
    EXPECT_EQ(frames, 5u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "3:Update(0)"), 5);
    EXPECT_EQ(log.back(), "3:Destroyed");
    EXPECT_EQ(manager.current_id, StateQuit);
}

// The frame numbers continue from 1 to 4 even though the state switches after frame 2.
TEST_F(MainLoopTest, FramesAreCountedFromOneAcrossStates) {
    std::vector<unsigned> seen;
    on_frame = [&seen](unsigned frame) { seen.push_back(frame); };
    scripts[StateSplash].on_update = [this](float, int update) {
        if (update == 2) manager.next_id = StateMainMenu;
    };
    RunFrom(StateSplash, WithFrameLimit(4));
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 3, 4}));
}

// Every registered window listener is told the window closed during frame 3's input step; that
// frame still updates and renders, which gives three renders.
TEST_F(MainLoopTest, ClosingTheWindowEndsTheRunAtTheEndOfThatFrame) {
    on_frame = [](unsigned frame) {
        if (frame != 3) return;
        for (Engine::iWindowEventListener* listener : Engine::cWindow::Instance().WindowListeners()) {
            listener->OnWindowClosed();
        }
    };
    RunFrom(StateMainMenu);
    EXPECT_EQ(frames, 3u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "3:Render"), 3);
    EXPECT_EQ(log.back(), "3:Destroyed");
    EXPECT_EQ(manager.current_id, StateQuit);
}

// The manager registers exactly one window listener, and Destroy removes it.
TEST_F(MainLoopTest, TheManagersWindowListenerLeavesTheWindowWithIt) {
    const size_t with_manager = Engine::cWindow::Instance().WindowListeners().size();
    cGameStateManager::Destroy();
    EXPECT_EQ(Engine::cWindow::Instance().WindowListeners().size(), with_manager - 1);
}

// The console's panel is there from before Enter until before Exit, made anew for every run.
TEST_F(MainLoopTest, EveryRunHasTheConsolesPanelFromBeforeEnterToBeforeExit) {
    // The values are recorded at enter, exit, enter and exit across the first run and the run
    // after the restart.
    std::vector<bool> panel_seen;
    const auto look = [&panel_seen] {
        panel_seen.push_back(Engine::cGUIManager::Instance().Elements().count("DebugConsole") != 0);
    };
    scripts[StatePrototype1].on_enter = look;
    scripts[StatePrototype1].on_exit = look;
    scripts[StatePrototype1].on_update = [this](float, int update) {
        manager.next_id = update == 1 ? StateRestart : StateQuit;
    };
    RunFrom(StatePrototype1);
    EXPECT_EQ(panel_seen, (std::vector<bool>{true, false, true, false}));
}

// Tab in the second frame opens the console only in developer mode; the loop
// updates it every frame after the state, with the frame's dt.
TEST_F(MainLoopTest, TheConsoleHearsItsKeysOnlyInDeveloperModeAndUpdatesEveryFrame) {
    // The same run is made without and then with developer mode, destroying the console each time;
    // with a fixed dt of 0.025, the expected Fps is 1 / 0.025 = 40.
    for (const bool developer : {false, true}) {
        Engine::cDebugConsole::Destroy();
        QuitInUpdate(StateMainMenu, 3);
        on_frame = [](unsigned frame) {
            if (frame == 2) Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_TAB);
        };
        cLoopOptions options = WithFixedDt(0.025f);
        options.developer_keys = developer;
        RunFrom(StateMainMenu, options);
        EXPECT_EQ(Engine::cDebugConsole::Instance().ConsoleOpen(), developer);
        EXPECT_NEAR(Engine::cDebugConsole::Instance().Fps(), developer ? 40.0 : 0.0, 1e-3);
        Engine::cKeyboardState::Instance().Clear();
    }
}

// The factory returns nullptr for StateNone, yet the loop still counts frames until on_frame asks
// to quit in frame 3.
TEST_F(MainLoopTest, AnIdentifierWithoutAClassRunsFramesWithoutAState) {
    on_frame = [this](unsigned frame) {
        if (frame == 3) manager.next_id = StateQuit;
    };
    RunFrom(StateNone);
    EXPECT_EQ(frames, 3u);
    EXPECT_TRUE(log.empty());
}

// The developer keys, each pressed with or without Ctrl in the second frame.
struct DeveloperKeyCase {
    const char* name;
    std::vector<int> keys;  // pressed in this order in one frame
    GameStateId expected;
};

class DeveloperKeysTest : public MainLoopTest, public ::testing::WithParamInterface<DeveloperKeyCase> {};

TEST_P(DeveloperKeysTest, RequestTheirState) {
    // The main menu records the request that ends its first run and quits in
    // its third update if no key asked for anything; every other state quits.
    GameStateId requested = StateNone;
    // Only the first request seen at an Exit of the main menu is kept; without any key that
    // request is the quit from update 3.
    scripts[StateMainMenu].on_exit = [this, &requested] {
        if (requested == StateNone) requested = manager.next_id;
    };
    QuitInUpdate(StateMainMenu, 3);
    for (GameStateId id : {StatePrototype1, StateSandbox3, StateSceneEditor, StateModelViewer}) QuitInUpdate(id, 1);
    on_frame = [](unsigned frame) {
        if (frame != 2) return;
        for (int key : GetParam().keys) Engine::cKeyboardState::Instance().KeyDown(key);
    };
    RunFrom(StateMainMenu, WithDeveloperKeys());
    EXPECT_EQ(requested, GetParam().expected);
}

// The F7-then-Ctrl+F1 case and the Ctrl+R-then-F1 case both expect the request that comes later in
// the loop's key table, whatever order the keys were pressed in; a key that needs Ctrl but is
// pressed alone leaves the normal quit.
INSTANTIATE_TEST_SUITE_P(
    Table, DeveloperKeysTest,
    ::testing::Values(
        DeveloperKeyCase{"CtrlF1", {Engine::kVK_CONTROL, Engine::kVK_F1}, StatePrototype1},
        DeveloperKeyCase{"F1WithoutCtrl", {Engine::kVK_F1}, StateQuit},
        DeveloperKeyCase{"CtrlF3", {Engine::kVK_CONTROL, Engine::kVK_F3}, StateSandbox3},
        DeveloperKeyCase{"CtrlF4", {Engine::kVK_CONTROL, Engine::kVK_F4}, StateSceneEditor},
        DeveloperKeyCase{"CtrlR", {Engine::kVK_CONTROL, 'R'}, StateRestart},
        DeveloperKeyCase{"RWithoutCtrl", {'R'}, StateQuit},
        DeveloperKeyCase{"F5", {Engine::kVK_F5}, StateRestart},
        DeveloperKeyCase{"F6", {Engine::kVK_F6}, StateRestart},
        DeveloperKeyCase{"F7", {Engine::kVK_F7}, StateModelViewer},
        DeveloperKeyCase{"TableOrderLastWins", {Engine::kVK_F7, Engine::kVK_CONTROL, Engine::kVK_F1},
                         StateModelViewer},
        DeveloperKeyCase{"CtrlF1ThenCtrlR", {Engine::kVK_CONTROL, 'R', Engine::kVK_F1}, StateRestart}),
    [](const auto& info) { return std::string(info.param.name); });

// Without developer_keys, F7 builds no model viewer, and the main menu runs its three frames.
TEST_F(MainLoopTest, DeveloperKeysDoNothingOutsideDeveloperMode) {
    QuitInUpdate(StateMainMenu, 3);
    on_frame = [](unsigned frame) {
        if (frame == 2) Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_F7);
    };
    RunFrom(StateMainMenu, cLoopOptions{});
    EXPECT_EQ(std::count(log.begin(), log.end(), "11:Load"), 0);
    EXPECT_EQ(frames, 3u);
}

// F7 is pressed once in frame 1 and never released, yet the model viewer is entered only once, so
// a key that stays down acts only in the frame it goes down.
TEST_F(MainLoopTest, AHeldKeyActsOnlyInTheFrameItIsPressed) {
    std::vector<GameStateId> entered;
    scripts[StateModelViewer].on_enter = [this, &entered] { entered.push_back(manager.current_id); };
    scripts[StateModelViewer].on_update = [this](float, int update) {
        if (update == 3) manager.next_id = StateQuit;
    };
    on_frame = [](unsigned frame) {
        if (frame == 1) Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_F7);
    };
    RunFrom(StateMainMenu, WithDeveloperKeys());
    EXPECT_EQ(entered.size(), 1u);
}

// F5 and F6 move the level number before the restart reloads the level.
struct LevelKeyCase {
    const char* name;
    int key;
    std::int32_t before;
    std::int32_t after;
};

class LevelKeysTest : public MainLoopTest, public ::testing::WithParamInterface<LevelKeyCase> {};

// The level number is set before the run; the key in frame 2 restarts the state, and entered_with
// records the number at each Enter; after the second Enter the next update quits.
TEST_P(LevelKeysTest, ChangeTheLevelNumber) {
    cLevelManager::Instance().current_number = GetParam().before;
    std::vector<std::int32_t> entered_with;
    scripts[StatePrototype1].on_enter = [&entered_with] {
        entered_with.push_back(cLevelManager::Instance().current_number);
    };
    scripts[StatePrototype1].on_update = [this, &entered_with](float, int) {
        if (entered_with.size() == 2) manager.next_id = StateQuit;
    };
    on_frame = [](unsigned frame) {
        if (frame == 2) Engine::cKeyboardState::Instance().KeyDown(GetParam().key);
    };
    RunFrom(StatePrototype1, WithDeveloperKeys());
    EXPECT_EQ(entered_with, (std::vector<std::int32_t>{GetParam().before, GetParam().after}));
    // The level manager is a singleton, so it is destroyed to keep the number and the checkpoint
    // out of later tests.
    cLevelManager::Destroy();
}

// Ctrl+R clears the checkpoint record before the second Enter, so that Enter sees reached as false
// and the collected keys as empty.
TEST_F(MainLoopTest, CtrlRClearsTheCheckpointRecordBeforeTheRestart) {
    cLevelManager::Instance().checkpoint.reached = true;
    cLevelManager::Instance().checkpoint.collected_keys = {1};
    bool reached_on_enter = true;
    scripts[StatePrototype1].on_enter = [&reached_on_enter] {
        reached_on_enter = cLevelManager::Instance().checkpoint.reached;
    };
    scripts[StatePrototype1].on_update = [this](float, int update) {
        if (update == 3) manager.next_id = StateQuit;
    };
    on_frame = [](unsigned frame) {
        if (frame != 2) return;
        Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_CONTROL);
        Engine::cKeyboardState::Instance().KeyDown('R');
    };
    RunFrom(StatePrototype1, WithDeveloperKeys());
    EXPECT_EQ(std::count(log.begin(), log.end(), "10:Enter"), 2);
    EXPECT_FALSE(reached_on_enter) << "the restart starts at the level's beginning";
    EXPECT_TRUE(cLevelManager::Instance().checkpoint.collected_keys.empty());
    cLevelManager::Destroy();
}

// Ctrl+F4 clears the checkpoint record as well, as seen after the scene editor quits in its first
// update.
TEST_F(MainLoopTest, CtrlF4ClearsTheCheckpointRecordForTheEditor) {
    cLevelManager::Instance().checkpoint.reached = true;
    cLevelManager::Instance().checkpoint.collected_candy = {0, 2};
    QuitInUpdate(StateMainMenu, 3);
    QuitInUpdate(StateSceneEditor, 1);
    on_frame = [](unsigned frame) {
        if (frame != 2) return;
        Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_CONTROL);
        Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_F4);
    };
    RunFrom(StateMainMenu, WithDeveloperKeys());
    EXPECT_FALSE(cLevelManager::Instance().checkpoint.reached);
    EXPECT_TRUE(cLevelManager::Instance().checkpoint.collected_candy.empty());
    cLevelManager::Destroy();
}

// F6 at level 0 stays at 0, so the level number never goes below zero.
INSTANTIATE_TEST_SUITE_P(Table, LevelKeysTest,
                         ::testing::Values(LevelKeyCase{"F5Next", Engine::kVK_F5, 0, 1},
                                           LevelKeyCase{"F6Previous", Engine::kVK_F6, 3, 2},
                                           LevelKeyCase{"F6StaysAtZero", Engine::kVK_F6, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
