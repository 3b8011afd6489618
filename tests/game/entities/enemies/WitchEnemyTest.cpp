// The witches: the guard that a slash only drops, the hold that hurts her
// and shrinks her while the stroke stays within reach, the healing walk once
// let go, her glow of damage, the third witch's own reckoning, and no
// division by a zero health or a zero opening time.

#include "game/entities/enemies/cWitchEnemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/iGraphicsCmp.h"
#include "game/entities/enemies/cWitchEnemy2.h"
#include "game/entities/enemies/cWitchEnemy3.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cWitchEnemy;
using Game::eWitchState;
namespace Types = Game::GAME_ENT_TYPES;

// Every witch test starts with the kid 30 units down +z, so walking at her shows as a positive z
// velocity.
class WitchEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    void SetUp() override {
        SpecialEnemyFixture::SetUp();
        Place(*kid, {0.0f, 0.0f, 30.0f});
    }

    // Spawns a witch of the given type at the origin, the first witch by default, and steps until
    // she has left Rise. It returns nullptr only when the spawn fails.
    cWitchEnemy* OnGuard(Game::EntityTypeId type = Types::WITCH_ENEMY) {
        cWitchEnemy* witch = Special<cWitchEnemy>(type, {0.0f, 0.0f, 0.0f});
        if (witch == nullptr) return nullptr;
        RunUntil([&] { return witch->State() != eWitchState::Rise; });
        return witch;
    }

    // The stroke grabs her and stays on her.
    void Grab(cWitchEnemy& witch) {
        // Grabbing is switched on and the stroke is put on her before stepping, so the grab can
        // take hold during that step.
        stroke->grabbing = true;
        Place(*stroke, witch.position);
        Step();
    }
};

TEST_F(WitchEnemyTest, OnGuardASlashDoesHerNoHarmAndOnlyDropsHerGuard) {
    // Both the first and the second witch must pass. The trace line names the type that failed.
    for (const Game::EntityTypeId type : {Types::WITCH_ENEMY, Types::WITCH_ENEMY2}) {
        SCOPED_TRACE(static_cast<int>(type));
        cWitchEnemy* witch = OnGuard(type);
        ASSERT_NE(witch, nullptr);
        ASSERT_EQ(witch->State(), eWitchState::Guard);
        EXPECT_TRUE(witch->guard);
        SlashAt(*witch);
        EXPECT_FALSE(witch->guard);
        EXPECT_FLOAT_EQ(witch->damage, 0.0f);
        EXPECT_EQ(stroke->hits, 0);
        // Counts the slash sounds so far, so the second slash can be shown to add none.
        const std::size_t slash_sounds = static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), "once SlashMonster"));
        Run(0.3f);
        SlashAt(*witch);
        EXPECT_FLOAT_EQ(witch->damage, 0.0f) << "slashing does nothing once the guard is down";
        EXPECT_EQ(static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), "once SlashMonster")), slash_sounds);
        // Removing her and stepping once clears her before the next type spawns at the same
        // origin.
        witch->Remove();
        Step();
    }
}

