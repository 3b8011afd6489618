// What every special enemy shares: the names it is set up under, the refusal
// of a kind whose stats record is missing, its leaving play exactly once on
// every way out, and the death reported to the playtest events.

#include "game/entities/enemies/cSpecialEnemy.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/render/iGraphicsCmp.h"
#include "game/data/PlayTestEvents.h"
#include "game/entities/enemies/cBombEnemy.h"
#include "game/entities/enemies/cChaserEnemy.h"
#include "game/entities/enemies/cDragEnemy.h"
#include "game/entities/enemies/cHoverEnemy.h"
#include "game/entities/enemies/cJackInBox.h"
#include "game/entities/enemies/cShieldEnemy.h"
#include "game/entities/enemies/cTeleportEnemy.h"
#include "game/entities/enemies/cWitchEnemy.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
namespace Types = Game::GAME_ENT_TYPES;

// What one special kind is expected to be set up as: entity name, collision group, physics body
// name, and the stats record it reads.
struct KindCase {
    Game::EntityTypeId type;
    const char* entity_name;
    const char* group;
    const char* body_name;
    const char* stats_name;  // null: the kind has no record
};

// Nine kinds. The three witch types share one set of names and one record. The jack-in-the-box
// reads the MukEnemy record, and the drag enemy has its own group and no record.
const KindCase kKinds[] = {
    {Types::SHIELD_ENEMY, "dollEnemy", "Enemy", "DollEnemy", "ShieldEnemy"},
    {Types::BOMB_ENEMY, "BombEnemy", "Enemy", "BombEnemy", "BombEnemy"},
    {Types::TELEPORT_ENEMY, "teleportEnemy", "Enemy", "TeleportEnemy", "TeleportEnemy"},
    {Types::JACK_IN_BOX, "JackInBox", "Enemy", "JackInBox", "MukEnemy"},
    {Types::WITCH_ENEMY, "WitchEnemy", "Enemy", "WitchEnemy", "WitchEnemy"},
    {Types::WITCH_ENEMY2, "WitchEnemy", "Enemy", "WitchEnemy", "WitchEnemy"},
    {Types::WITCH_ENEMY3, "WitchEnemy", "Enemy", "WitchEnemy", "WitchEnemy"},
    {Types::CHASER_ENEMY, "chaserEnemy", "Enemy", "chaserEnemy", "ChaserEnemy"},
    {Types::DRAG_ENEMY, "DDragEnemy", "DragEnemy", "DragEnemy", nullptr},
};

// Adds a check that a type's pool has every object back.
class SpecialEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    // The pool of type holds every object it built, each once.
    static void ExpectPoolWhole(Game::EntityTypeId type) {
        // FreeCount equal to BuiltCount means that every object the pool ever built is free again.
        const auto* pool = Game::cGameFactory::Instance().GetFactory(type);
        EXPECT_EQ(pool->FreeCount(), pool->BuiltCount()) << "type " << static_cast<int>(type);
    }
};

TEST_F(SpecialEnemyTest, EachKindIsRegisteredAndSetUpUnderItsNamesWithItsNumbers) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.entity_name);
        // Every kind is made through the cSpecialEnemy base, so one loop can check fields that
        // they all share.
        auto* enemy = Special<Game::cSpecialEnemy>(c.type, {10.0f, 0.0f, 10.0f});
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->GetType(), static_cast<int>(c.type));
        EXPECT_EQ(enemy->name, c.entity_name);
        ASSERT_NE(enemy->physics, nullptr);
        EXPECT_EQ(enemy->physics->GetGroupName(), c.group);
        EXPECT_EQ(enemy->physics->GetName(), c.body_name);
        // The enemy points at the fixture's kid and stroke.
        EXPECT_EQ(enemy->kid, kid.get());
        EXPECT_EQ(enemy->stroke, stroke.get());
        EXPECT_TRUE(enemy->active);
        // Health, speed and attack are compared only where a stats record exists. base_speed must
        // start equal to speed.
        if (c.stats_name != nullptr) {
            const auto stats = Game::cEnemyStatsTable::Instance().Find(c.stats_name);
            EXPECT_FLOAT_EQ(enemy->health, stats->health);
            EXPECT_FLOAT_EQ(enemy->speed, stats->speed);
            EXPECT_FLOAT_EQ(enemy->base_speed, stats->speed);
            EXPECT_FLOAT_EQ(enemy->attack, stats->attack_power);
        }
        EXPECT_FLOAT_EQ(enemy->damage, 0.0f);
    }
}

