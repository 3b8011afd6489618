// An editing session on stand-in entity classes: placing, dragging, turning,
// deleting, undo and redo, picking by the mouse ray, saving and opening, the
// autosave, and a kind whose class the game does not hold.

#include "game/editor/cSceneEditor.h"

#include <gtest/gtest.h>

#include "engine/core/cLog.h"
#include "game/editor/LevelFiles.h"
#include "game/entities/markers/cWayPoint.h"
#include "tests/game/data/LevelRecorders.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;
using TestSupport::cRecorder;
using TestSupport::cSpawnerRecorder;

// Each test starts the level services and registers recording classes for kid, fence, dumb enemy
// and spawner, plus the real way point class. The test for a kind with no class expects
// BOSS_ENEMY, which is not registered here, to get no entity.
class SceneEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartLevelServices());
        cGameFactory& factory = cGameFactory::Instance();
        ASSERT_TRUE(factory.RegisterType<cRecorder<Types::KID>>(Types::KID));
        ASSERT_TRUE(factory.RegisterType<cRecorder<Types::FENCE>>(Types::FENCE));
        ASSERT_TRUE(factory.RegisterType<cRecorder<Types::DUMB_ENEMY>>(Types::DUMB_ENEMY));
        ASSERT_TRUE(factory.RegisterType<cSpawnerRecorder<Types::SPAWN_ENEMY>>(Types::SPAWN_ENEMY));
        ASSERT_TRUE(factory.RegisterType<cWayPoint>(Types::WAY_POINT));
        // All Save, Open and Recover calls below pass bare names, which the editor resolves inside
        // this folder.
        editor.SetFolder(dir.Path().string() + "/");
    }
    void TearDown() override {
        // The editor's entities are released while the level services are still up, and the log is
        // closed last.
        editor.ReleaseEntities();
        TestSupport::DestroyLevelServices();
        Engine::cLog::Destroy();
    }
    // The log is destroyed before reading so that everything it wrote is in Engine.log.
    std::string LogText() {
        Engine::cLog::Destroy();
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }
    // This dereferences without a check, so callers must know the entity exists. The tests assert
    // that first where it is in doubt.
    Engine::Vector3 At(int id) const { return editor.EntityOf(id)->position; }

    // Members are built in declaration order: the temp folder, then the working-directory switch
    // into it, then the editor. They are destroyed in reverse order, so the editor goes before the
    // working directory is restored and the folder is removed.
    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
    cSceneEditor editor;
};

TEST_F(SceneEditorTest, ALongFenceIsPickedAnywhereAlongItsBoxNotOnlyAtItsMiddle) {
    const int fence = editor.Place(Types::FENCE, {0, 0, 0}, {20, 2, 1});
    const Engine::Ray down_at_the_end{{9, 10, 0}, {0, -1, 0}};
    // The fence is 20 wide and centred on x=0, so it reaches x=10. A downward ray at x=9 hits it,
    // away from its middle, and one at x=11 misses and gives -1.
    EXPECT_EQ(editor.Pick(down_at_the_end), fence);
    const Engine::Ray beyond_the_end{{11, 10, 0}, {0, -1, 0}};
    EXPECT_EQ(editor.Pick(beyond_the_end), -1);
}