// The held phase checks her hurt, size and glow. The released phase checks her healing and her
// walk toward the kid.
TEST_F(WitchEnemyTest, HeldSheIsHurtAndShrinksLetGoSheClosesHerCloakHealsAndWalksAtTheKid) {
    cWitchEnemy* witch = OnGuard();
    ASSERT_NE(witch, nullptr);
    Grab(*witch);
    ASSERT_EQ(stroke->grabbed, witch);
    Step();
    EXPECT_FALSE(witch->guard) << "a grab drops her guard";
    ASSERT_TRUE(RunUntil([&] { return witch->State() == eWitchState::Held; }, 0.2f));
    const float before = witch->damage;
    Run(1.0f);
    // Over one held second her damage should grow by about damage_rate, within 0.05.
    EXPECT_NEAR(witch->damage - before, witch->damage_rate, 0.05f);
    EXPECT_LT(witch->damage, witch->health);
    EXPECT_LT(witch->scale.x, 0.9f) << "she shrinks with her damage";
    // Her scale follows BackOutScale of the health she has left out of her full health.
    EXPECT_NEAR(witch->scale.x, cWitchEnemy::BackOutScale(witch->health - witch->damage, witch->health, 0.85079f),
                1e-4f);
    // The red glow is 0.75 times her worn-out fraction. For example, 1.5 damage of a health of 3
    // gives 0.375.
    EXPECT_NEAR(witch->model->emissive.r, 0.75f * witch->damage / witch->health, 1e-4f);

    // The witch and the stroke both let go before the step, and that step must put her in Release.
    witch->LeaveStroke();
    stroke->grabbing = false;
    Step();
    EXPECT_EQ(witch->State(), eWitchState::Release);
    ASSERT_TRUE(RunUntil([&] { return witch->State() == eWitchState::Walk; }, 0.5f));
    const float hurt = witch->damage;
    Run(0.5f);
    EXPECT_LT(witch->damage, hurt) << "she heals";
    // Half a second of walking should take about half of regen_rate off her damage.
    EXPECT_NEAR(hurt - witch->damage, 0.5f * witch->regen_rate, 0.05f);
    EXPECT_GT(witch->physics->GetVelocity().z, 0.0f) << "walking at the kid";
}

TEST_F(WitchEnemyTest, HeldUntilHerDamageReachesHerHealthSheDies) {
    cWitchEnemy* witch = OnGuard();
    ASSERT_NE(witch, nullptr);
    Grab(*witch);
    // Her health is 3 at 2 a second: a second and a half of holding.
    ASSERT_TRUE(RunUntil([&] { return witch->State() == eWitchState::Die; }, 2.5f));
    // Her damage ends exactly at her health rather than past it.
    EXPECT_FLOAT_EQ(witch->damage, witch->health);
    ASSERT_TRUE(RunUntil([&] { return witch->queued; }, 0.2f));
    EXPECT_EQ(stroke->grabbed, nullptr);
    // Her death must record exactly one event.
    ASSERT_EQ(events.size(), 1u);
}

TEST_F(WitchEnemyTest, WornOutOnGuardByABlastASlashStillOpensHerAndSheFalls) {
    cWitchEnemy* witch = OnGuard();
    ASSERT_NE(witch, nullptr);
    // A bomb's blast hurts every enemy round it and starts its hit flash, a witch's on guard too.
    witch->damage = witch->health;
    witch->StartHitFlash();
    Step();
    EXPECT_EQ(witch->State(), eWitchState::Guard) << "on guard she does not die of it";
    SlashAt(*witch);
    EXPECT_FALSE(witch->guard);
    EXPECT_TRUE(RunUntil([&] { return witch->State() == eWitchState::Die; }, 0.5f));
}

