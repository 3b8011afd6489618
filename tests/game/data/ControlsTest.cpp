// The player's bindings: the defaults, swapping on conflict, the held and
// pressed questions on both sides, and the file form by readable names.

#include "game/data/cControls.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "engine/core/cLog.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "tests/support/TempDir.h"

namespace {

using Game::cControls;
using Game::ePlayerAction;

// Each test gets fresh controls and input singletons, destroyed before and after it, so a binding
// or a held key from one test cannot carry into the next; the log writes into the test's temporary
// folder so its lines can be read back.
class ControlsTest : public ::testing::Test {
protected:
    // Forget comes first so the test sees the default bindings and no key down, whatever ran
    // before.
    ControlsTest() {
        Forget();
        Engine::cLog::Instance().SetFolder(dir.Path().string());
    }
    ~ControlsTest() override {
        Forget();
        Engine::cLog::Destroy();
    }

    std::string LogText() const {
        // Closing first puts every line written so far into Engine.log before the file is read.
        Engine::cLog::Instance().Close();
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }

    static void Forget() {
        cControls::Destroy();
        Engine::cKeyboardState::Destroy();
        Engine::cMouseState::Destroy();
        Engine::cGamepadState::Destroy();
    }

    // Reads a Controls element written as text.
    static void ReadText(const std::string& text) {
        tinyxml2::XMLDocument document;
        // An ASSERT inside a void helper returns from the helper alone: a parse failure is
        // reported and Read is skipped, but the calling test goes on.
        ASSERT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
        // The file name is used only in log lines; UnknownNamesKeepTheDefaultWithALogLine expects
        // each of them to begin with "player.xml: ".
        cControls::Instance().Read(*document.FirstChildElement("Controls"), "player.xml");
    }

    static const Game::ActionBinding& Bound(ePlayerAction action) { return cControls::Instance().Binding(action); }

    TestSupport::TempDir dir;
};

TEST_F(ControlsTest, TheDefaultsAreTheKeysAndButtonsOfOld) {
    struct Case {
        ePlayerAction action;
        const char* key;
        const char* pad;
    };
    for (const Case c : {Case{ePlayerAction::WalkUp, "W", "dpup"}, Case{ePlayerAction::WalkDown, "S", "dpdown"},
                         Case{ePlayerAction::WalkLeft, "A", "dpleft"}, Case{ePlayerAction::WalkRight, "D", "dpright"},
                         Case{ePlayerAction::Slash, "Mouse Left", "righttrigger"},
                         Case{ePlayerAction::Grab, "Mouse Right", "lefttrigger"},
                         Case{ePlayerAction::Pause, "Escape", "start"}, Case{ePlayerAction::GoOn, "Space", "a"}}) {
        EXPECT_EQ(cControls::KeyName(Bound(c.action).key), c.key) << cControls::ActionName(c.action);
        EXPECT_EQ(cControls::PadName(Bound(c.action).pad), c.pad) << cControls::ActionName(c.action);
    }
    EXPECT_FALSE(cControls::Instance().slash_toggles);
    EXPECT_FALSE(cControls::Instance().grab_toggles);
}

// Binding a key that another action holds gives that action the key the first one had, and returns
// the action; a free key returns nullopt. After WalkUp takes Up, binding it to S (WalkDown's)
// gives WalkDown Up, not its default W.
TEST_F(ControlsTest, AKeyTakenFromAnotherActionIsSwappedWithIt) {
    cControls& controls = cControls::Instance();
    EXPECT_EQ(controls.BindKey(ePlayerAction::WalkUp, Engine::kVK_UP), std::nullopt) << "Up was free";
    EXPECT_EQ(Bound(ePlayerAction::WalkUp).key, Engine::kVK_UP);
    EXPECT_EQ(controls.BindKey(ePlayerAction::WalkUp, Engine::kVK_S), ePlayerAction::WalkDown);
    EXPECT_EQ(Bound(ePlayerAction::WalkUp).key, Engine::kVK_S);
    EXPECT_EQ(Bound(ePlayerAction::WalkDown).key, Engine::kVK_UP) << "walking down takes what walking up had";
    // The pad side swaps the same way: Slash takes GoOn's a, and GoOn gets Slash's right trigger.
    EXPECT_EQ(controls.BindPad(ePlayerAction::Slash, Engine::PAD_A), ePlayerAction::GoOn);
    EXPECT_EQ(Bound(ePlayerAction::GoOn).pad, Engine::PAD_RightTrigger);
    // A mouse button counts as a key: kMouseBinding + 1 is the code Grab holds by default, so
    // Pause takes it and Grab gets Escape.
    EXPECT_EQ(controls.BindKey(ePlayerAction::Pause, cControls::kMouseBinding + 1), ePlayerAction::Grab);
    EXPECT_EQ(Bound(ePlayerAction::Grab).key, Engine::kVK_ESCAPE);
    // Reset undoes all three swaps at once.
    controls.Reset();
    EXPECT_TRUE(controls.IsDefault());
}

TEST_F(ControlsTest, AnActionIsHeldAndPressedByItsKeyMouseButtonOrPadButton) {
    cControls& controls = cControls::Instance();
    // W stays down below, but WalkUp now answers only to Up, because a binding holds one key.
    controls.BindKey(ePlayerAction::WalkUp, Engine::kVK_UP);
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_W);
    EXPECT_FALSE(controls.Held(ePlayerAction::WalkUp)) << "W walks up no more";
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_UP);
    EXPECT_TRUE(controls.Held(ePlayerAction::WalkUp));
    EXPECT_TRUE(controls.Pressed(ePlayerAction::WalkUp));
    // Aging moves the keyboard on a frame with Up still down, so Held stays true while Pressed
    // turns false.
    Engine::cKeyboardState::Instance().Age(0.02f);
    EXPECT_TRUE(controls.Held(ePlayerAction::WalkUp));
    EXPECT_FALSE(controls.Pressed(ePlayerAction::WalkUp)) << "pressed only in its first frame";

    // Mouse button 0 is Slash's default, so it presses Slash but does not hold Grab, which is on
    // the other button.
    Engine::cMouseState::Instance().ButtonDown(0);
    EXPECT_TRUE(controls.Pressed(ePlayerAction::Slash));
    EXPECT_FALSE(controls.Held(ePlayerAction::Grab));
    Engine::cGamepadState::Instance().ButtonDown(Engine::PAD_Start);
    EXPECT_TRUE(controls.Pressed(ePlayerAction::Pause));
    EXPECT_FALSE(controls.Held(ePlayerAction::GoOn));
}

