// The right stick carries the fairy's pointer: at the tuned speed times the
// push past the dead zone, faster when held at full tilt, inside the window,
// and not at all while the stick rests.

#include "game/states/cPadPointer.h"

#include <gtest/gtest.h>

#include "engine/platform/cGamepadState.h"
#include "engine/platform/cMouseState.h"
#include "game/data/cGameData.h"

namespace {

using Engine::cGamepadState;
using Game::cPadPointer;

class PadPointerTest : public ::testing::Test {
protected:
    PadPointerTest() {
        cGamepadState::Destroy();
        Engine::cMouseState::Destroy();
        Engine::cMouseState::Instance().Place(640, 360);
        tuning.pointer_speed = 1000.0f;
        tuning.pointer_boost = 2.0f;
        tuning.pointer_boost_time = 0.5f;
    }
    ~PadPointerTest() override {
        cGamepadState::Destroy();
        Engine::cMouseState::Destroy();
    }

    // Holds the right stick at (x, y) for seconds of 1/100 s frames in a 1280 x 720 window.
    void Hold(float x, float y, float seconds, int width = 1280, int height = 720) {
        cGamepadState::Instance().Axis(Engine::PAD_RightX, x);
        cGamepadState::Instance().Axis(Engine::PAD_RightY, y);
        for (int frame = 0; frame < static_cast<int>(seconds * 100.0f + 0.5f); ++frame) {
            pointer.Step(0.01f, tuning, width, height);
        }
    }
    static int X() { return Engine::cMouseState::Instance().X(); }
    static int Y() { return Engine::cMouseState::Instance().Y(); }

    Game::PadTuning tuning;
    cPadPointer pointer;
};

TEST_F(PadPointerTest, ThePushPastTheDeadZoneSetsTheSpeed) {
    struct Case {
        float push;
        int travel;  // pixels in 0.2 s
    };
    const Case cases[] = {{0.2f, 0}, {0.25f, 0}, {0.625f, 100}, {0.9f, 173}};
    for (const Case& c : cases) {
        Engine::cMouseState::Instance().Place(640, 360);
        pointer.Reset();
        Hold(c.push, 0.0f, 0.2f);
        EXPECT_NEAR(X() - 640, c.travel, 1) << c.push;
        EXPECT_EQ(Y(), 360) << c.push;
    }
}

TEST_F(PadPointerTest, ThePlayersPointerSpeedScalesTheTravel) {
    for (const int percent : {50, 200}) {
        SCOPED_TRACE(percent);
        Engine::cMouseState::Instance().Place(640, 360);
        Game::cGameData::Instance().pointer_speed_percent = percent;
        // Half a push past the dead zone for 0.2 s: 100 pixels at the tuned speed.
        Hold(0.625f, 0.0f, 0.2f);
        EXPECT_NEAR(X() - 640, percent, 2);
        Hold(0.0f, 0.0f, 0.01f);
    }
    Game::cGameData::Instance().pointer_speed_percent = 100;
}

TEST_F(PadPointerTest, HeldAtFullTiltItSpeedsUpToTheBoostAndEasesOffAtOnce) {
    Engine::cMouseState::Instance().Place(640, 719);
    Hold(0.0f, -1.0f, 0.1f);
    EXPECT_NEAR(719 - Y(), 100 * 1.1f, 3) << "0.1 s at the start of the boost";
    const int before = Y();
    Hold(0.0f, -1.0f, 0.05f);
    EXPECT_NEAR(before - Y(), 50 * 1.25f, 3);
    Hold(0.0f, -1.0f, 0.2f);
    const int boosted = Y();
    Hold(0.0f, -0.9f, 0.01f);
    EXPECT_NEAR(boosted - Y(), 8, 1) << "below full tilt the boost is gone";
}

TEST_F(PadPointerTest, ThePointerStaysInsideTheWindowAndTallerPicturesAreCrossedAsFast) {
    Hold(1.0f, 1.0f, 3.0f);
    EXPECT_EQ(X(), 1279);
    EXPECT_EQ(Y(), 719);
    Engine::cMouseState::Instance().Place(0, 0);
    pointer.Reset();
    Hold(0.0f, 0.9f, 0.2f, 1440, 1080);
    EXPECT_NEAR(Y(), 173 * 1.5f, 2) << "1080 pixels high: half as fast again";
}

TEST_F(PadPointerTest, ARestingStickLeavesTheMouseAlone) {
    Engine::cMouseState::Instance().Place(10, 20);
    Hold(0.1f, -0.1f, 1.0f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Y(), 20);
}

}  // namespace
