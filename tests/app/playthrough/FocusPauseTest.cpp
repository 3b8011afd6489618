// The window loses the focus, or the pad is unplugged, in the middle of
// Level0, in the app's real start-up and main loop: the event goes through
// SDL's queue and the window procedure, and the pause menu opens as Escape
// would open it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cGameStateManager.h"
#include "engine/core/Random.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cInputScript.h"
#include "game/states/cGameState_Prototype1.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/GameFolder.h"

namespace {

using Sub = Game::cGameState_Prototype1::eSubState;
using eAction = Engine::cInputScript::eAction;

// Plays Level0 with a pad plugged in from the start: Escape in the intro's
// first rest skips it, and a while into play the event given happens. Notes
// each sub-state the frames saw after it.
class InterruptedPlayer {
public:
    explicit InterruptedPlayer(eAction interruption) : interruption(interruption) {}

    static constexpr unsigned kSkipFrame = 45;
    static constexpr unsigned kPlayFramesBeforeLoss = 20;

    void Step(unsigned frame) {
        const auto* play = dynamic_cast<const Game::cGameState_Prototype1*>(Game::cGameStateManager::Instance().Current());
        if (frame == 1) Push(eAction::PadConnect, 0);
        if (play == nullptr) return;
        const Sub sub = play->SubState();
        if (lost_in_play && (after_loss.empty() || after_loss.back() != sub)) after_loss.push_back(sub);
        if (frame == kSkipFrame) Push(eAction::KeyDown, Engine::kVK_ESCAPE);
        if (frame == kSkipFrame + 1) Push(eAction::KeyUp, Engine::kVK_ESCAPE);
        if (sub == Sub::Playing && first_play_frame == 0) first_play_frame = frame;
        if (!lost_in_play && sub == Sub::Playing && first_play_frame != 0 &&
            frame >= first_play_frame + kPlayFramesBeforeLoss) {
            Push(interruption, 0);
            lost_in_play = true;
        }
    }

    unsigned first_play_frame = 0;
    bool lost_in_play = false;
    // The sub-states of the frames after the focus went, in play.
    std::vector<Sub> after_loss;

private:
    eAction interruption;

    static void Push(eAction action, int key) {
        Engine::cInputScript::Event event;
        event.action = action;
        event.first = key;
        Engine::cInputScript::Push(event);
    }
};

// The sub-states after the interruption in a run of Level0.
std::vector<Sub> AfterInterruption(eAction interruption) {
    TestSupport::GameFolder game;
    InterruptedPlayer player(interruption);
    const std::vector<std::string> arguments = {"--headless", "--state", "Prototype1", "--fixed-dt", "0.033",
                                                "--seed",     "5",       "--frames",   "220"};
    EXPECT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments,
                                             [&player](float, unsigned frame) { player.Step(frame); }),
              "");
    EXPECT_TRUE(player.lost_in_play) << game.Read("Engine.log");
    return player.after_loss;
}

TEST(FocusPause, LosingTheFocusInPlayOpensThePauseMenu) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    const std::vector<Sub> expected = {Sub::PauseIn, Sub::Paused};
    EXPECT_EQ(AfterInterruption(eAction::FocusLost), expected) << "play pauses once the focus goes, and stays paused";
}

TEST(FocusPause, UnpluggingThePadInPlayOpensThePauseMenu) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    const std::vector<Sub> expected = {Sub::PauseIn, Sub::Paused};
    EXPECT_EQ(AfterInterruption(eAction::PadDisconnect), expected);
}

}  // namespace
