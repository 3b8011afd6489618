// cLevelManager: which file a load reads, what a failed load does, the
// checkpoint rule, and the objects a level file creates through the factory
// (stand-in classes fill the slots whose gameplay classes are not written yet).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "game/data/cLevelManager.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/eGameEntityTypes.h"
#include "tests/game/data/LevelRecorders.h"
#include "tests/support/TempDir.h"

namespace {

using Game::cGameFactory;
using Game::cLevelManager;
namespace Types = Game::GAME_ENT_TYPES;

// A cEntity whose GetType returns the template argument, so each class registered with the factory
// reports the kind it was registered for, and tests can check a created object's kind through
// GetType alone.
template <Types::eGameEntityTypes Type>
class cStandIn : public Engine::cEntity {
public:
    std::int32_t GetType() const override { return Type; }
};

// dynamic_cast gives null when the object is not a cEntity, which is why tests assert non-null
// before reading position, scale or name through it.
Engine::cEntity* AsEntity(Engine::iBaseEntity* e) { return dynamic_cast<Engine::cEntity*>(e); }

// Each test starts level services, points the level manager's three hooks at this fixture, and
// works inside a fresh temp directory whose files vanish with the fixture.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartLevelServices());
        cLevelManager& levels = cLevelManager::Instance();
        // The hooks capture this fixture: current_state reads the fixture's state field, so a test
        // sets state before Load to choose the checkpoint branch, while requested and published
        // record every state request and candy count the manager sends.
        levels.current_state = [this] { return state; };
        levels.request_state = [this](int s) { requested.push_back(s); };
        levels.publish_candy = [this](unsigned n) { published.push_back(n); };
    }
    void TearDown() override {
        TestSupport::DestroyLevelServices();
        Engine::cLog::Destroy();
    }
    template <Types::eGameEntityTypes Type>
    void Provide() {
        ASSERT_TRUE(cGameFactory::Instance().RegisterType<cStandIn<Type>>(Type));
    }
    // The fold expression calls Provide once per id, left to right, so a sequence registers a
    // whole set of kinds in one line.
    template <int... Ids>
    void ProvideAll(std::integer_sequence<int, Ids...>) {
        (Provide<static_cast<Types::eGameEntityTypes>(Ids)>(), ...);
    }
    // Wraps the body in an XML declaration and a LevelRoot element and writes it as
    // levels/<name>.xml, the folder that Load below reads from.
    std::string WriteLevel(const std::string& name, const std::string& body) {
        return dir.Write("levels/" + name + ".xml", "<?xml version=\"1.0\"?>\n<LevelRoot>\n" + body + "</LevelRoot>\n");
    }
    // Passes the temp levels/ folder as the directory, so the level is read there and not from
    // ./GameData/Level/.
    bool Load(const std::string& name) { return cLevelManager::Instance().Load(name, dir.File("levels/")); }
    // Destroys the log before reading Engine.log, so call it only once the messages under test
    // have been written; later log calls in the same test are not in the returned text.
    std::string LogText() {
        Engine::cLog::Destroy();
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }

    TestSupport::TempDir dir;
    // Declared after dir so the temp directory exists before it becomes the working directory;
    // members are destroyed in reverse order, so the working directory changes back before the
    // folder is removed. Relative paths such as Engine.log resolve inside it.
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
    int state = 0;
    std::vector<int> requested;
    std::vector<unsigned> published;
};

// Path choice, as the cases show: play test uses editor_name, otherwise a non-empty name,
// otherwise Level plus current_number; an empty directory becomes ./GameData/Level/.
TEST_F(LevelManagerTest, PathPrefersPlayTestThenNameThenNumber) {
    cLevelManager& levels = cLevelManager::Instance();
    levels.editor_name = "Edited";
    levels.current_number = 3;
    struct Case {
        bool play_test;
        std::string name, directory, path;
    };
    const Case cases[] = {
        {true, "MenuLevel", "", "./GameData/Level/Edited.xml"},
        {false, "MenuLevel", "", "./GameData/Level/MenuLevel.xml"},
        {false, "", "", "./GameData/Level/Level3.xml"},
        {false, "", "other/", "other/Level3.xml"},
    };
    for (const Case& c : cases) {
        levels.editor_play_test = c.play_test;
        EXPECT_EQ(levels.LevelPath(c.name, c.directory), c.path);
    }
}

