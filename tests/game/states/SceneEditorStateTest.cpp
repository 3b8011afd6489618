// The scene editor state on the null device with the shipped layout, driven
// through the mouse and keyboard states: the palette's wheel, placing with a
// click, selecting with the mouse ray, Delete, undo and redo with the keys,
// Space turns, the property panel, saving and the play-test.

#include "game/states/cGameState_SceneEditor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/cWindow.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cUIDebugPanel.h"
#include "engine/ui/cUIEditableTextbox.h"
#include "engine/ui/cUIMouseCursor.h"
#include "engine/ui/cUITextbox.h"
#include "engine/particles/cParticleSystem.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cModelCatalogue.h"
#include "game/editor/GroundMarks.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/enemies/cSpawnEnemy.h"
#include "tests/game/editor/HarvestedRecords.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;

// Where play's ground slab has its top, the height the editor places at.
constexpr float kGround = -0.9f;

// The work a crash left in the autosave of Level0: the kid and a fence.
constexpr const char* kCrashedWork = R"(<LevelRoot><Kid posX="0" posY="-0.9" posZ="0"/><Fence posX="1"/></LevelRoot>)";

// Fixture that drives a cGameState_SceneEditor on top of GameplayFixture. Each test starts with
// the editor entered on Level0 and one frame run, and TearDown exits it. A test that calls
// editor.Exit() part way through calls editor.Enter() again before it ends, so TearDown's Exit
// always meets an entered editor.
class SceneEditorStateTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The fixture's driven state is pointed at the editor before the first Frame() below, so
        // every Frame() in the tests steps the editor.
        driven = &editor;
        // Both ids are set to StateSceneEditor before Enter, so the state manager names the editor
        // as the current state and as the next one while it enters. Requested() in the play-test
        // cases is then read against this starting point.
        cGameStateManager::Instance().current_id = cGameStateManager::Instance().next_id = StateSceneEditor;
        editor.Enter();
        // One frame after Enter, so the layout, the camera and the level's entities are in place
        // before a test first points or clicks.
        Frame();
    }
    void TearDown() override {
        // The editor leaves before the base fixture's teardown, the reverse of SetUp's order.
        editor.Exit();
        GameplayFixture::TearDown();
    }

    // The mouse onto the window pixel of a ground point.
    void PointAtGround(const Engine::Vector3& point) {
        // The point is projected through whatever camera is active at that moment. Once a shot
        // camera is active, pointing goes through the shot's view.
        const Engine::Vector3 at = scene->ActiveCamera()->ProjectToScreen(point);
        // The projected x and y are truncated to whole pixels, so the ground point the editor
        // reads back can be off by up to a pixel's width. The tests allow for this with tolerances
        // of 0.2.
        Engine::cMouseState::Instance().Move(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        // A frame with only the move, so the editor knows the new position before any button frame
        // that follows.
        Frame();
    }
    // A frame in which the left button goes down or up after the input aged,
    // as the main loop delivers a click to what polls the mouse.
    void ButtonFrame(bool down) {
        // The keyboard and mouse age first and the button changes afterwards. A press or release
        // therefore falls in a frame of its own, and the editor sees it as a change from the
        // previous frame rather than as a state that was already held.
        Engine::cKeyboardState::Instance().Age(kDt);
        Engine::cMouseState::Instance().Age();
        if (down) {
            Engine::cMouseState::Instance().ButtonDown(0);
        } else {
            Engine::cMouseState::Instance().ButtonUp(0);
        }
        // Update and Render are called on the editor directly with kDt, in the same order as one
        // main-loop frame.
        editor.Update(kDt);
        editor.Render();
    }
    void ClickMouse() {
        // A click is one frame down and one frame up, then a plain frame, so what the click placed
        // or selected is in place before the test checks it.
        ButtonFrame(true);
        ButtonFrame(false);
        Frame();
    }
    void Chord(int modifier, int key) {
        // The modifier is queued down before the key and queued up after it. Both are therefore
        // held together during the first frame. For example, Ctrl then Z goes down and Z then Ctrl
        // comes up, which is how undo is sent below.
        keys_down.push_back(modifier);
        keys_down.push_back(key);
        Frame();
        keys_up.push_back(key);
        keys_up.push_back(modifier);
        Frame();
    }
    // With Space held, the left button pressed at one ground point and the mouse moved to another.
    void BeginBoxDrag(const Engine::Vector3& from, const Engine::Vector3& to) {
        // The mouse goes to the start point first, and Space is held for a whole frame before the
        // left button goes down. The press then comes while Space is already held.
        PointAtGround(from);
        keys_down.push_back(Engine::kVK_SPACE);
        Frame();
        ButtonFrame(true);
        // The helper ends with the button still held and the mouse at the far corner, so a test
        // can look at DragBox() in the middle of the drag. Nothing has been placed yet.
        PointAtGround(to);
    }
    void EndBoxDrag() {
        // The button is released before Space, so the release still happens while Space is held.
        ButtonFrame(false);
        keys_up.push_back(Engine::kVK_SPACE);
        Frame();
    }
    // Level0 opened again with newer work in its autosave, as a crash leaves it.
    void ReopenAfterACrash() {
        // The autosave is written while the editor is out, so the Enter that follows finds an
        // autosave that differs from the saved Level0, which has four objects.
        editor.Exit();
        dir.Write("GameData/Level/Autosave/Level0.xml", kCrashedWork);
        editor.Enter();
        Frame();
    }
    // Counts only the level's top-level records. Things a spawner holds are kept in that record's
    // held list and are not counted here.
    std::size_t Objects() const { return editor.Session().Level().objects.size(); }

    cGameState_SceneEditor editor;
};

