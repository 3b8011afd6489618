// One gameplay step with a crowd: 200 plain ghosts chasing the kid while the
// stroke slashes through them, headless (null device). One iteration is the
// step the gameplay state runs each frame: deliver deletions, update every
// entity through the scene manager, step the physics world and the collision
// pass, advance the model animations and update the particle systems (the
// slash sparks). The ghosts are given health enough never to die and the kid
// stands far away, so the crowd stays the same size for the whole run.
// Reports the time per step and the heap allocations per step once warm
// (counted by the counting operator new). Warm includes one step in which the
// stroke touches every ghost, since the collision pass keeps its contact
// lists at the largest size a frame has needed. The goal is under 1 ms with
// no allocation.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessPlay.h"
#include "game/entities/enemies/cDumbEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "tests/support/Md2FileWriter.h"
#include "tests/support/TempDir.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr int kGhosts = 200;
constexpr int kColumns = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlashSpeed = 12.0f;

const char* const kStats = R"(<EnemyStats>
  <EnemyStat Name="DollEnemy" Health="1e9" Speed="2" AttPower="0.4"/>
</EnemyStats>
)";

const char* const kPrefabs = R"(<Prefabs>
  <Prefab id="BasicEnemy"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
</Prefabs>
)";

// The services of a headless play state, a kid far away, the stroke, and the crowd.
class Crowd {
public:
    Crowd() {
        Bench::StartHeadlessPlay();
        LoadData();
        Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
        for (const char* group : {"Enemy", "Kid", "Stroke"}) {
            collisions.GetGroup(group, Engine::eCollisionGroupKind::Singular);
        }
        collisions.AddGroupPair("Enemy", "Kid");
        collisions.AddGroupPair("Enemy", "Stroke");
        kid.health = 1.0f;
        kid.physics = Bench::OutsideBody("Kid", kid, {0.0f, 0.0f, 10000.0f});
        stroke.physics = Bench::OutsideBody("Stroke", stroke, {0.0f, 0.5f, -50.0f});
        Populate();
    }

    ~Crowd() { Bench::StopHeadlessPlay(); }

    // The stroke cuts through the next ghost, then the whole step runs.
    void Step() {
        const Game::cDumbEnemy* target = ghosts[static_cast<std::size_t>(frame * 7 % kGhosts)];
        ++frame;
        stroke.slashing = true;
        stroke.position = target->position;
        stroke.physics->GetShape()->UpdatePosition(stroke.position);
        stroke.physics->SetVelocity({kSlashSpeed, 0.0f, 0.0f});
        Bench::GameplayStep(kFrame);
    }

    std::int32_t Hits() const { return stroke.hits; }

private:
    void LoadData() {
        std::ofstream(game.dir.File("EnemyStats.xml")) << kStats;
        Game::cEnemyStatsTable::Instance().Load(game.dir.Path().string() + "/", "EnemyStats.xml");
        Game::cModelCatalogue::Instance().LoadPrefabs(game.dir.Write("PrefabData.xml", kPrefabs));
        TestSupport::Md2Description ghost;
        ghost.frameNames = {"GhostWalk1", "GhostWalk2", "GhostOnHit1", "GhostOnHit2", "GhostDeath1", "GhostDeath2"};
        ghost.frameScale = 0.1f;
        ghost.frameTranslate = -0.3f;
        const std::vector<uint8_t> bytes = TestSupport::MakeMd2(ghost);
        std::ofstream(game.dir.File("ghost.md2"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Engine::cResourceSystem::Instance().MeshManager()->LoadMesh("GhostMesh", "ghost.md2",
                                                                     game.dir.Path().string() + "/", {}, {}, true, true);
    }

    // A grid of ghosts two units apart, set up as the level loader does, risen and walking.
    void Populate() {
        for (int i = 0; i < kGhosts; ++i) {
            auto* ghost = Game::cGameFactory::Instance().CreateTyped<Game::cDumbEnemy>(Game::GAME_ENT_TYPES::DUMB_ENEMY);
            const Engine::Vector3 at{static_cast<float>(i % kColumns) * 2.0f - 20.0f, 0.0f,
                                     static_cast<float>(i / kColumns) * 2.0f};
            ghost->Init("BasicEnemy");
            ghost->Setup(at, {1.0f, 1.0f, 1.0f});
            ghost->kid = &kid;
            ghost->stroke = &stroke;
            ghosts.push_back(ghost);
        }
        Bench::WarmUp([this] { Step(); }, *stroke.physics, 240, 60);
    }

    // A folder of its own that sees the shipped GameData, wherever the benchmark is started.
    TestSupport::GameFolder game;
    TestSupport::ScopedWorkingDirectory in_dir{game.dir.Path()};
    Game::cKid kid;
    Game::cStroke stroke;
    std::vector<Game::cDumbEnemy*> ghosts;
    std::int64_t frame = 0;
};

void BM_GameplayStep(benchmark::State& state) {
    Crowd crowd;
    Bench::MeasureSteps(state, crowd);
}

BENCHMARK(BM_GameplayStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