TEST_F(SceneEditorTest, AnEnemyLinkedIntoASpawnerIsHeldBySavedNestedAndOpensHeldAgain) {
    const int spawner = editor.Place(Types::SPAWN_ENEMY, {0, 0, 0});
    const int enemy = editor.Place(Types::DUMB_ENEMY, {3, 0, 1});
    ASSERT_TRUE(editor.ToggleHeld(enemy, spawner));
    EXPECT_EQ(editor.Level().HolderOf(enemy), spawner);
    // Undo labels name the kind by its file element name, BasicEnemy, not by the enum name.
    EXPECT_EQ(editor.History().NextUndo(), "Link BasicEnemy");
    const auto* holder = dynamic_cast<const cSpawnerRecorder<Types::SPAWN_ENEMY>*>(editor.EntityOf(spawner));
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->spawns.size(), 1u);
    // Linking also reaches the live entities: the spawner's spawns list holds the enemy's entity
    // pointer, not only the record link.
    EXPECT_EQ(holder->spawns[0], editor.EntityOf(enemy));
    // PlaceInto creates the record and links it into the holder as one call.
    const int placed_into = editor.PlaceInto(spawner, Types::DUMB_ENEMY, {-2, 0, 4});
    ASSERT_GE(placed_into, 0);
    EXPECT_EQ(editor.Level().HolderOf(placed_into), spawner);

    ASSERT_TRUE(editor.Save("Linked"));
    cSceneEditor reopened;
    reopened.SetFolder(editor.Folder());
    // A second editor on the same folder reads the file back. Held objects are saved nested inside
    // their holder, so only the spawner is top level, and it holds both enemies in the order they
    // were linked.
    reopened.Open("Linked");
    ASSERT_EQ(reopened.Level().objects.size(), 1u) << "both enemies stand inside the spawner";
    const sEditorRecord& read = reopened.Level().objects[0];
    EXPECT_EQ(read.type, Types::SPAWN_ENEMY);
    ASSERT_EQ(read.held.size(), 2u);
    EXPECT_EQ(read.held[0].type, Types::DUMB_ENEMY);
    EXPECT_EQ(read.held[0].values.position, (Engine::Vector3{3, 0, 1}));
    EXPECT_EQ(read.held[1].values.position, (Engine::Vector3{-2, 0, 4}));
    // The second editor's entities must be released before it leaves scope, while the fixture's
    // services still run.
    reopened.ReleaseEntities();

    // ToggleHeld on a pair that is already linked unlinks them, and the undo label changes from
    // Link to Free.
    ASSERT_TRUE(editor.ToggleHeld(enemy, spawner)) << "linked again, it stands free";
    EXPECT_EQ(editor.Level().HolderOf(enemy), -1);
    EXPECT_EQ(editor.History().NextUndo(), "Free BasicEnemy");
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Level().HolderOf(enemy), spawner);
}

// Three kinds of refusal are checked. A fence is not a kind a spawner holds, a fence cannot hold
// anything, and a spawner cannot hold itself. PlaceInto refuses the same cases with -1 and places
// nothing.
TEST_F(SceneEditorTest, OnlyTheKindsASpawnerHoldsGoIntoOneAndOnlyIntoASpawner) {
    const int spawner = editor.Place(Types::SPAWN_ENEMY, {0, 0, 0});
    const int fence = editor.Place(Types::FENCE, {3, 0, 1});
    const int enemy = editor.Place(Types::DUMB_ENEMY, {3, 0, 1});
    // The undo count is taken here so the refusals below can be shown to add no step.
    const std::size_t steps = editor.History().UndoCount();
    EXPECT_FALSE(editor.ToggleHeld(fence, spawner));
    EXPECT_FALSE(editor.ToggleHeld(enemy, fence));
    EXPECT_FALSE(editor.ToggleHeld(spawner, spawner));
    EXPECT_EQ(editor.PlaceInto(fence, Types::DUMB_ENEMY, {0, 0, 0}), -1);
    EXPECT_EQ(editor.PlaceInto(spawner, Types::FENCE, {0, 0, 0}), -1);
    EXPECT_EQ(editor.History().UndoCount(), steps) << "a refused link is no step";
    EXPECT_EQ(editor.Level().objects.size(), 3u);
}

TEST_F(SceneEditorTest, APlacedObjectMovedIsUndoneAndRedoneStepByStep) {
    const int fence = editor.Place(Types::FENCE, {2, 0, 3});
    ASSERT_NE(editor.EntityOf(fence), nullptr);
    EXPECT_EQ(At(fence), (Engine::Vector3{2, 0, 3}));
    editor.BeginDrag(fence);
    // Only where the drag started and where it ended matter. Undo returns to {2,0,3} as found at
    // BeginDrag, not to the middle position {4,0,3}.
    editor.Drag(fence, {4, 0, 3}, {1, 1, 1}, 0);
    editor.Drag(fence, {5, 0, 3}, {1, 1, 1}, 0);
    editor.EndDrag();
    EXPECT_EQ(At(fence), (Engine::Vector3{5, 0, 3}));
    // Place is one step and the whole drag from BeginDrag to EndDrag is a second one.
    EXPECT_EQ(editor.History().UndoCount(), 2u) << "a drag is one step";
    EXPECT_EQ(editor.History().NextUndo(), "Move Fence");

    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(At(fence), (Engine::Vector3{2, 0, 3}));
    // Undoing the placement removes both the record and its entity.
    ASSERT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Level().objects.empty());
    EXPECT_EQ(editor.EntityOf(fence), nullptr);

    ASSERT_TRUE(editor.Redo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(At(fence), (Engine::Vector3{5, 0, 3}));
    // After both steps are redone there is nothing left to redo, so Redo returns false.
    EXPECT_FALSE(editor.Redo());
}

