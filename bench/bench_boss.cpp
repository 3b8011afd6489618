// One gameplay step of the boss fight, headless (null device): the boss with
// both hammers swinging in turn, its ring of nine icons, 20 summoned enemies
// around it and 10 arrow traps firing across the arena, while the stroke
// cuts through the crowd. One iteration is the step the gameplay state runs
// each frame: deliver deletions, update every entity through the scene
// manager, step the physics world and the collision pass, advance the model
// animations and update the particle systems.
//
// The fight keeps its shape for the whole run: the summoned enemies have
// health enough never to die and stand where they rose (speed 0, so that
// none ever reaches the kid and leaves by possessing her), the kid stands out of the hammers' reach
// (weightless, with health enough never to die), and the boss keeps its
// turns of taunt, attack and summons. Each summons brings one to three
// enemies more, who leave again at the next step (as the kid's slashes would
// take them in a fight), so the crowd stays at 20; every trap fires an arrow
// every two seconds. Makings and removals happen on some steps: the
// allocations they bring are counted with the rest, per step once warm. The
// goals are under 1 ms and no allocation per step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/HeadlessPlay.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cSpecialEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/entities/traps/cArrowTrap.h"
#include "tests/support/GameFolder.h"
#include "tests/support/Md2FileWriter.h"

namespace {

namespace Types = Game::GAME_ENT_TYPES;

constexpr int kSummoned = 20;
constexpr int kTraps = 10;
// The most enemies one summons brings (a boss without hammers).
constexpr int kLargestSummons = 5;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlashSpeed = 12.0f;
const Engine::Vector3 kKidPlace{0.0f, 0.0f, 30.0f};

const char* const kStats = R"(<EnemyStats>
  <EnemyStat Name="DollEnemy" Health="1e9" Speed="0" AttPower="15"/>
  <EnemyStat Name="DollEnemyFast" Health="1e9" Speed="0" AttPower="15"/>
  <EnemyStat Name="BombEnemy" Health="1e9" Speed="0" AttPower="60" ExplodeRadius="3" SelfDestructRadius="1.5" Duration="2"/>
  <EnemyStat Name="WitchEnemy" Health="1e9" Speed="0" AttPower="40" DeathTolerance="3" DamageRate="20" RegenRate="10"/>
  <EnemyStat Name="AttackTrap" Health="100" AttPower="30" Interval="2"/>
</EnemyStats>
)";

const char* const kPrefabIds[] = {"BasicEnemy", "BasicEnemyFast", "BombEnemy", "WitchEnemy", "Boss",
                                  "Swat",       "Hammer",         "ArrowTrap", "Projectile"};

// The kinds the summoned crowd repeats.
const Types::eGameEntityTypes kKinds[] = {Types::DUMB_ENEMY, Types::DUMB_ENEMY_FAST, Types::BOMB_ENEMY,
                                          Types::WITCH_ENEMY};

class BossFight {
public:
    BossFight() {
        Bench::StartHeadlessPlay();
        LoadData();
        Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
        for (const char* group : {"Enemy", "Kid", "Stroke", "Projectile"}) {
            collisions.GetGroup(group, Engine::eCollisionGroupKind::Singular);
        }
        collisions.AddGroupPair("Enemy", "Stroke");
        collisions.AddGroupPair("Projectile", "Kid");
        collisions.AddGroupPair("Enemy", "Kid");
        MakeKid();
        stroke.physics = Bench::OutsideBody("Stroke", stroke, {0.0f, 0.5f, -50.0f});
        Populate();
    }

    ~BossFight() { Bench::StopHeadlessPlay(); }

    // The stroke cuts through the next summoned enemy, then the whole step runs.
    void Step() {
        const Engine::cEntity* target = crowd[static_cast<std::size_t>(frame * 7 % kSummoned)];
        ++frame;
        stroke.slashing = true;
        stroke.position = target->position;
        stroke.physics->GetShape()->UpdatePosition(stroke.position);
        stroke.physics->SetVelocity({kSlashSpeed, 0.0f, 0.0f});
        Bench::GameplayStep(kFrame);
        if (LiveSummonable() > crowd.size()) RetireNewcomers();
    }

