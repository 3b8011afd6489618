// The pad's focus on a small screen of the test's own: a row of three
// buttons over a Back button, a slider's knob, and a panel that hides its
// buttons. Pad input goes through the gamepad state, mouse moves through the
// mouse state, as the window's messages do.

#include "engine/ui/cPadFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIFixture.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/ui/cUIImage.h"
#include "engine/ui/cUIMouseCursor.h"
#include "engine/ui/cUIPanel.h"

namespace {

using Engine::cGamepadState;
using Engine::cPadFocus;

// Sets up four buttons on a two-row screen with recorders for clicks and hovers, plus helpers that
// drive the gamepad one frame at a time.
class PadFocusTest : public GUIFixture {
protected:
    PadFocusTest() {
        // The gamepad state is a shared instance, so it is destroyed first to start each test
        // without held buttons or stick values from an earlier one.
        cGamepadState::Destroy();
        // Creates the glow's texture sheet under the name the focus looks up, so the glow can find
        // its texture.
        MakeSheet(cPadFocus::kGlowTexture, 128, 64);
        // One row at the top (left to right: One, Two, Three), Back below the middle.
        for (const auto& [name, x] : {std::pair{"Two", 0.5f}, {"One", 0.2f}, {"Three", 0.8f}}) {
            // The buttons are created as Two, One, Three on purpose. The candidate order test
            // expects One, Two, Three, so that order must come from position rather than creation
            // order.
            Make(name, name, {x, 0.8f});
        }
        // Back sits at y 0.2, below the row at y 0.8, so it forms a second row under Two's x of
        // 0.5.
        Make("Back", "Back", {0.5f, 0.2f});
    }
    // Destroyed again so this fixture's pad state cannot reach the next test.
    ~PadFocusTest() override { cGamepadState::Destroy(); }

    // Every button is made 64 by 64 on layer 5. The glow test relies on that layer, expecting the
    // glow one above at 6.
    Engine::cUIButton* Make(const std::string& name, const std::string& caption, Engine::UIVector2 at) {
        Engine::cUIButton* button = gui().CreateButton(at, "buttonTS", name, caption, 0.1f, 0.1f, 64, 64, 5);
        // The click and hover callbacks log the button's name, so the tests compare the whole
        // sequence of events, not just the last one.
        gui().SetButtonCallback(name, [this, name](auto*) { clicked.push_back(name); });
        gui().SetButtonHoverCallback(name, [this, name](auto*) { hovered.push_back(name); });
        return button;
    }

    // One frame: the pad's buttons age, the presses arrive, the GUI updates.
    void Frame(std::initializer_list<int> down = {}, std::initializer_list<int> up = {}, float dt = 0.02f) {
        cGamepadState& pad = cGamepadState::Instance();
        // Ageing comes before this frame's presses and releases, and the update runs after both,
        // so each update sees exactly the input sent with its frame.
        pad.Age();
        for (int button : down) pad.ButtonDown(button);
        for (int button : up) pad.ButtonUp(button);
        gui().Update(dt);
    }
    void Tap(int button) {
        // A tap spans two updates: pressed in one frame and released in the next, 0.04 s in all at
        // the default step.
        Frame({button});
        Frame({}, {button});
    }
    std::string Focused() const {
        const Engine::cUIButton* button = gui().PadFocus().Focused();
        // No focus is reported as "(none)", so a failing comparison prints readable text instead
        // of a null pointer.
        return button != nullptr ? button->name : "(none)";
    }
    const Engine::cUIImage* Glow() const {
        const auto found = gui().Elements().find(cPadFocus::kGlowName);
        // Returns nullptr when no element carries the glow's name; the Clear test relies on this.
        return found == gui().Elements().end() ? nullptr : static_cast<const Engine::cUIImage*>(found->second);
    }

