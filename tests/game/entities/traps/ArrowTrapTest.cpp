// The arrow trap and its projectiles: when it fires, which way, how many
// arrows it keeps in flight, and the arrow's flight: past its target it
// leaves, into the kid it hurts her, into the stroke it stops, and without a
// direction it never hangs in the air.

#include "game/entities/traps/cArrowTrap.h"

#include <cmath>
#include <string>

#include "game/entities/traps/cProjectile.h"
#include "game/entities/traps/cTrapBasic.h"
#include "game/entities/traps/cTrapSlow.h"
#include "tests/game/entities/traps/TrapFixture.h"

namespace {

using Engine::Vector3;
using TrapTest::kFrame;
using Game::cArrowTrap;
using Game::cProjectile;
namespace Types = Game::GAME_ENT_TYPES;

std::string TrapStats(float interval) {
    // The string holds a single AttackTrap record with attack power 0.3. std::to_string writes the
    // interval with six decimals, for example 0.500000.
    return R"(<EnemyStats><EnemyStat Name="AttackTrap" AttPower="0.3" Interval=")" + std::to_string(interval) +
           R"("/></EnemyStats>)";
}

class ArrowTrapTest : public TrapTest::TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        // The kid is moved far off along z, so arrows only reach her in the tests that place her.
        Place(*kid, {0.0f, 0.0f, 40.0f});
    }

    // A projectile from the factory, set up at at flying along way toward aim.
    cProjectile* Arrow(const Vector3& at, const Vector3& way, const Vector3& aim) {
        auto* arrow = Game::cGameFactory::Instance().CreateTyped<cProjectile>(Types::PROJECTILE);
        // The speed argument is 1 and the damage argument is 0.3. The flight tests read these back
        // as an x velocity of 1 and as the kid's damage of 0.3.
        arrow->Setup(at, way, aim, 1.0f, 0.3f, nullptr);
        return arrow;
    }
};

class ArrowIntervalTest : public ArrowTrapTest, public ::testing::WithParamInterface<float> {};