TEST_F(SceneEditorStateTest, TheNumberedLevelOpensWithItsObjectsAndTheLayoutsButtons) {
    EXPECT_EQ(editor.Session().Name(), "Level0");
    // Level0 as shipped has four objects. Later cases rely on objects[0] being the kid and
    // objects[3] being a checkpoint.
    EXPECT_EQ(Objects(), 4u);
    EXPECT_NE(editor.Session().EntityOf(editor.Session().Level().objects[0].id), nullptr);
    for (const char* name : {"LeftPanel_button_6", "LeftPanel_button_11", "TopPanel_button_4", "StatusLine"}) {
        EXPECT_NE(Element(name), nullptr) << name;
    }
    EXPECT_EQ(editor.Mode(), cGameState_SceneEditor::kNone);
}

TEST_F(SceneEditorStateTest, EnemiesShowInTheEditorThoughNoPlayStateLoadedTheirTuningBefore) {
    editor.Exit();
    // The enemy tuning table is destroyed while the editor is out, so the Enter that follows
    // starts without tuning loaded.
    cEnemyStatsTable::Destroy();
    editor.Enter();
    const int enemy = editor.Session().Place(Types::DUMB_ENEMY, {2, kGround, 2});
    ASSERT_GE(enemy, 0);
    EXPECT_NE(editor.Session().EntityOf(enemy), nullptr);
}

TEST_F(SceneEditorStateTest, WheelDownAtTheFirstKindShowsFogOff) {
    Click("LeftPanel_button_6");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kPalette);
    EXPECT_TRUE(Visible("HighLight"));
    // One wheel notch down (-120) while the first kind is shown wraps round to the last kind,
    // index 34.
    Engine::cMouseState::Instance().Wheel(-120);
    Frame();
    EXPECT_EQ(editor.Palette().Index(), 34);
    EXPECT_EQ(editor.Palette().Current(), "Fog off");
}

TEST_F(SceneEditorStateTest, AClickPlacesAFenceAndTheKeysUndoAndRedoIt) {
    Click("LeftPanel_button_13");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kFence);
    PointAtGround({3, kGround, 2});
    ClickMouse();
    ASSERT_EQ(Objects(), 5u);
    const sEditorRecord& fence = editor.Session().Level().objects.back();
    EXPECT_EQ(fence.type, Types::FENCE);
    EXPECT_NEAR(fence.values.position.y, kGround, 1e-4f);
    // Within the ground a whole pixel covers.
    EXPECT_NEAR(fence.values.position.x, 3.0f, 0.2f);
    EXPECT_NEAR(fence.values.position.z, 2.0f, 0.2f);

    // Ctrl+Z undoes the placement and takes the count from 5 back to 4.
    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    EXPECT_EQ(Objects(), 4u);
    // Shift is queued before the chord and released only after it, so it stays held across both of
    // the chord's frames. That makes the chord Shift+Ctrl+Z, which redoes the placement.
    keys_down.push_back(Engine::kVK_SHIFT);
    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    keys_up.push_back(Engine::kVK_SHIFT);
    // An extra frame lets Shift go up before the count is checked.
    Frame();
    EXPECT_EQ(Objects(), 5u);
}

TEST_F(SceneEditorStateTest, WhileCtrlIsHeldTheSnapMarkerShowsOnTheEvenGridAndAClickPlacesThere) {
    Click("LeftPanel_button_13");
    // The mouse rests over (3.3, 5.1), which lies off the snap grid. Without Ctrl held, neither
    // the snap marker nor the tile cursor shows.
    PointAtGround({3.3f, kGround, 5.1f});
    EXPECT_FALSE(editor.SnapMarker()->active);
    EXPECT_FALSE(editor.TileCursor()->active) << "only tile painting shows the tile cursor";
    keys_down.push_back(Engine::kVK_CONTROL);
    Frame();
    ASSERT_TRUE(editor.SnapMarker()->active);
    // With Ctrl held, the marker goes to (2, 4), the even values at or below 3.3 and 5.1, rather
    // than to the nearest even values. The following click places the fence exactly there, with no
    // pixel tolerance.
    EXPECT_EQ(editor.SnapMarker()->position.x, 2.0f);
    EXPECT_EQ(editor.SnapMarker()->position.z, 4.0f);
    ClickMouse();
    ASSERT_EQ(Objects(), 5u);
    const sEditorRecord& fence = editor.Session().Level().objects.back();
    EXPECT_EQ(fence.values.position.x, 2.0f);
    EXPECT_EQ(fence.values.position.z, 4.0f);
    keys_up.push_back(Engine::kVK_CONTROL);
    Frame();
    EXPECT_FALSE(editor.SnapMarker()->active);
}

