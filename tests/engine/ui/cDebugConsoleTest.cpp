// The console through its keys: Tab, typing, Enter, Up and Down go through
// the keyboard state to its listener and the GUI's, as the window's key
// messages do.

#include "engine/ui/cDebugConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleFixture.h"
#include "engine/ui/cUIDebugPanel.h"

namespace {

using Engine::cDebugConsole;

// Both handlers record their argument behind a prefix, so the tests can see which command ran and
// with what argument. Names are matched without regard to case, as the tests show.
class DebugConsoleTest : public ConsoleFixture {
protected:
    DebugConsoleTest() {
        console().RegisterCommand("Goto", [this](const std::string& argument) { arguments.push_back("goto:" + argument); });
        console().RegisterCommand("crash", [this](const std::string& argument) { arguments.push_back("crash:" + argument); });
    }

    // Tab, the text, Enter.
    void Run(const std::string& text) {
        // Tab toggles the console, so it is pressed only when the console is closed.
        if (!console().ConsoleOpen()) Press(Engine::kVK_TAB);
        Type(text);
        Press(Engine::kVK_RETURN);
    }

    std::vector<std::string> arguments;
};

// Opening shows the frame rate and focuses the input box. Closing hides the box, empties its text
// and drops the focus.
TEST_F(DebugConsoleTest, TabOpensTheConsoleWithTheFocusInItsInputBoxAndClosesItEmptied) {
    EXPECT_FALSE(console().Panel().FrameRateText()->IsVisible());
    Press(Engine::kVK_TAB);
    EXPECT_TRUE(console().ConsoleOpen());
    EXPECT_TRUE(console().Panel().FrameRateText()->IsVisible());
    EXPECT_EQ(gui().Focused(), console().Panel().InputBox());
    Type("half");
    EXPECT_EQ(InputText(), "half");
    Press(Engine::kVK_TAB);
    EXPECT_FALSE(console().ConsoleOpen());
    EXPECT_FALSE(console().Panel().InputBox()->IsVisible());
    EXPECT_EQ(InputText(), "");
    EXPECT_EQ(gui().Focused(), nullptr);
}

// The first word is matched to a command without regard to case, and everything after the first
// space, spaces included, is the argument. The log keeps the line as it was typed.
TEST_F(DebugConsoleTest, TheFirstWordInAnyCaseNamesTheCommandAndTheRestIsItsArgument) {
    Run("GOTO Editor");
    EXPECT_EQ(arguments, (std::vector<std::string>{"goto:Editor"}));
    EXPECT_EQ(InputText(), "") << "a known command empties the box";
    EXPECT_EQ(gui().Focused(), console().Panel().InputBox()) << "the next command can be typed at once";
    Run("goTo Game now");
    EXPECT_EQ(arguments.back(), "goto:Game now");
    EXPECT_NE(EngineLog().find("Console: GOTO Editor\n"), std::string::npos) << EngineLog();
}

// With no argument, the handler receives the whole typed text.
TEST_F(DebugConsoleTest, ACommandWithoutArgumentPassesItsOwnText) {
    Run("crash");
    EXPECT_EQ(arguments, (std::vector<std::string>{"crash:crash"}));
}

// An unknown command runs nothing and puts "Invalid cmd" in the input box. The log quotes the text
// that was typed.
TEST_F(DebugConsoleTest, AnUnknownCommandShowsInvalidCmdAndRunsNothing) {
    Run("fly away");
    EXPECT_TRUE(arguments.empty());
    EXPECT_EQ(InputText(), "Invalid cmd");
    EXPECT_NE(EngineLog().find("Console: Invalid cmd \"fly away\""), std::string::npos) << EngineLog();
}

// Registering a name that differs only in case is ignored, and HasCommand also ignores case.
TEST_F(DebugConsoleTest, ANameRegisteredAgainKeepsItsFirstHandler) {
    console().RegisterCommand("GOTO", [this](const std::string&) { arguments.push_back("second"); });
    Run("goto Test");
    EXPECT_EQ(arguments, (std::vector<std::string>{"goto:Test"}));
    EXPECT_TRUE(console().HasCommand("Crash"));
    EXPECT_FALSE(console().HasCommand("fly"));
}

// Help lists the names in lower case, itself included, in the order shown.
TEST_F(DebugConsoleTest, HelpListsEveryCommandOnTheReplyLine) {
    Run("help");
    EXPECT_EQ(console().Panel().ReplyText()->Text(), "Commands: crash goto help");
    Run("crash");
    EXPECT_EQ(console().Panel().ReplyText()->Text(), "") << "the next command clears the reply";
}

// Unknown commands are kept in the history too, and closing and reopening keeps it. Up starts at
// the newest command and stops at the oldest. Down past the newest empties the line.
TEST_F(DebugConsoleTest, UpAndDownWalkTheCommandsTypedInThisProcess) {
    Run("crash");
    Run("GOTO Editor");
    Run("nonsense");
    Press(Engine::kVK_TAB);
    Press(Engine::kVK_TAB);  // closed and opened again: the history stays
    Press(Engine::kVK_UP);
    EXPECT_EQ(InputText(), "nonsense");
    Press(Engine::kVK_UP);
    Press(Engine::kVK_UP);
    EXPECT_EQ(InputText(), "crash");
    Press(Engine::kVK_UP);
    EXPECT_EQ(InputText(), "crash") << "the oldest command is as far back as it goes";
    Press(Engine::kVK_DOWN);
    EXPECT_EQ(InputText(), "GOTO Editor");
    Press(Engine::kVK_RETURN);
    EXPECT_EQ(arguments.back(), "goto:Editor");
    Press(Engine::kVK_DOWN);
    EXPECT_EQ(InputText(), "") << "past the newest command the line is empty";
    // "help" run twice in a row is stored once, while the non-adjacent "GOTO Editor" is stored
    // twice, giving the five entries below.
    Run("help");
    Run("help");
    EXPECT_EQ(console().History(), (std::vector<std::string>{"crash", "GOTO Editor", "nonsense", "GOTO Editor", "help"}))
        << "a command run again right after itself is kept once";
}

// Enter does nothing while the console is closed. Once the box has lost focus, Enter leaves the
// typed text in place and runs nothing.
TEST_F(DebugConsoleTest, EnterRunsNothingWhileTheConsoleIsClosedOrItsBoxHasNoFocus) {
    Press(Engine::kVK_RETURN);
    EXPECT_EQ(InputText(), "");
    Press(Engine::kVK_TAB);
    Type("crash");
    gui().SetFocus(nullptr);
    Press(Engine::kVK_RETURN);
    EXPECT_TRUE(arguments.empty());
    EXPECT_EQ(InputText(), "crash");
}

// A second KeyDown with no KeyUp between counts as a repeat, not a new press, so the console stays
// open. Tab is released at the end so it is not left held in the keyboard state.
TEST_F(DebugConsoleTest, AHeldKeyRepeatingDoesNotToggleAgain) {
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_TAB);
    Frame();
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_TAB);  // the platform's auto-repeat
    Frame();
    EXPECT_TRUE(console().ConsoleOpen());
    Engine::cKeyboardState::Instance().KeyUp(Engine::kVK_TAB);
}