TEST_P(ArrowIntervalTest, TheFirstArrowLeavesOnceTheIntervalHasPassed) {
    const float interval = GetParam();
    LoadStats(TrapStats(interval));
    cArrowTrap* trap = Trap<cArrowTrap>(Types::ARROW_TRAP, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    // Half a frame before the boundary, no arrow has left yet. Two more frames cross the interval,
    // so exactly one arrow is live and held by the trap. The half-frame margins absorb float drift
    // in Run's time sum.
    Run(interval - 1.5f * kFrame);
    EXPECT_EQ(Live(Types::PROJECTILE), 0u);
    Run(2.0f * kFrame);
    EXPECT_EQ(Live(Types::PROJECTILE), 1u);
    EXPECT_EQ(trap->InFlight(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Intervals, ArrowIntervalTest, ::testing::Values(0.5f, 3.0f, 30.0f));

TEST_F(ArrowTrapTest, IntervalZeroFiresEveryFrameButKeepsAtMostItsMagazineInFlight) {
    LoadStats(TrapStats(0.0f));
    cArrowTrap* trap = Trap<cArrowTrap>(Types::ARROW_TRAP, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    // With interval 0 the trap fires once on every step, so after frame n it holds n arrows, up to
    // kMaxInFlight.
    for (std::size_t frame = 1; frame <= cArrowTrap::kMaxInFlight; ++frame) {
        Step();
        EXPECT_EQ(trap->InFlight(), frame);
    }
    const cProjectile* oldest = trap->Arrow(0);
    const cProjectile* second = trap->Arrow(1);
    // One more shot over the limit queues the oldest arrow for deletion and shifts the list, so
    // the former second arrow becomes Arrow(0).
    Step();
    EXPECT_EQ(trap->InFlight(), cArrowTrap::kMaxInFlight);
    EXPECT_TRUE(oldest->queued) << "the oldest arrow made room";
    EXPECT_EQ(trap->Arrow(0), second);
    Run(2.0f);
    // A queued arrow is still counted out of its pool until the deletion pass runs, so the pool
    // may show one arrow above the limit.
    EXPECT_LE(Live(Types::PROJECTILE), cArrowTrap::kMaxInFlight + 1) << "one may wait for the next flush";
}

struct Aim {
    float degrees;
    Vector3 way;
};

class ArrowDirectionTest : public ArrowTrapTest, public ::testing::WithParamInterface<Aim> {};

TEST_P(ArrowDirectionTest, ArrowsFlyAlongTheTrapsFacingTowardTenUnitsAhead) {
    LoadStats(TrapStats(0.0f));
    // The facing angle turns in the x-z plane. At 90 degrees the direction is (0, 0, -1), so from
    // the trap at (1, 0.5, 2) the target is 10 units ahead at z = 2 - 10 = -8.
    cArrowTrap* trap = Trap<cArrowTrap>(Types::ARROW_TRAP, {1.0f, 0.5f, 2.0f}, GetParam().degrees);
    ASSERT_NE(trap, nullptr);
    Step();
    ASSERT_EQ(trap->InFlight(), 1u);
    const cProjectile* arrow = trap->Arrow(0);
    const Vector3 way = GetParam().way;
    EXPECT_NEAR(arrow->direction.x, way.x, 1e-5f);
    EXPECT_NEAR(arrow->direction.z, way.z, 1e-5f);
    EXPECT_NEAR(arrow->target.x, 1.0f + 10.0f * way.x, 1e-4f);
    EXPECT_NEAR(arrow->target.z, 2.0f + 10.0f * way.z, 1e-4f);
    EXPECT_FLOAT_EQ(arrow->speed, 1.0f);
    EXPECT_FLOAT_EQ(arrow->damage, 0.3f) << "the record's attack power";
}

INSTANTIATE_TEST_SUITE_P(Angles, ArrowDirectionTest,
                         ::testing::Values(Aim{0.0f, {1.0f, 0.0f, 0.0f}}, Aim{90.0f, {0.0f, 0.0f, -1.0f}},
                                           Aim{180.0f, {-1.0f, 0.0f, 0.0f}}, Aim{270.0f, {0.0f, 0.0f, 1.0f}}));

TEST_F(ArrowTrapTest, AnArrowLeavesOnceItHasFlownPastItsTarget) {
    // At speed 1 from x = 0 toward x = 10, the arrow is still short of its target after 9.8
    // seconds and still at full velocity.
    cProjectile* arrow = Arrow({0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {10.0f, 0.5f, 0.0f});
    Run(9.8f);
    EXPECT_FALSE(arrow->queued) << "still short of its target at " << arrow->position.x;
    EXPECT_NEAR(arrow->physics->GetVelocity().x, 1.0f, 1e-5f);
    // The two-second bound ends the loop even if the arrow never leaves. Otherwise the arrow must
    // leave within two frames of reaching x = 10.
    for (float t = 0.0f; t < 2.0f && !arrow->queued; t += kFrame) Step();
    EXPECT_TRUE(arrow->queued);
    EXPECT_NEAR(arrow->position.x, 10.0f, 2.0f * kFrame) << "just past its target";
}

TEST_F(ArrowTrapTest, AnArrowWithoutADirectionLeavesAtOnce) {
    // A zero direction gives no flight, so the arrow is queued on its first step rather than
    // staying put.
    cProjectile* arrow = Arrow({0.0f, 0.5f, 0.0f}, {}, {0.0f, 0.5f, 0.0f});
    Step();
    EXPECT_TRUE(arrow->queued);
}

TEST_F(ArrowTrapTest, AnArrowThatReachesTheKidHurtsHerAndLeaves) {
    Place(*kid, {2.0f, 0.5f, 0.0f});
    cProjectile* arrow = Arrow({0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {10.0f, 0.5f, 0.0f});
    // The damage equals one arrow's 0.3 exactly, so the kid was hurt once before the arrow was
    // queued.
    Run(1.5f);
    EXPECT_TRUE(arrow->queued);
    EXPECT_FLOAT_EQ(kid->damage, 0.3f) << "once";
}

TEST_F(ArrowTrapTest, TheStrokeStopsAnArrowUnhurt) {
    Place(*stroke, {2.0f, 0.5f, 0.0f});
    cProjectile* arrow = Arrow({0.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {10.0f, 0.5f, 0.0f});
    // The projectile and stroke groups are paired only here. Within 1.5 seconds the arrow is
    // stopped by the stroke and never reaches the kid, so her damage stays 0.
    Engine::cCollisionManager::Instance().AddGroupPair("Projectile", "Stroke");
    Run(1.5f);
    EXPECT_TRUE(arrow->queued);
    EXPECT_EQ(kid->damage, 0.0f);
}

TEST_F(ArrowTrapTest, ATrapWithoutItsRecordIsRefusedWithALogLine) {
    // The stats are replaced with a set that has no AttackTrap record. The fixture then destroys
    // the refused trap and returns null, and the log names the missing record.
    LoadStats(R"(<EnemyStats><EnemyStat Name="DollEnemy"/></EnemyStats>)");
    EXPECT_EQ(Trap<cArrowTrap>(Types::ARROW_TRAP, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_NE(EngineLog().find("no \"AttackTrap\" record"), std::string::npos);
}

TEST_F(ArrowTrapTest, TheBasicTrapIsASolidPropPairedWithNothing) {
    // The basic trap's body sits in the StrokeTrap group with no callback, so a contact with it
    // triggers nothing.
    auto* prop = Trap<Game::cTrapBasic>(Types::TRAP_BASIC, {3.0f, 0.0f, 0.0f}, 45.0f);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->name, "Trap");
    EXPECT_EQ(prop->physics->GetGroupName(), "StrokeTrap");
    EXPECT_EQ(prop->physics->GetName(), "BasicTrap");
    EXPECT_EQ(prop->physics->GetCallback(), nullptr);
}

TEST_F(ArrowTrapTest, AnEnabledSlowTrapSetsTheSlowedBitWithinItsRadiusOnly) {
    auto* patch = Game::cGameFactory::Instance().CreateTyped<Game::cTrapSlow>(Types::TRAP_SLOW);
    // Straight after Init the patch is disabled and has no target, so a step leaves the kid's
    // slowed bit clear.
    patch->Init("SlowTrap");
    Step();
    EXPECT_EQ(kid->status & Game::cKid::kStatusSlowed, 0u) << "never configured, it does nothing";
    patch->enabled = true;
    patch->target = kid.get();
    patch->radius = 2.0f;
    Place(*kid, {1.0f, 0.0f, 1.0f});
    // Once enabled with the kid as target and radius 2, the patch sets the bit for the kid at (1,
    // 0, 1).
    Step();
    EXPECT_NE(kid->status & Game::cKid::kStatusSlowed, 0u);
    Place(*kid, {3.0f, 0.0f, 0.0f});
    // Moved to (3, 0, 0), the kid loses the bit on the next step, so it is cleared when she leaves
    // and not just left set.
    Step();
    EXPECT_EQ(kid->status & Game::cKid::kStatusSlowed, 0u);
}

}  // namespace