TEST_F(SceneEditorStateTest, SpaceAndALeftDragPullOutABoxWhoseFloorPlanTheFenceTakes) {
    Click("LeftPanel_button_13");
    // A drag from (2, 2) to (6, 8) gives a box centred on (4, 5), with x size 6 − 2 = 4 and z size
    // 8 − 2 = 6. The box's scale carries its size.
    BeginBoxDrag({2, kGround, 2}, {6, kGround, 8});
    const Engine::cEntity* box = editor.DragBox();
    ASSERT_TRUE(box->active);
    EXPECT_NEAR(box->position.x, 4.0f, 0.2f);
    EXPECT_NEAR(box->position.z, 5.0f, 0.2f);
    EXPECT_NEAR(box->scale.x, 4.0f, 0.3f);
    EXPECT_NEAR(box->scale.z, 6.0f, 0.3f);
    EXPECT_EQ(Objects(), 4u) << "nothing is placed before the release";
    EndBoxDrag();
    // Releasing the button hides the drag box and places one fence whose position and scale come
    // from the box.
    EXPECT_FALSE(box->active);
    ASSERT_EQ(Objects(), 5u);
    const sEditorRecord& fence = editor.Session().Level().objects.back();
    const Engine::cEntity* indicator = editor.Session().IndicatorOf(fence.id);
    // The editor gives the fence a visible indicator entity named FenceIndicator, with a model.
    // Its position and scale match the fence's record.
    ASSERT_NE(indicator, nullptr) << "play shows no fence: the editor does";
    EXPECT_EQ(indicator->name, "FenceIndicator");
    EXPECT_NE(indicator->model, nullptr);
    EXPECT_EQ(indicator->position, fence.values.position);
    EXPECT_EQ(indicator->scale, fence.values.scale);
}

TEST_F(SceneEditorStateTest, AFencePulledOutWithTheDragBoxTakesItsSizeAndACameraTriggerHalfOfIt) {
    struct Case {
        const char* button;
        std::int32_t type;
        Engine::Vector3 scale;
    };
    // From the same 4 by 6 drag, the fence keeps x and z at 4 and 6, while the camera trigger gets
    // half of each, 2 and 3. Both get a y scale of exactly 2.
    const Case cases[] = {{"LeftPanel_button_13", Types::FENCE, {4, 2, 6}},
                          {"LeftPanel_button_14", Types::CAMERA_TRIGGER, {2, 2, 3}}};
    for (const Case& c : cases) {
        Click(c.button);
        BeginBoxDrag({2, kGround, 2}, {6, kGround, 8});
        EndBoxDrag();
        const sEditorRecord& placed = editor.Session().Level().objects.back();
        EXPECT_EQ(placed.type, c.type);
        EXPECT_NEAR(placed.values.position.x, 4.0f, 0.2f) << c.button;
        EXPECT_NEAR(placed.values.position.z, 5.0f, 0.2f) << c.button;
        EXPECT_NEAR(placed.values.scale.x, c.scale.x, 0.3f) << c.button;
        EXPECT_EQ(placed.values.scale.y, c.scale.y) << c.button;
        EXPECT_NEAR(placed.values.scale.z, c.scale.z, 0.3f) << c.button;
    }
    // The two drags add one object each to Level0's four.
    EXPECT_EQ(Objects(), 6u);
}

TEST_F(SceneEditorStateTest, F1SwitchesTheShadersOfTheLitMaterialsOffAndOnAndLeavingSwitchesThemOn) {
    Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    Engine::cMaterial* standard = materials->GetMaterial("StandardMat");
    Engine::cMaterial* shadow = materials->GetMaterial("ShadowMat");
    ASSERT_TRUE(standard != nullptr && shadow != nullptr);
    // Each F1 tap flips the shaders of both StandardMat and ShadowMat.
    Tap(Engine::kVK_F1);
    EXPECT_FALSE(editor.ShadersOn());
    EXPECT_FALSE(standard->UseShader());
    EXPECT_FALSE(shadow->UseShader());
    Tap(Engine::kVK_F1);
    EXPECT_TRUE(standard->UseShader());
    EXPECT_TRUE(shadow->UseShader());
    // A third tap leaves the shaders off, so that the check after Exit shows that leaving switches
    // them back on.
    Tap(Engine::kVK_F1);
    editor.Exit();
    EXPECT_TRUE(standard->UseShader()) << "the next screen draws with shaders";
    // Entered again so that TearDown's Exit has an entered editor to leave.
    editor.Enter();
}