// BeginRun(false) starts a run with no key listener, so Tab and Ctrl+D change nothing and the
// panels stay visible.
TEST_F(DebugConsoleTest, WithoutItsListenerTheConsoleHearsNoKeys) {
    console().EndRun();
    console().BeginRun(false);
    Press(Engine::kVK_TAB);
    PressWithCtrl(Engine::kVK_D);
    EXPECT_FALSE(console().ConsoleOpen());
    EXPECT_TRUE(console().PanelsVisible());
    EXPECT_FALSE(console().ListensToKeys());
}

// EndRun takes the console's elements out of the GUI but keeps its open state. BeginRun(true)
// shows the box again and focuses it.
TEST_F(DebugConsoleTest, AnOpenConsoleStaysOpenForTheNextRun) {
    Press(Engine::kVK_TAB);
    console().EndRun();
    EXPECT_EQ(gui().FindElement("DebugConsole"), nullptr);
    console().BeginRun(true);
    EXPECT_TRUE(console().ConsoleOpen());
    EXPECT_TRUE(console().Panel().InputBox()->IsVisible());
    EXPECT_EQ(gui().Focused(), console().Panel().InputBox());
}

// Children are named after the panel, then their kind and an index. A new run is begun at the end
// so the fixture's destructor has a run to end.
TEST_F(DebugConsoleTest, ThePanelsChildrenAreNamedByThePanelRule) {
    for (const char* name : {"DebugConsole", "DebugConsole_textbox_0", "DebugConsole_textbox_1",
                             "DebugConsole_textbox_2", "DebugConsole_editabletextbox_3", "DebugConsole_textbox_4",
                             "DebugConsole_textbox_5"}) {
        EXPECT_NE(gui().Elements().count(name), 0u) << name;
    }
    console().EndRun();
    EXPECT_EQ(gui().ElementsInUse(), 0u) << "the run's end gives every element back";
    console().BeginRun(true);
}

