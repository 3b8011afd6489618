// One gameplay step with a crowd of special enemies: 200 of the nine kinds
// (bombs, shield dolls, teleporters, jacks-in-the-box, the three witches, drag
// enemies and chasers) around the kid while the stroke slashes through them,
// headless (null device). One iteration is the step the gameplay state runs
// each frame: deliver deletions, update every entity through the scene
// manager, step the physics world and the collision pass, advance the model
// animations and update the particle systems.
//
// The crowd keeps its size for the whole run: every kind has health enough
// never to die (so no bomb arms and no witch falls), the kid stands far away
// (so none possesses her and the jacks stay hidden), and the drag enemies roll
// in wide lanes of their own toward her, never into one another. The chasers run
// the kid's long path. The stroke cuts through the next enemy each step, so
// slashes land, witches drop their guard, teleporters vanish and sparks fly.
// Reports the time per step and the heap allocations per step once warm
// (counted by the counting operator new). The goal is under 1 ms with no
// allocation.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessPlay.h"
#include "game/entities/enemies/cChaseMusic.h"
#include "game/entities/enemies/cSpecialEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "tests/support/Md2FileWriter.h"
#include "tests/support/GameFolder.h"

namespace {

namespace Types = Game::GAME_ENT_TYPES;

constexpr int kEnemies = 200;
constexpr int kColumns = 20;
constexpr float kSpacing = 3.0f;
// The drag enemies roll in a row of their own, lanes wide enough that a
// seek's jitter never brings two together over a long run.
constexpr float kDragLane = 16.0f;
constexpr float kDragRow = -20.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlashSpeed = 12.0f;
const Engine::Vector3 kKidPlace{0.0f, 0.0f, 10000.0f};

const char* const kStats = R"(<EnemyStats>
  <EnemyStat Name="BombEnemy" Health="1e9" Speed="2" AttPower="30" ExplodeRadius="3" SelfDestructRadius="1.5" Duration="2"/>
  <EnemyStat Name="ChaserEnemy" Health="1e9" Speed="3" AttPower="15" DeathTolerance="8"/>
  <EnemyStat Name="ShieldEnemy" Health="1e9" Speed="1.2" AttPower="10"/>
  <EnemyStat Name="TeleportEnemy" Health="1e9" Speed="2" AttPower="10"/>
  <EnemyStat Name="MukEnemy" Health="1e9" Speed="1"/>
  <EnemyStat Name="WitchEnemy" Health="1e9" Speed="1" AttPower="20" DeathTolerance="3" DamageRate="20" RegenRate="10"/>
</EnemyStats>
)";

const char* const kPrefabIds[] = {"BombEnemy", "ChaserEnemy", "DollEnemy",   "DragEnemy",  "TeleportEnemy",
                                  "JackInBox", "WitchEnemy",  "WitchEnemy2", "WitchEnemy3"};

// The kinds in the order the crowd repeats them.
const Types::eGameEntityTypes kKinds[] = {Types::BOMB_ENEMY,   Types::SHIELD_ENEMY, Types::TELEPORT_ENEMY,
                                          Types::JACK_IN_BOX,  Types::WITCH_ENEMY,  Types::WITCH_ENEMY2,
                                          Types::WITCH_ENEMY3, Types::CHASER_ENEMY, Types::DRAG_ENEMY};

// The services of a headless play state, the kid far away with her path, the stroke, and the crowd.
class SpecialCrowd {
public:
    SpecialCrowd() {
        Bench::StartHeadlessPlay();
        LoadData();
        Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
        for (const char* group : {"Enemy", "Kid", "Stroke", "DragEnemy"}) {
            collisions.GetGroup(group, Engine::eCollisionGroupKind::Singular);
        }
        collisions.AddGroupPair("DragEnemy", "DragEnemy");
        collisions.AddGroupPair("Enemy", "Stroke");
        collisions.AddGroupPair("DragEnemy", "Stroke");
        collisions.AddGroupPair("Enemy", "Kid");
        collisions.AddGroupPair("DragEnemy", "Kid");
        MakeKid();
        stroke.physics = Bench::OutsideBody("Stroke", stroke, {0.0f, 0.5f, -50.0f});
        Populate();
    }

    ~SpecialCrowd() {
        Bench::StopHeadlessPlay();
        Game::cChaseMusic::Destroy();
    }

    // The stroke cuts through the next enemy, then the whole step runs.
    void Step() {
        const Game::cSpecialEnemy* target = crowd[static_cast<std::size_t>(frame * 7 % kEnemies)];
        ++frame;
        stroke.slashing = true;
        stroke.position = target->position;
        stroke.physics->GetShape()->UpdatePosition(stroke.position);
        stroke.physics->SetVelocity({kSlashSpeed, 0.0f, 0.0f});
        Bench::GameplayStep(kFrame);
    }