TEST_F(SceneEditorStateTest, TheSystemCursorStandsInForTheGamesOwnWhileTheEditorIsOnScreen) {
    editor.Exit();
    ProvideTexture("TestCursorTS");
    // The game's own cursor is created while the editor is out. The negative display count
    // asserted next is the state this test reads as the system cursor being hidden.
    Engine::cGUIManager::Instance().CreateCursor(50, 50, "TestCursorTS", {0.5f, 0.5f});
    const Engine::cUIMouseCursor* cursor = Engine::cGUIManager::Instance().Cursor();
    ASSERT_NE(cursor, nullptr);
    ASSERT_LT(Engine::cWindow::Instance().CursorDisplayCount(), 0);
    editor.Enter();
    // While the editor is on screen the count is zero or more and the game's cursor is hidden.
    // Exit reverses both.
    EXPECT_GE(Engine::cWindow::Instance().CursorDisplayCount(), 0);
    EXPECT_FALSE(cursor->IsVisible());
    editor.Exit();
    EXPECT_LT(Engine::cWindow::Instance().CursorDisplayCount(), 0);
    EXPECT_TRUE(cursor->IsVisible()) << "the game's own cursor is back";
    editor.Enter();
}

TEST_F(SceneEditorStateTest, WithoutTheGamesOwnCursorTheSystemCursorStaysAfterTheEditor) {
    // With no cursor of the game's own created, the display count stays at zero or more both
    // inside and after the editor.
    EXPECT_GE(Engine::cWindow::Instance().CursorDisplayCount(), 0);
    editor.Exit();
    EXPECT_GE(Engine::cWindow::Instance().CursorDisplayCount(), 0) << "else nothing would show where the mouse is";
    editor.Enter();
}

TEST_F(SceneEditorStateTest, TheWindowTitleAndStatusLineShowTheLevelNameAndAnUnsavedMark) {
    const std::string caption = Engine::cWindow::Instance().Caption();
    EXPECT_NE(caption.find("Level0"), std::string::npos);
    EXPECT_EQ(caption.find('*'), std::string::npos);
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    // Placing a fence marks the level unsaved, and the window caption then contains "Level0 *".
    EXPECT_NE(Engine::cWindow::Instance().Caption().find("Level0 *"), std::string::npos);
    const auto* status = dynamic_cast<const Engine::cUITextbox*>(Element("StatusLine"));
    ASSERT_NE(status, nullptr);
    // rfind with position 0 checks that the status text begins with "Level0 *".
    EXPECT_EQ(status->Text().rfind("Level0 *", 0), 0u);
    editor.Exit();
    // After Exit, the caption no longer names the level.
    EXPECT_EQ(Engine::cWindow::Instance().Caption().find("Level0"), std::string::npos) << "the game's own title is back";
    editor.Enter();
}

TEST_F(SceneEditorStateTest, ALevelWithNewerWorkInItsAutosaveAsksFirstAndYesRecoversIt) {
    ReopenAfterACrash();
    ASSERT_TRUE(editor.RecoverPromptShown());
    EXPECT_TRUE(Visible("RecoverPanel"));
    EXPECT_TRUE(Visible("RecoverPanel_button_yes"));
    // Until the prompt is answered, the loaded level is the saved one with four objects. The fence
    // button and the click on the ground that follow change neither the mode nor the level.
    EXPECT_EQ(Objects(), 4u) << "the saved level until answered";
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, -4});
    ClickMouse();
    EXPECT_EQ(editor.Mode(), cGameState_SceneEditor::kNone) << "nothing but the answer counts";
    EXPECT_EQ(Objects(), 4u);
    // Pressing Y recovers the autosave, whose root holds two elements, Kid and Fence, so the level
    // now has two objects. It is unsaved, and the autosave file is kept.
    Tap(Engine::kVK_Y);
    EXPECT_FALSE(editor.RecoverPromptShown());
    EXPECT_FALSE(Visible("RecoverPanel"));
    EXPECT_EQ(Objects(), 2u);
    EXPECT_TRUE(editor.Session().Unsaved());
    EXPECT_TRUE(std::filesystem::exists(dir.File("GameData/Level/Autosave/Level0.xml")))
        << "kept until the level is saved";
}

TEST_F(SceneEditorStateTest, NoToTheRecoveryKeepsTheSavedLevelAndSetsTheAutosaveAsideForGood) {
    ReopenAfterACrash();
    ASSERT_TRUE(editor.RecoverPromptShown());
    // Answering No keeps the saved level, and the level is not marked unsaved.
    Click("RecoverPanel_button_no");
    EXPECT_FALSE(editor.RecoverPromptShown());
    EXPECT_EQ(Objects(), 4u);
    EXPECT_FALSE(editor.Session().Unsaved());
    EXPECT_FALSE(std::filesystem::exists(dir.File("GameData/Level/Autosave/Level0.xml")));
    // The autosave is moved to a file with the ".declined" suffix, with its contents unchanged.
    // The Enter below then finds no autosave, so it does not ask again.
    EXPECT_EQ(TestSupport::ReadFile(dir.File("GameData/Level/Autosave/Level0.xml.declined")), kCrashedWork);
    editor.Exit();
    editor.Enter();
    EXPECT_FALSE(editor.RecoverPromptShown()) << "never offered again";
}

