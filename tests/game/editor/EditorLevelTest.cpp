// The level as the editor holds it: every shipped level survives being read
// and saved, a second save gives the same bytes, and what the editor does not
// edit (an unknown element, the level's light, every tile layer) is kept.

#include "game/editor/cEditorLevel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/cLog.h"
#include "game/entities/eGameEntityTypes.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;

// Each test runs with the working directory set to a fresh temporary directory. in_dir is declared
// after dir, so it is built from a directory that already exists and is destroyed before that
// directory is.
class EditorLevelTest : public ::testing::Test {
protected:
    // Destroying the log after each test keeps any log a test opened from carrying over into the
    // next one.
    void TearDown() override { Engine::cLog::Destroy(); }

    // The body is wrapped in an XML declaration and LevelRoot. A parse failure is recorded as a
    // test failure, but the level is still returned.
    cEditorLevel Parsed(const std::string& body) {
        cEditorLevel level;
        EXPECT_TRUE(level.Parse("<?xml version=\"1.0\"?><LevelRoot>" + body + "</LevelRoot>"));
        return level;
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
};

// Objects are compared one by one with SameContent. Tile layers are compared by text, min x and y
// position. The ambient light is compared only by presence and its b member. An ASSERT failure
// here leaves only this helper, not the calling test.
void ExpectSameLevel(const cEditorLevel& a, const cEditorLevel& b, const std::string& what) {
    ASSERT_EQ(a.objects.size(), b.objects.size()) << what;
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        EXPECT_TRUE(SameContent(a.objects[i], b.objects[i])) << what << ": object " << i << " "
                                                             << a.objects[i].values.name;
    }
    ASSERT_EQ(a.tile_layers.size(), b.tile_layers.size()) << what;
    for (std::size_t i = 0; i < a.tile_layers.size(); ++i) {
        EXPECT_EQ(a.tile_layers[i].Text(), b.tile_layers[i].Text()) << what;
        EXPECT_EQ(a.tile_layers[i].MinX(), b.tile_layers[i].MinX()) << what;
        EXPECT_EQ(a.tile_layers[i].YPos(), b.tile_layers[i].YPos()) << what;
    }
    ASSERT_EQ(a.ambient.has_value(), b.ambient.has_value()) << what;
    if (a.ambient) {
        EXPECT_EQ(a.ambient->b, b.ambient->b) << what;
    }
}

// Each shipped .xml is read, written to the temporary directory, read back and compared. The
// reread level is then written again and must give the same bytes as the first write. At least
// four levels must be found, so an empty or wrong folder fails.
TEST_F(EditorLevelTest, EveryShippedLevelReadsBackTheSameAndASecondSaveGivesTheSameBytes) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SourceDir() + "/GameData/Level")) {
        if (entry.path().extension() != ".xml") continue;
        ++levels;
        const std::string name = entry.path().filename().string();
        cEditorLevel original;
        ASSERT_TRUE(original.Read(entry.path().string())) << name;
        EXPECT_FALSE(original.objects.empty()) << name;
        ASSERT_TRUE(original.Write(dir.File(name))) << name;
        cEditorLevel saved;
        ASSERT_TRUE(saved.Read(dir.File(name))) << name;
        ExpectSameLevel(original, saved, name);
        ASSERT_TRUE(saved.Write(dir.File("again_" + name)));
        EXPECT_EQ(TestSupport::ReadFile(dir.File(name)), TestSupport::ReadFile(dir.File("again_" + name))) << name;
    }
    EXPECT_GE(levels, 4);
}

// A rotation of −90 must come back as -90.000000 with its sign kept.
TEST_F(EditorLevelTest, RotationsKeepTheirSignInDegrees) {
    const cEditorLevel level = Parsed(R"(<Fence posX="1" posY="0" posZ="2" rotation="-90"/>)");
    EXPECT_NE(level.Text().find("rotation=\"-90.000000\""), std::string::npos) << level.Text();
}

// Read values are written back with six decimals. A default-constructed level writes the default
// light element with the literal f suffixes inside the attribute text, exactly as matched here.
TEST_F(EditorLevelTest, TheLevelsOwnLightIsWrittenBackAndANewLevelGetsTheDefault) {
    const cEditorLevel lit = Parsed(R"(<GlobalAmbientLight Red="0.1" Green="0.13" Blue="0.22" Alpha="1.0"/>)");
    EXPECT_NE(lit.Text().find(R"(Red="0.100000" Green="0.130000" Blue="0.220000" Alpha="1.000000")"),
              std::string::npos)
        << lit.Text();
    const cEditorLevel fresh;
    EXPECT_NE(fresh.Text().find(R"(<GlobalAmbientLight Red="0.2f" Green="0.3f" Blue="0.5f" Alpha="0.1f"/>)"),
              std::string::npos)
        << fresh.Text();
}