    std::int32_t Hits() const { return stroke.hits; }
    // Enemies still in play: the crowd must not thin out during the run.
    int Live() const {
        int live = 0;
        for (const Game::cSpecialEnemy* enemy : crowd) live += enemy->active && !enemy->queued ? 1 : 0;
        return live;
    }

private:
    void LoadData() {
        std::ofstream(game.dir.File("EnemyStats.xml")) << kStats;
        Game::cEnemyStatsTable::Instance().Load(game.dir.Path().string() + "/", "EnemyStats.xml");
        std::string prefabs = "<Prefabs>";
        for (const char* id : kPrefabIds) {
            prefabs += std::string("<Prefab id=\"") + id +
                       "\"><meshData meshName=\"EnemyMesh\" TextureSetName=\"EnemyTS\" materialName=\"StandardMat\"/>"
                       "</Prefab>";
        }
        Game::cModelCatalogue::Instance().LoadPrefabs(game.dir.Write("PrefabData.xml", prefabs + "</Prefabs>"));
        // One mesh that knows every animation the kinds play, two frames each.
        TestSupport::Md2Description model;
        for (const char* animation : {"GhostWalk", "GhostOnHit", "GhostDeath", "MagicianWalk", "MukScareKid",
                                      "MukOnDeath", "JackWalk", "JackClkNHolSt", "JackHolding", "JackRelHolding"}) {
            model.frameNames.push_back(std::string(animation) + "1");
            model.frameNames.push_back(std::string(animation) + "2");
        }
        model.frameScale = 0.1f;
        model.frameTranslate = -0.3f;
        const std::vector<uint8_t> bytes = TestSupport::MakeMd2(model);
        std::ofstream(game.dir.File("enemy.md2"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Engine::cResourceSystem::Instance().MeshManager()->LoadMesh("EnemyMesh", "enemy.md2",
                                                                     game.dir.Path().string() + "/", {}, {}, true, true);
    }

    // The kid as the level loader makes her, far away, weightless, with a
    // path that leads the chasers on for the whole run.
    void MakeKid() {
        kid = Game::cGameFactory::Instance().CreateTyped<Game::cKid>(Types::KID);
        kid->Init("Kid");
        kid->position = kKidPlace;
        Game::LevelObjectValues values;
        values.name = "Kid";
        values.position = kKidPlace;
        values.waypoints = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5000.0f}};
        kid->SetUpFromLevel(values);
        kid->physics->SetFlag(Engine::ePhysicsFlags::Gravity, false);
        kid->health = 1e9f;
    }

    // Where the i-th enemy of the crowd starts: a grid three units apart, the drag enemies in their row.
    static Engine::Vector3 Place(int i, Types::eGameEntityTypes kind) {
        if (kind == Types::DRAG_ENEMY) {
            return {static_cast<float>(i / static_cast<int>(std::size(kKinds))) * kDragLane - 176.0f, 0.0f, kDragRow};
        }
        return {static_cast<float>(i % kColumns) * kSpacing - 30.0f, 0.0f, static_cast<float>(i / kColumns) * kSpacing};
    }

    // The crowd, set up as the level loader does, risen and at work.
    void Populate() {
        for (int i = 0; i < kEnemies; ++i) {
            const Types::eGameEntityTypes kind = kKinds[static_cast<std::size_t>(i % std::size(kKinds))];
            Engine::iBaseEntity* created = Game::cGameFactory::Instance().Create(kind);
            auto* enemy = dynamic_cast<Game::cSpecialEnemy*>(created);
            const Engine::Vector3 at = Place(i, kind);
            enemy->Init("Crowd");
            enemy->position = at;
            Game::LevelObjectValues values;
            values.name = "Crowd";
            values.position = at;
            values.kid = kid;
            values.stroke = &stroke;
            enemy->SetUpFromLevel(values);
            crowd.push_back(enemy);
        }
        Bench::WarmUp([this] { Step(); }, *stroke.physics, 600, 120);
    }

    // A folder of its own that sees the shipped GameData, wherever the benchmark is started.
    TestSupport::GameFolder game;
    TestSupport::ScopedWorkingDirectory in_dir{game.dir.Path()};
    Game::cKid* kid = nullptr;
    Game::cStroke stroke;
    std::vector<Game::cSpecialEnemy*> crowd;
    std::int64_t frame = 0;
};

void BM_SpecialsStep(benchmark::State& state) {
    SpecialCrowd crowd;
    Bench::MeasureSteps(state, crowd);
    state.counters["live_enemies"] = benchmark::Counter(static_cast<double>(crowd.Live()));
}

BENCHMARK(BM_SpecialsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
