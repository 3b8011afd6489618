// cLevelWriter: a written level reads back through cLevelManager with the
// same objects, transforms, extras, spawns and tile layer.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "game/data/cLevelManager.h"
#include "game/data/cLevelWriter.h"
#include "game/entities/cGameFactory.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "game/entities/eGameEntityTypes.h"
#include "tests/game/data/LevelRecorders.h"
#include "tests/support/TempDir.h"

namespace {

using Game::cGameFactory;
using Game::cLevelManager;
using Game::cLevelWriter;
using Game::LevelObjectValues;
using TestSupport::cRecorder;
using TestSupport::cSpawnerRecorder;
using TestSupport::Recorded;
using TestSupport::Spawner;
namespace Types = Game::GAME_ENT_TYPES;

// A plain entity that reports a fixed type; the writer takes its position, scale and rotation from
// cEntity.
template <Types::eGameEntityTypes Type>
class cWritten : public Engine::cEntity {
public:
    std::int32_t GetType() const override { return Type; }
};

// KID and BOMB_ENEMY are registered here so that read-back can create the objects the tests write;
// other types are registered only where a test needs them.
class LevelWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartLevelServices());
        ASSERT_TRUE(cGameFactory::Instance().RegisterType<cWritten<Types::KID>>(Types::KID));
        ASSERT_TRUE(cGameFactory::Instance().RegisterType<cWritten<Types::BOMB_ENEMY>>(Types::BOMB_ENEMY));
    }
    // The log is destroyed after the services, as in the level tests.
    void TearDown() override {
        TestSupport::DestroyLevelServices();
        Engine::cLog::Destroy();
    }
    // Destroys the log before reading the file, so the text includes everything logged so far.
    std::string LogText() {
        Engine::cLog::Destroy();
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }
    // dir is constructed before in_dir, so the working directory moves into an existing directory
    // and is restored before that directory is removed.
    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
};

// A level written from live entities loads back with the same transforms, waypoints, tile layer
// and ambient light.
TEST_F(LevelWriterTest, WrittenLevelReadsBackTheSame) {
    cWritten<Types::KID> kid;
    kid.position = {1.5f, 0.5f, -2.0f};
    kid.scale = {2.0f, 2.0f, 2.0f};
    cWritten<Types::BOMB_ENEMY> bomb;
    bomb.position = {3.0f, 0.0f, 4.0f};
    // A quarter turn about the vertical axis.
    bomb.rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, 3.14159265f / 2.0f);
    // STROKE has no registration and the writer refuses it, so nothing is written for it.
    cWritten<Types::STROKE> stroke;

    const std::string path = dir.File("Saved.xml");
    // Elements are added to the writer, and nothing reaches the file before Save.
    cLevelWriter writer(path);
    tinyxml2::XMLElement* kid_element = writer.AddObject(kid);
    ASSERT_NE(kid_element, nullptr);
    // The waypoint is written under the kid's element, which is where the loader reads waypoints.
    writer.AddWaypoint(kid_element, {5.0f, 0.5f, 0.25f});
    ASSERT_NE(writer.AddObject(bomb), nullptr);
    EXPECT_EQ(writer.AddObject(stroke), nullptr);
    // The arguments are read back as width, height, minX, minZ and y, followed by the cell text.
    writer.AddTileLayer(Game::cTileLayerCells(3, 2, -3.0f, -2.0f, 0.0f, "101001"));
    ASSERT_TRUE(writer.Save());

    const std::string text = TestSupport::ReadFile(path);
    // Floats are written with six decimals.
    EXPECT_NE(text.find("posX=\"1.500000\""), std::string::npos) << text;
    // No SetAmbientLight call was made, so the default ambient element is written with this exact
    // text.
    EXPECT_NE(text.find("<GlobalAmbientLight Red=\"0.2f\" Green=\"0.3f\" Blue=\"0.5f\" Alpha=\"0.1f\"/>"),
              std::string::npos);
    EXPECT_NE(text.find(">101001</BinaryMapLayer>"), std::string::npos);

    cLevelManager& levels = cLevelManager::Instance();
    ASSERT_TRUE(levels.Load("Saved", dir.Path().string() + "/"));
    // The kid and the bomb; the refused stroke left no element.
    ASSERT_EQ(levels.level_entities.size(), 2u);
    auto* read_kid = dynamic_cast<Engine::cEntity*>(levels.kid);
    ASSERT_NE(read_kid, nullptr);
    EXPECT_FLOAT_EQ(read_kid->position.x, 1.5f);
    EXPECT_FLOAT_EQ(read_kid->scale.y, 2.0f);
    ASSERT_EQ(levels.waypoints.size(), 1u);
    EXPECT_FLOAT_EQ(levels.waypoints[0].z, 0.25f);
    // Entities load in the order they were written, so index 1 is the bomb.
    auto* read_bomb = dynamic_cast<Engine::cEntity*>(levels.level_entities[1]);
    EXPECT_NEAR(read_bomb->rotation.w, bomb.rotation.w, 1e-5f);
    EXPECT_NEAR(read_bomb->rotation.y, bomb.rotation.y, 1e-5f);
    EXPECT_EQ(levels.tile_cells.Text(), "101001");
    EXPECT_FLOAT_EQ(levels.tile_cells.MinZ(), -2.0f);
    // The default ambient element is written and read back, so b is 0.5.
    EXPECT_FLOAT_EQ(Engine::cLightManager::Instance().Ambient().b, 0.5f);

    // AddObject refused the stroke above, and the log is expected to hold a writer error.
    EXPECT_NE(LogText().find("Error: Level writer:"), std::string::npos);
}