// After gui().Clear() the console's elements are gone. The new element must keep its kind through
// typing and Tab, and must survive the console's EndRun.
TEST_F(DebugConsoleTest, APanelClearedAwayByTheGUIIsNeverTouchedAgain) {
    Press(Engine::kVK_TAB);
    gui().Clear();
    gui().CreateEditableTextbox({0.5f, 0.5f}, "Reuser", 0.1f, 0.1f, 5);
    Type("x");
    Press(Engine::kVK_TAB);
    Frame();
    EXPECT_EQ(gui().FindElement("Reuser")->kind, Engine::cUIElementBase::kEditableTextbox);
    console().EndRun();
    EXPECT_NE(gui().FindElement("Reuser"), nullptr) << "the end of the run leaves another screen's elements alone";
    console().BeginRun(true);
}

// ---- The overlay ---------------------------------------------------------------

TEST_F(DebugConsoleTest, TheOverlayShowsTheFrameRateAndAZeroFrameTimeIsNoDivisionByZero) {
    // The rate is 1 / dt: 0.02 s gives 50 and 1/3 s gives 3. A dt of 0 gives 0 instead of dividing
    // by zero.
    Press(Engine::kVK_TAB);
    Frame(0.02f);
    EXPECT_NEAR(console().Fps(), 50.0, 1e-4);
    EXPECT_EQ(console().Panel().FrameRateText()->Text(), "Framerate: 50(Actual profiled: 0)");
    EXPECT_EQ(console().Panel().ObjectsText()->Text(), "Objects Rendered: 0");
    Frame(0.0f);
    EXPECT_EQ(console().Fps(), 0.0);
    EXPECT_EQ(console().Panel().FrameRateText()->Text(), "Framerate: 0(Actual profiled: 0)");
    Frame(1.0f / 3.0f);
    EXPECT_EQ(console().Panel().FrameRateText()->Text(), "Framerate: 3(Actual profiled: 0)");
}

// rfind with position 0 checks only that the text begins with these lines. With no time recorded,
// no percentage may come out as "nan".
TEST_F(DebugConsoleTest, TheProfileLinesShowNoNumberThatIsNotOne) {
    Press(Engine::kVK_TAB);
    Frame();
    const std::string lines = console().Panel().ProfileText()->Text();
    EXPECT_EQ(lines.rfind("Gamelogic : 0 % of the time\nPhysics      : 0 % of the time\n"
                          "Animation   : 0 % of the time\nRenderer   : 0 % of the time\nTotal time  : 0\n"
                          "Total IDLE time  : ",
                          0),
              0u)
        << lines;
    EXPECT_EQ(lines.find("nan"), std::string::npos) << lines;
}

// Overlay lines are called only while the console is open, and their results are joined by
// newlines. Setting a name again replaces its line, and nullptr removes it.
TEST_F(DebugConsoleTest, OverlayLinesAddedByNameStandUnderTheModelsDrawn) {
    int calls = 0;
    console().SetOverlayLine("render", [&calls] {
        ++calls;
        return std::string("Draw calls: 12");
    });
    console().SetOverlayLine("sound", [] { return "Voices: 3"; });
    Frame();
    EXPECT_EQ(calls, 0) << "a closed console asks for no line";
    Press(Engine::kVK_TAB);
    const auto added = [] { return console().Panel().AddedLinesText()->Text(); };
    EXPECT_GT(calls, 0);
    EXPECT_EQ(added(), "Draw calls: 12\nVoices: 3");
    console().SetOverlayLine("render", [] { return "Draw calls: many"; });
    console().SetOverlayLine("sound", nullptr);
    Frame();
    EXPECT_EQ(added(), "Draw calls: many");
    console().SetOverlayLine("render", nullptr);
    Frame();
    EXPECT_EQ(added(), "");
}