TEST_F(SceneEditorStateTest, InTheValuesModeTheKidsStartFromWpRowMovesHerToTheWayPointTyped) {
    // In this mode, two clicks on the ground add two way points to the kid's record, objects[0].
    Click("LeftPanel_button_9");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    PointAtGround({-3, kGround, 4});
    ClickMouse();
    const sEditorRecord& kid = editor.Session().Level().objects[0];
    ASSERT_EQ(kid.type, Types::KID);
    ASSERT_EQ(kid.values.waypoints.size(), 2u);
    Click("TopPanel_button_3");
    PointAtGround(kid.values.position);
    ClickMouse();
    ASSERT_EQ(editor.Selected(), kid.id);
    // The first editable watch row of the property panel holds the kid's start_from_wp, which
    // reads 0 before any way point is chosen.
    const auto* row = dynamic_cast<const Engine::cUIEditableTextbox*>(Element("dbgwatch_EditableWatch_0"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Text(), "  start_from_wp: 0") << "she stands on no way point yet";
    Click("dbgwatch_EditableWatch_0");
    // Clicking into the panel row does not change the selection to whatever stands behind it in
    // the scene.
    EXPECT_EQ(editor.Selected(), kid.id) << "a click into the panel picks nothing behind it";
    Tap(Engine::kVK_SPACE);
    Tap(Engine::kVK_2);
    Tap(Engine::kVK_RETURN);
    // Typing 2 and Return moves the kid onto waypoints[1], so the number typed counts way points
    // from 1. The move is recorded as one undo step named "Start of Kid".
    Frame();
    const sEditorRecord& moved = editor.Session().Level().objects[0];
    EXPECT_EQ(moved.values.position, moved.values.waypoints[1]);
    EXPECT_EQ(editor.Session().History().NextUndo(), "Start of Kid");
    EXPECT_EQ(row->Text(), "  start_from_wp: 2");

    Click("dbgwatch_EditableWatch_0");
    Tap(Engine::kVK_SPACE);
    Tap(Engine::kVK_7);
    Tap(Engine::kVK_RETURN);
    Frame();
    // 7 is past the kid's two way points, so neither her position nor the row's value of 2
    // changes.
    EXPECT_EQ(editor.Session().Level().objects[0].values.position, moved.values.waypoints[1])
        << "a way point she does not have moves her nowhere";
    EXPECT_EQ(row->Text(), "  start_from_wp: 2");
}

TEST_F(SceneEditorStateTest, TheWheelWalksTheCataloguesDecorationsAndBillboardsAndAClickPlacesTheOneShown) {
    // The catalogues are loaded while the editor is out, so the Enter below builds its billboard
    // and decoration lists from them.
    editor.Exit();
    cModelCatalogue& catalogue = cModelCatalogue::Instance();
    ASSERT_TRUE(catalogue.LoadDecorations("GameData/XML_Resources/decorations.xml"));
    ASSERT_TRUE(catalogue.LoadBillboards("GameData/XML_Resources/billboards.xml"));
    ASSERT_GE(catalogue.Billboards().size(), 3u);
    editor.Enter();
    // The billboard the test expects is the second entry in the catalogue's map order, so one
    // notch of the wheel up from the first should show it.
    const std::string second_billboard = std::next(catalogue.Billboards().begin())->first;

    Click("LeftPanel_button_8");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kBillboard);
    EXPECT_EQ(editor.Billboards().Count(), static_cast<int>(catalogue.Billboards().size()));
    EXPECT_TRUE(Visible("PaletteLabel"));
    Engine::cMouseState::Instance().Wheel(120);
    Frame();
    // The wheel is cleared after the frame so that the notch is not read again in the next frame.
    Engine::cMouseState::Instance().ClearWheel();
    EXPECT_EQ(editor.Billboards().Current(), second_billboard);
    const auto* label = dynamic_cast<const Engine::cUITextbox*>(Element("PaletteLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->Text().find(second_billboard), std::string::npos);
    PointAtGround({3, kGround, 2});
    ClickMouse();
    ASSERT_EQ(Objects(), 5u);
    EXPECT_EQ(editor.Session().Level().objects.back().type, Types::BILLBOARD_OBJ);
    EXPECT_EQ(editor.Session().Level().objects.back().values.catalogue_id, second_billboard);

    Click("LeftPanel_button_7");
    ASSERT_FALSE(editor.Decorations().Empty());
    Engine::cMouseState::Instance().Wheel(-120);
    Frame();
    Engine::cMouseState::Instance().ClearWheel();
    // One notch down from the first decoration wraps round to the last. Index() is expected to
    // equal Count() there.
    EXPECT_EQ(editor.Decorations().Index(), editor.Decorations().Count()) << "down from the first wraps to the last";
    PointAtGround({-3, kGround, 2});
    ClickMouse();
    ASSERT_EQ(Objects(), 6u);
    EXPECT_EQ(editor.Session().Level().objects.back().type, Types::DECORATION);
    EXPECT_EQ(editor.Session().Level().objects.back().values.catalogue_id, editor.Decorations().Current());
}

TEST_F(SceneEditorStateTest, InTheValuesModeAWinPointIsSeenThroughItsShotUntilEscape) {
    // The win point is placed through the session directly, and one frame passes so it has an
    // entity before the mouse ray looks for it.
    const int win = editor.Session().Place(Types::WIN_POINT, {4, kGround, 4});
    ASSERT_GE(win, 0);
    Frame();
    Click("TopPanel_button_3");
    // The free camera is kept here so the test can check that Escape brings it back.
    const Engine::cCameraGfxCmp* free_camera = scene->ActiveCamera();
    PointAtGround({4, kGround, 4});
    ClickMouse();
    ASSERT_EQ(editor.Selected(), win);
    EXPECT_TRUE(editor.ViewingShot());
    EXPECT_EQ(scene->ActiveCamera(), static_cast<const Engine::cCameraGfxCmp*>(editor.ShotCamera()));
    EXPECT_TRUE(Visible("TriggerText"));
    // The win point's shot looks down at it from 5 units above.
    const Engine::Vector3 eye = editor.ShotCamera()->eye;
    EXPECT_NEAR(eye.x, 4.0f, 0.2f);
    // The shot's eye is about 5 units above the win point on the ground, kGround + 5 = 4.1, and it
    // stands over the same x and z.
    EXPECT_NEAR(eye.y, kGround + 5.0f, 0.2f);
    EXPECT_NEAR(eye.z, 4.0f, 0.2f);
    ClickMouse();
    // While the scene is seen through the shot, a click does not change the selection.
    EXPECT_EQ(editor.Selected(), win) << "a click seen through the shot picks nothing";
    Tap(Engine::kVK_ESCAPE);
    EXPECT_FALSE(editor.ViewingShot());
    EXPECT_EQ(scene->ActiveCamera(), free_camera);
    EXPECT_FALSE(Visible("TriggerText"));
}

// Doors stand for what a spawner holds: this folder's enemy tuning sets up no enemy.
TEST_F(SceneEditorStateTest, WithASpawnerSelectedShiftClicksPutWhatItHoldsIntoItAndItsLinkLinesShowThem) {
    // A spawner and a door are placed through the session. The door stands in for a held enemy,
    // since this folder's tuning has no enemy set up.
    const int spawner = editor.Session().Place(Types::SPAWN_ENEMY, {4, kGround, 4});
    const int door = editor.Session().Place(Types::DOOR, {-3, kGround, 3});
    ASSERT_NE(editor.Session().EntityOf(door), nullptr);
    Frame();
    Click("TopPanel_button_4");
    PointAtGround({4, kGround, 4});
    ClickMouse();
    ASSERT_EQ(editor.Selected(), spawner);
    // Shift is queued down here and stays held until after the second placement below. Both the
    // linking click and the placing click are therefore shift-clicks.
    keys_down.push_back(Engine::kVK_SHIFT);
    Frame();
    PointAtGround({-3, kGround, 3});
    ClickMouse();
    // The shift-click on the door makes the spawner its holder. The spawner stays selected, and
    // the link is one undo step named "Link Door".
    EXPECT_EQ(editor.Session().Level().HolderOf(door), spawner);
    EXPECT_EQ(editor.Selected(), spawner) << "the spawner stays selected for the next";
    EXPECT_EQ(editor.Session().History().NextUndo(), "Link Door");
    const auto* held_by = dynamic_cast<const cSpawnEnemy*>(editor.Session().EntityOf(spawner));
    ASSERT_NE(held_by, nullptr);
    EXPECT_EQ(held_by->Links().size(), 1u);

    Click("LeftPanel_button_6");
    // Seventeen notches up (notch runs from 1 to 17) move the palette from its first kind to
    // "Door".
    for (int notch = 1; notch < 18; ++notch) {
        Engine::cMouseState::Instance().Wheel(120);
        Frame();
        Engine::cMouseState::Instance().ClearWheel();
    }
    ASSERT_EQ(editor.Palette().Current(), "Door");
    PointAtGround({0, kGround, 6});
    ClickMouse();
    keys_up.push_back(Engine::kVK_SHIFT);
    Frame();
    const sEditorRecord* holder = editor.Session().Record(spawner);
    // The door placed with Shift held goes into the spawner's held list as its second entry, and
    // the spawner's entity then shows two link lines.
    ASSERT_EQ(holder->held.size(), 2u);
    EXPECT_EQ(holder->held[1].type, Types::DOOR);
    held_by = dynamic_cast<const cSpawnEnemy*>(editor.Session().EntityOf(spawner));
    ASSERT_NE(held_by, nullptr);
    EXPECT_EQ(held_by->Links().size(), 2u);
}

TEST_F(SceneEditorStateTest, AClickSelectsAnObjectSpaceTurnsItAndDeleteRemovesIt) {
    Click("TopPanel_button_2");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kRotate);
    // The record is copied rather than referenced, because Delete below removes it from the
    // level's objects. The copy's id stays usable after the removal.
    const sEditorRecord checkpoint = editor.Session().Level().objects[3];
    ASSERT_EQ(checkpoint.type, Types::CHECK_POINT);
    PointAtGround(checkpoint.values.position);
    ClickMouse();
    ASSERT_EQ(editor.Selected(), checkpoint.id);
    EXPECT_TRUE(editor.Handle(eAxis::X)->active);
    // Each Space adds 90 degrees, and the fourth Space wraps 270 back to 0.
    for (const float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
        Tap(Engine::kVK_SPACE);
        EXPECT_EQ(editor.Session().Record(checkpoint.id)->values.rotation_degrees, expected);
    }
    Tap(Engine::kVK_DELETE);
    // After Delete the record no longer exists, nothing is selected (-1), and the X handle is
    // hidden.
    EXPECT_EQ(editor.Session().Record(checkpoint.id), nullptr);
    EXPECT_EQ(editor.Selected(), -1);
    EXPECT_FALSE(editor.Handle(eAxis::X)->active);
}

TEST_F(SceneEditorStateTest, TheRedHandleDraggedAHundredPixelsInAFrameOfTwoHundredthsAddsTwoToTheXScale) {
    Click("TopPanel_button_1");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kScale);
    // A copy for the same reason as in the rotate case: the id and position stay fixed while the
    // live record changes.
    const sEditorRecord checkpoint = editor.Session().Level().objects[3];
    PointAtGround(checkpoint.values.position);
    ClickMouse();
    ASSERT_EQ(editor.Selected(), checkpoint.id);
    const float scale_before = editor.Session().Record(checkpoint.id)->values.scale.x;
    PointAtGround(editor.Handle(eAxis::X)->position);
    ButtonFrame(true);
    const Engine::Vector3 at = scene->ActiveCamera()->ProjectToScreen(editor.Handle(eAxis::X)->position);
    // The mouse moves 100 pixels to the right of the handle's projected pixel while the button is
    // held.
    Engine::cMouseState::Instance().Move(static_cast<int32_t>(at.x) + 100, static_cast<int32_t>(at.y));
    // A frame of 0.02 s. The expected growth of 2 matches 100 pixels times 0.02.
    Frame(0.02f);
    ButtonFrame(false);
    EXPECT_FLOAT_EQ(editor.Session().Record(checkpoint.id)->values.scale.x, scale_before + 2.0f);
    // The whole drag becomes one undo step, so a single Ctrl+Z restores the scale it had before.
    EXPECT_EQ(editor.Session().History().NextUndo(), "Move CheckPoint") << "the drag is one step";
    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    EXPECT_FLOAT_EQ(editor.Session().Record(checkpoint.id)->values.scale.x, scale_before);
}