// Every extra the editor saves comes back to the object that reads it.
TEST_F(LevelWriterTest, ExtrasAndSpawnsReadBackTheSame) {
    // Recorders stand in for the kinds whose extras are checked, so the values read back can be
    // inspected; the kid and bomb keep the fixture's cWritten classes.
    cGameFactory& factory = cGameFactory::Instance();
    ASSERT_TRUE(factory.RegisterType<cSpawnerRecorder<Types::SPAWN_ENEMY>>(Types::SPAWN_ENEMY));
    ASSERT_TRUE(factory.RegisterType<cSpawnerRecorder<Types::TIME_SPAWN_ENEMY>>(Types::TIME_SPAWN_ENEMY));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::DUMB_ENEMY>>(Types::DUMB_ENEMY));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::CAMERA_TRIGGER>>(Types::CAMERA_TRIGGER));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::WIN_POINT>>(Types::WIN_POINT));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::FOG_TRIGGER_ON>>(Types::FOG_TRIGGER_ON));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::DECORATION>>(Types::DECORATION));
    ASSERT_TRUE(factory.RegisterType<cRecorder<Types::BILLBOARD_OBJ>>(Types::BILLBOARD_OBJ));

    cWritten<Types::KID> kid;
    cWritten<Types::SPAWN_ENEMY> spawner;
    spawner.position = {3.0f, 0.0f, 4.0f};
    cWritten<Types::SPAWN_ENEMY> inner;
    inner.position = {6.0f, 0.0f, 4.0f};
    cWritten<Types::TIME_SPAWN_ENEMY> timed;
    timed.position = {-5.0f, 0.0f, 2.0f};
    cWritten<Types::DUMB_ENEMY> basic;
    basic.position = {7.0f, 0.0f, 1.0f};
    cWritten<Types::BOMB_ENEMY> bomb;
    cWritten<Types::CAMERA_TRIGGER> trigger;
    cWritten<Types::WIN_POINT> win;
    cWritten<Types::FOG_TRIGGER_ON> fog;
    cWritten<Types::DECORATION> tree;
    cWritten<Types::BILLBOARD_OBJ> moon;

    // Each LevelObjectValues holds the extras written with one object: waypoints, wave settings, a
    // cinematic shot, an intensity or a catalogue id.
    LevelObjectValues path;
    path.waypoints = {{5.0f, 0.5f, 0.0f}, {5.0f, 0.5f, 8.0f}};
    LevelObjectValues waves;
    waves.time_interval = 2.5f;
    waves.no_of_waves = 3;
    LevelObjectValues shot;
    // The fields are azimuth, latitude, distance and target, in the order the checks below read
    // them back.
    shot.cinematic = Game::CinematicTarget{30.0f, 20.0f, 12.0f, {4.0f, 0.0f, 5.0f}};
    LevelObjectValues mist;
    mist.intensity = 0.75f;
    LevelObjectValues tree_id;
    tree_id.catalogue_id = "Tree";
    LevelObjectValues moon_id;
    moon_id.catalogue_id = "Moon";

    const std::string path_name = dir.File("Extras.xml");
    cLevelWriter writer(path_name);
    ASSERT_NE(writer.AddObject(kid, path), nullptr);
    tinyxml2::XMLElement* spawner_element = writer.AddObject(spawner);
    ASSERT_NE(spawner_element, nullptr);
    // The basic enemy at x 7 becomes the outer spawner's first spawn.
    ASSERT_NE(writer.AddSpawn(spawner_element, basic), nullptr);
    // AddSpawn returns the inner spawner's element, so spawns can be nested under it.
    tinyxml2::XMLElement* inner_element = writer.AddSpawn(spawner_element, inner);
    ASSERT_NE(inner_element, nullptr);
    ASSERT_NE(writer.AddSpawn(inner_element, basic), nullptr);
    ASSERT_NE(writer.AddSpawn(inner_element, basic), nullptr);
    EXPECT_EQ(writer.AddSpawn(inner_element, inner), nullptr);  // the loader reads one level of nesting
    // A decoration is not accepted as a spawn, and a null parent is refused as well.
    EXPECT_EQ(writer.AddSpawn(spawner_element, tree), nullptr);
    EXPECT_EQ(writer.AddSpawn(nullptr, basic), nullptr);
    tinyxml2::XMLElement* timed_element = writer.AddObject(timed, waves);
    ASSERT_NE(timed_element, nullptr);
    // One child per wave, read back below as 3 spawns for 3 waves.
    ASSERT_NE(writer.AddSpawn(timed_element, basic), nullptr);
    // A spawner is refused under a TimeSpawnEnemy; the log check at the end expects this refusal.
    EXPECT_EQ(writer.AddSpawn(timed_element, inner), nullptr);
    ASSERT_NE(writer.AddObject(trigger, shot), nullptr);
    ASSERT_NE(writer.AddObject(win, shot), nullptr);
    ASSERT_NE(writer.AddObject(fog, mist), nullptr);
    ASSERT_NE(writer.AddObject(tree, tree_id), nullptr);
    ASSERT_NE(writer.AddObject(moon, moon_id), nullptr);
    // An empty tile layer is written as well.
    writer.AddTileLayer(Game::cTileLayerCells());
    ASSERT_TRUE(writer.Save());

    cLevelManager& levels = cLevelManager::Instance();
    ASSERT_TRUE(levels.Load("Extras", dir.Path().string() + "/"));
    ASSERT_EQ(levels.waypoints.size(), 2u);
    EXPECT_FLOAT_EQ(levels.waypoints[1].z, 8.0f);

    // The inner spawner is nested, so only the outer and timed spawners are top-level.
    ASSERT_EQ(levels.spawners.size(), 2u);
    auto* outer = Spawner<Types::SPAWN_ENEMY>(levels.spawners[0]);
    ASSERT_NE(outer, nullptr);
    EXPECT_FLOAT_EQ(outer->position.x, 3.0f);
    ASSERT_EQ(outer->spawns.size(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::cEntity*>(outer->spawns[0])->position.x, 7.0f);
    auto* read_inner = Spawner<Types::SPAWN_ENEMY>(outer->spawns[1]);
    ASSERT_NE(read_inner, nullptr);
    EXPECT_FLOAT_EQ(read_inner->position.x, 6.0f);
    EXPECT_EQ(read_inner->spawns.size(), 2u);

    auto* read_timed = Spawner<Types::TIME_SPAWN_ENEMY>(levels.spawners[1]);
    ASSERT_NE(read_timed, nullptr);
    EXPECT_FLOAT_EQ(read_timed->values.time_interval, 2.5f);
    EXPECT_EQ(read_timed->values.no_of_waves, 3u);
    // Three waves of one child each give three spawns.
    EXPECT_EQ(read_timed->spawns.size(), 3u);
    // The timed spawner still ends at its written position after its waves.
    EXPECT_FLOAT_EQ(read_timed->position.x, -5.0f);

    // Each entity is checked according to the recorder that read it; read_shot is filled only for
    // triggers and win points.
    for (Engine::iBaseEntity* e : levels.level_entities) {
        std::optional<Game::CinematicTarget> read_shot;
        if (auto* t = Recorded<Types::CAMERA_TRIGGER>(e)) read_shot = t->values.cinematic;
        if (auto* w = Recorded<Types::WIN_POINT>(e)) read_shot = w->values.cinematic;
        if (auto* f = Recorded<Types::FOG_TRIGGER_ON>(e)) {
            EXPECT_FLOAT_EQ(f->values.intensity, 0.75f);
        }
        if (e->GetType() != Types::CAMERA_TRIGGER && e->GetType() != Types::WIN_POINT) continue;
        ASSERT_TRUE(read_shot.has_value()) << e->GetType();
        EXPECT_FLOAT_EQ(read_shot->azimuth, 30.0f);
        EXPECT_FLOAT_EQ(read_shot->latitude, 20.0f);
        EXPECT_FLOAT_EQ(read_shot->distance, 12.0f);
        EXPECT_FLOAT_EQ(read_shot->target.x, 4.0f);
        // The target's y is written out, so it reads back as 0 rather than the 1.0 the loader
        // gives an absent targetY.
        EXPECT_FLOAT_EQ(read_shot->target.y, 0.0f);
    }
    ASSERT_EQ(levels.decorations.size(), 1u);
    EXPECT_EQ(Recorded<Types::DECORATION>(levels.decorations[0].second)->values.catalogue_id, "Tree");
    ASSERT_EQ(levels.billboards.size(), 1u);
    EXPECT_EQ(levels.billboards[0].first, "Moon");
    const std::string log = LogText();
    // No object was skipped or refused while loading what the writer produced.
    EXPECT_EQ(log.find("skipped"), std::string::npos) << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Level writer:  not saved: a TimeSpawnEnemy element cannot hold type 30"),
              std::string::npos);
}