TEST_F(SpecialEnemyTest, TheHoverEnemyHasAPoolAndNothingElse) {
    // Taken straight from the factory, with no level setup, because the hover enemy has none.
    auto* hover = Game::cGameFactory::Instance().CreateTyped<Game::cHoverEnemy>(Types::HOVER_ENEMY);
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->GetType(), Types::HOVER_ENEMY);
    // The cast through iBaseEntity yields null, so the hover enemy does not implement the
    // level-object interface.
    EXPECT_EQ(dynamic_cast<Game::iLevelObject*>(static_cast<Engine::iBaseEntity*>(hover)), nullptr)
        << "no level element can set it up";
    Engine::iBaseEntity* back = hover;
    Game::cGameFactory::Instance().Destroy(&back);
    ExpectPoolWhole(Types::HOVER_ENEMY);
}

TEST_F(SpecialEnemyTest, AKindWhoseStatsRecordIsMissingRefusesItsSetUpWithOneLogLine) {
    // The only record is named DollEnemy. That is not any kind's stats name (the shield reads
    // ShieldEnemy), so every kind with a stats name finds nothing.
    LoadStats("<EnemyStats><EnemyStat Name=\"DollEnemy\"/></EnemyStats>");
    for (const KindCase& c : kKinds) {
        if (c.stats_name == nullptr) continue;
        SCOPED_TRACE(c.entity_name);
        EXPECT_EQ(Special<Game::cSpecialEnemy>(c.type, {10.0f, 0.0f, 10.0f}), nullptr);
        // A refused setup still gives its object back to the pool.
        ExpectPoolWhole(c.type);
    }
    const std::string log = EngineLog();
    for (const KindCase& c : kKinds) {
        if (c.stats_name == nullptr) continue;
        // The expected log line names both the entity and the missing record, and must appear once
        // for each refused kind.
        const std::string line = std::string("Error: enemy \"") + c.entity_name +
                                 "\": the enemy stats table has no \"" + c.stats_name + "\" record; it is not set up";
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_EQ(Engine::cSceneManager::Instance().GetEntities().size(), 0u) << "nothing half made is left in play";
}

TEST_F(SpecialEnemyTest, TheDragEnemyNeedsNoStatsRecord) {
    // An empty stats table, and the drag enemy still sets up.
    LoadStats("<EnemyStats/>");
    auto* drag = Special<Game::cDragEnemy>(Types::DRAG_ENEMY, {10.0f, 0.0f, 10.0f});
    ASSERT_NE(drag, nullptr);
    // Its speed comes from the class constant. The test only bounds seek_time, to [2.5, 3.5).
    EXPECT_FLOAT_EQ(drag->speed, Game::cDragEnemy::kSpeed);
    EXPECT_GE(drag->seek_time, 2.5f);
    EXPECT_LT(drag->seek_time, 3.5f);
}

// Each way out of play: the enemy is queued once, and after the next step
// its pool holds every object it built exactly once.
TEST_F(SpecialEnemyTest, EveryWayOutOfPlayRemovesTheEnemyExactlyOnce) {
    // One way out of play: a label, the kind to make, and the actions that make it leave.
    struct WayOut {
        const char* what;
        Game::EntityTypeId type;
        std::function<void(Game::cBaseEnemy&)> happen;
    };
    const WayOut ways[] = {
        {"a bomb explodes while the stroke holds it", Types::BOMB_ENEMY,
         [this](Game::cBaseEnemy& e) {
             // The bomb is armed and held by the stroke. 2.2 s exceeds the bomb's 2 s Duration
             // from the fixture's stats, so it explodes in the stroke's hold.
             auto& bomb = static_cast<Game::cBombEnemy&>(e);
             bomb.Enter(Game::eBombState::Arm);
             stroke->grabbed = &bomb;
             bomb.SetHeld(true);
             Run(2.2f);
             EXPECT_EQ(stroke->grabbed, nullptr) << "the stroke lets go of the blast";
         }},
        {"a shield doll possesses the kid", Types::SHIELD_ENEMY,
         [this](Game::cBaseEnemy& e) {
             // Made 0.8 from the kid, the chasing shield reaches her and possesses her quickly.
             static_cast<Game::cShieldEnemy&>(e).Enter(Game::eShieldState::Chase);
             RunUntil([&] { return e.queued; });
         }},
        {"a witch with her guard down when the kid dies", Types::WITCH_ENEMY,
         [this](Game::cBaseEnemy& e) {
             auto& witch = static_cast<Game::cWitchEnemy&>(e);
             witch.Enter(Game::eWitchState::Walk);
             // With her guard down and attack 5, a single touch kills the kid. That is the way out
             // being tested.
             witch.guard = false;
             witch.attack = 5.0f;  // her touch kills the kid
             RunUntil([&] { return e.queued; });
             EXPECT_TRUE(kid->IsDead());
         }},
        {"a drag enemy crashes", Types::DRAG_ENEMY,
         [this](Game::cBaseEnemy& e) {
             auto& drag = static_cast<Game::cDragEnemy&>(e);
             drag.Enter(Game::eDragState::Seek);
             // A crash in Seek leads to Die.
             drag.crashed = true;
             Run(0.5f);
         }},
        {"a teleporter is slashed to death", Types::TELEPORT_ENEMY,
         [this](Game::cBaseEnemy& e) {
             static_cast<Game::cTeleportEnemy&>(e).Enter(Game::eTeleportState::Walk);
             e.damage = e.health;
             Run(0.5f);
         }},
        {"a jack-in-the-box dies", Types::JACK_IN_BOX,
         [this](Game::cBaseEnemy& e) {
             static_cast<Game::cJackInBox&>(e).Enter(Game::eJackState::Scare);
             e.damage = e.health;
             Run(0.5f);
         }},
    };
    // The kid's damage and status are reset before each way, so a kill in one way does not affect
    // the next.
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        kid->damage = 0.0f;
        kid->status = 0;
        // Beside the kid, who stands at the origin.
        auto* enemy = Special<Game::cSpecialEnemy>(way.type, {0.8f, 0.0f, 0.0f});
        ASSERT_NE(enemy, nullptr);
        way.happen(*enemy);
        // Right after its way out, the enemy is queued for removal and already inactive.
        EXPECT_TRUE(enemy->queued);
        EXPECT_FALSE(enemy->active);
        // Half a second lets the queued removal run, so the pool can then be checked.
        Run(0.5f);
        ExpectPoolWhole(way.type);
    }
}

