// The value editor of the developer widgets: its two buttons step the
// variable, clicked through the mouse state as the window's messages do.

#include "engine/ui/cUIValueEditor.h"

#include <gtest/gtest.h>

#include "GUIFixture.h"

namespace {

class ValueEditorTest : public GUIFixture {
protected:
    // Builds one editor bound to the fixture's value. The value is a member, so it outlives the
    // editor for the whole test.
    ValueEditorTest() {
        MakeSheet("panelTS", 512, 512);
        // The editor sits at (0.2, 0.7) and is 0.2 by 0.2 of the viewport, the figures the layout
        // test derives its numbers from.
        editor = gui().CreateValueEditor("Value:", {0.2f, 0.7f}, "testEditor", 0.2f, 0.2f, "panelTS", "buttonTS",
                                         "buttonTS", &value);
    }

    void ClickOn(const Engine::cUIElementBase& element) {
        const Engine::UIVector2 at = element.GetScreenPosition();
        MoveTo(at.x, at.y);
        // Clicks at the element's centre through the mouse state, so the click takes the same path
        // as a real one.
        Click();
    }

    int32_t value = 0;
    Engine::cUIValueEditor* editor = nullptr;
};

TEST_F(ValueEditorTest, ItsButtonsStandInItsRightHalfAtHalfItsSize) {
    EXPECT_EQ(editor->kind, Engine::cUIElementBase::kValueEditor);
    EXPECT_EQ(gui().FindElement("testEditor"), editor);
    Engine::cUIButton* up = gui().FindButton("testEditorUpBtn");
    Engine::cUIButton* down = gui().FindButton("testEditorDownBtn");
    ASSERT_EQ(up, editor->UpButton());
    ASSERT_EQ(down, editor->DownButton());
    EXPECT_EQ(up->Text(), "up");
    EXPECT_EQ(down->Text(), "down");
    // The buttons are centred in the right half at 0.2 + 0.2 / 4 = 0.25, with Up 0.05 above and
    // Down 0.05 below the editor's 0.7.
    EXPECT_FLOAT_EQ(up->posX, 0.25f);
    EXPECT_FLOAT_EQ(up->posY, 0.75f);
    EXPECT_FLOAT_EQ(down->posY, 0.65f);
    // Half the editor's size in pixels: 0.2 * 1000 / 2 = 100 wide and 0.2 * 500 / 2 = 50 high.
    EXPECT_FLOAT_EQ(up->PixelWidth(), 100.0f);
    EXPECT_FLOAT_EQ(up->PixelHeight(), 50.0f);
    EXPECT_EQ(up->Sprite().Layer(), 6);
    EXPECT_EQ(editor->Sprite().Layer(), 5);
    EXPECT_EQ(editor->Text(), "Value: 0");
}

TEST_F(ValueEditorTest, UpAddsOneAndDownTakesOneAndTheTextFollows) {
    ClickOn(*editor->UpButton());
    ClickOn(*editor->UpButton());
    EXPECT_EQ(value, 2);
    // A click updates the text at once, without a GUI update.
    EXPECT_EQ(editor->Text(), "Value: 2");
    ClickOn(*editor->DownButton());
    ClickOn(*editor->DownButton());
    ClickOn(*editor->DownButton());
    EXPECT_EQ(value, -1);
    EXPECT_EQ(editor->Text(), "Value: -1");
    // Writing the bound variable directly bypasses the buttons, so the text catches up only when
    // the GUI updates.
    value = 40;
    gui().Update(0.02f);
    EXPECT_EQ(editor->Text(), "Value: 40") << "a change made elsewhere shows at the next update";
}

TEST_F(ValueEditorTest, TheEditorItsButtonsAndItsTextShowAndHideTogether) {
    editor->SetVisible(false);
    EXPECT_FALSE(editor->ValueFont().visible);
    EXPECT_FALSE(editor->UpButton()->IsVisible());
    EXPECT_FALSE(editor->DownButton()->IsVisible());
    // Clicking where the hidden Up button stands leaves the value unchanged.
    ClickOn(*editor->UpButton());
    EXPECT_EQ(value, 0) << "a hidden button takes no click";
    editor->SetVisible(true);
    EXPECT_TRUE(editor->UpButton()->IsVisible());
}

TEST_F(ValueEditorTest, GivingTheEditorBackGivesItsButtonsBack) {
    gui().DestroyElement(editor);
    // Destroying the editor alone leaves no element in use, so its two buttons go with it.
    EXPECT_EQ(gui().ElementsInUse(), 0u);
    EXPECT_EQ(gui().Elements().count("testEditorUpBtn"), 0u);
}

}  // namespace