// A turn is written as its signed angle about the vertical axis, so a level
// turned a quarter back does not come back turned a quarter forward.
TEST_F(LevelWriterTest, RotationsAreWrittenAsSignedDegreesAboutTheVerticalAxis) {
    // A yaw is written as signed degrees: 270 is written as -90, and a tiny negative angle as
    // 0.000000.
    const struct {
        float degrees;
        const char* text;
    } cases[] = {{-90.0f, "-90.000000"}, {90.0f, "90.000000"}, {0.0f, "0.000000"},
                 {37.5f, "37.500000"},   {-0.00001f, "0.000000"}, {270.0f, "-90.000000"}};
    for (const auto& c : cases) {
        cWritten<Types::BOMB_ENEMY> bomb;
        // 0.017453292 is pi over 180, which turns degrees into radians.
        bomb.rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, c.degrees * 0.017453292f);
        // Every case overwrites the same file and reloads it.
        const std::string path = dir.File("Turned.xml");
        cLevelWriter writer(path);
        ASSERT_NE(writer.AddObject(bomb), nullptr);
        ASSERT_TRUE(writer.Save());
        const std::string text = TestSupport::ReadFile(path);
        EXPECT_NE(text.find(std::string("rotation=\"") + c.text + "\""), std::string::npos) << c.degrees << text;

        cLevelManager& levels = cLevelManager::Instance();
        ASSERT_TRUE(levels.Load("Turned", dir.Path().string() + "/"));
        ASSERT_EQ(levels.level_entities.size(), 1u);
        const auto* read = dynamic_cast<Engine::cEntity*>(levels.level_entities[0]);
        // The angle read back must turn the object the same way as the one written, to within a
        // thousandth of a degree.
        EXPECT_NEAR(read->rotation.YawDegrees(), bomb.rotation.YawDegrees(), 1e-3f) << c.degrees;
    }
}