    std::vector<std::string> clicked;
    std::vector<std::string> hovered;
};

// Reading order is top row left to right, then the lower row: One at x 0.2, Two, Three, then Back.
// The first tap only reveals the focus on One. That counts as one hover, with no click.
TEST_F(PadFocusTest, TheFirstPressShowsTheFocusOnTheFirstButtonInReadingOrder) {
    std::vector<std::string> order;
    for (const Engine::cUIButton* button : gui().PadFocus().Candidates()) order.push_back(button->name);
    EXPECT_EQ(order, (std::vector<std::string>{"One", "Two", "Three", "Back"}));
    EXPECT_EQ(Focused(), "(none)");
    Tap(Engine::PAD_Down);
    EXPECT_EQ(Focused(), "One") << "showing the focus does not move it yet";
    EXPECT_EQ(hovered, (std::vector<std::string>{"One"})) << "the focus counts as the pointer resting there";
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PadFocusTest, LeftAndRightFollowReadingOrderUpAndDownGoToTheNearestRow) {
    // This first tap only shows the focus on One, so the steps below start from One.
    Tap(Engine::PAD_Right);
    struct Step {
        int button;
        const char* then;
    };
    // Traced from One: Left stays on the first button. Right past Three wraps to Back by reading
    // order, and Right on the last button stays put. Down with no row below stays. Up from Back at
    // x 0.5 picks Two at 0.5, the nearest in the row above. Up from the top row stays. Down from
    // One reaches Back, the only button below. Left from Back goes back to Three.
    const Step steps[] = {{Engine::PAD_Left, "One"},  {Engine::PAD_Right, "Two"}, {Engine::PAD_Right, "Three"},
                          {Engine::PAD_Right, "Back"}, {Engine::PAD_Right, "Back"}, {Engine::PAD_Down, "Back"},
                          {Engine::PAD_Up, "Two"},     {Engine::PAD_Left, "One"},  {Engine::PAD_Up, "One"},
                          {Engine::PAD_Down, "Back"},  {Engine::PAD_Left, "Three"}};
    for (const Step& step : steps) {
        Tap(step.button);
        EXPECT_EQ(Focused(), step.then) << "after button " << step.button;
    }
}

TEST_F(PadFocusTest, TheLeftStickMovesLikeTheDpadAndRepeatsWhileHeld) {
    cGamepadState& pad = cGamepadState::Instance();
    Tap(Engine::PAD_Down);
    // A push of 0.3 on the stick is too small to count as a step.
    pad.Axis(Engine::PAD_LeftX, 0.3f);
    Frame();
    EXPECT_EQ(Focused(), "One") << "a small push is no step";
    pad.Axis(Engine::PAD_LeftX, 1.0f);
    Frame();
    EXPECT_EQ(Focused(), "Two");
    // The step came on the frame the stick reached 1.0. Fifteen more frames of 0.02 s make 0.30 s
    // held, still short of the repeat.
    for (int frame = 0; frame < 15; ++frame) Frame();  // 0.3 s: before the repeat
    EXPECT_EQ(Focused(), "Two");
    // Six more frames bring the hold to 0.42 s, and one repeat step moves the focus to Three.
    for (int frame = 0; frame < 6; ++frame) Frame();  // past 0.4 s
    EXPECT_EQ(Focused(), "Three");
    // A frame with the stick at rest ends the hold, so the push to -1.0 counts as fresh and steps
    // at once instead of waiting for a repeat.
    pad.Axis(Engine::PAD_LeftX, 0.0f);
    Frame();
    pad.Axis(Engine::PAD_LeftX, -1.0f);
    Frame();
    EXPECT_EQ(Focused(), "Two") << "a new push steps at once";
}

TEST_F(PadFocusTest, AClicksTheFocusedButtonWithTheSoundAndBClicksBack) {
    // The first A is spent revealing the focus on One, like any first press.
    Tap(Engine::PAD_A);
    EXPECT_TRUE(clicked.empty()) << "the first A only shows the focus";
    Tap(Engine::PAD_Right);
    Tap(Engine::PAD_A);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Two"}));
    // The fixture's sound log records the button press sound played once for the A click.
    EXPECT_EQ(sounds, (std::vector<std::string>{"once ButtonPress"}));
    // B clicks the button called Back even though the focus is on Two.
    Tap(Engine::PAD_B);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Two", "Back"}));
}

TEST_F(PadFocusTest, AScreenWithoutAWayBackIgnoresB) {
    // With the only Back button hidden, the screen has no way back, so B finds nothing to click.
    gui().FindElement("Back")->SetVisible(false);
    Tap(Engine::PAD_B);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PadFocusTest, ASliderKnobTakesLeftAndRightInsteadOfPassingTheFocusOn) {
    // The knob stands at y 0.5, between the row at 0.8 and Back at 0.2, so it forms a middle row.
    // Its caption is empty.
    Make("Knob", "", {0.5f, 0.5f});
    std::vector<int> steps;
    gui().SetButtonAdjustCallback("Knob", [&steps](auto*, int step) { steps.push_back(step); });
    // The first Down reveals the focus on One, and the second moves it to the knob, the nearest
    // row below.
    Tap(Engine::PAD_Down);
    Tap(Engine::PAD_Down);
    ASSERT_EQ(Focused(), "Knob");
    Tap(Engine::PAD_Left);
    Tap(Engine::PAD_Right);
    Tap(Engine::PAD_Right);
    // While a button with an adjust callback holds the focus, Left and Right reach that callback
    // as -1 and +1 steps instead of moving the focus.
    EXPECT_EQ(steps, (std::vector<int>{-1, 1, 1}));
    EXPECT_EQ(Focused(), "Knob");
    Tap(Engine::PAD_Down);
    EXPECT_EQ(Focused(), "Back") << "up and down still leave it";
}

TEST_F(PadFocusTest, HiddenOffScreenAndHiddenPanelButtonsAreNeverFocused) {
    // Covers three ways to drop out of the candidates: hidden directly, placed at y -10 outside
    // the screen, or inside a hidden panel.
    gui().FindElement("One")->SetVisible(false);
    gui().FindElement("Three")->SetPosition({0.8f, -10.0f});
    auto* panel = gui().CreatePanel({0.5f, 0.5f}, "buttonTS", "Shut", 0.5f, 0.5f, 6);
    panel->AddButton("buttonTS", "In the shut panel", 0.1f, 0.1f, {0.5f, 0.5f}, 64, 64);
    panel->SetVisible(false);
    std::vector<std::string> order;
    for (const Engine::cUIButton* button : gui().PadFocus().Candidates()) order.push_back(button->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Two", "Back"}));
}

TEST_F(PadFocusTest, TheGlowSurroundsTheFocusedButtonAboveItAndHidesWhenTheMouseMoves) {
    // The tap reveals the focus on One, so the glow should sit over One.
    Tap(Engine::PAD_Right);
    const Engine::cUIImage* glow = Glow();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->IsVisible());
    const Engine::cUIElementBase* one = gui().FindElement("One");
    EXPECT_EQ(glow->GetScreenPosition(), one->GetScreenPosition());
    // The glow's size is the button's width and height scaled by the focus's glow factors, so it
    // surrounds buttons of any size.
    EXPECT_FLOAT_EQ(glow->scaleX, one->width * cPadFocus::kGlowWidth);
    EXPECT_FLOAT_EQ(glow->scaleY, one->height * cPadFocus::kGlowHeight);
    // The buttons sit on layer 5, so layer 6 draws the glow over its button.
    EXPECT_EQ(glow->Sprite().Layer(), 6) << "one layer above its button";
    ASSERT_NE(glow->Sprite().TextureSet(), nullptr);
    EXPECT_EQ(glow->Sprite().TextureSet()->Name(), cPadFocus::kGlowTexture);
    Tap(Engine::PAD_Right);
    EXPECT_EQ(glow->GetScreenPosition(), gui().FindElement("Two")->GetScreenPosition()) << "it follows the focus";

    // Any mouse move followed by an update hands control back to the mouse: the glow hides and the
    // focus reads as none.
    MoveTo(10, 10);
    gui().Update(0.02f);
    EXPECT_FALSE(glow->IsVisible());
    EXPECT_EQ(Focused(), "(none)");
    // The next press reveals the focus again on Two, where it was before the mouse took over, and
    // does not move it further.
    Tap(Engine::PAD_Down);
    EXPECT_EQ(Focused(), "Two") << "the pad takes over again where it was";
}

TEST_F(PadFocusTest, TheCursorHidesWhileThePadSteersAndComesBackWithTheMouse) {
    // The cursor needs its own texture sheet before CreateCursor can build it.
    MakeSheet("MouseCursorTS", 512, 128);
    gui().CreateCursor(50.0f, 50.0f, "MouseCursorTS", {0.5f, 0.5f});
    ASSERT_NE(gui().Cursor(), nullptr);
    ASSERT_TRUE(gui().Cursor()->IsVisible());
    Tap(Engine::PAD_Down);
    EXPECT_FALSE(gui().Cursor()->IsVisible());
    MoveTo(100, 100);
    EXPECT_TRUE(gui().Cursor()->IsVisible());
    // A cursor hidden by the screen itself must not come back with the mouse, so the pad has to
    // tell its own hiding apart from the screen's.
    gui().HideCursor();
    Tap(Engine::PAD_Down);
    MoveTo(120, 100);
    EXPECT_FALSE(gui().Cursor()->IsVisible()) << "a cursor the screen hid stays hidden";
}

TEST_F(PadFocusTest, AFocusedButtonThatGoesAwayHandsTheFocusToTheFirstOfTheScreen) {
    // The first tap reveals the focus on One, and the second moves it to Two.
    Tap(Engine::PAD_Right);
    Tap(Engine::PAD_Right);
    ASSERT_EQ(Focused(), "Two");
    gui().FindElement("Two")->SetVisible(false);
    // One frame is enough for the focus to notice its button went away and fall back to One, the
    // first remaining candidate.
    Frame();
    EXPECT_EQ(Focused(), "One");
}

// One keyboard frame: the keys age, the key goes down, the GUI updates.
void KeyFrame(Engine::cGUIManager& gui, int key, bool down) {
    Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    // Unlike the pad's Age, the keyboard's Age takes the frame time, 0.02 s, the same step the GUI
    // update uses below.
    keys.Age(0.02f);
    if (down) keys.KeyDown(key);
    if (!down) keys.KeyUp(key);
    gui.Update(0.02f);
}

// The keyboard state is destroyed at the start and at the end, so keys held in other tests neither
// affect this one nor outlive it.
TEST_F(PadFocusTest, ScreensThatAskForItAreSteeredByTheArrowsAndEnter) {
    Engine::cKeyboardState::Destroy();
    const auto tap = [this](int key) {
        KeyFrame(gui(), key, true);
        KeyFrame(gui(), key, false);
    };
    tap(Engine::kVK_DOWN);
    // The arrows alone move nothing until the screen opts in with SteerByKeys.
    EXPECT_EQ(Focused(), "(none)") << "the keys steer only when the screen lets them";
    gui().PadFocus().SteerByKeys(true);
    // The first arrow after opting in reveals the focus on One, like a first pad press, and Right
    // then moves it to Two.
    tap(Engine::kVK_DOWN);
    tap(Engine::kVK_RIGHT);
    EXPECT_EQ(Focused(), "Two");
    // Return acts like the pad's A and clicks the focused button.
    tap(Engine::kVK_RETURN);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Two"}));
    tap(Engine::kVK_DOWN);
    EXPECT_EQ(Focused(), "Back");
    Engine::cKeyboardState::Destroy();
}

TEST_F(PadFocusTest, AHeldFocusTakesNoInputUntilLetGo) {
    Tap(Engine::PAD_Down);
    // Hold freezes the focus on One: the Right and A that follow are dropped, not queued, since
    // after letting go one Right only reaches Two.
    gui().PadFocus().Hold(true);
    Tap(Engine::PAD_Right);
    Tap(Engine::PAD_A);
    EXPECT_EQ(Focused(), "One");
    EXPECT_TRUE(clicked.empty());
    gui().PadFocus().Hold(false);
    Tap(Engine::PAD_Right);
    EXPECT_EQ(Focused(), "Two");
}

TEST_F(PadFocusTest, ClearingTheGuiForgetsTheFocusAndItsGlow) {
    Tap(Engine::PAD_Right);
    // Clear removes the buttons, so a focus pointer kept past it would point at nothing.
    gui().Clear();
    EXPECT_EQ(Focused(), "(none)");
    Frame();
    // After a frame the glow element is gone, and nothing creates a new one while no button has
    // the focus.
    EXPECT_EQ(Glow(), nullptr) << "no glow without a button";
}

}  // namespace
