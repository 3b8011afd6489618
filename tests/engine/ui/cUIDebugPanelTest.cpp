// Watch panels over the 1000 x 500 viewport of the GUI fixture: their parts,
// where their rows stand, what the rows show, and editing a row through the
// mouse and the keyboard as a developer does.

#include "engine/ui/cUIDebugPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsoleFixture.h"
#include "engine/ui/cGUIManager.h"

namespace {

using Engine::cUIDebugPanel;
using Engine::UIRect;

// A panel 200 x 100 pixels centred at (500, 250): its top edge at y 300.
class DebugPanelTest : public ConsoleFixture {
protected:
    // Every test starts with one panel named "watch", titled "Kid", centred on the viewport.
    DebugPanelTest() { panel = console().OpenPanel({0.5f, 0.5f}, "watch", "Kid"); }

    // Clicks into the box of editable row index (from 0).
    void ClickRow(std::size_t index) {
        // The box's screen position is its centre, so the click lands inside the row whatever its
        // width.
        const Engine::UIVector2 at = panel->EditableBox(index)->GetScreenPosition();
        MoveTo(at.x, at.y);
        Click();
        // The extra frame lets the GUI handle the click, so the focus is on the box before the
        // test types.
        Frame();
    }

    // A plain pointer into the GUI's elements, which the close test watches turn into a released
    // element.
    cUIDebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, APanelHasItsTitleAtTheTopAndItsCloseButtonInTheCorner) {
    EXPECT_EQ(panel->kind, Engine::cUIElementBase::kDebugPanel);
    EXPECT_EQ(gui().FindElement("watch"), panel);
    EXPECT_EQ(gui().Interactive().count("watch"), 1u);
    // The sprite is 130 by 75 pixels on the 1000 by 500 viewport, that is 0.13 by 0.15 of it.
    EXPECT_EQ(panel->Sprite().Width(), 130.0f);
    EXPECT_EQ(panel->Sprite().Height(), 75.0f);
    EXPECT_EQ(panel->Sprite().Layer(), 5);
    EXPECT_EQ(panel->Title().text, "Kid");
    EXPECT_EQ(panel->Title().format, Engine::TF_Center);
    // 287.5 is the panel's top edge: centre 250 plus half of 75.
    EXPECT_EQ(panel->Title().rectangle.w, 287.5f) << "over the whole panel, drawn at its top";
    Engine::cUIButton* close = panel->CloseButton();
    ASSERT_EQ(gui().FindElement("watchcloseBtn"), close);
    // The close button stands 0.4 of the panel's relative size from the centre: 0.5 + 0.13 * 0.4 =
    // 0.552 across and 0.5 + 0.15 * 0.4 = 0.56 up. It is a tenth of the panel's 130-pixel width.
    EXPECT_NEAR(close->posX, 0.5f + 0.13f * 0.4f, 1e-6f);
    EXPECT_NEAR(close->posY, 0.5f + 0.15f * 0.4f, 1e-6f);
    EXPECT_NEAR(close->PixelWidth(), 13.0f, 1e-4f);
    EXPECT_EQ(close->Sprite().Layer(), 6);
    // The hit rectangle spans 500 ± 65 across and 250 ± 17.5 up and down.
    EXPECT_EQ(panel->hitRect, (UIRect{435.0f, 232.5f, 565.0f, 267.5f})) << "40 pixels lower than the panel";
}

TEST_F(DebugPanelTest, ReadOnlyRowsShowIntegersAndFloatsOneRowBelowAnother) {
    int32_t lives = 3;
    float speed = 3.14159f;
    panel->AddWatch("int 1", &lives);
    panel->AddWatch("speed", &speed);
    Frame();
    // Integers print plainly.
    EXPECT_EQ(panel->WatchText(0), "int 1: 3");
    // Floats print with three significant digits: 3.14159 gives "3.14", and 1234.5 becomes
    // "1.23e+03". The rows read through their pointers, so the changes below show after the next
    // frame.
    EXPECT_EQ(panel->WatchText(1), "speed: 3.14");
    lives = -7;
    speed = 1234.5f;
    Frame();
    EXPECT_EQ(panel->WatchText(0), "int 1: -7");
    EXPECT_EQ(panel->WatchText(1), "speed: 1.23e+03");
}

TEST_F(DebugPanelTest, RowsStandRowHeightApartFromOneRowBelowTheTopLessTheMargin) {
    int32_t a = 0;
    float b = 0.0f;
    panel->AddWatch("a", &a);
    panel->AddEditableWatch(&b, "b");
    // Row 1 centred at 287.5 - 10 - 15 = 262.5, row 2 at 247.5.
    EXPECT_EQ(panel->WatchFont(0).rectangle.y, 255.0f);
    EXPECT_EQ(panel->WatchFont(0).rectangle.w, 270.0f);
    Engine::cUIEditableTextbox* box = panel->EditableBox(0);
    EXPECT_EQ(box->name, "watch_EditableWatch_0");
    EXPECT_FLOAT_EQ(box->GetScreenPosition().y, 247.5f);
    EXPECT_FLOAT_EQ(box->GetScreenPosition().x, 500.0f);
    // The box is 130 - 10 = 120 pixels wide.
    EXPECT_FLOAT_EQ(box->PixelWidth(), 120.0f) << "as wide as the panel less the margin";
    EXPECT_FLOAT_EQ(box->PixelHeight(), 15.0f);
    EXPECT_EQ(box->Sprite().Layer(), 6);
    EXPECT_EQ(box->Font().format, Engine::TF_Left | Engine::TF_VCenter);
    panel->SetPosition({0.25f, 0.75f});
    // After the move the centre is at 375 and the top at 375 + 37.5. Less the 10-pixel margin and
    // two rows of 15 pixels, the box stands at 372.5.
    EXPECT_FLOAT_EQ(box->GetScreenPosition().y, 375.0f + 37.5f - 10.0f - 30.0f) << "rows move with the panel";
    // 0.052 is the same 0.13 * 0.4 offset as before, so the close button keeps its place relative
    // to the panel.
    EXPECT_NEAR(panel->CloseButton()->posX, 0.25f + 0.052f, 1e-6f);
}

TEST_F(DebugPanelTest, AReadOnlyRowIsCentredAMarginRightOfThePanelsCentre) {
    int32_t a = 1;
    panel->AddWatch("a", &a);
    const Engine::Vector4& rectangle = panel->WatchFont(0).rectangle;
    // The row is centred 10 pixels, the margin, right of the panel's centre at 500. It is 130
    // pixels wide, the panel's width.
    EXPECT_EQ((rectangle.x + rectangle.z) / 2.0f, 510.0f);
    EXPECT_EQ(rectangle.z - rectangle.x, 130.0f);
    EXPECT_EQ(panel->WatchFont(0).format, Engine::cUITextbox::kCentred);
    EXPECT_EQ(panel->WatchFont(0).font, Engine::cFontGfxCmp::kDefaultFont) << "the developer tools' own font";
}

TEST_F(DebugPanelTest, AnEditableRowKeepsWhatIsTypedUntilEnterCommitsIt) {
    float pos_x = 1.5f;
    panel->AddEditableWatch(&pos_x, "posX");
    Frame();
    Engine::cUIEditableTextbox* box = panel->EditableBox(0);
    // An editable row starts with two spaces, and shows floats with three decimals.
    EXPECT_EQ(box->Text(), "  posX: 1.500");
    ClickRow(0);
    ASSERT_EQ(gui().Focused(), box);
    Type(" -2.25");
    Frame();
    EXPECT_EQ(box->Text(), "  posX: 1.500 -2.25") << "the user's typing stays while the row has the focus";
    EXPECT_EQ(pos_x, 1.5f);
    // While the row has the focus, frames leave the typed text alone even though the stored value
    // has changed.
    pos_x = 9.0f;  // the game moves on meanwhile
    Frame();
    EXPECT_EQ(box->Text(), "  posX: 1.500 -2.25");
    Press(Engine::kVK_RETURN);
    // Return reads the number after the last space, stores -2.25 and drops the focus. From the
    // next frame the row shows the variable again.
    EXPECT_EQ(pos_x, -2.25f);
    EXPECT_EQ(gui().Focused(), nullptr);
    Frame();
    EXPECT_EQ(box->Text(), "  posX: -2.250") << "after the commit the row shows the stored value again";
}

TEST_F(DebugPanelTest, ATextThatIsNoNumberKeepsTheOldValueAndShowsItAgain) {
    int32_t waves = 4;
    panel->AddEditableWatch(&waves, "No_Of_Waves");
    Frame();
    ClickRow(0);
    // Backspace removes the 4, leaving the label and its space followed by the typed "x".
    Press(Engine::kVK_BACK);
    Type("x");
    ASSERT_EQ(panel->EditableBox(0)->Text(), "  No_Of_Waves: x");
    Press(Engine::kVK_RETURN);
    Frame();
    // "x" is no number, so the value stays 4 and the row falls back to showing it.
    EXPECT_EQ(waves, 4);
    EXPECT_EQ(panel->EditableBox(0)->Text(), "  No_Of_Waves: 4");
    ClickRow(0);
    Press(Engine::kVK_BACK);
    Type("12");
    Press(Engine::kVK_RETURN);
    EXPECT_EQ(waves, 12) << "the number after the last space is read";
}

TEST_F(DebugPanelTest, WithoutTheConsolesKeysEnterStillCommitsAndTheRowShowsTheValue) {
    // Restarts the console run with false, which the test's name ties to running without the
    // console's keys. Enter must still commit through the box itself.
    console().EndRun();
    console().BeginRun(false);
    int32_t hits = 2;
    panel->AddEditableWatch(&hits, "hits");
    Frame();
    ClickRow(0);
    Press(Engine::kVK_BACK);
    Type("5");
    Press(Engine::kVK_RETURN);
    Frame();
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(panel->EditableBox(0)->Text(), "  hits: 5");
}

TEST_F(DebugPanelTest, SetEditableWatchRebindsARowByItsNumberFromOne) {
    float x = 1.0f;
    float y = 2.0f;
    int32_t wp = 3;
    panel->AddEditableWatch(&x, "posX");
    panel->AddEditableWatch(&y, "posY");
    // Rows are numbered from 1 here, so 2 rebinds the second row, while 0 and 3 (past the two
    // rows) return false.
    EXPECT_TRUE(panel->SetEditableWatch(2, "start_from_wp", &wp));
    EXPECT_FALSE(panel->SetEditableWatch(0, "none", &wp));
    EXPECT_FALSE(panel->SetEditableWatch(3, "none", &wp));
    Frame();
    EXPECT_EQ(panel->EditableBox(0)->Text(), "  posX: 1.000");
    // The rebound row takes both the new label and the new variable; the first row is untouched.
    EXPECT_EQ(panel->EditableBox(1)->Text(), "  start_from_wp: 3");
}

TEST_F(DebugPanelTest, ShowingAndHidingReachEveryPart) {
    int32_t a = 0;
    panel->AddWatch("a", &a);
    panel->AddEditableWatch(&a, "b");
    panel->SetVisible(false);
    EXPECT_FALSE(panel->Title().visible);
    EXPECT_FALSE(panel->EditableBox(0)->IsVisible());
    EXPECT_FALSE(panel->CloseButton()->IsVisible());
    panel->SetVisible(true);
    EXPECT_TRUE(panel->Title().visible);
    EXPECT_TRUE(panel->EditableBox(0)->IsVisible());
    EXPECT_TRUE(panel->CloseButton()->IsVisible());
}

TEST_F(DebugPanelTest, TheCloseButtonTakesThePanelAndItsPartsAway) {
    int32_t a = 0;
    panel->AddEditableWatch(&a, "a");
    cUIDebugPanel* slot = panel;
    // Given the owner's pointer, the panel sets it to null when it closes, so the test's own slot
    // shows the release.
    panel->SetOwner(&slot);
    const Engine::UIVector2 corner = panel->CloseButton()->GetScreenPosition();
    MoveTo(corner.x, corner.y);
    Click();
    // The click only marks the close request; the panel and its parts go away at the next frame.
    EXPECT_TRUE(panel->CloseRequested());
    Frame();
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(panel->kind, Engine::cUIElementBase::kReleased);
    EXPECT_TRUE(console().Panels().empty());
    // The panel, its close button and its box each leave the element registry by name.
    for (const char* name : {"watch", "watchcloseBtn", "watch_EditableWatch_0"}) {
        EXPECT_EQ(gui().Elements().count(name), 0u) << name;
    }
}

TEST_F(DebugPanelTest, AViewportChangeKeepsThePanelsProportions) {
    float x = 0.0f;
    panel->AddEditableWatch(&x, "x");
    // The viewport doubles to 2000 by 1000.
    gui().OnViewportResize(Engine::ScreenRect{0.0f, 0.0f, 2000.0f, 1000.0f});
    EXPECT_EQ(panel->Sprite().Width(), 260.0f);
    // Sizes scale with the viewport but the margin and row height stay in pixels: width 260, box
    // centre 500 + 75 - 10 - 15 = 550, box width 260 - 10 = 250.
    EXPECT_FLOAT_EQ(panel->EditableBox(0)->GetScreenPosition().y, 500.0f + 75.0f - 10.0f - 15.0f);
    EXPECT_FLOAT_EQ(panel->EditableBox(0)->PixelWidth(), 250.0f);
}

}  // namespace
