// The hints that show a player action's input follow its binding: the glyph
// of a rebound key or pad button, a blank keycap or pad piece with the
// input's name written on it where it has no picture of its own; and the
// pause menu's texts that tell the controls name the bound inputs.

#include <string>

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUITextbox.h"
#include "game/data/ContentNames.h"
#include "game/data/cControls.h"
#include "game/states/InputGlyphs.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

using Sub = cGameState_Prototype1::eSubState;

// One glyph case: a readable name for failure messages, the glyph function to call (KeyGlyph or
// PadGlyph), the binding passed to it, and the expected texture set, legend and wideness.
struct GlyphCase {
    const char* input;
    InputGlyph (*glyph)(int);
    int binding;
    const char* texture_set;
    const char* legend;
    bool wide;
};

class InputGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(InputGlyphTest, AnInputShowsItsOwnPictureOrItsNameOnABlankGlyph) {
    const GlyphCase& test = GetParam();
    const InputGlyph glyph = test.glyph(test.binding);
    EXPECT_EQ(glyph.texture_set, test.texture_set) << test.input;
    EXPECT_EQ(glyph.legend, test.legend) << test.input;
    EXPECT_EQ(glyph.wide, test.wide) << test.input;
}

// Traced from the cases: Escape, Space and Enter have pictures of their own, so their legends are
// empty; P and Up fit a square keycap, while F10, Shift, R Ctrl and Num 5 take the wide one; mouse
// buttons are cControls::kMouseBinding plus the button, 0 for left and 2 for middle; key binding 0
// and pad binding -1 give no texture set and no legend; LB sits on the square pad piece, while
// Back and D-pad up sit on the wide one.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputGlyphTest,
    ::testing::Values(
        GlyphCase{"Escape", KeyGlyph, Engine::kVK_ESCAPE, Content::kGlyphKeyEsc, "", false},
        GlyphCase{"Space", KeyGlyph, Engine::kVK_SPACE, Content::kGlyphKeySpace, "", false},
        GlyphCase{"Enter", KeyGlyph, Engine::kVK_RETURN, Content::kGlyphKeyEnter, "", false},
        GlyphCase{"P", KeyGlyph, Engine::kVK_P, Content::kGlyphKeyCap, "P", false},
        GlyphCase{"F10", KeyGlyph, Engine::kVK_F10, Content::kGlyphKeyCapWide, "F10", true},
        GlyphCase{"Left Shift", KeyGlyph, Engine::kVK_LSHIFT, Content::kGlyphKeyCapWide, "Shift", true},
        GlyphCase{"Right Ctrl", KeyGlyph, Engine::kVK_RCONTROL, Content::kGlyphKeyCapWide, "R Ctrl", true},
        GlyphCase{"Up", KeyGlyph, Engine::kVK_UP, Content::kGlyphKeyCap, "Up", false},
        GlyphCase{"Keypad 5", KeyGlyph, Engine::kVK_NUMPAD5, Content::kGlyphKeyCapWide, "Num 5", true},
        GlyphCase{"Mouse Left", KeyGlyph, cControls::kMouseBinding + 0, Content::kGlyphMouseLeft, "", false},
        GlyphCase{"Mouse Middle", KeyGlyph, cControls::kMouseBinding + 2, Content::kGlyphMouseMiddle, "", false},
        GlyphCase{"no key", KeyGlyph, 0, "", "", false},
        GlyphCase{"pad X", PadGlyph, Engine::PAD_X, Content::kGlyphPadX, "", false},
        GlyphCase{"pad Start", PadGlyph, Engine::PAD_Start, Content::kGlyphPadStart, "", false},
        GlyphCase{"pad LT", PadGlyph, Engine::PAD_LeftTrigger, Content::kGlyphPadLT, "", false},
        GlyphCase{"pad LB", PadGlyph, Engine::PAD_LeftShoulder, Content::kGlyphPadPiece, "LB", false},
        GlyphCase{"pad Back", PadGlyph, Engine::PAD_Back, Content::kGlyphPadPieceWide, "Back", true},
        GlyphCase{"pad D-pad up", PadGlyph, Engine::PAD_Up, Content::kGlyphPadPieceWide, "D-pad up", true},
        GlyphCase{"no pad button", PadGlyph, -1, "", "", false}));

class InputHintsTest : public GameplayFixture {
protected:
    // Resets the bindings and provides every hint glyph texture, so the image elements have
    // something to take when a binding changes.
    void SetUp() override {
        GameplayFixture::SetUp();
        cControls::Destroy();
        for (const char* glyph : Content::kHintGlyphs) ProvideTexture(glyph);
    }
    void TearDown() override {
        cControls::Destroy();
        GameplayFixture::TearDown();
    }

    // These edges check which element stands first along the hint row.
    float Left(const std::string& name) const { return Element(name)->PixelRect().left; }
    float Right(const std::string& name) const { return Element(name)->PixelRect().right; }

    // A few frames of play on the keyboard, then the pause menu.
    void PlayAndPauseWithKeys() {
        UseKeyboard();
        state.Enter();
        Frames(3);
        OpenPauseMenu();
    }

    // The pause menu's third hint: resume.
    static constexpr const char* kResumeGlyph = "PauseHint2Glyph";
    static constexpr const char* kResumeLegend = "PauseHint2Legend";
};