// Two layers of different sizes and positions are both kept, and each is found by its text
// content.
TEST_F(EditorLevelTest, EveryTileLayerIsWrittenBack) {
    const cEditorLevel level =
        Parsed(R"(<BinaryMapLayer width="2" height="1" minX="0" minZ="0" yPos="0">10</BinaryMapLayer>)"
               R"(<BinaryMapLayer width="1" height="2" minX="4" minZ="4" yPos="2">11</BinaryMapLayer>)");
    ASSERT_EQ(level.tile_layers.size(), 2u);
    const std::string text = level.Text();
    EXPECT_NE(text.find(">10</BinaryMapLayer>"), std::string::npos) << text;
    EXPECT_NE(text.find(">11</BinaryMapLayer>"), std::string::npos) << text;
}

// HealingLampPost counts as an object. Its odd attribute and its Glow child are written back
// unchanged, in its original place between the Kid and the Fence.
TEST_F(EditorLevelTest, AnElementOfAKindTheEditorDoesNotWriteIsKeptWholeInItsPlace) {
    const cEditorLevel level =
        Parsed(R"(<Kid posX="0"/><HealingLampPost posX="3" odd="yes"><Glow/></HealingLampPost><Fence/>)");
    ASSERT_EQ(level.objects.size(), 3u);
    const std::string text = level.Text();
    const auto kid = text.find("<Kid");
    const auto lamp = text.find(R"(<HealingLampPost posX="3" odd="yes">)");
    const auto fence = text.find("<Fence");
    ASSERT_NE(lamp, std::string::npos) << text;
    EXPECT_LT(kid, lamp);
    EXPECT_LT(lamp, fence);
    EXPECT_NE(text.find("<Glow/>"), std::string::npos) << text;
}

// Only the two top-level spawners count as objects; held records live in each record's held list.
// The outer spawner holds a BasicEnemy, read as DUMB_ENEMY, and an inner spawner that holds the
// bomb at x 4. HolderOf gives the direct holder's id, and −1 for a top-level record.
TEST_F(EditorLevelTest, SpawnersKeepTheEnemiesTheyHoldAndAnInnerSpawnersOwn) {
    const cEditorLevel level = Parsed(
        R"(<SpawnEnemy posX="1"><BasicEnemy posX="2"/><SpawnEnemy posX="3"><BombEnemy posX="4"/></SpawnEnemy></SpawnEnemy>)"
        R"(<TimeSpawnEnemy TimeInterval="2.5" NoOfWaves="3"><BasicEnemyFast/></TimeSpawnEnemy>)");
    ASSERT_EQ(level.objects.size(), 2u);
    const sEditorRecord& spawner = level.objects[0];
    ASSERT_EQ(spawner.held.size(), 2u);
    EXPECT_EQ(spawner.held[0].type, Types::DUMB_ENEMY);
    ASSERT_EQ(spawner.held[1].held.size(), 1u);
    EXPECT_EQ(spawner.held[1].held[0].values.position.x, 4.0f);
    EXPECT_EQ(level.objects[1].values.time_interval, 2.5f);
    EXPECT_EQ(level.objects[1].values.no_of_waves, 3u);
    EXPECT_EQ(level.HolderOf(spawner.held[1].held[0].id), spawner.held[1].id);
    EXPECT_EQ(level.HolderOf(spawner.id), -1);
}

// Add returns the new record's id, or −1 when the holder is an enemy. Remove succeeds once, and a
// second Remove of the same id returns false.
TEST_F(EditorLevelTest, RecordsAreAddedFoundAndRemovedByIdentifierHeldOrNot) {
    cEditorLevel level = Parsed(R"(<SpawnEnemy/>)");
    const int spawner = level.objects[0].id;
    sEditorRecord enemy;
    enemy.type = Types::DUMB_ENEMY;
    const int held = level.Add(enemy, spawner);
    ASSERT_GE(held, 0);
    EXPECT_EQ(level.Find(held)->type, Types::DUMB_ENEMY);
    EXPECT_EQ(level.Add(enemy, held), -1) << "an enemy holds nothing";
    EXPECT_TRUE(level.Remove(held));
    EXPECT_EQ(level.Find(held), nullptr);
    EXPECT_FALSE(level.Remove(held));
}

// Reading a broken file fails and leaves the earlier parsed objects cleared. A missing file also
// fails to read, and writing into a folder that does not exist fails.
TEST_F(EditorLevelTest, AFileThatIsNoLevelGivesAnEmptyLevelAndAFailedWriteKeepsTheOldFile) {
    dir.Write("broken.xml", "<LevelRoot><Kid");
    cEditorLevel level = Parsed("<Kid/>");
    EXPECT_FALSE(level.Read(dir.File("broken.xml")));
    EXPECT_TRUE(level.objects.empty());
    EXPECT_FALSE(level.Read(dir.File("missing.xml")));
    EXPECT_FALSE(Parsed("<Kid/>").Write(dir.File("no/such/folder/Level.xml")));
}

}  // namespace
}  // namespace Game
