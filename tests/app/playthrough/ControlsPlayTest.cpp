// The player's controls in Level0, in the app's real start-up and main loop,
// read from the player's settings file and played through SDL's event queue:
// a rebound walk key walks the kid and the old one no longer does, and in
// toggle mode a press starts slashing and the next press stops it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/cUserSettings.h"
#include "engine/core/Random.h"
#include "engine/platform/cGamepadState.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cStroke.h"
#include "tests/app/playthrough/Level0Play.h"

namespace {

using namespace PlaythroughTests;

// The player's settings file holds these controls while the test runs.
class ControlsPlayTest : public ::testing::Test {
protected:
    void WriteControls(const std::string& controls) {
        const std::filesystem::path path = Game::cUserSettings::DefaultPath();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "<Config><Settings>" << controls << "</Settings></Config>\n";
    }
    void TearDown() override { std::filesystem::remove(Game::cUserSettings::DefaultPath()); }
};

TEST_F(ControlsPlayTest, WalkUpReboundToTheUpArrowWalksWithTheArrowAndNoLongerWithW) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    WriteControls(R"(<Controls><Action name="WalkUp" key="Up"/></Controls>)");
    const Engine::Vector3 by_arrow = Walked([] { Push(eAction::KeyDown, Engine::kVK_UP); }, 20);
    const Engine::Vector3 by_w = Walked([] { Push(eAction::KeyDown, Engine::kVK_W); }, 20);
    EXPECT_GT(Engine::Length(by_arrow), 1.0f) << "the Up arrow walks the kid";
    EXPECT_LT(Engine::Length(by_w), 0.01f) << "W walks her no more";
}

// The stroke's state a few frames after each of two presses and releases of `input`.
std::vector<Game::eStrokeState> TwoPresses(const std::function<void(bool down)>& input) {
    std::vector<Game::eStrokeState> seen;
    PlayLevel0([&](unsigned played) {
        const auto* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
        if (played == 5 || played == 20) input(true);
        if (played == 6 || played == 21) input(false);
        if (played == 10 || played == 16 || played == 25) seen.push_back(stroke->State());
    });
    return seen;
}

TEST_F(ControlsPlayTest, ToggleModeSlashesWithoutAHeldButtonAndStopsOnTheSecondPress) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    WriteControls(R"(<Controls SlashToggles="true"><Action name="Slash" pad="x"/></Controls>)");
    const std::vector<Game::eStrokeState> expected = {Game::eStrokeState::Slash, Game::eStrokeState::Slash,
                                                      Game::eStrokeState::Idle};
    EXPECT_EQ(TwoPresses([](bool down) { Push(down ? eAction::ButtonDown : eAction::ButtonUp, 0); }), expected)
        << "by the mouse";
    EXPECT_EQ(TwoPresses([](bool down) { Push(down ? eAction::PadDown : eAction::PadUp, Engine::PAD_X); }),
              expected)
        << "by the pad's X, its slash button now";
}

TEST_F(ControlsPlayTest, HoldModeSlashesOnlyWhileTheButtonIsDown) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    const std::vector<Game::eStrokeState> expected = {Game::eStrokeState::Idle, Game::eStrokeState::Idle,
                                                      Game::eStrokeState::Idle};
    EXPECT_EQ(TwoPresses([](bool down) { Push(down ? eAction::ButtonDown : eAction::ButtonUp, 0); }), expected);
}

}  // namespace