TEST_F(ControlsTest, WrittenBindingsReadBackByName) {
    cControls& controls = cControls::Instance();
    controls.BindKey(ePlayerAction::WalkUp, Engine::kVK_UP);
    controls.BindKey(ePlayerAction::Slash, Engine::kVK_LSHIFT);
    controls.BindPad(ePlayerAction::Grab, Engine::PAD_LeftShoulder);
    controls.grab_toggles = true;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("Controls");
    document.InsertEndChild(element);
    controls.Write(*element);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    const std::string text = printer.CStr();
    EXPECT_NE(text.find("<Action name=\"WalkUp\" key=\"Up\" pad=\"dpup\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<Action name=\"Slash\" key=\"Left Shift\" pad=\"righttrigger\"/>"), std::string::npos)
        << text;

    // The bindings are copied before Reset, so the check after reading proves that the file alone
    // brought them back.
    const cControls::Bindings written{[&] {
        cControls::Bindings all;
        for (int i = 0; i < Game::kPlayerActionCount; ++i) all[i] = Bound(static_cast<ePlayerAction>(i));
        return all;
    }()};
    controls.Reset();
    // Reading the printed text rather than the element also checks that the written form parses
    // back.
    ReadText(text);
    for (int i = 0; i < Game::kPlayerActionCount; ++i) {
        EXPECT_EQ(Bound(static_cast<ePlayerAction>(i)), written[i]) << cControls::ActionName(ePlayerAction(i));
    }
    EXPECT_TRUE(controls.grab_toggles);
    EXPECT_FALSE(controls.slash_toggles);
}

// Bad values are skipped one attribute at a time: WalkUp's unknown key keeps W while its good pad
// is read, an unknown pad keeps right trigger, an unknown action is logged and skipped, and lines
// after it still apply.
TEST_F(ControlsTest, UnknownNamesKeepTheDefaultWithALogLine) {
    ReadText(R"(<Controls>
        <Action name="WalkUp" key="Wubble" pad="dpup"/>
        <Action name="Slash" key="Mouse Left" pad="bigred"/>
        <Action name="Fly" key="F"/>
        <Action name="WalkLeft" key="Left"/>
    </Controls>)");
    EXPECT_EQ(Bound(ePlayerAction::WalkUp).key, Engine::kVK_W);
    EXPECT_EQ(Bound(ePlayerAction::Slash).pad, Engine::PAD_RightTrigger);
    EXPECT_EQ(Bound(ePlayerAction::WalkLeft).key, Engine::kVK_LEFT) << "the good line still counts";
    const std::string log = LogText();
    EXPECT_NE(log.find("player.xml: WalkUp key=\"Wubble\" is no key or mouse button; WalkUp keeps W"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("player.xml: Slash pad=\"bigred\" is no pad button; Slash keeps righttrigger"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("no action is called \"Fly\""), std::string::npos) << log;
}

TEST_F(ControlsTest, AFileBindingOneKeyTwiceLeavesEveryActionAKeyOfItsOwn) {
    // The end state matches BindKey's swapping, traced line by line: WalkUp takes S and WalkDown
    // gets W, then WalkDown takes S back and WalkUp gets W again, so no key is bound twice.
    ReadText(R"(<Controls><Action name="WalkUp" key="S"/><Action name="WalkDown" key="S"/></Controls>)");
    EXPECT_EQ(Bound(ePlayerAction::WalkDown).key, Engine::kVK_S);
    EXPECT_EQ(Bound(ePlayerAction::WalkUp).key, Engine::kVK_W);
}

}  // namespace