TEST_F(SceneEditorStateTest, ThePlayTestButtonSavesTheLevelAndAsksForTheTester) {
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    EXPECT_TRUE(editor.Session().Unsaved());
    // The play-test button saves first. The level is no longer unsaved, the written Level0.xml
    // contains the new fence, and the level manager is told to play-test Level0.
    Click("LeftPanel_button_11");
    EXPECT_EQ(Requested(), StateTester);
    EXPECT_FALSE(editor.Session().Unsaved());
    EXPECT_TRUE(cLevelManager::Instance().editor_play_test);
    EXPECT_EQ(cLevelManager::Instance().editor_name, "Level0");
    EXPECT_NE(TestSupport::ReadFile(dir.File("GameData/Level/Level0.xml")).find("<Fence"), std::string::npos);
}

TEST_F(SceneEditorStateTest, TilesArePaintedWithALeftClickAtTheHeightTheArrowsSetAndRemovedWithARightClick) {
    Click("LeftPanel_button_5");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kTiles);
    Tap(Engine::kVK_UP);
    // One press of Up from the starting height gives 2, so the editor starts at height 1.
    EXPECT_EQ(editor.TileHeight(), 2);
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_DOWN);
    // Three presses of Down from 2 stop at 0 and go no lower. The Up that follows sets the height
    // back to 1 for the painting.
    EXPECT_EQ(editor.TileHeight(), 0) << "never below 0";
    Tap(Engine::kVK_UP);
    PointAtGround({3, kGround, 2});
    const float size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    const Engine::cEntity* cursor = editor.TileCursor();
    ASSERT_TRUE(cursor->active) << "the cell a click paints is shown";
    // The tile cursor marks the cell a click would paint, at height 1, and its x scale is the
    // catalogue's tile size.
    EXPECT_EQ(cursor->position, TileCursorAt({3, kGround, 2}, 1, size));
    EXPECT_EQ(cursor->scale.x, size);
    ClickMouse();
    ASSERT_EQ(editor.Session().Level().tile_layers.size(), 1u);
    const cTileLayerCells& layer = editor.Session().Level().tile_layers[0];
    // At height 1 the layer's y position is size − size / 2, half a tile.
    EXPECT_FLOAT_EQ(layer.YPos(), size - size / 2.0f);
    EXPECT_EQ(layer.Text(), "1");
    Engine::cKeyboardState::Instance().Age(kDt);
    Engine::cMouseState::Instance().Age();
    // The right button (1) goes down and then up in two frames that are only updated, not
    // rendered. This removes the painted cell and the layer's text goes from "1" to "0".
    Engine::cMouseState::Instance().ButtonDown(1);
    editor.Update(kDt);
    Engine::cKeyboardState::Instance().Age(kDt);
    Engine::cMouseState::Instance().Age();
    Engine::cMouseState::Instance().ButtonUp(1);
    editor.Update(kDt);
    EXPECT_EQ(editor.Session().Level().tile_layers[0].Text(), "0");
}

