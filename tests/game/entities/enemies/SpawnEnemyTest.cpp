// The spawners: a trigger box that releases its held ghosts and arms its
// nested spawners when the kid walks in, once; and the time spawner that
// releases equal waves at its interval, with zero waves releasing nothing.

#include "game/entities/enemies/cSpawnEnemy.h"

#include <algorithm>
#include <vector>

#include "game/data/cLevelManager.h"
#include "game/entities/enemies/cDumbEnemy.h"
#include "game/entities/enemies/cTimeSpawnEnemy.h"
#include "tests/game/entities/enemies/EnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cDumbEnemy;
using Game::cSpawnEnemy;
using Game::cTimeSpawnEnemy;
using Game::eGhostState;
namespace Types = Game::GAME_ENT_TYPES;

// Every test starts with the kid at (0,0,-30), outside every spawner box the tests build. TearDown
// destroys the level manager singleton before the base teardown, so a loaded level does not carry
// its spawners into the next test.
class SpawnEnemyTest : public EnemyTest::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Place(*kid, {0.0f, 0.0f, -30.0f});
    }

    void TearDown() override {
        Game::cLevelManager::Destroy();
        EnemyFixture::TearDown();
    }

    // The spawners a level file made, of the type, in the order read.
    static std::vector<cSpawnEnemy*> LoadedSpawners(const std::string& level_file, Game::EntityTypeId type) {
        // The level manager's two hooks are set before Load: it is told it is in the gameplay
        // state, and decoration baking is made a no-op for the test.
        Game::cLevelManager& levels = Game::cLevelManager::Instance();
        levels.current_state = [] { return kGameplayState; };
        levels.bake_decorations = [] {};
        std::vector<cSpawnEnemy*> found;
        // A failed load returns an empty list, and the caller's size assertion then fails.
        if (!levels.Load(level_file, "./")) return found;
        for (Engine::iBaseEntity* spawner : levels.spawners) {
            // Keeps only the entries of the requested type, in the order the loader recorded them,
            // cast to the spawner class.
            if (spawner->GetType() == type) found.push_back(dynamic_cast<cSpawnEnemy*>(spawner));
        }
        return found;
    }

    // The value current_state reports to the level manager during LoadedSpawners.
    static constexpr int kGameplayState = 10;

    // Builds a trigger spawner the way the level loader would: it is taken from the factory,
    // named, and set up from level values. The position and scale place the box that the kid must
    // enter. Returns nullptr if SetUpFromLevel refuses the values.
    cSpawnEnemy* MakeSpawner(const Vector3& at, const Vector3& size) {
        auto* spawner = Game::cGameFactory::Instance().CreateTyped<cSpawnEnemy>(Types::SPAWN_ENEMY);
        Game::LevelObjectValues values;
        values.name = "SpawnEnemy";
        values.position = at;
        values.scale = size;
        spawner->Init(values.name);
        return spawner->SetUpFromLevel(values) ? spawner : nullptr;
    }

    // Builds a timed spawner at (0,0,10) with the given release interval and wave count, through
    // the same setup path as the level loader.
    cTimeSpawnEnemy* MakeTimeSpawner(float interval, std::uint32_t waves) {
        auto* spawner = Game::cGameFactory::Instance().CreateTyped<cTimeSpawnEnemy>(Types::TIME_SPAWN_ENEMY);
        Game::LevelObjectValues values;
        values.name = "TimeSpawnEnemy";
        values.position = {0.0f, 0.0f, 10.0f};
        values.time_interval = interval;
        values.no_of_waves = waves;
        spawner->Init(values.name);
        return spawner->SetUpFromLevel(values) ? spawner : nullptr;
    }

    // A ghost handed to a spawner the way the level loader does it: set up, then deactivated.
    cDumbEnemy* HeldGhost(Game::iLevelSpawner& spawner, const Vector3& at) {
        cDumbEnemy* ghost = Make<cDumbEnemy>(Types::DUMB_ENEMY, at);
        // Returns nullptr when the ghost cannot be made, and every caller asserts on that result.
        if (ghost == nullptr) return nullptr;
        ghost->SetActive(false);
        spawner.AddSpawn(ghost);
        return ghost;
    }
};

