// The boss's hammers: the cycle an order starts and how long each part of it
// lasts, the target mark while it aims, the slam that hurts the kid within a
// unit of the head (with the achievement for it), and the only moment the
// hammer can be hurt: a slash at its head while it lies slammed.

#include "game/entities/enemies/cWeaponEnemy.h"

#include "tests/game/entities/enemies/BossFixture.h"

namespace {

using Engine::Vector3;
using EnemyTest::kFrame;
using Game::cBossEnemy;
using Game::cWeaponEnemy;
using Game::eHammerState;

class WeaponEnemyTest : public EnemyTest::BossFixture {
protected:
    // The boss's left hammer, ordered by its boss's attack (the boss stands still meanwhile), in state.
    cWeaponEnemy* OrderedInto(eHammerState state) {
        cBossEnemy* boss = TauntingBoss();
        if (boss == nullptr) return nullptr;
        boss->Enter(Game::eBossState::Attack);
        cWeaponEnemy* hammer = boss->LeftHammer();
        RunUntil([&] { return hammer->State() == state; }, 5.0f);
        return hammer;
    }

    // Seconds the hammer stays in state from now.
    static float TimeIn(const cWeaponEnemy& hammer, eHammerState state) {
        float spent = 0.0f;
        while (hammer.State() == state && spent < 10.0f) {
            Step();
            spent += kFrame;
        }
        return spent;
    }
};

struct Phase {
    eHammerState state;
    float seconds;
    eHammerState next;
};

class HammerCycleTest : public WeaponEnemyTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(HammerCycleTest, AnOrderedHammerAimsSwingsSlamsAndReturnsOnTime) {
    cWeaponEnemy* hammer = OrderedInto(GetParam().state);
    ASSERT_NE(hammer, nullptr);
    ASSERT_EQ(hammer->State(), GetParam().state);
    EXPECT_NEAR(TimeIn(*hammer, GetParam().state), GetParam().seconds, 2.5f * kFrame);
    EXPECT_EQ(hammer->State(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cycle, HammerCycleTest,
                         ::testing::Values(Phase{eHammerState::Aim, 1.0f, eHammerState::Swing},
                                           Phase{eHammerState::Swing, 0.5f, eHammerState::Slam},
                                           Phase{eHammerState::Slam, 1.0f, eHammerState::Return},
                                           Phase{eHammerState::Return, 1.0f / 3.0f, eHammerState::Idle}));

TEST_F(WeaponEnemyTest, BackAtRestItClearsItsOrderAndWaitsForTheNext) {
    cWeaponEnemy* hammer = OrderedInto(eHammerState::Return);
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->Ordered());
    RunUntil([&] { return hammer->State() == eHammerState::Idle; }, 2.0f);
    EXPECT_FALSE(hammer->Ordered());
    Run(3.0f);
    EXPECT_EQ(hammer->State(), eHammerState::Idle);
}

TEST_F(WeaponEnemyTest, WhileItAimsTheTargetMarkShowsWhereTheHeadWillLand) {
    cWeaponEnemy* hammer = OrderedInto(eHammerState::Aim);
    ASSERT_NE(hammer, nullptr);
    Step();
    Game::cEmitterBossSpawn* mark = Game::cGlobalEffects::Instance().BossTarget();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->enabled);
    const Vector3 landing = hammer->LandingPoint();
    EXPECT_FLOAT_EQ(mark->position.x, landing.x);
    EXPECT_FLOAT_EQ(mark->position.z, landing.z);
    RunUntil([&] { return hammer->State() == eHammerState::Slam; }, 2.0f);
    EXPECT_FALSE(mark->enabled);
    EXPECT_NEAR(hammer->HeadPoint().x, landing.x, 0.05f) << "the head lands on the mark";
    EXPECT_NEAR(hammer->HeadPoint().z, landing.z, 0.05f);
}

// Where the kid stands, in units from the landing point, and whether the slam hits her.
struct Reach {
    float distance;
    bool hit;
};

class SlamReachTest : public WeaponEnemyTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(SlamReachTest, TheSlamHurtsTheKidWithinReachAndUnlocksTheAchievement) {
    cWeaponEnemy* hammer = OrderedInto(eHammerState::Swing);
    ASSERT_NE(hammer, nullptr);
    const Vector3 landing = hammer->LandingPoint();
    Place(*kid, landing + Vector3{GetParam().distance, 0.0f, 0.0f});
    const float before = kid->damage;
    RunUntil([&] { return hammer->State() == eHammerState::Slam; }, 2.0f);
    EXPECT_FLOAT_EQ(kid->damage - before, GetParam().hit ? cWeaponEnemy::kSlamDamage : 0.0f);
    EXPECT_EQ(Game::cAchievementStore::Instance().IsUnlocked(cWeaponEnemy::kSlamAchievement), GetParam().hit);
    EXPECT_TRUE(Heard("once Bomb"));
}

INSTANTIATE_TEST_SUITE_P(Distances, SlamReachTest,
                         ::testing::Values(Reach{0.0f, true}, Reach{1.4f, true}, Reach{1.6f, false},
                                           Reach{4.0f, false}));

// When the stroke slashes (the state the hammer is in) and where (at the head or not).
struct Slash {
    eHammerState state;
    bool at_head;
    bool hurt;
};

class HammerHurtTest : public WeaponEnemyTest, public ::testing::WithParamInterface<Slash> {};

TEST_P(HammerHurtTest, AHammerIsHurtOnlyAtItsHeadWhileItLiesSlammed) {
    cWeaponEnemy* hammer = OrderedInto(GetParam().state);
    ASSERT_NE(hammer, nullptr);
    Place(*kid, {0.0f, 0.0f, 40.0f});
    const Vector3 head = GetParam().state == eHammerState::Slam ? hammer->HeadPoint() : hammer->LandingPoint();
    SlashAtPoint(GetParam().at_head ? head : hammer->position + Vector3{0.0f, 3.0f, 0.0f}, kFrame);
    EXPECT_EQ(hammer->damage > 0.0f, GetParam().hurt);
    EXPECT_EQ(hammer->flash_done, !GetParam().hurt);
}

INSTANTIATE_TEST_SUITE_P(Moments, HammerHurtTest,
                         ::testing::Values(Slash{eHammerState::Slam, true, true}, Slash{eHammerState::Slam, false, false},
                                           Slash{eHammerState::Aim, true, false},
                                           Slash{eHammerState::Idle, true, false}));

TEST_F(WeaponEnemyTest, AHammerSlashedPastItsHealthDiesAtItsSlamAndTheBossHearsOfIt) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    cWeaponEnemy* hammer = boss->RightHammer();
    Break(*hammer);
    EXPECT_TRUE(boss->right_lost);
    EXPECT_FALSE(boss->left_lost);
    EXPECT_FALSE(boss->disarmed);
    EXPECT_EQ(boss->RightHammer(), nullptr);
    Break(*boss->LeftHammer());
    EXPECT_TRUE(boss->disarmed);
}

TEST_F(WeaponEnemyTest, TheStrokeCannotGrabAHammer) {
    cBossEnemy* boss = TauntingBoss();
    ASSERT_NE(boss, nullptr);
    stroke->grabbing = true;
    Place(*stroke, boss->LeftHammer()->position);
    Step();
    EXPECT_EQ(stroke->grabbed, nullptr);
}

}  // namespace