TEST_F(SceneEditorStateTest, TheOpenListOpensTheLevelChosenWithTheKeysAndEscapeChangesNothing) {
    // A second level, Level7 with one fence, is written so the open list has an entry after
    // Level0.
    WriteLevel(7, R"(<LevelRoot><Fence posX="1"/></LevelRoot>)");
    Click("LeftPanel_button_10");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kFiles);
    EXPECT_TRUE(Visible("MiddlePanel"));
    Click("MiddlePanel_button_4");
    ASSERT_TRUE(editor.OpenListShown());
    EXPECT_EQ(editor.OpenList().Current(), "Level0");
    Tap(Engine::kVK_DOWN);
    EXPECT_EQ(editor.OpenList().Current(), "Level7");
    EXPECT_TRUE(Visible("MiddlePanel_list_1"));
    Tap(Engine::kVK_ESCAPE);
    EXPECT_FALSE(editor.OpenListShown());
    // Escape closes the list, and Level0 with its four objects is still open.
    EXPECT_EQ(editor.Session().Name(), "Level0") << "a cancelled open changes nothing";
    EXPECT_EQ(Objects(), 4u);

    Click("MiddlePanel_button_4");
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_RETURN);
    EXPECT_EQ(editor.Session().Name(), "Level7");
    // Down then Return opens Level7, with its one object, and hides the middle panel.
    EXPECT_EQ(Objects(), 1u);
    EXPECT_FALSE(Visible("MiddlePanel"));
}