// With an empty history, Undo returns false, the level text is unchanged, and the level is not
// marked unsaved.
TEST_F(SceneEditorTest, UndoWithNothingToUndoChangesNothing) {
    const std::string before = editor.Level().Text();
    EXPECT_FALSE(editor.Undo());
    EXPECT_EQ(editor.Level().Text(), before);
    EXPECT_FALSE(editor.Unsaved());
}

TEST_F(SceneEditorTest, ADragThatEndsWhereItBeganIsNoStep) {
    const int fence = editor.Place(Types::FENCE, {2, 0, 3});
    editor.BeginDrag(fence);
    editor.Drag(fence, {9, 0, 3}, {1, 1, 1}, 0);
    editor.Drag(fence, {2, 0, 3}, {1, 1, 1}, 0);
    editor.EndDrag();
    // The drag ends where it began, so EndDrag adds no step and only the placement is counted.
    EXPECT_EQ(editor.History().UndoCount(), 1u);
}

TEST_F(SceneEditorTest, FourQuarterTurnsGoThroughNinetyOneEightyTwoSeventyAndBackToNought) {
    const int fence = editor.Place(Types::FENCE, {0, 0, 0});
    // Each TurnQuarter adds 90 degrees and wraps at 360: 270 plus 90 gives 0, not 360.
    for (const float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
        ASSERT_TRUE(editor.TurnQuarter(fence));
        EXPECT_EQ(editor.Record(fence)->values.rotation_degrees, expected);
    }
}

TEST_F(SceneEditorTest, DeleteRemovesTheObjectAndUndoBringsItBack) {
    const int fence = editor.Place(Types::FENCE, {1, 0, 1});
    ASSERT_TRUE(editor.Delete(fence));
    EXPECT_EQ(editor.Record(fence), nullptr);
    EXPECT_EQ(editor.EntityOf(fence), nullptr);
    // A second Delete of the same id is refused because its record is already gone.
    EXPECT_FALSE(editor.Delete(fence));
    // Undo restores the object under the same id and at the same position.
    ASSERT_TRUE(editor.Undo());
    ASSERT_NE(editor.EntityOf(fence), nullptr);
    EXPECT_EQ(At(fence), (Engine::Vector3{1, 0, 1}));
}

TEST_F(SceneEditorTest, TheMouseRayPicksTheNearestObjectItMeets) {
    const int near = editor.Place(Types::FENCE, {5, 0, 0});
    editor.Place(Types::FENCE, {5, 0, -4});
    editor.Place(Types::FENCE, {0, 0, 0});
    const Engine::Ray along_z{{5, 0, 10}, {0, 0, -1}};
    // The ray runs down z along x=5 and meets the fence at z=0 before the one at z=-4. The fence
    // at x=0 lies off the line.
    EXPECT_EQ(editor.Pick(along_z), near);
    // Along x=20 the ray meets none of the three fences, so Pick gives -1.
    EXPECT_EQ(editor.Pick({{20, 0, 10}, {0, 0, -1}}), -1);
}

TEST_F(SceneEditorTest, SavedThenOpenedTheLevelHoldsTheSameObjects) {
    editor.Place(Types::KID, {0, 0, 0});
    // AddWaypoint adds to the kid's record, which is why objects[0] carries the way point after
    // the file is reopened.
    ASSERT_TRUE(editor.AddWaypoint({3, 0, 0}));
    const int fence = editor.Place(Types::FENCE, {2, 0, 3});
    editor.TurnQuarter(fence);
    editor.Place(Types::DUMB_ENEMY, {6, 0, 6});
    // The title ends in " *" while there is unsaved work, and Save drops the mark and shows the
    // saved name.
    EXPECT_EQ(editor.Title(), "untitled *");
    ASSERT_TRUE(editor.Save("My level"));
    EXPECT_EQ(editor.Title(), "My level");
    // The level is copied before Open because Open replaces it. The history also starts empty
    // after Open.
    const cEditorLevel saved = editor.Level();

    ASSERT_TRUE(editor.Open("My level"));
    ASSERT_EQ(editor.Level().objects.size(), saved.objects.size());
    for (std::size_t i = 0; i < saved.objects.size(); ++i) {
        EXPECT_TRUE(SameContent(editor.Level().objects[i], saved.objects[i])) << i;
    }
    EXPECT_EQ(editor.Level().objects[0].values.waypoints.size(), 1u);
    EXPECT_EQ(editor.History().UndoCount(), 0u);
}

