// The scene editor state on the null device with the shipped layout, driven
// through the mouse and keyboard states: the palette's wheel, placing with a
// click, selecting with the mouse ray, Delete, undo and redo with the keys,
// Space turns, the property panel, saving and the play-test.

#include "game/states/cGameState_SceneEditor.h"

#include <gtest/gtest.h>

#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/ui/cUIDebugPanel.h"
#include "engine/particles/cParticleSystem.h"
#include "game/data/cModelCatalogue.h"
#include "tests/game/editor/HarvestedRecords.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;

// Where play's ground slab has its top, the height the editor places at.
constexpr float kGround = -0.9f;

class SceneEditorStateTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        driven = &editor;
        cGameStateManager::Instance().current_id = cGameStateManager::Instance().next_id = StateSceneEditor;
        editor.Enter();
        Frame();
    }
    void TearDown() override {
        editor.Exit();
        GameplayFixture::TearDown();
    }

    // The mouse onto the window pixel of a ground point.
    void PointAtGround(const Engine::Vector3& point) {
        const Engine::Vector3 at = scene->ActiveCamera()->ProjectToScreen(point);
        Engine::cMouseState::Instance().Move(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        Frame();
    }
    // A frame in which the left button goes down or up after the input aged,
    // as the main loop delivers a click to what polls the mouse.
    void ButtonFrame(bool down) {
        Engine::cKeyboardState::Instance().Age(kDt);
        Engine::cMouseState::Instance().Age();
        if (down) {
            Engine::cMouseState::Instance().ButtonDown(0);
        } else {
            Engine::cMouseState::Instance().ButtonUp(0);
        }
        editor.Update(kDt);
        editor.Render();
    }
    void ClickMouse() {
        ButtonFrame(true);
        ButtonFrame(false);
        Frame();
    }
    void Chord(int modifier, int key) {
        keys_down.push_back(modifier);
        keys_down.push_back(key);
        Frame();
        keys_up.push_back(key);
        keys_up.push_back(modifier);
        Frame();
    }
    std::size_t Objects() const { return editor.Session().Level().objects.size(); }

    cGameState_SceneEditor editor;
};

TEST_F(SceneEditorStateTest, TheNumberedLevelOpensWithItsObjectsAndTheLayoutsButtons) {
    EXPECT_EQ(editor.Session().Name(), "Level0");
    EXPECT_EQ(Objects(), 4u);
    EXPECT_NE(editor.Session().EntityOf(editor.Session().Level().objects[0].id), nullptr);
    for (const char* name : {"LeftPanel_button_6", "LeftPanel_button_11", "TopPanel_button_4", "StatusLine"}) {
        EXPECT_NE(Element(name), nullptr) << name;
    }
    EXPECT_EQ(editor.Mode(), cGameState_SceneEditor::kNone);
}

TEST_F(SceneEditorStateTest, WheelDownAtTheFirstKindShowsFogOff) {
    Click("LeftPanel_button_6");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kPalette);
    EXPECT_TRUE(Visible("HighLight"));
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

    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    EXPECT_EQ(Objects(), 4u);
    keys_down.push_back(Engine::kVK_SHIFT);
    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    keys_up.push_back(Engine::kVK_SHIFT);
    Frame();
    EXPECT_EQ(Objects(), 5u);
}

TEST_F(SceneEditorStateTest, AClickSelectsAnObjectSpaceTurnsItAndDeleteRemovesIt) {
    Click("TopPanel_button_2");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kRotate);
    const sEditorRecord checkpoint = editor.Session().Level().objects[3];
    ASSERT_EQ(checkpoint.type, Types::CHECK_POINT);
    PointAtGround(checkpoint.values.position);
    ClickMouse();
    ASSERT_EQ(editor.Selected(), checkpoint.id);
    EXPECT_TRUE(editor.Handle(eAxis::X)->active);
    for (const float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
        Tap(Engine::kVK_SPACE);
        EXPECT_EQ(editor.Session().Record(checkpoint.id)->values.rotation_degrees, expected);
    }
    Tap(Engine::kVK_DELETE);
    EXPECT_EQ(editor.Session().Record(checkpoint.id), nullptr);
    EXPECT_EQ(editor.Selected(), -1);
    EXPECT_FALSE(editor.Handle(eAxis::X)->active);
}