    std::int32_t Hits() const { return stroke.hits; }
    std::size_t Crowd() const { return LiveSummonable(); }
    std::size_t Icons() const { return boss->Icons().size(); }
    bool Armed() const { return boss->LeftHammer() != nullptr && boss->RightHammer() != nullptr; }
    std::size_t Arrows() const {
        std::size_t flying = 0;
        for (const Game::cArrowTrap* trap : traps) flying += trap->InFlight();
        return flying;
    }

private:
    // Each kind's pool makes as many enemies as one summons can bring and sees
    // them leave, while the traps' arrows fly, so that the summons measured
    // find pooled enemies, models and bodies that have lived before, as they
    // do once a fight has gone on for a while.
    void WarmSummons() {
        Game::cGameFactory& factory = Game::cGameFactory::Instance();
        std::vector<Engine::cEntity*> made;
        for (const Types::eGameEntityTypes kind : kKinds) {
            for (int i = 0; i < kLargestSummons; ++i) {
                Engine::iBaseEntity* created = factory.Create(kind);
                auto* enemy = dynamic_cast<Engine::cEntity*>(created);
                enemy->Init("Summoned");
                dynamic_cast<Game::iLevelObject*>(created)->SetUpFromLevel(Values("Summoned", {0.0f, 0.1f, -20.0f}));
                made.push_back(enemy);
            }
        }
        for (Engine::cEntity* enemy : made) factory.QueueDeletion(enemy);
        factory.FlushDeletions();
    }

    // Enemies of the kinds the crowd is made of, in play or queued to leave.
    std::size_t LiveSummonable() const {
        std::size_t live = 0;
        for (const Types::eGameEntityTypes kind : kKinds) {
            const auto* pool = Game::cGameFactory::Instance().GetFactory(kind);
            live += pool->BuiltCount() - pool->FreeCount();
        }
        return live;
    }

    // Takes every enemy the boss summoned out of play.
    void RetireNewcomers() {
        Game::cGameFactory& factory = Game::cGameFactory::Instance();
        for (const Types::eGameEntityTypes kind : kKinds) {
            factory.GetFactory(kind)->ForEachObject([this, &factory](Engine::iBaseEntity* object) {
                auto* enemy = static_cast<Engine::cEntity*>(dynamic_cast<Game::cBaseEnemy*>(object));
                if (enemy == nullptr || !enemy->active || enemy->queued) return;
                if (std::find(crowd.begin(), crowd.end(), enemy) == crowd.end()) factory.QueueDeletion(enemy);
            });
        }
    }