TEST_F(WitchEnemyTest, AStrokeThatFliesOffFartherThanTheSquareRootOfTwoOnTheGroundLetsHerGo) {
    cWitchEnemy* witch = OnGuard();
    ASSERT_NE(witch, nullptr);
    Grab(*witch);
    ASSERT_TRUE(RunUntil([&] { return witch->State() == eWitchState::Held; }, 0.2f));
    Place(*stroke, witch->position + Vector3{1.4f, 1.4f, 0.0f});
    Step();
    EXPECT_TRUE(witch->held) << "still within reach, measured on the ground under the flying stroke";
    Place(*stroke, witch->position + Vector3{1.45f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(witch->held);
    EXPECT_EQ(stroke->grabbed, nullptr);
    // She is let go on one step and enters Release on the next.
    Step();
    EXPECT_EQ(witch->State(), eWitchState::Release);
}

// Only the third witch fills the hold meter: the first has it off (hold_rate 0) and is flagged
// dying.
TEST_F(WitchEnemyTest, TheFirstTwoWitchesKeepTheHoldMeterOffTheThirdDoesNot) {
    cWitchEnemy* first = OnGuard(Types::WITCH_ENEMY);
    cWitchEnemy* third = OnGuard(Types::WITCH_ENEMY3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(first->dying);
    EXPECT_FLOAT_EQ(first->hold_rate, 0.0f);
    EXPECT_FALSE(third->dying);
    EXPECT_FLOAT_EQ(third->hold_rate, cWitchEnemy::kHoldRate);
}

TEST_F(WitchEnemyTest, TheThirdWitchOpensHerCloakOnHerOwnAndHerDamageFollowsItsTime) {
    // One step after leaving Rise, the third witch skips guard and enters GrabStart.
    cWitchEnemy* witch = OnGuard(Types::WITCH_ENEMY3);
    ASSERT_NE(witch, nullptr);
    Step();
    EXPECT_EQ(witch->State(), eWitchState::GrabStart) << "straight through her guard";
    Step();
    // Damage = time opening * health / "DeathTolerance" (3 and 3 here).
    EXPECT_NEAR(witch->damage, witch->grab_timer, 1e-5f);
    EXPECT_FLOAT_EQ(witch->scale.x, 1.0f) << "her size is not her own to change";
}

// The third witch's rates are swapped: held she is hurt at regen_rate, and walking she heals at
// damage_rate. The hold is set up by hand: she is put in Held, her damage is set to 1, and the
// stroke's grab is assigned directly.
TEST_F(WitchEnemyTest, HeldTheThirdWitchIsHurtAtRegenRateAndWalkingSheHealsAtDamageRate) {
    cWitchEnemy* witch = Special<cWitchEnemy>(Types::WITCH_ENEMY3, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(witch, nullptr);
    witch->Enter(eWitchState::Held);
    witch->damage = 1.0f;
    Place(*stroke, witch->position);
    stroke->grabbed = witch;
    witch->SetHeld(true);
    Run(0.5f);
    EXPECT_NEAR(witch->damage, 1.0f + 0.5f * witch->regen_rate, 0.05f);
    witch->Enter(eWitchState::Walk);
    witch->LeaveStroke();
    const float before = witch->damage;
    Run(0.5f);
    EXPECT_NEAR(before - witch->damage, 0.5f * witch->damage_rate, 0.05f);
}

TEST_F(WitchEnemyTest, AWitchWithoutHealthGlowsAndShrinksAsWornOutInsteadOfDividingByZero) {
    // The stats give the witch zero health and a zero DeathTolerance, so any ratio over either
    // would divide by zero.
    LoadStats(R"(<EnemyStats><EnemyStat Name="WitchEnemy" Health="0" DeathTolerance="0"/></EnemyStats>)");
    for (const Game::EntityTypeId type : {Types::WITCH_ENEMY, Types::WITCH_ENEMY3}) {
        SCOPED_TRACE(static_cast<int>(type));
        cWitchEnemy* witch = Special<cWitchEnemy>(type, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(witch, nullptr);
        witch->Enter(eWitchState::GrabStart);
        Place(*stroke, witch->position);
        stroke->grabbed = witch;
        witch->SetHeld(true);
        Step();
        EXPECT_TRUE(std::isfinite(witch->damage));
        EXPECT_TRUE(std::isfinite(witch->scale.x));
        EXPECT_TRUE(std::isfinite(witch->model->emissive.r));
        // With no health she shows the full hurt glow.
        EXPECT_FLOAT_EQ(witch->model->emissive.r, cWitchEnemy::kHurtGlow);
        // Only the first two witches are checked for size, since the third's scale is not hers to
        // change.
        if (!witch->IsThird()) {
            EXPECT_FLOAT_EQ(witch->scale.x, cWitchEnemy::kHeldScale);
        }
        witch->LeaveStroke();
        witch->Remove();
        Step();
    }
}

}  // namespace