TEST_F(SceneEditorStateTest, TheRedHandleDraggedAHundredPixelsInAFrameOfTwoHundredthsAddsTwoToTheXScale) {
    Click("TopPanel_button_1");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kScale);
    const sEditorRecord checkpoint = editor.Session().Level().objects[3];
    PointAtGround(checkpoint.values.position);
    ClickMouse();
    ASSERT_EQ(editor.Selected(), checkpoint.id);
    const float scale_before = editor.Session().Record(checkpoint.id)->values.scale.x;
    PointAtGround(editor.Handle(eAxis::X)->position);
    ButtonFrame(true);
    const Engine::Vector3 at = scene->ActiveCamera()->ProjectToScreen(editor.Handle(eAxis::X)->position);
    Engine::cMouseState::Instance().Move(static_cast<int32_t>(at.x) + 100, static_cast<int32_t>(at.y));
    Frame(0.02f);
    ButtonFrame(false);
    EXPECT_FLOAT_EQ(editor.Session().Record(checkpoint.id)->values.scale.x, scale_before + 2.0f);
    EXPECT_EQ(editor.Session().History().NextUndo(), "Move CheckPoint") << "the drag is one step";
    Chord(Engine::kVK_CONTROL, Engine::kVK_Z);
    EXPECT_FLOAT_EQ(editor.Session().Record(checkpoint.id)->values.scale.x, scale_before);
}

TEST_F(SceneEditorStateTest, ThePlayTestButtonSavesTheLevelAndAsksForTheTester) {
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    EXPECT_TRUE(editor.Session().Unsaved());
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
    EXPECT_EQ(editor.TileHeight(), 2);
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_DOWN);
    EXPECT_EQ(editor.TileHeight(), 0) << "never below 0";
    Tap(Engine::kVK_UP);
    PointAtGround({3, kGround, 2});
    ClickMouse();
    ASSERT_EQ(editor.Session().Level().tile_layers.size(), 1u);
    const cTileLayerCells& layer = editor.Session().Level().tile_layers[0];
    const float size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    EXPECT_FLOAT_EQ(layer.YPos(), size - size / 2.0f);
    EXPECT_EQ(layer.Text(), "1");
    Engine::cKeyboardState::Instance().Age(kDt);
    Engine::cMouseState::Instance().Age();
    Engine::cMouseState::Instance().ButtonDown(1);
    editor.Update(kDt);
    Engine::cKeyboardState::Instance().Age(kDt);
    Engine::cMouseState::Instance().Age();
    Engine::cMouseState::Instance().ButtonUp(1);
    editor.Update(kDt);
    EXPECT_EQ(editor.Session().Level().tile_layers[0].Text(), "0");
}

TEST_F(SceneEditorStateTest, TheOpenListOpensTheLevelChosenWithTheKeysAndEscapeChangesNothing) {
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
    EXPECT_EQ(editor.Session().Name(), "Level0") << "a cancelled open changes nothing";
    EXPECT_EQ(Objects(), 4u);

    Click("MiddlePanel_button_4");
    Tap(Engine::kVK_DOWN);
    Tap(Engine::kVK_RETURN);
    EXPECT_EQ(editor.Session().Name(), "Level7");
    EXPECT_EQ(Objects(), 1u);
    EXPECT_FALSE(Visible("MiddlePanel"));
}

TEST_F(SceneEditorStateTest, BackFromThePlayTestTheSameLevelViewAndModeAreThere) {
    Click("LeftPanel_button_13");
    PointAtGround({3, kGround, 2});
    ClickMouse();
    Click("LeftPanel_button_11");
    ASSERT_EQ(Requested(), StateTester);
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
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    editor.Exit();
    cLevelManager::Instance().current_number = 3;
    editor.Enter();
    EXPECT_EQ(played.levels, (std::vector<std::uint8_t>{3}));
}

TEST_F(SceneEditorStateTest, InTheDeathsModeReleasing1ShowsAtMostAThousandKidDeathsAndReleasingItAgainTakesThemAway) {
    std::string bytes;
    for (int i = 0; i < 1200; ++i) bytes += TestSupport::HarvestedRecord(0, 1, static_cast<float>(i), -0.9f, 0);
    bytes += TestSupport::HarvestedRecord(0, 2, 5, -0.9f, 5);
    dir.Write("GameData/PlayTestInfo/HarvestedInfo.txt", bytes);
    Click("LeftPanel_button_12");
    ASSERT_EQ(editor.Mode(), cGameState_SceneEditor::kDeaths);
    EXPECT_TRUE(Visible("ToggleDataPanel"));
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
    EXPECT_EQ(editor.CloudPoints(1), 0u);
    EXPECT_FALSE(cloud("PlayTestPlayer"));
    EXPECT_TRUE(cloud("PlayTestEnemy"));
    Click("LeftPanel_button_13");
    EXPECT_FALSE(Visible("ToggleDataPanel"));
}

}  // namespace
}  // namespace Game