TEST_F(SpawnEnemyTest, TheKidWalkingInReleasesTheHeldGhostsAndArmsANestedSpawnerOnce) {
    cSpawnEnemy* spawner = MakeSpawner({10.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
    ASSERT_NE(spawner, nullptr);
    cDumbEnemy* first = HeldGhost(*spawner, {12.0f, 0.0f, 3.0f});
    cDumbEnemy* second = HeldGhost(*spawner, {8.0f, 0.0f, 3.0f});
    cSpawnEnemy* nested = MakeSpawner({20.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    ASSERT_NE(nested, nullptr);
    cDumbEnemy* inner = HeldGhost(*nested, {22.0f, 0.0f, 0.0f});
    nested->SetActive(false);
    spawner->AddSpawn(nested);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(inner, nullptr);
    // The outer spawner holds three entries: the two ghosts and the nested spawner. The inner
    // ghost belongs to the nested spawner, not to the outer one.
    EXPECT_EQ(spawner->Enemies().size(), 3u);
    EXPECT_EQ(spawner->link_count, 4);

    // Far away nothing happens, and held ghosts do not rise.
    Run(2.0f);
    EXPECT_FALSE(first->active);
    // An inactive held ghost does not run its state machine, so after two seconds it is still in
    // its first state, Rise.
    EXPECT_EQ(first->State(), eGhostState::Rise);
    EXPECT_TRUE(spawner->active);

    // (11,0,0) lies inside the 4-wide box centred on (10,0,0), so the next step triggers the
    // release.
    Place(*kid, {11.0f, 0.0f, 0.0f});
    Step();
    for (cDumbEnemy* ghost : {first, second}) {
        EXPECT_TRUE(ghost->active);
        // Released ghosts appear 2 below the ground and rise from there.
        EXPECT_FLOAT_EQ(ghost->position.y, -2.0f);
    }
    // The outer release activates the nested spawner itself, but not the ghost the nested spawner
    // holds.
    EXPECT_TRUE(nested->active);
    EXPECT_FALSE(inner->active);
    // The outer spawner switches itself off after releasing, so the kid staying inside cannot
    // trigger it again. The spawn sound is therefore recorded only once.
    EXPECT_FALSE(spawner->active);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once spawn"), 1);

    // The kid walking through the nested spawner's box releases its ghost in turn.
    Place(*kid, {20.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(inner->active);
    EXPECT_FALSE(nested->active);

    // Released ghosts rise to their places.
    Place(*kid, {0.0f, 0.0f, -30.0f});
    // 1.1 s is enough for a released ghost to rise from y=-2 to the ground and start walking.
    Run(1.1f);
    EXPECT_EQ(first->State(), eGhostState::Walk);
    EXPECT_NEAR(first->position.y, 0.0f, 1e-4f);
}

TEST_F(SpawnEnemyTest, AnEmptySpawnerSwitchesOffWhenTheKidComes) {
    cSpawnEnemy* spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    ASSERT_NE(spawner, nullptr);
    Place(*kid, {0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(spawner->active);
    // Its physics body is disabled as well as the entity, so the box stops reacting to the kid.
    EXPECT_TRUE(spawner->physics->IsDisabled());
}

TEST_F(SpawnEnemyTest, ResettingASpawnerForgetsItsGhostsWithoutTouchingThem) {
    cSpawnEnemy* spawner = MakeSpawner({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    ASSERT_NE(spawner, nullptr);
    cDumbEnemy* ghost = HeldGhost(*spawner, {3.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);
    Engine::iBaseEntity* entity = spawner;
    // Destroying through the factory resets the spawner. The checks below show that reset only
    // empties the held list: the ghost keeps its name and stays inactive.
    Game::cGameFactory::Instance().Destroy(&entity);
    EXPECT_TRUE(spawner->Enemies().empty());
    EXPECT_EQ(ghost->name, "sampleEnemy");
    EXPECT_FALSE(ghost->active);
}

TEST_F(SpawnEnemyTest, ATimeSpawnerReleasesOneEqualWaveEachInterval) {
    cTimeSpawnEnemy* spawner = MakeTimeSpawner(1.0f, 3);
    ASSERT_NE(spawner, nullptr);
    std::vector<cDumbEnemy*> ghosts;
    // Six ghosts, one at each even x, all far on z. With 3 waves this gives per_wave = 6/3 = 2.
    for (int i = 0; i < 6; ++i) ghosts.push_back(HeldGhost(*spawner, {static_cast<float>(2 * i), 0.0f, 20.0f}));
    EXPECT_EQ(spawner->per_wave, 2u);
    const auto active_count = [&ghosts] {
        int count = 0;
        for (const cDumbEnemy* ghost : ghosts) count += ghost->active ? 1 : 0;
        return count;
    };

    // At 0.95 s the 1.0 s interval has not elapsed. The next 0.1 s crosses it and releases the
    // first wave.
    Run(0.95f);
    EXPECT_EQ(active_count(), 0);
    Run(0.1f);
    EXPECT_EQ(active_count(), 2);
    // Waves are taken from the front of the held list, in the order the ghosts were handed over.
    EXPECT_TRUE(ghosts[0]->active && ghosts[1]->active);  // the first wave is the first handed over
    EXPECT_EQ(spawner->waves_released, 1u);
    // Each further 1.05 s crosses one more interval, so 2 more ghosts are released each time,
    // until all 6 are out and the held list is empty.
    Run(1.05f);
    EXPECT_EQ(active_count(), 4);
    Run(1.05f);
    EXPECT_EQ(active_count(), 6);
    EXPECT_EQ(spawner->waves_released, 3u);
    EXPECT_TRUE(spawner->Enemies().empty());
    // After the last of the 3 waves, more time releases nothing.
    Run(3.0f);
    EXPECT_EQ(spawner->waves_released, 3u);
}

TEST_F(SpawnEnemyTest, ATimeSpawnerWithoutWavesReleasesNothing) {
    cTimeSpawnEnemy* spawner = MakeTimeSpawner(0.5f, 0);
    ASSERT_NE(spawner, nullptr);
    // Zero waves give zero per wave.
    EXPECT_EQ(spawner->per_wave, 0u);
    // Even handed a ghost by some other caller, it shares nothing out and never divides by zero.
    cDumbEnemy* ghost = HeldGhost(*spawner, {0.0f, 0.0f, 20.0f});
    ASSERT_NE(ghost, nullptr);
    // Adding a ghost still leaves per_wave at 0.
    EXPECT_EQ(spawner->per_wave, 0u);

    Run(3.0f);

    EXPECT_FALSE(ghost->active);
    EXPECT_EQ(spawner->waves_released, 0u);
}

// The file holds an outer SpawnEnemy with two ghosts and a nested SpawnEnemy that has its own
// ghost, plus two timed spawners: one with 3 waves of two children, one with 0 waves.
TEST_F(SpawnEnemyTest, TheLevelLoaderHandsOverEveryWaveAndNestedEnemiesInactive) {
    dir.Write("Spawns.xml",
              "<LevelRoot>\n"
              "<SpawnEnemy posX=\"3\" scaleX=\"2\" scaleY=\"2\" scaleZ=\"2\">\n"
              "  <BasicEnemy posX=\"1\"/><BasicEnemyFast posX=\"2\"/>\n"
              "  <SpawnEnemy posX=\"6\"><BasicEnemyHP/></SpawnEnemy>\n"
              "</SpawnEnemy>\n"
              "<TimeSpawnEnemy TimeInterval=\"2.5\" NoOfWaves=\"3\"><BasicEnemy/><BasicEnemy/></TimeSpawnEnemy>\n"
              "<TimeSpawnEnemy NoOfWaves=\"0\"><BasicEnemy/></TimeSpawnEnemy>\n"
              "</LevelRoot>\n");

    // The level name is given without the .xml that the written file carries.
    const std::vector<cSpawnEnemy*> spawners = LoadedSpawners("Spawns", Types::SPAWN_ENEMY);
    // Only the outer SpawnEnemy is listed among the level's spawners. The nested one is held
    // inside it.
    ASSERT_EQ(spawners.size(), 1u);
    // The three held entries are the two ghost elements and the nested spawner. The nested
    // spawner's BasicEnemyHP is not among them.
    ASSERT_EQ(spawners[0]->Enemies().size(), 3u);
    EXPECT_EQ(spawners[0]->Enemies()[0]->GetType(), Types::DUMB_ENEMY);
    EXPECT_EQ(spawners[0]->Enemies()[1]->GetType(), Types::DUMB_ENEMY_FAST);
    EXPECT_EQ(spawners[0]->Enemies()[2]->GetType(), Types::SPAWN_ENEMY);
    for (Engine::iBaseEntity* held : spawners[0]->Enemies()) EXPECT_FALSE(dynamic_cast<Engine::cEntity*>(held)->active);
    EXPECT_TRUE(spawners[0]->active);

    std::vector<cTimeSpawnEnemy*> timed;
    // Collects the timed spawners in the order the loader listed them.
    for (Engine::iBaseEntity* spawner : Game::cLevelManager::Instance().spawners) {
        if (auto* time_spawner = dynamic_cast<cTimeSpawnEnemy*>(spawner)) timed.push_back(time_spawner);
    }
    ASSERT_EQ(timed.size(), 2u);
    EXPECT_FLOAT_EQ(timed[0]->interval, 2.5f);
    EXPECT_EQ(timed[0]->waves, 3u);
    // Two children times 3 waves gives 6 held enemies, 2 per wave.
    EXPECT_EQ(timed[0]->Enemies().size(), 6u);
    EXPECT_EQ(timed[0]->per_wave, 2u);
    // With NoOfWaves 0 the child is not handed over at all, so the spawner holds nothing.
    EXPECT_EQ(timed[1]->waves, 0u);
    EXPECT_TRUE(timed[1]->Enemies().empty());
    EXPECT_EQ(timed[1]->per_wave, 0u);
}

}  // namespace
