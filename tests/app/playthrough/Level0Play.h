#pragma once
// Level0Play: Level0 played in this process through the app's real start-up
// and main loop, with input events pushed through SDL's queue as devices
// send them, and a look at the kid's walk.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/cGameStateManager.h"
#include "engine/core/Vector3.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cInputScript.h"
#include "game/entities/kid/cKid.h"
#include "game/states/cGameState_Prototype1.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/GameFolder.h"

namespace PlaythroughTests {

using eAction = Engine::cInputScript::eAction;
using Sub = Game::cGameState_Prototype1::eSubState;

inline void Push(eAction action, int32_t first = 0, int32_t second = 0) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = first;
    event.second = second;
    Engine::cInputScript::Push(event);
}

inline const Game::cGameState_Prototype1* Play() {
    return dynamic_cast<const Game::cGameState_Prototype1*>(Game::cGameStateManager::Instance().Current());
}

// Level0 with a pad plugged in: Escape skips the intro, then from the first
// frame of play `act` is called each frame with the frames played so far.
inline void PlayLevel0(const std::function<void(unsigned played)>& act) {
    TestSupport::GameFolder game;
    unsigned played = 0;
    const std::vector<std::string> arguments = {"--headless", "--state", "Prototype1", "--fixed-dt", "0.02",
                                                "--seed",     "5",       "--frames",   "300"};
    const auto drive = [&](float, unsigned frame) {
        if (frame == 1) Push(eAction::PadConnect);
        if (frame == 80) Push(eAction::KeyDown, Engine::kVK_ESCAPE);
        if (frame == 81) Push(eAction::KeyUp, Engine::kVK_ESCAPE);
        const Game::cGameState_Prototype1* play = Play();
        if (play == nullptr || play->SubState() != Sub::Playing) return;
        act(played++);
    };
    ASSERT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments, drive), "") << game.Read("Engine.log");
}

// Frames of play until the kid's own intro (1.1 s) has let her walk.
constexpr unsigned kKidAwake = 70;

// Where the kid went in `frames` frames of play with `start` pushed once she is awake.
inline Engine::Vector3 Walked(const std::function<void()>& start, unsigned frames) {
    Engine::Vector3 from;
    Engine::Vector3 to;
    bool measured = false;
    PlayLevel0([&](unsigned played) {
        const Game::cKid* kid = Play()->Kid();
        if (played == kKidAwake) {
            from = kid->position;
            start();
        }
        if (played == kKidAwake + frames) {
            to = kid->position;
            measured = true;
        }
    });
    EXPECT_TRUE(measured) << "the run ended before the walk was measured";
    return {to.x - from.x, 0.0f, to.z - from.z};
}

}  // namespace PlaythroughTests
