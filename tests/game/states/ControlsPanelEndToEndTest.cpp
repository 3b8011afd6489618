// The controls panel of the main menu in the real executable, played by
// scripted input through SDL's event queue in a 1280 x 720 window: by the
// mouse, a key taken from another action is swapped with it and both are
// saved, and a second run reads them back; "Reset to defaults" restores the
// defaults; the pad alone and the keyboard alone rebind through the menu's focus.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameFolder.h"

namespace {

// Screen points of the main menu (1280 x 720): Options on the main page, the
// options panel's Controls button, and in the controls panel the key column of
// the first two rows and "Reset to defaults".
constexpr const char* kOpenControls =
    "40 move 203 380\n41 buttondown 0\n42 buttonup 0\n"
    "90 move 869 584\n91 buttondown 0\n92 buttonup 0\n";

std::string Click(int frame, int x, int y) {
    return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           std::to_string(frame + 1) + " buttondown 0\n" + std::to_string(frame + 2) + " buttonup 0\n";
}

std::string Tap(int frame, const std::string& down, const std::string& up, const std::string& what) {
    return std::to_string(frame) + " " + down + " " + what + "\n" + std::to_string(frame + 1) + " " + up + " " +
           what + "\n";
}

class ControlsPanelEndToEndTest : public ::testing::Test {
protected:
    void Play(const std::string& script, int frames = 130) {
        game.dir.Write("input.txt", script);
        ASSERT_EQ(game.Run("--headless --state MainMenu --fixed-dt 0.033 --frames " + std::to_string(frames) +
                               " --input input.txt",
                           "env XDG_CONFIG_HOME='" + game.dir.File("config") + "'"),
                  0)
            << game.Read("out.txt");
    }
    std::string PlayerSettings() const { return game.Read("config/brambleby/settings.xml"); }
    std::string Log() const { return game.Read("Engine.log"); }
    bool Logged(const std::string& line) const { return Log().find(line + "\n") != std::string::npos; }
    bool Saved(const std::string& text) const { return PlayerSettings().find(text) != std::string::npos; }

    TestSupport::GameFolder game;
};

TEST_F(ControlsPanelEndToEndTest, AKeyTakenFromAnotherActionSwapsAndASecondRunReadsBoth) {
    Play(std::string(kOpenControls) + Click(100, 481, 137) + Tap(105, "keydown", "keyup", "0x26") +
         Click(110, 481, 180) + Tap(115, "keydown", "keyup", "0x26"));
    EXPECT_TRUE(Logged("Controls: Walk up is now Up")) << Log();
    EXPECT_TRUE(Logged("Controls: Walk down takes Up from Walk up, which takes S")) << Log();
    EXPECT_TRUE(Saved(R"(<Action name="WalkUp" key="S" pad="dpup"/>)")) << PlayerSettings();
    EXPECT_TRUE(Saved(R"(<Action name="WalkDown" key="Up" pad="dpdown"/>)")) << PlayerSettings();

    Play("", 5);
    EXPECT_TRUE(Logged("The player's controls: Walk up S, Walk down Up")) << Log();
}

TEST_F(ControlsPanelEndToEndTest, ResetToDefaultsPutsEveryControlBack) {
    game.dir.Write("config/brambleby/settings.xml",
                   R"(<Config><Settings><Controls SlashToggles="true"><Action name="Pause" key="P" pad="b"/>)"
                   R"(</Controls></Settings></Config>)");
    Play(std::string(kOpenControls) + Click(100, 481, 620));
    EXPECT_TRUE(Logged("Controls: every control is back to its default")) << Log();
    EXPECT_TRUE(Saved(R"(<Action name="Pause" key="Escape" pad="start"/>)")) << PlayerSettings();
    EXPECT_TRUE(Saved(R"(SlashToggles="false")")) << PlayerSettings();
}

// Down shows the focus on the first button, "Walk up: W"; Right moves it to
// walking up's pad button; A chooses it, and then X, and A, taken from going on.
TEST_F(ControlsPanelEndToEndTest, ThePadAloneRebindsAPadButtonAndSwapsATakenOne) {
    Play("1 padconnect\n" + std::string(kOpenControls) + Tap(100, "paddown", "padup", "12") +
         Tap(104, "paddown", "padup", "14") + Tap(108, "paddown", "padup", "0") + Tap(114, "paddown", "padup", "2") +
         Tap(118, "paddown", "padup", "0") + Tap(122, "paddown", "padup", "0"));
    EXPECT_TRUE(Logged("Controls: Walk up is now X")) << Log();
    EXPECT_TRUE(Logged("Controls: Walk up takes A from Go on / retry, which takes X")) << Log();
    EXPECT_TRUE(Saved(R"(<Action name="WalkUp" key="W" pad="a"/>)")) << PlayerSettings();
    EXPECT_TRUE(Saved(R"(<Action name="GoOn" key="Space" pad="x"/>)")) << PlayerSettings();
}

TEST_F(ControlsPanelEndToEndTest, TheKeyboardAloneRebindsAKey) {
    Play(std::string(kOpenControls) + Tap(100, "keydown", "keyup", "0x28") + Tap(104, "keydown", "keyup", "0x0D") +
         Tap(110, "keydown", "keyup", "0x26"));
    EXPECT_TRUE(Logged("Controls: Walk up is now Up")) << Log();
    EXPECT_TRUE(Saved(R"(<Action name="WalkUp" key="Up" pad="dpup"/>)")) << PlayerSettings();
}

// The controls panel's pointer button steps the pad pointer's speed.
TEST_F(ControlsPanelEndToEndTest, ThePointerSpeedIsChosenInTheControlsPanelAndSaved) {
    Play(std::string(kOpenControls) + Click(100, 878, 496));
    EXPECT_TRUE(Logged("Options: pointer speed 150%")) << Log();
    EXPECT_TRUE(Saved(R"(PointerSpeed="150")")) << PlayerSettings();
}

// The options panel's "Damage taken" button steps 100, 75, 50 per cent.
TEST_F(ControlsPanelEndToEndTest, TheDamageAssistChosenInTheOptionsIsRemembered) {
    Play("40 move 203 380\n41 buttondown 0\n42 buttonup 0\n" + Click(90, 411, 584) + Click(95, 411, 584));
    EXPECT_TRUE(Logged("Options: damage taken 75%")) << Log();
    EXPECT_TRUE(Logged("Options: damage taken 50%")) << Log();
    EXPECT_TRUE(Saved(R"(DamageTaken="50")")) << PlayerSettings();

    Play("", 5);
    EXPECT_TRUE(Logged("The damage assist: the kid takes 50% of every hit")) << Log();
}

}  // namespace