// Level7.xml does not exist in the temp folder, so the load fails and resets the number and the
// checkpoint record, asks for STATE_END once, and publishes no candy count.
TEST_F(LevelManagerTest, MissingFileEndsTheGameAndRestartsTheNumbering) {
    cLevelManager& levels = cLevelManager::Instance();
    levels.current_number = 7;
    levels.checkpoint.reached = true;
    levels.checkpoint.collected_candy = {0};
    EXPECT_FALSE(levels.Load("", dir.File("levels/")));
    EXPECT_EQ(levels.current_number, 0);
    EXPECT_FALSE(levels.checkpoint.reached);
    EXPECT_TRUE(levels.checkpoint.collected_candy.empty());
    EXPECT_EQ(requested, std::vector<int>{cLevelManager::STATE_END});
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(levels.LevelPath("", ""), "./GameData/Level/Level0.xml");
    EXPECT_NE(LogText().find("Error: Level: cannot read"), std::string::npos);
}

TEST_F(LevelManagerTest, CheckpointRecordSurvivesOnlyARestartOfTheSameLevel) {
    WriteLevel("Level2", "<Kid/>\n");
    struct Case {
        std::uint32_t loaded;
        int state;
        bool kept;
    };
    // Each case starts from current_number 2 and a reached checkpoint; the record survives only
    // when the loaded number already matches, with state 14, or in the scene editor state whatever
    // the number.
    const Case cases[] = {
        {2, 14, true},                                  // restart of the same level
        {5, 14, false},                                 // the level number changed
        {5, cLevelManager::STATE_SCENE_EDITOR, true},   // the editor keeps it
        {2, cLevelManager::STATE_MAIN_MENU, false},
        {2, cLevelManager::STATE_RESULTS, false},
    };
    cLevelManager& levels = cLevelManager::Instance();
    for (const Case& c : cases) {
        levels.current_number = 2;
        levels.loaded_number = c.loaded;
        levels.checkpoint.reached = true;
        state = c.state;
        ASSERT_TRUE(Load(""));
        EXPECT_EQ(levels.checkpoint.reached, c.kept) << c.loaded << " " << c.state;
        // A kept record leaves loaded_number as it was, for example 5 in the editor case; a
        // dropped one sets it to the level just read, 2.
        EXPECT_EQ(levels.loaded_number, c.kept ? c.loaded : 2u);
        EXPECT_EQ(levels.level_name, "Level2");
    }
}

TEST_F(LevelManagerTest, ObjectsAreCreatedPlacedAndListedInLoaderOrder) {
    Provide<Types::KID>();
    Provide<Types::DUMB_ENEMY>();
    Provide<Types::BOMB_ENEMY>();
    Provide<Types::COLLECTABLE>();
    Provide<Types::STROKE>();
    // Elements are written out of the order checked below, so the checks show list order comes
    // from the loader's kind order, not file order; the stroke is created without any element for
    // it.
    WriteLevel("Test",
               "<Collectable posX=\"9\" posY=\"0\" posZ=\"0\"/>\n"
               "<BasicEnemy posX=\"3\" posY=\"0\" posZ=\"4\" scaleX=\"2\" rotation=\"90\"/>\n"
               "<BombEnemy posX=\"1\" posZ=\"2\" rotation=\"90\"/>\n"
               "<Kid posX=\"0\" posY=\"0.5\" posZ=\"0\" scaleX=\"3\" scaleY=\"3\" scaleZ=\"3\">\n"
               "  <waypoint posX=\"5\" posY=\"0.5\" posZ=\"0\"/>\n  <waypoint posZ=\"6\"/>\n</Kid>\n"
               "<GlobalAmbientLight Red=\"0.2f\" Green=\"0.3f\" Blue=\"0.5f\" Alpha=\"0.1f\"/>\n");
    ASSERT_TRUE(Load("Test"));
    cLevelManager& levels = cLevelManager::Instance();
    ASSERT_EQ(levels.level_entities.size(), 4u);
    // The kid also takes the first slot of level_entities, while the stroke is held only in its
    // own field.
    EXPECT_EQ(levels.level_entities[0], levels.kid);
    ASSERT_NE(levels.stroke, nullptr);
    EXPECT_EQ(AsEntity(levels.stroke)->name, "Stroke");
    EXPECT_EQ(levels.level_entities[1]->GetType(), Types::BOMB_ENEMY);
    EXPECT_EQ(levels.level_entities[2]->GetType(), Types::DUMB_ENEMY);
    EXPECT_EQ(levels.level_entities[3]->GetType(), Types::COLLECTABLE);

    Engine::cEntity* kid = AsEntity(levels.kid);
    ASSERT_NE(kid, nullptr);
    EXPECT_TRUE(kid->active);
    EXPECT_FLOAT_EQ(kid->position.y, 0.5f);
    EXPECT_FLOAT_EQ(kid->scale.x, 3.0f);
    ASSERT_EQ(levels.waypoints.size(), 2u);
    EXPECT_FLOAT_EQ(levels.waypoints[0].x, 5.0f);
    EXPECT_FLOAT_EQ(levels.waypoints[1].x, 1.0f);  // missing numbers count as 1
    EXPECT_FLOAT_EQ(levels.waypoints[1].z, 6.0f);

    Engine::cEntity* bomb = AsEntity(levels.level_entities[1]);
    EXPECT_FLOAT_EQ(bomb->position.y, 1.0f);
    // A rotation of 90 gives a quaternion w of cos(45 degrees), about 0.7071, the cosine of half
    // the angle in radians.
    EXPECT_NEAR(bomb->rotation.w, std::cos(3.14159265f / 4.0f), 1e-5f);
    Engine::cEntity* basic = AsEntity(levels.level_entities[2]);
    EXPECT_FLOAT_EQ(basic->position.z, 4.0f);
    EXPECT_FLOAT_EQ(basic->scale.x, 2.0f);
    EXPECT_FLOAT_EQ(basic->rotation.w, 1.0f);  // basic enemies take no rotation from the file

    // One count is sent, 1, matching the file's single Collectable.
    EXPECT_EQ(published, std::vector<unsigned>{1});
}