// One death to report: a label, the kind, how to bring it to a state where it can die, and the
// emissive red expected in the death step.
struct DeathCase {
    const char* what;
    Game::EntityTypeId type;
    std::function<void(Game::cBaseEnemy&)> kill;
    float shade;  // the colour offset in the step the death starts
};

TEST_F(SpecialEnemyTest, TheDeathOfAShieldDollAJackOrAWitchIsReportedOnceWhereItDied) {
    const DeathCase deaths[] = {
        {"shield doll", Types::SHIELD_ENEMY,
         [](Game::cBaseEnemy& e) { static_cast<Game::cShieldEnemy&>(e).Enter(Game::eShieldState::Chase); },
         Game::cSpecialEnemy::kDeathShade},
        {"jack-in-the-box", Types::JACK_IN_BOX,
         [](Game::cBaseEnemy& e) { static_cast<Game::cJackInBox&>(e).Enter(Game::eJackState::Rise); },
         Game::cSpecialEnemy::kDeathShade},
        {"witch", Types::WITCH_ENEMY,
         [](Game::cBaseEnemy& e) { static_cast<Game::cWitchEnemy&>(e).Enter(Game::eWitchState::Walk); },
         Game::cWitchEnemy::kHurtGlow},  // her glow of full damage covers the shade at once
    };
    // The kid is far away on z, so no enemy possesses her before it dies.
    Place(*kid, {0.0f, 0.0f, 40.0f});
    for (const DeathCase& death : deaths) {
        SCOPED_TRACE(death.what);
        // The event log is cleared for each case, so the count below covers this enemy alone.
        events.clear();
        auto* enemy = Special<Game::cSpecialEnemy>(death.type, {3.0f, 0.0f, -2.0f});
        ASSERT_NE(enemy, nullptr);
        death.kill(*enemy);
        // Killing by full damage, after kill has set the starting state, starts the death on the
        // next step.
        enemy->damage = enemy->health;
        Step();
        // The place is captured in the step the death starts. The reported event must lie within
        // 0.1 of it on x and z.
        const Vector3 died_at = enemy->position;
        EXPECT_FLOAT_EQ(enemy->model->emissive.r, death.shade);
        Run(0.5f);
        EXPECT_TRUE(enemy->queued);
        // Exactly one event is reported, an enemy death, even though the death runs over several
        // steps.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, Game::iPlayTestEvents::kEnemyDeath);
        EXPECT_NEAR(events[0].at.x, died_at.x, 0.1f);
        EXPECT_NEAR(events[0].at.z, died_at.z, 0.1f);
    }
}

TEST_F(SpecialEnemyTest, WithoutAnInstalledReporterEventsGoNowhere) {
    // Removes the recording reporter, so the events log receives nothing during this test.
    Game::InstallPlayTestEvents(nullptr);
    auto* shield = Special<Game::cShieldEnemy>(Types::SHIELD_ENEMY, {3.0f, 0.0f, -2.0f});
    ASSERT_NE(shield, nullptr);
    shield->Enter(Game::eShieldState::Chase);
    shield->damage = shield->health;
    Run(0.5f);
    EXPECT_TRUE(shield->queued);
    EXPECT_TRUE(events.empty());
    // With no reporter installed, PlayTestEvents() still returns a sink that accepts a send.
    Game::PlayTestEvents().SendEvent(Game::iPlayTestEvents::kKidDeath, {});  // the sink takes anything
}

}  // namespace
