// The pad's Start is Escape and its A is Space, in every state: the keys go
// down and up with the buttons, through the keyboard state's own path. The
// buttons are those the pause and go-on actions are bound to.

#include "app/cPadKeys.h"

#include <gtest/gtest.h>

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "game/data/cControls.h"

namespace {

using Engine::cGamepadState;
using Engine::cKeyboardState;

class PadKeysTest : public ::testing::Test {
protected:
    // The singletons are destroyed before each test so a binding or a held key left by an earlier
    // test in the same process cannot change what Start or A stand for here.
    PadKeysTest() {
        cGamepadState::Destroy();
        cKeyboardState::Destroy();
        Game::cControls::Destroy();
    }
    // They are destroyed again afterwards so the keys and bindings this test set are not seen by
    // later tests.
    ~PadKeysTest() override {
        cGamepadState::Destroy();
        cKeyboardState::Destroy();
        Game::cControls::Destroy();
    }
};

TEST_F(PadKeysTest, StartIsEscapeAndAIsSpaceWhileTheyLive) {
    {
        // The cPadKeys lives only in this inner block, so the check after the block can show that
        // its mapping ends with its lifetime.
        const Game::cPadKeys keys;
        struct Case {
            int button;
            int key;
        };
        for (const Case c : {Case{Engine::PAD_Start, Engine::kVK_ESCAPE}, Case{Engine::PAD_A, Engine::kVK_SPACE}}) {
            cGamepadState::Instance().ButtonDown(c.button);
            EXPECT_TRUE(cKeyboardState::Instance().WasPressed(c.key)) << c.key;
            // The keyboard state is aged between the button going down and going up, as a frame
            // would pass, before WasReleased is checked.
            cKeyboardState::Instance().Age(0.02f);
            cGamepadState::Instance().ButtonUp(c.button);
            EXPECT_TRUE(cKeyboardState::Instance().WasReleased(c.key)) << c.key;
        }
        cGamepadState::Instance().ButtonDown(Engine::PAD_X);
        // Key 0 is skipped and every other code below kKeyCount is checked, so X must set no key
        // at all, not just neither Escape nor Space.
        for (int key = 1; key < cKeyboardState::kKeyCount; ++key) {
            EXPECT_FALSE(cKeyboardState::Instance().IsDown(key)) << "X stands for no key: " << key;
        }
        cGamepadState::Instance().ButtonUp(Engine::PAD_X);
    }
    // By now keys has been destroyed at the end of the block, so Start must no longer reach the
    // keyboard state.
    cGamepadState::Instance().ButtonDown(Engine::PAD_Start);
    EXPECT_FALSE(cKeyboardState::Instance().IsDown(Engine::kVK_ESCAPE)) << "gone, it listens no more";
}

TEST_F(PadKeysTest, APauseRebindingMovesEscapeToTheNewButton) {
    // Pause is rebound before the cPadKeys is made, so Escape must follow the Pause binding rather
    // than stay fixed on Start.
    Game::cControls::Instance().BindPad(Game::ePlayerAction::Pause, Engine::PAD_B);
    const Game::cPadKeys keys;
    cGamepadState::Instance().ButtonDown(Engine::PAD_Start);
    EXPECT_FALSE(cKeyboardState::Instance().IsDown(Engine::kVK_ESCAPE)) << "Start pauses no more";
    cGamepadState::Instance().ButtonUp(Engine::PAD_Start);
    cGamepadState::Instance().ButtonDown(Engine::PAD_B);
    EXPECT_TRUE(cKeyboardState::Instance().IsDown(Engine::kVK_ESCAPE));
    cGamepadState::Instance().ButtonUp(Engine::PAD_B);
    EXPECT_FALSE(cKeyboardState::Instance().IsDown(Engine::kVK_ESCAPE));
}

TEST_F(PadKeysTest, AButtonLetsGoOfItsKeyEvenWhenReboundWhileDown) {
    const Game::cPadKeys keys;
    cGamepadState::Instance().ButtonDown(Engine::PAD_A);
    // A is rebound to WalkUp while it is held, so the ButtonUp must still release Space, the key
    // it pressed on the way down.
    Game::cControls::Instance().BindPad(Game::ePlayerAction::WalkUp, Engine::PAD_A);
    cGamepadState::Instance().ButtonUp(Engine::PAD_A);
    EXPECT_FALSE(cKeyboardState::Instance().IsDown(Engine::kVK_SPACE)) << "no Space stuck down";
}

}  // namespace
