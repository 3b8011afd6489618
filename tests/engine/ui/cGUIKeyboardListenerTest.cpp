/*
 * Checks how keystrokes change a text box's contents in two ways. First, a table of single keys is
 * run through the static Typed function, each with the text before and after. Then real key down
 * and up pairs go through the shared keyboard state, to show that only the box holding the GUI
 * focus receives typing. After the GUI is cleared, no focus survives onto a box created
 * afterwards.
 */
#include "engine/ui/cGUIKeyboardListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIFixture.h"
#include "engine/platform/VirtualKeys.h"

namespace {

using Engine::cGUIKeyboardListener;

TEST(GUITyping, EachKeyChangesTheText) {
    // Each case gives the text before the key, the key code, whether Shift is held, and the
    // expected text afterwards.
    struct Case {
        std::string before;
        int key;
        bool shift;
        std::string after;
    };
    // Shift changes letters only: kVK_A + 25 with Shift gives "Z", while the digit 7 gives "x7"
    // either way. Backspace on an empty string stays empty. Tab appends four spaces. Return and
    // Shift leave the text as it was.
    const std::vector<Case> cases{
        {"", Engine::kVK_A, false, "a"},       {"", Engine::kVK_A + 25, true, "Z"},
        {"x", Engine::kVK_0 + 7, false, "x7"}, {"x", Engine::kVK_0 + 7, true, "x7"},
        {"ab", Engine::kVK_BACK, false, "a"},  {"", Engine::kVK_BACK, false, ""},
        {"a", Engine::kVK_TAB, false, "a    "}, {"a", Engine::kVK_SPACE, false, "a "},
        {"1", Engine::kVK_DECIMAL, false, "1."}, {"1", Engine::kVK_F12, false, "1."},
        {"1", Engine::kVK_OEM_PERIOD, true, "1."}, {"ok", Engine::kVK_RETURN, false, "ok"},
        {"ok", Engine::kVK_SHIFT, true, "ok"},  {"ok", 0xBA, false, "ok"},
        {"x ", Engine::kVK_OEM_MINUS, false, "x -"}, {"", Engine::kVK_SUBTRACT, false, "-"},
    };
    for (const Case& c : cases) {
        // Streaming the key code names the failing row, since a table test otherwise reports only
        // the loop line.
        EXPECT_EQ(cGUIKeyboardListener::Typed(c.before, c.key, c.shift), c.after) << "key " << c.key;
    }
}

class GUIKeyboardTest : public GUIFixture {
protected:
    // One keystroke is a press followed at once by a release on the shared keyboard state
    // instance, with no GUI update in between.
    static void Type(int key) {
        Engine::cKeyboardState::Instance().KeyDown(key);
        Engine::cKeyboardState::Instance().KeyUp(key);
    }
};

// The first 'H' arrives before any box has the focus, so nothing changes. With Shift held the next
// 'H' is uppercase, then I, X, Backspace and 2 give "H" + "i" + "x", minus the x, plus "2" =
// "Hi2".
TEST_F(GUIKeyboardTest, TypingReachesOnlyTheFocusedBox) {
    auto* first = gui().CreateEditableTextbox({0.2f, 0.2f}, "First", 0.1f, 0.1f, 5);
    auto* second = gui().CreateEditableTextbox({0.8f, 0.8f}, "Second", 0.1f, 0.1f, 5);
    Type('H');
    EXPECT_EQ(first->Text(), "");
    gui().SetFocus(first);
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_SHIFT);
    Type('H');
    Engine::cKeyboardState::Instance().KeyUp(Engine::kVK_SHIFT);
    for (int key : {int{'I'}, int{'X'}, Engine::kVK_BACK, int{'2'}}) Type(key);
    EXPECT_EQ(first->Text(), "Hi2");
    EXPECT_EQ(second->Text(), "");
}

// The new box stands where the cleared one stood, yet stays empty, so Clear drops the focus rather
// than letting it land on whatever box is created next.
TEST_F(GUIKeyboardTest, TypingAfterClearReachesNoReusedBox) {
    gui().SetFocus(gui().CreateEditableTextbox({0.2f, 0.2f}, "Old", 0.1f, 0.1f, 5));
    gui().Clear();
    auto* reused = gui().CreateEditableTextbox({0.2f, 0.2f}, "New", 0.1f, 0.1f, 5);
    Type('Q');
    EXPECT_EQ(reused->Text(), "");
}

}  // namespace