    void LoadData() {
        std::ofstream(game.dir.File("EnemyStats.xml")) << kStats;
        Game::cEnemyStatsTable::Instance().Load(game.dir.Path().string() + "/", "EnemyStats.xml");
        std::string prefabs = "<Prefabs>";
        for (const char* id : kPrefabIds) {
            prefabs += std::string("<Prefab id=\"") + id +
                       "\"><meshData meshName=\"FightMesh\" TextureSetName=\"FightTS\" materialName=\"StandardMat\"/>"
                       "</Prefab>";
        }
        Game::cModelCatalogue::Instance().LoadPrefabs(game.dir.Write("PrefabData.xml", prefabs + "</Prefabs>"));
        // One mesh that knows every animation the fight plays, two frames each.
        TestSupport::Md2Description model;
        for (const char* animation : {"GhostWalk", "GhostOnHit", "GhostDeath", "JackWalk", "JackClkNHolSt",
                                      "JackHolding", "JackRelHolding", "BossBody", "BossDie", "BossHammerAni"}) {
            model.frameNames.push_back(std::string(animation) + "1");
            model.frameNames.push_back(std::string(animation) + "2");
        }
        model.frameScale = 0.1f;
        model.frameTranslate = -0.3f;
        const std::vector<uint8_t> bytes = TestSupport::MakeMd2(model);
        std::ofstream(game.dir.File("fight.md2"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Engine::cResourceSystem::Instance().MeshManager()->LoadMesh("FightMesh", "fight.md2",
                                                                     game.dir.Path().string() + "/", {}, {}, true, true);
    }

    void MakeKid() {
        kid = Game::cGameFactory::Instance().CreateTyped<Game::cKid>(Types::KID);
        kid->Init("Kid");
        kid->position = kKidPlace;
        Game::LevelObjectValues values;
        values.name = "Kid";
        values.position = kKidPlace;
        kid->SetUpFromLevel(values);
        kid->physics->SetFlag(Engine::ePhysicsFlags::Gravity, false);
        kid->health = 1e12f;
    }

    Game::LevelObjectValues Values(const char* name, const Engine::Vector3& at, float degrees = 0.0f) {
        Game::LevelObjectValues values;
        values.name = name;
        values.position = at;
        values.scale = {2.0f, 2.0f, 2.0f};
        values.rotation_degrees = degrees;
        values.kid = kid;
        values.stroke = &stroke;
        return values;
    }

    // The boss, its summoned crowd on a ring around it, and the traps along the arena's sides.
    void Populate() {
        Game::cGameFactory& factory = Game::cGameFactory::Instance();
        boss = factory.CreateTyped<Game::cBossEnemy>(Types::BOSS_ENEMY);
        boss->Init("BossEnemy");
        boss->SetUpFromLevel(Values("BossEnemy", {0.0f, 0.0f, 0.0f}));
        for (int i = 0; i < kSummoned; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / kSummoned;
            const Engine::Vector3 at{8.0f * std::cos(a), 0.1f, 8.0f * std::sin(a)};
            Engine::iBaseEntity* created = factory.Create(kKinds[static_cast<std::size_t>(i) % std::size(kKinds)]);
            auto* enemy = dynamic_cast<Engine::cEntity*>(created);
            enemy->Init("Summoned");
            Game::LevelObjectValues values = Values("Summoned", at);
            values.scale = {1.0f, 1.0f, 1.0f};
            dynamic_cast<Game::iLevelObject*>(created)->SetUpFromLevel(values);
            crowd.push_back(enemy);
        }
        for (int i = 0; i < kTraps; ++i) {
            auto* trap = factory.CreateTyped<Game::cArrowTrap>(Types::ARROW_TRAP);
            trap->Init("ArrowTrap");
            const float side = i % 2 == 0 ? -12.0f : 12.0f;
            trap->SetUpFromLevel(Values("ArrowTrap", {side, 0.5f, static_cast<float>(i) * 2.0f - 9.0f},
                                        i % 2 == 0 ? 0.0f : 180.0f));
            traps.push_back(trap);
        }
        const int warm = Bench::SmokeRun() ? 60 : 600;
        Bench::WarmUp([this] { Step(); }, *stroke.physics, warm, warm);
        WarmSummons();
    }

    TestSupport::GameFolder game;
    TestSupport::ScopedWorkingDirectory in_dir{game.dir.Path()};
    Game::cKid* kid = nullptr;
    Game::cStroke stroke;
    Game::cBossEnemy* boss = nullptr;
    std::vector<Engine::cEntity*> crowd;
    std::vector<Game::cArrowTrap*> traps;
    std::int64_t frame = 0;
};

void BM_BossFightStep(benchmark::State& state) {
    BossFight fight;
    Bench::MeasureSteps(state, fight);
    state.counters["icons"] = benchmark::Counter(static_cast<double>(fight.Icons()));
    state.counters["crowd"] = benchmark::Counter(static_cast<double>(fight.Crowd()));
    state.counters["arrows_in_flight"] = benchmark::Counter(static_cast<double>(fight.Arrows()));
    if (!fight.Armed()) state.SkipWithError("the boss lost a hammer: the fight is not the one measured");
}

BENCHMARK(BM_BossFightStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