// ---- Panels -----------------------------------------------------------------------

struct PlacementCase {
    // The panel's place in opening order, counted from 1, so opened[panel - 1] is its pointer.
    int panel;  // from 1
    float x;
    float y;
};

TEST_F(DebugConsoleTest, PanelsArePlacedDownAColumnThenInTheNextColumnToTheLeft) {
    const std::vector<PlacementCase> cases{
        {1, 0.9f, 0.7f},   {2, 0.9f, 0.55f},  {3, 0.9f, 0.4f},  {4, 0.9f, 0.25f}, {5, 0.9f, 0.1f},
        {6, 0.77f, 0.7f},  {7, 0.77f, 0.55f}, {11, 0.64f, 0.7f}, {26, 0.25f, 0.7f}, {30, 0.25f, 0.1f},
        {31, 0.9f, 0.7f},
    };
    std::vector<Engine::cUIDebugPanel*> opened;
    for (int i = 1; i <= 31; ++i) opened.push_back(console().OpenPanel({}, "panel" + std::to_string(i), "Watch"));
    for (const PlacementCase& c : cases) {
        EXPECT_NEAR(opened[c.panel - 1]->posX, c.x, 1e-5f) << "panel " << c.panel;
        EXPECT_NEAR(opened[c.panel - 1]->posY, c.y, 1e-5f) << "panel " << c.panel;
    }
}

// A panel placed by hand keeps its position but still uses up an automatic place, so the next
// panel takes the second one, y 0.55.
TEST_F(DebugConsoleTest, APanelPlacedByHandStillMovesTheAutomaticPlaceOn) {
    auto* placed = console().OpenPanel({0.3f, 0.3f}, "placed", "Placed");
    auto* next = console().OpenPanel({}, "next", "Next");
    EXPECT_EQ(placed->posX, 0.3f);
    EXPECT_NEAR(next->posY, 0.55f, 1e-5f);
}

// In single-panel mode both panels exist until the next update. After it only the last one opened
// remains, the earlier one's slot pointer is nulled, and its close button is gone too.
TEST_F(DebugConsoleTest, InSinglePanelModeOpeningAPanelClosesTheNewestAtTheNextUpdate) {
    console().SetSinglePanel(true);
    Engine::cUIDebugPanel* first_slot = nullptr;
    auto* first = console().OpenPanel({}, "first", "First", &first_slot);
    EXPECT_EQ(first_slot, first);
    auto* second = console().OpenPanel({}, "second", "Second");
    EXPECT_EQ(console().Panels().size(), 2u);
    Frame();
    EXPECT_EQ(first_slot, nullptr) << "the owner is told";
    EXPECT_EQ(first->kind, Engine::cUIElementBase::kReleased);
    EXPECT_EQ(gui().Elements().count("first"), 0u);
    EXPECT_EQ(gui().Elements().count("firstcloseBtn"), 0u);
    EXPECT_EQ(console().Panels(), (std::vector<Engine::cUIDebugPanel*>{second}));
}

// A panel that asks to close is dropped during the update, and the others are still updated. A
// panel destroyed through the GUI behind the console's back is dropped at the next frame.
TEST_F(DebugConsoleTest, APanelThatGoesDuringTheUpdateLeavesTheOthersUpdating) {
    int32_t a = 4;
    int32_t b = 9;
    auto* going = console().OpenPanel({}, "going", "Going");
    console().OpenPanel({}, "a", "A")->AddWatch("a", &a);
    auto* last = console().OpenPanel({}, "b", "B");
    last->AddWatch("b", &b);
    going->RequestClose();
    Frame();
    EXPECT_EQ(last->WatchText(0), "b: 9");
    EXPECT_EQ(console().Panels().size(), 2u);
    b = 10;
    gui().DestroyElement(console().Panels().front());  // taken away behind the console's back
    Frame();
    EXPECT_EQ(last->WatchText(0), "b: 10");
    EXPECT_EQ(console().Panels(), (std::vector<Engine::cUIDebugPanel*>{last}));
}