// The kinds the editor is told of come in the order Load creates them, so a
// level saved in that order reads back in its own order.
TEST_F(LevelManagerTest, KindsInReadOrderIsTheOrderLoadCreatesObjectsIn) {
    // Forty ids, the same count the last check expects of KindsInReadOrder, so every kind named in
    // the body has a class and is created.
    ProvideAll(std::integer_sequence<int, 3, 20, 24, 25, 26, 21, 13, 14, 15, 23, 19, 47, 50, 51, 16, 39, 27, 29, 30,
                                     31, 43, 9, 11, 22, 37, 48, 49, 41, 42, 44, 40, 34, 33, 32, 45, 46, 57, 58, 55,
                                     56>{});
    Provide<Types::STROKE>();
    const auto& kinds = cLevelManager::KindsInReadOrder();
    std::string body;
    // The body lists the kinds in reverse so the file order is the opposite of the order Load is
    // expected to produce.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) body += std::string("<") + kind->name + "/>\n";
    WriteLevel("Every", body);
    ASSERT_TRUE(Load("Every"));
    std::vector<std::string> expected;
    for (const auto& kind : kinds) {
        // Decorations and billboards go to their own lists, not level_entities, so they are left
        // out of the expected order.
        if (kind.type != Types::DECORATION && kind.type != Types::BILLBOARD_OBJ) expected.push_back(kind.name);
    }
    std::vector<std::string> created;
    for (Engine::iBaseEntity* e : cLevelManager::Instance().level_entities) {
        created.push_back(cLevelManager::KindOf(Game::EntityTypeId::FromValue(e->GetType()))->name);
    }
    EXPECT_EQ(created, expected);
    EXPECT_EQ(cLevelManager::Instance().decorations.size(), 1u);
    EXPECT_EQ(cLevelManager::KindOf(Types::STROKE), nullptr);
    EXPECT_EQ(kinds.size(), 40u);
}

// collected_candy holds 0 and collected_keys holds 1, so the first Collectable and the second Key
// are not created, yet candy_total still counts both Collectables.
TEST_F(LevelManagerTest, UsedItemsAreLeftOutButStillCountedAsCandy) {
    Provide<Types::COLLECTABLE>();
    Provide<Types::KEY>();
    WriteLevel("Level0",
               "<Kid/>\n<Collectable posX=\"1\"/>\n<Key posX=\"5\"/>\n<Collectable posX=\"2\"/>\n<Key posX=\"6\"/>\n");
    cLevelManager& levels = cLevelManager::Instance();
    levels.loaded_number = 0;
    levels.checkpoint.collected_candy = {0};
    levels.checkpoint.collected_keys = {1};
    // State 14 with loaded_number equal to the level read keeps the checkpoint record, so its
    // collected lists apply to this load.
    state = 14;
    ASSERT_TRUE(Load(""));
    EXPECT_EQ(levels.candy_total, 2u);
    ASSERT_EQ(levels.level_entities.size(), 2u);
    EXPECT_EQ(levels.level_entities[0]->GetType(), Types::KEY);
    EXPECT_FLOAT_EQ(AsEntity(levels.level_entities[0])->position.x, 5.0f);
    EXPECT_EQ(levels.level_entities[1]->GetType(), Types::COLLECTABLE);
    EXPECT_FLOAT_EQ(AsEntity(levels.level_entities[1])->position.x, 2.0f);
}