TEST_F(SceneEditorStateTest, BackFromThePlayTestTheSameLevelViewAndModeAreThere) {
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    Click("LeftPanel_button_11");
    ASSERT_EQ(Requested(), StateTester);
    // The eye of the camera in use before leaving, which the editor should bring back when it
    // returns.
    const Engine::Vector3 eye = scene->ActiveCamera()->eye;
    editor.Exit();
    // The tester loads the saved file and sends the editor back to it.
    cLevelManager::Instance().resume_editor_level = true;
    cLevelManager::Instance().current_number = 3;
    editor.Enter();
    EXPECT_EQ(editor.Session().Name(), "Level0");
    EXPECT_EQ(Objects(), 5u);
    EXPECT_EQ(editor.Mode(), cGameState_SceneEditor::kFence);
    EXPECT_EQ(scene->ActiveCamera()->eye, eye);
    EXPECT_FALSE(cLevelManager::Instance().resume_editor_level);
}

TEST_F(SceneEditorStateTest, EnteringTagsThePlaytestEventsWithTheLevelsNumber) {
    TestSupport::PlayTestLog played;
    // The recorder is set up before the Exit and Enter, so the events of the new Enter are
    // recorded.
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    editor.Exit();
    cLevelManager::Instance().current_number = 3;
    editor.Enter();
    // Enter records exactly one level tag, the current level number 3.
    EXPECT_EQ(played.levels, (std::vector<std::uint8_t>{3}));
}

TEST_F(SceneEditorStateTest, InTheDeathsModeReleasing1ShowsAtMostAThousandKidDeathsAndReleasingItAgainTakesThemAway) {
    std::string bytes;
    // 1200 records with 1 as their second argument, each at a different x, and one record with 2.
    // Key 1 should show only 1000 of the first group.
    for (int i = 0; i < 1200; ++i) bytes += TestSupport::HarvestedRecord(0, 1, static_cast<float>(i), -0.9f, 0);
    bytes += TestSupport::HarvestedRecord(0, 2, 5, -0.9f, 5);
    dir.Write("GameData/PlayTestInfo/HarvestedInfo.txt", bytes);
    Click("LeftPanel_button_12");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kDeaths);
    EXPECT_TRUE(Visible("ToggleDataPanel"));
    // Looks for a particle system by name among the systems that currently exist. The point clouds
    // are read as particle systems.
    const auto cloud = [](const char* name) {
        for (const auto& system : Engine::cParticleManager::Instance().Systems()) {
            if (system->Name() == name) return true;
        }
        return false;
    };
    Tap(Engine::kVK_1);
    EXPECT_EQ(editor.CloudPoints(1), 1000u);
    EXPECT_TRUE(cloud("PlayTestPlayer"));
    Tap(Engine::kVK_2);
    EXPECT_EQ(editor.CloudPoints(2), 1u);
    Tap(Engine::kVK_1);
    // Releasing 1 a second time empties its cloud and removes the PlayTestPlayer system, while the
    // cloud for 2 stays.
    EXPECT_EQ(editor.CloudPoints(1), 0u);
    EXPECT_FALSE(cloud("PlayTestPlayer"));
    EXPECT_TRUE(cloud("PlayTestEnemy"));
    // Switching to the fence mode hides the data panel of the deaths mode.
    Click("LeftPanel_button_13");
    EXPECT_FALSE(Visible("ToggleDataPanel"));
}

}  // namespace
}  // namespace Game
