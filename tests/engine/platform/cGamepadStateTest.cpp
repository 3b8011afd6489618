// The pads' state: buttons with this frame's and the last frame's bits, axes
// clamped to their ranges, triggers that press and release their buttons
// across two marks, connections counted, and listeners told in order.

#include "engine/platform/cGamepadState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/cLog.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::cGamepadState;

// Writes each listener call as text, so a test can compare the whole sequence, order included,
// against one expected list.
class PadJournal : public Engine::iGamepadListener {
public:
    void OnPadConnection(bool connected, int count) override {
        calls.push_back(std::string(connected ? "connected " : "disconnected ") + std::to_string(count));
    }
    void OnPadButtonDown(int button) override { calls.push_back("down " + std::to_string(button)); }
    void OnPadButtonUp(int button) override { calls.push_back("up " + std::to_string(button)); }
    std::vector<std::string> calls;
};

class GamepadStateTest : public ::testing::Test {
protected:
    // The pad state and the log are singletons; destroying both first means each test starts with
    // no pads, no held buttons and no earlier log.
    GamepadStateTest() {
        Engine::cLog::Destroy();
        cGamepadState::Destroy();
        pad().AddListener(&journal);
    }
    // The listener is removed before the pad state is destroyed, since the journal is a member
    // that goes away with the fixture.
    ~GamepadStateTest() override {
        pad().RemoveListener(&journal);
        cGamepadState::Destroy();
        Engine::cLog::Destroy();
    }
    static cGamepadState& pad() { return cGamepadState::Instance(); }

    TestSupport::TempDir dir;
    // Switches the working folder to the temp folder for the test's life, which is where
    // Engine.log is read from.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    PadJournal journal;
};

TEST_F(GamepadStateTest, AButtonIsPressedInItsFirstFrameHeldAfterAndReleasedOnce) {
    pad().ButtonDown(Engine::PAD_A);
    EXPECT_TRUE(pad().WasPressed(Engine::PAD_A));
    // Age moves this frame's bits into the last frame's, so after it a held button is still down
    // but no longer freshly pressed.
    pad().Age();
    EXPECT_TRUE(pad().IsDown(Engine::PAD_A));
    EXPECT_FALSE(pad().WasPressed(Engine::PAD_A));
    // A second down while the button is held must not reach listeners; the journal still holds
    // only the first.
    pad().ButtonDown(Engine::PAD_A);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"down 0"})) << "a repeated down is no new press";
    pad().ButtonUp(Engine::PAD_A);
    EXPECT_TRUE(pad().WasReleased(Engine::PAD_A));
    pad().Age();
    EXPECT_FALSE(pad().WasReleased(Engine::PAD_A));
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"down 0", "up 0"}));
}

TEST_F(GamepadStateTest, TriggersPressPastHalfAndReleaseOnlyBelowTheLowerMark) {
    struct Step {
        float value;
        bool down;
    };
    // Traces the two marks: 0.49 stays up and 0.5 presses; 0.4 and 0.36 stay held and 0.34
    // releases. Then 0.45 is not enough to press again, and 1.0 presses. So the release mark lies
    // between 0.34 and 0.36.
    const Step steps[] = {{0.3f, false}, {0.49f, false}, {0.5f, true}, {0.4f, true},
                          {0.36f, true}, {0.34f, false}, {0.45f, false}, {1.0f, true}};
    for (const Step& step : steps) {
        pad().Axis(Engine::PAD_RightTriggerAxis, step.value);
        EXPECT_EQ(pad().IsDown(Engine::PAD_RightTrigger), step.down) << step.value;
    }
    EXPECT_FALSE(pad().IsDown(Engine::PAD_LeftTrigger)) << "each trigger is its own";
    // Only the right trigger moves here, so "16" is its button, and each crossing is reported
    // exactly once.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"down 16", "up 16", "down 16"}));
}

TEST_F(GamepadStateTest, AxesAreClampedToTheirRangesAndANotANumberIsIgnored) {
    pad().Axis(Engine::PAD_LeftX, -1.5f);
    EXPECT_FLOAT_EQ(pad().AxisValue(Engine::PAD_LeftX), -1.0f);
    pad().Axis(Engine::PAD_LeftTriggerAxis, -0.5f);
    EXPECT_FLOAT_EQ(pad().AxisValue(Engine::PAD_LeftTriggerAxis), 0.0f) << "a trigger never goes below rest";
    pad().Axis(Engine::PAD_LeftY, 0.25f);
    pad().Axis(Engine::PAD_LeftY, std::nanf(""));
    EXPECT_FLOAT_EQ(pad().AxisValue(Engine::PAD_LeftY), 0.25f);
    // An axis index outside the pad's axes reads as zero rather than failing.
    EXPECT_FLOAT_EQ(pad().AxisValue(99), 0.0f);
}

TEST_F(GamepadStateTest, UnknownButtonsAndAxesAreRefusedWithALogLine) {
    pad().ButtonDown(Engine::kPadButtonCount);
    pad().ButtonUp(-1);
    pad().Axis(Engine::kPadAxisCount, 1.0f);
    EXPECT_TRUE(journal.calls.empty());
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    // The log names the refused index: the messages show kPadButtonCount as 17 and kPadAxisCount
    // as 6.
    EXPECT_NE(log.find("Error: pad button 17 down does not exist"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: pad axis 6 does not exist"), std::string::npos) << log;
}

TEST_F(GamepadStateTest, TheLastPadUnpluggedLetsGoOfEverythingItHeld) {
    pad().Connect();
    pad().Connect();
    pad().ButtonDown(Engine::PAD_X);
    pad().Axis(Engine::PAD_LeftX, 1.0f);
    // With two pads counted, one disconnect keeps every held input, because another pad is still
    // counted.
    pad().Disconnect();
    EXPECT_TRUE(pad().IsDown(Engine::PAD_X)) << "another pad is still there";
    // The last disconnect releases held buttons, reported as "up 2" before "disconnected 0", and
    // sets the axes back to zero.
    pad().Disconnect();
    EXPECT_FALSE(pad().IsDown(Engine::PAD_X));
    EXPECT_FLOAT_EQ(pad().AxisValue(Engine::PAD_LeftX), 0.0f) << "the kid does not walk on by herself";
    // A disconnect with none connected keeps the count at zero yet still tells the listeners.
    pad().Disconnect();
    EXPECT_EQ(pad().ConnectedCount(), 0) << "never below none";
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"connected 1", "connected 2", "down 2", "disconnected 1",
                                                       "up 2", "disconnected 0", "disconnected 0"}));
}

}  // namespace