// Ctrl+D hides or shows every panel with its close button, and panels opened while hidden start
// hidden. D without Ctrl does nothing.
TEST_F(DebugConsoleTest, CtrlDHidesAndShowsEveryPanelAndNewOnesFollow) {
    auto* shown = console().OpenPanel({}, "shown", "Shown");
    EXPECT_TRUE(shown->IsVisible());
    PressWithCtrl(Engine::kVK_D);
    EXPECT_FALSE(console().PanelsVisible());
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(shown->CloseButton()->IsVisible());
    auto* later = console().OpenPanel({}, "later", "Later");
    EXPECT_FALSE(later->IsVisible());
    Press(Engine::kVK_D);
    EXPECT_FALSE(console().PanelsVisible()) << "D alone is no console key";
    PressWithCtrl(Engine::kVK_D);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_TRUE(later->IsVisible());
}

// A panel made directly through the GUI starts hidden and appears when the panels are made
// visible.
TEST_F(DebugConsoleTest, APanelMadeDirectlyStaysHiddenUntilThePanelsAreShown) {
    auto* direct = gui().CreateDebugPanel("Direct", {0.5f, 0.5f}, "direct", 0.2f, 0.2f, "panelTS");
    EXPECT_FALSE(direct->IsVisible());
    console().SetPanelsVisible(true);
    EXPECT_TRUE(direct->IsVisible());
}

TEST_F(DebugConsoleTest, AHeldPanelFollowsTheMouseFromWhereItWasGrabbed) {
    auto* panel = console().OpenPanel({0.5f, 0.5f}, "held", "Held");  // 130 x 75 pixels at (500, 250)
    // The grab point is 20 pixels right of the panel's centre. Moving the mouse 100 pixels right
    // and 50 down moves the panel by 0.1 in both posX and posY, keeping the grab offset.
    MoveTo(520, 250);
    EXPECT_TRUE(panel->Hovered());
    Engine::cMouseState::Instance().ButtonDown(0);
    Frame();
    MoveTo(620, 300);
    Frame();
    EXPECT_NEAR(panel->posX, 0.6f, 1e-5f);
    EXPECT_NEAR(panel->posY, 0.6f, 1e-5f);
    Engine::cMouseState::Instance().ButtonUp(0);
    MoveTo(700, 300);
    Frame();
    EXPECT_NEAR(panel->posX, 0.6f, 1e-5f) << "let go, it stays";
    // With dragging off, pressing and moving over the panel leaves it where it is.
    console().SetDragEnabled(false);
    MoveTo(600, 300);
    Engine::cMouseState::Instance().ButtonDown(0);
    Frame();
    MoveTo(400, 100);
    Frame();
    EXPECT_NEAR(panel->posX, 0.6f, 1e-5f) << "with dragging off nothing moves";
    Engine::cMouseState::Instance().ButtonUp(0);
}

// ClearPanels closes every panel, nulls the slot pointers, resets the frame rate and single-panel
// mode, and starts placement at the first position again. Every element the panels used goes back,
// so the count returns to its starting value.
TEST_F(DebugConsoleTest, ClearPanelsClosesThemAllAndStartsThePlacementAgain) {
    const std::size_t before = gui().ElementsInUse();
    float editable = 1.0f;
    console().SetSinglePanel(true);
    Engine::cUIDebugPanel* slot = nullptr;
    console().OpenPanel({}, "one", "One", &slot);
    console().SetSinglePanel(false);
    console().OpenPanel({}, "two", "Two")->AddEditableWatch(&editable, "e");
    Press(Engine::kVK_TAB);
    Frame();
    console().ClearPanels();
    EXPECT_TRUE(console().Panels().empty());
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(console().Fps(), 0.0);
    EXPECT_FALSE(console().SinglePanel());
    EXPECT_EQ(console().NextPanelPosition(), cDebugConsole::kFirstPanelPosition);
    EXPECT_EQ(gui().ElementsInUse(), before);
}

// Right after gui().Clear() the console may still hold a null entry. The next update removes it.
TEST_F(DebugConsoleTest, AGUIClearedUnderTheConsoleLeavesNoPanelBehind) {
    console().OpenPanel({}, "one", "One");
    gui().Clear();
    EXPECT_TRUE(console().Panels().empty() || console().Panels().front() == nullptr);
    Frame();
    EXPECT_TRUE(console().Panels().empty());
}

}  // namespace