// With a reached checkpoint kept, the kid is placed at the recorded position instead of the 0,0,0
// given in the file.
TEST_F(LevelManagerTest, KidStartsAtTheCheckpointWhenTheRecordHasOne) {
    Provide<Types::KID>();
    WriteLevel("Level0", "<Kid posX=\"0\" posY=\"0\" posZ=\"0\"/>\n");
    cLevelManager& levels = cLevelManager::Instance();
    levels.loaded_number = 0;
    levels.checkpoint.reached = true;
    levels.checkpoint.position = {4.0f, 0.5f, -2.0f};
    state = 14;
    ASSERT_TRUE(Load(""));
    Engine::cEntity* kid = AsEntity(levels.kid);
    ASSERT_NE(kid, nullptr);
    EXPECT_FLOAT_EQ(kid->position.x, 4.0f);
    EXPECT_FLOAT_EQ(kid->position.z, -2.0f);
}

TEST_F(LevelManagerTest, DecorationsAndBillboardsGetCountedNames) {
    Provide<Types::DECORATION>();
    Provide<Types::BILLBOARD_OBJ>();
    WriteLevel("Test",
               "<Decoration id=\"Tree\"/>\n<Billboard BillboardID=\"Sun\"/>\n<Decoration/>\n"
               "<Billboard BillboardID=\"Sun\"/>\n");
    ASSERT_TRUE(Load("Test"));
    cLevelManager& levels = cLevelManager::Instance();
    ASSERT_EQ(levels.decorations.size(), 2u);
    // Decorations get Deco_ plus the id, or noName when none is given, followed by their own
    // running count, 0 then 1.
    EXPECT_EQ(levels.decorations[0].first, "Tree");
    EXPECT_EQ(AsEntity(levels.decorations[0].second)->name, "Deco_Tree0");
    EXPECT_EQ(AsEntity(levels.decorations[1].second)->name, "Deco_noName1");
    ASSERT_EQ(levels.billboards.size(), 2u);
    // Billboard suffixes 1 and 3 match those elements' places in the file counted from zero, not a
    // count of billboards.
    EXPECT_EQ(AsEntity(levels.billboards[0].second)->name, "Sun1");
    EXPECT_EQ(AsEntity(levels.billboards[1].second)->name, "Sun3");
    EXPECT_TRUE(levels.level_entities.empty());
}

// Only BINARY_TILE has a class here; every other known element logs one error line each time it
// appears and creates nothing, while an unknown element is passed over silently.
TEST_F(LevelManagerTest, KindsWithoutAClassAreSkippedWithOneLineEach) {
    Provide<Types::BINARY_TILE>();
    WriteLevel("Test",
               "<HealingLampPost/>\n<NormalWall/>\n<NormalWall/>\n<Door/>\n<Unknown/>\n"
               "<BinaryMapLayer width=\"3\" height=\"2\" minX=\"-3\" minZ=\"-2\">101001</BinaryMapLayer>\n");
    ASSERT_TRUE(Load("Test"));
    cLevelManager& levels = cLevelManager::Instance();
    EXPECT_EQ(levels.kid, nullptr);
    EXPECT_EQ(levels.stroke, nullptr);
    EXPECT_TRUE(levels.level_entities.empty());
    EXPECT_NE(levels.tile_layer, nullptr) << "the tile layer has its class";
    // The six characters are the 3 by 2 cells from width and height, kept as written.
    EXPECT_EQ(levels.tile_cells.Text(), "101001");
    EXPECT_FLOAT_EQ(levels.tile_cells.MinX(), -3.0f);
    const std::string log = LogText();
    struct Case {
        std::string line;
        std::size_t count;
    };
    const Case cases[] = {
        {"Error: Level: HealingLampPost skipped: no entity class for type 22", 1},
        {"Error: Level: NormalWall skipped: no entity class for type 37", 2},
        {"Error: Level: Door skipped: no entity class for type 39", 1},
        {"Error: Level: BinaryMapLayer skipped", 0},
        {"Error: Level: no stroke: no entity class for type 8", 1},
        {"Unknown", 0},
        {"GenericFactoryManager", 0},
    };
    for (const Case& c : cases) {
        std::size_t count = 0;
        // Searching again from at plus one counts every occurrence, so two NormalWall elements
        // give a count of 2.
        for (std::size_t at = log.find(c.line); at != std::string::npos; at = log.find(c.line, at + 1)) ++count;
        EXPECT_EQ(count, c.count) << c.line;
    }
}

}  // namespace
