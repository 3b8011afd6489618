// A pad in Level0, in the app's real start-up and main loop, its events
// pushed through SDL's queue as a controller's arrive: the left stick walks
// the kid as W does, at a speed that follows the push past the dead zone, and
// the triggers slash and grab.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/cGameStateManager.h"
#include "engine/core/Random.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cInputScript.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/cGameState_Prototype1.h"
#include "tests/app/playthrough/Level0Play.h"
#include "tests/support/GameFolder.h"

namespace {

using namespace PlaythroughTests;

TEST(PadPlay, TheLeftStickWalksAsWDoesAtTheSpeedOfItsPush) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    const Engine::Vector3 by_key = Walked([] { Push(eAction::KeyDown, Engine::kVK_W); }, 20);
    const Engine::Vector3 by_stick = Walked([] { Push(eAction::PadAxis, Engine::PAD_LeftY, -32767); }, 20);
    const Engine::Vector3 half = Walked([] { Push(eAction::PadAxis, Engine::PAD_LeftY, -20479); }, 20);
    const Engine::Vector3 resting = Walked([] { Push(eAction::PadAxis, Engine::PAD_LeftY, -6000); }, 20);
    ASSERT_GT(Engine::Length(by_key), 1.0f) << "W walks the kid";
    EXPECT_NEAR(Engine::Distance(by_stick, by_key), 0.0f, 0.05f) << "the same way, as far";
    // 20479 of 32767 is a push of 0.625: half way from the dead zone (0.25) to the rim.
    EXPECT_NEAR(Engine::Length(half), 0.5f * Engine::Length(by_key), 0.05f);
    EXPECT_NEAR(Engine::Dot(Engine::Normalise(half), Engine::Normalise(by_key)), 1.0f, 1e-3f);
    EXPECT_LT(Engine::Length(resting), 0.01f) << "inside the dead zone the kid stands";
}

TEST(PadPlay, TheRightTriggerSlashesAndTheLeftGrabs) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    std::vector<Game::eStrokeState> seen;
    PlayLevel0([&](unsigned played) {
        const Game::cStroke* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
        if (played == 5) Push(eAction::PadAxis, Engine::PAD_RightTriggerAxis, 32767);
        if (played == 10) seen.push_back(stroke->State());
        if (played == 11) Push(eAction::PadAxis, Engine::PAD_RightTriggerAxis, 0);
        if (played == 15) seen.push_back(stroke->State());
        if (played == 16) Push(eAction::PadAxis, Engine::PAD_LeftTriggerAxis, 32767);
        if (played == 18) seen.push_back(stroke->State());
    });
    const std::vector<Game::eStrokeState> expected = {Game::eStrokeState::Slash, Game::eStrokeState::Idle,
                                                      Game::eStrokeState::Grab};
    EXPECT_EQ(seen, expected);
}

}  // namespace