TEST_F(SceneEditorTest, ANameThatLeavesNothingIsRefusedAndOneWithSeparatorsStaysInTheFolder) {
    editor.Place(Types::FENCE, {0, 0, 0});
    // A name of only spaces is refused, and the work stays unsaved.
    EXPECT_FALSE(editor.Save("  "));
    EXPECT_TRUE(editor.Unsaved());
    // Each of the three characters in "../" becomes "_", giving ___escape.xml inside the folder,
    // and nothing is written in the parent folder.
    ASSERT_TRUE(editor.Save("../escape"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("___escape.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape.xml"));
}

TEST_F(SceneEditorTest, TheAutosaveIsOfferedAfterACrashAndRecoversTheWork) {
    editor.Place(Types::FENCE, {0, 0, 0});
    ASSERT_TRUE(editor.Save("Work"));
    // This second fence exists only in the autosave, not in Work.xml.
    editor.Place(Types::FENCE, {7, 0, 7});
    ASSERT_TRUE(editor.Autosave());
    EXPECT_TRUE(AutosaveWorthRecovering(editor.Folder(), "Work"));

    cSceneEditor after_crash;
    after_crash.SetFolder(editor.Folder());
    editor.ReleaseEntities();
    // The recovering editor sees both fences and marks the level unsaved, because the recovered
    // work differs from the saved file.
    ASSERT_TRUE(after_crash.Recover("Work"));
    EXPECT_EQ(after_crash.Level().objects.size(), 2u);
    EXPECT_TRUE(after_crash.Unsaved());
    after_crash.ReleaseEntities();
}

TEST_F(SceneEditorTest, AKindWithoutAClassIsKeptAndSavedByNameWithOneLogLine) {
    const int boss = editor.Place(Types::BOSS_ENEMY, {1, 0, 1});
    // The second boss is placed to show that the missing class is logged once per kind, not once
    // per placement.
    editor.Place(Types::BOSS_ENEMY, {2, 0, 2});
    ASSERT_NE(editor.Record(boss), nullptr);
    // The record is kept even though no entity could be made for it.
    EXPECT_EQ(editor.EntityOf(boss), nullptr);
    // The kind is still saved under its element name, and positions are written with six decimals.
    EXPECT_NE(editor.Level().Text().find("<BossEnemy posX=\"2.000000\""), std::string::npos);
    const std::string log = LogText();
    const std::string line = "the game has no class for BossEnemy";
    const auto first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "one line per kind";
}

TEST_F(SceneEditorTest, ASpawnersEnemiesAreHandedToItAndASecondKidIsRefused) {
    // The file is written by hand, so objects[0] is the kid, objects[1] is the spawner, and the
    // spawner's held[0] is the nested enemy.
    dir.Write("Spawns.xml", R"(<LevelRoot><Kid/><SpawnEnemy posX="1"><BasicEnemy posX="2"/></SpawnEnemy></LevelRoot>)");
    ASSERT_TRUE(editor.Open("Spawns"));
    const sEditorRecord& spawner = editor.Level().objects[1];
    auto* spawner_entity = TestSupport::Spawner<Types::SPAWN_ENEMY>(editor.EntityOf(spawner.id));
    ASSERT_NE(spawner_entity, nullptr);
    ASSERT_EQ(spawner_entity->spawns.size(), 1u);
    // Opening the file hands the held enemy's entity to the spawner, just as linking does.
    EXPECT_EQ(spawner_entity->spawns[0], editor.EntityOf(spawner.held[0].id));
    // The level already has a kid, so a second one is refused with -1.
    EXPECT_EQ(editor.Place(Types::KID, {0, 0, 0}), -1);
}

TEST_F(SceneEditorTest, APlacedWinPointIsWatchedFromFiveUnitsAboveIt) {
    const int win = editor.Place(Types::WIN_POINT, {4, -0.9f, 2});
    const std::optional<CinematicTarget>& shot = editor.Record(win)->values.cinematic;
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->target, (Engine::Vector3{4, -0.9f, 2}));
    EXPECT_EQ(shot->distance, 5.0f);
    // Distance 5 from the win point with a latitude above 80 degrees means the camera looks down
    // from nearly straight overhead.
    EXPECT_GT(shot->latitude, 80.0f);
    // The cinematic target is also saved, as its own element in the level text.
    EXPECT_NE(editor.Level().Text().find("<CinematicTarget"), std::string::npos);
}