// The level's own light and every one of its tile layers come back; only a
// level that has no light of its own gets the default.
TEST_F(LevelWriterTest, TheLevelsOwnAmbientLightAndEveryTileLayerAreWrittenBack) {
    // A level's own ambient light is written with six decimals, and every tile layer is written in
    // order.
    const std::string path = dir.File("Layers.xml");
    cLevelWriter writer(path);
    writer.SetAmbientLight({0.1f, 0.13f, 0.22f, 1.0f});
    // The fifth argument is read back as YPos, here -0.9.
    writer.AddTileLayer(Game::cTileLayerCells(2, 1, 0.0f, 0.0f, -0.9f, "12"));
    writer.AddTileLayer(Game::cTileLayerCells(1, 2, 4.0f, 6.0f, 1.1f, "30"));
    ASSERT_TRUE(writer.Save());
    const std::string text = TestSupport::ReadFile(path);
    EXPECT_NE(text.find(R"(<GlobalAmbientLight Red="0.100000" Green="0.130000" Blue="0.220000" Alpha="1.000000"/>)"),
              std::string::npos)
        << text;

    cLevelManager& levels = cLevelManager::Instance();
    ASSERT_TRUE(levels.Load("Layers", dir.Path().string() + "/"));
    // ambient_light is set only when the file has an ambient element.
    ASSERT_TRUE(levels.ambient_light.has_value());
    EXPECT_FLOAT_EQ(levels.ambient_light->g, 0.13f);
    ASSERT_EQ(levels.tile_layers.size(), 2u);
    EXPECT_EQ(levels.tile_layers[0].cells.Text(), "12");
    EXPECT_FLOAT_EQ(levels.tile_layers[0].cells.YPos(), -0.9f);
    EXPECT_EQ(levels.tile_layers[1].cells.Text(), "30");
    EXPECT_FLOAT_EQ(levels.tile_layers[1].cells.MinZ(), 6.0f);
    // With several layers, tile_cells ends up holding the last one read.
    EXPECT_EQ(levels.tile_cells.Text(), "30") << "the last layer stays the one tile_cells holds";

    // A bare root afterwards clears both the ambient light and the layers left by the previous
    // load.
    dir.Write("Unlit.xml", "<LevelRoot/>");
    ASSERT_TRUE(levels.Load("Unlit", dir.Path().string() + "/"));
    EXPECT_FALSE(levels.ambient_light.has_value());
    EXPECT_TRUE(levels.tile_layers.empty());
}

// ElementName maps a type number to the element the writer emits, and returns null for a type it
// cannot write, as 8 is expected to be.
TEST_F(LevelWriterTest, TypesNameTheirElements) {
    struct Case {
        std::int32_t type;
        const char* name;
    };
    const Case cases[] = {{13, "BasicEnemy"}, {19, "DollEnemy"}, {29, "DragEnemy"}, {39, "Door"},
                          {51, "BossEnemy"},  {55, "FogTriggerOff"}, {58, "RainTriggerOn"}, {8, nullptr}};
    for (const Case& c : cases) {
        const char* name = cLevelWriter::ElementName(c.type);
        if (c.name == nullptr) {
            EXPECT_EQ(name, nullptr) << c.type;
        } else {
            ASSERT_NE(name, nullptr) << c.type;
            EXPECT_STREQ(name, c.name);
        }
    }
}

}  // namespace
