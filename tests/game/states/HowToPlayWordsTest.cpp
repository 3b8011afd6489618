// The how-to-play words name the inputs the actions are bound to now.

#include "game/states/HowToPlayWords.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "game/data/cControls.h"

namespace {

using Game::cControls;
using Game::ePlayerAction;

// The bindings are a singleton, so cControls is reset on construction and destruction, and each
// test starts from and leaves the defaults.
class HowToPlayWordsTest : public ::testing::Test {
protected:
    HowToPlayWordsTest() { cControls::Destroy(); }
    ~HowToPlayWordsTest() override { cControls::Destroy(); }
};

TEST_F(HowToPlayWordsTest, TheDefaultsReadAsTheyAlwaysDid) {
    EXPECT_EQ(Game::KeysHowToPlay(),
              "W A S D walk the kid; the mouse guides the fairy.\n"
              "Hold Mouse Left and sweep to slash ghosts; Mouse Right grabs them. Escape pauses.");
    EXPECT_EQ(Game::PadHowToPlay(),
              "The left stick walks the kid; the right stick guides the fairy.\n"
              "Hold RT and sweep to slash ghosts; LT grabs them. Start pauses.");
}

// Rebinding WalkUp changes only the first of the four walking words, "Up A S D", and slash_toggles
// turns the hold-to-slash sentence into a press-to-start, press-again-to-stop one that names the
// bound key.
TEST_F(HowToPlayWordsTest, ReboundInputsAndToggleModeAreNamed) {
    cControls& controls = cControls::Instance();
    controls.BindKey(ePlayerAction::WalkUp, Engine::kVK_UP);
    controls.BindKey(ePlayerAction::Slash, Engine::kVK_LSHIFT);
    controls.BindPad(ePlayerAction::Grab, Engine::PAD_X);
    controls.slash_toggles = true;
    const std::string keys = Game::KeysHowToPlay();
    EXPECT_EQ(keys.substr(0, keys.find(" walk")), "Up A S D");
    EXPECT_NE(keys.find("Press Left Shift to start slashing, again to stop"), std::string::npos) << keys;
    EXPECT_NE(Game::PadHowToPlay().find("X grabs them"), std::string::npos) << Game::PadHowToPlay();
}

// Only the paragraph between the first and second blank lines is swapped; "Old controls\nmore"
// becomes "New words" and the title and thanks stay.
TEST_F(HowToPlayWordsTest, TheCreditsSecondParagraphBecomesTheControlsAndTheRestStays) {
    EXPECT_EQ(Game::CreditsWithControls("Title\nLine\n\nOld controls\nmore\n\nThanks", "New words"),
              "Title\nLine\n\nNew words\n\nThanks");
}

TEST_F(HowToPlayWordsTest, CreditsWithoutASecondParagraphComeBackAsTheyAre) {
    // Empty credits, a single paragraph, and a second paragraph with no blank line after it have
    // nothing to replace, so each comes back unchanged.
    for (const std::string credits : {"", "One paragraph", "Title\n\nno end to the second"}) {
        EXPECT_EQ(Game::CreditsWithControls(credits, "New words"), credits);
    }
}

}  // namespace