// After P is tapped, play runs past the fade so the pause has finished before the substate is
// checked; P has no picture of its own, so the resume hint shows a keycap with "P" written on it
// and the legend visible.
TEST_F(InputHintsTest, PauseReboundToPShowsPOnAKeycapAsTheResumeHint) {
    UseKeyboard();
    cControls::Instance().BindKey(ePlayerAction::Pause, Engine::kVK_P);
    state.Enter();
    Frames(3);
    Tap(Engine::kVK_P);
    Run(cGameState_Prototype1::kFadeDuration + 0.1f);
    ASSERT_EQ(state.SubState(), Sub::Paused);
    EXPECT_EQ(Texture(kResumeGlyph), Content::kGlyphKeyCap);
    EXPECT_TRUE(Visible(kResumeGlyph));
    EXPECT_EQ(Text(kResumeLegend), "P");
    EXPECT_TRUE(Visible(kResumeLegend));
    EXPECT_EQ(Text("PauseHint2Caption"), "Resume");
    EXPECT_LT(Right(kResumeGlyph), Left("PauseHint2Caption")) << "the glyph stands before its word";
    state.Exit();
}

// The default pause key, Escape, has its own glyph, so the legend stays hidden.
TEST_F(InputHintsTest, TheDefaultPauseKeyKeepsItsOwnPictureWithNothingWrittenOnIt) {
    PlayAndPauseWithKeys();
    EXPECT_EQ(Texture(kResumeGlyph), Content::kGlyphKeyEsc);
    EXPECT_FALSE(Visible(kResumeLegend));
    state.Exit();
}

// The square width is taken before the rebind; one frame later the glyph has switched to the wide
// keycap and widened by kGlyphWideness, to within a pixel, and the hint before it still ends to
// its left.
TEST_F(InputHintsTest, ABindingChangedWhileTheMenuIsUpShowsAtOnceAndAWideNameWidensTheGlyph) {
    PlayAndPauseWithKeys();
    const float square = Element(kResumeGlyph)->PixelWidth();
    cControls::Instance().BindKey(ePlayerAction::Pause, Engine::kVK_LSHIFT);
    Frame();
    EXPECT_EQ(Texture(kResumeGlyph), Content::kGlyphKeyCapWide);
    EXPECT_EQ(Text(kResumeLegend), "Shift");
    EXPECT_NEAR(Element(kResumeGlyph)->PixelWidth(), square * kGlyphWideness, 1.0f);
    EXPECT_LT(Right("PauseHint1Caption"), Left(kResumeGlyph)) << "the hints before it make room";
    state.Exit();
}

// The pad binding is set before entry and the device is switched only once the menu is up; a frame
// later the resume hint follows the pad binding, while hints 0 and 1 stay A and B.
TEST_F(InputHintsTest, WithAPadTheResumeHintFollowsThePadsPauseBinding) {
    cControls::Instance().BindPad(ePlayerAction::Pause, Engine::PAD_Back);
    PlayAndPauseWithKeys();
    UsePad();
    Frame();
    EXPECT_EQ(Texture(kResumeGlyph), Content::kGlyphPadPieceWide);
    EXPECT_EQ(Text(kResumeLegend), "Back");
    EXPECT_EQ(Texture("PauseHint0Glyph"), Content::kGlyphPadA) << "the menus keep their own A and B";
    EXPECT_EQ(Texture("PauseHint1Glyph"), Content::kGlyphPadB);
    // Y has its own picture, so after this rebind the legend is hidden again.
    cControls::Instance().BindPad(ePlayerAction::Pause, Engine::PAD_Y);
    Frame();
    EXPECT_EQ(Texture(kResumeGlyph), Content::kGlyphPadY);
    EXPECT_FALSE(Visible(kResumeLegend));
    state.Exit();
}

// The death hint's glyph and legend are filled in on entry, even though they stay hidden until the
// kid dies.
TEST_F(InputHintsTest, TheTryAgainHintShowsTheKeyGoOnIsBoundTo) {
    UseKeyboard();
    cControls::Instance().BindKey(ePlayerAction::GoOn, Engine::kVK_R);
    state.Enter();
    Frames(3);
    EXPECT_EQ(Texture("DeathHint0Glyph"), Content::kGlyphKeyCap);
    EXPECT_EQ(Text("DeathHint0Legend"), "R");
    EXPECT_FALSE(Visible("DeathHint0Glyph")) << "shown only while the kid lies dead";
    state.Exit();
}

// The credits panel's text is rebuilt from the current bindings of whichever device is in use: the
// keyboard text names Left Shift with no mention of Mouse Left, starts with the "Brambleby" line
// and keeps the thanks; after switching to the pad it names X.
TEST_F(InputHintsTest, TheCreditsOfThePauseMenuNameTheBoundControlsForEachDevice) {
    PlayAndPauseWithKeys();
    const std::string defaults = Text("CreditsPanelText");
    EXPECT_NE(defaults.find("Hold Mouse Left and sweep"), std::string::npos) << defaults;
    cControls::Instance().BindKey(ePlayerAction::Slash, Engine::kVK_LSHIFT);
    cControls::Instance().BindPad(ePlayerAction::Grab, Engine::PAD_X);
    Frame();
    const std::string keys = Text("CreditsPanelText");
    // rfind from position 0 matches only at the very start, so this checks that the text begins
    // with the title line.
    EXPECT_EQ(keys.rfind("Brambleby\n", 0), 0u) << keys;
    EXPECT_NE(keys.find("Hold Left Shift and sweep"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("Mouse Left"), std::string::npos) << keys;
    EXPECT_NE(keys.find("Thank you for playing."), std::string::npos) << keys;
    UsePad();
    Frame();
    const std::string pad = Text("CreditsPanelText");
    EXPECT_NE(pad.find("X grabs them"), std::string::npos) << pad;
    EXPECT_NE(pad.find("Thank you for playing."), std::string::npos) << pad;
    state.Exit();
}

}  // namespace
}  // namespace Game