TEST_F(SceneEditorTest, TheKidsWayPointsShowAsMarksThatFollowUndo) {
    // Way points belong to the kid, so with no kid there is nothing to add them to.
    EXPECT_FALSE(editor.AddWaypoint({1, 0, 1})) << "no kid yet";
    editor.Place(Types::KID, {0, 0, 0});
    ASSERT_TRUE(editor.AddWaypoint({3, 0, 0}));
    ASSERT_TRUE(editor.AddWaypoint({3, 0, 5}));
    ASSERT_EQ(editor.WaypointMarks().size(), 2u);
    EXPECT_EQ(editor.WaypointMarks()[1]->position, (Engine::Vector3{3, 0, 5}));
    // Undoing the second AddWaypoint removes its mark too, leaving only the mark at {3,0,0}.
    ASSERT_TRUE(editor.Undo());
    ASSERT_EQ(editor.WaypointMarks().size(), 1u);
    EXPECT_EQ(editor.WaypointMarks()[0]->position, (Engine::Vector3{3, 0, 0}));
}

TEST_F(SceneEditorTest, PaintingTilesMakesALayerGrowsItAndRemovesTilesEachAStep) {
    // The arguments are position, layer height 0.5, tile value 1 and cell size 2. The first paint
    // makes a layer one cell big, whose text is "1".
    ASSERT_TRUE(editor.PaintTile({1, 0, 1}, 0.5f, 1, 2.0f));
    ASSERT_EQ(editor.Level().tile_layers.size(), 1u);
    EXPECT_EQ(editor.Level().tile_layers[0].Text(), "1");
    ASSERT_TRUE(editor.PaintTile({-3, 0, 5}, 0.5f, 1, 2.0f));
    const cTileLayerCells& grown = editor.Level().tile_layers[0];
    // With cells 2 wide, x=1 is in [0,2) and x=-3 is in [-4,-2), giving columns -4, -2 and 0, so
    // width 3 and MinX -4. Likewise z=1 and z=5 give rows 0, 2 and 4, so height 3 and MinZ 0.
    EXPECT_EQ(grown.Width(), 3);
    EXPECT_EQ(grown.Height(), 3);
    EXPECT_EQ(grown.MinX(), -4.0f);
    EXPECT_EQ(grown.MinZ(), 0.0f);
    // The text runs row by row in z, with x across. Row z0 is "001" for the first tile, row z2 is
    // "000", and row z4 is "100" for the new tile.
    EXPECT_EQ(grown.Text(), "001000100");
    EXPECT_FALSE(editor.PaintTile({-3, 0, 5}, 0.5f, 1, 2.0f)) << "already a tile: no step";
    // Painting value 0 clears the cell, which still counts as a step.
    ASSERT_TRUE(editor.PaintTile({1, 0, 1}, 0.5f, 0, 2.0f));
    EXPECT_EQ(editor.Level().tile_layers[0].Text(), "000000100");
    ASSERT_TRUE(editor.PaintTile({1, 0, 1}, 2.5f, 2, 2.0f));
    EXPECT_EQ(editor.Level().tile_layers.size(), 2u) << "another height, another layer";
    // There are four steps: paint, grow, clear, and the new layer at height 2.5.
    EXPECT_EQ(editor.History().UndoCount(), 4u);
    ASSERT_TRUE(editor.Undo());
    ASSERT_TRUE(editor.Undo());
    // Two undos remove the second layer and put back the cleared tile.
    EXPECT_EQ(editor.Level().tile_layers[0].Text(), "001000100");
}

}  // namespace
}  // namespace Game
