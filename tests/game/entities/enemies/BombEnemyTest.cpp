// The bomb: what arms it (a grab, either way, the kid's touch, a killing
// slash), its swelling glow, and the blast: enemies and the kid within the
// radius take its attack power, the boss never does, and a held bomb leaves
// the stroke's grip as it goes.

#include "game/entities/enemies/cBombEnemy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/iGraphicsCmp.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cDumbEnemy.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cBombEnemy;
using Game::eBombState;
namespace Types = Game::GAME_ENT_TYPES;

// SpecialEnemyFixture's sounds list records each played sound as a string such as "once Bomb",
// which Played and the counts below search.
class BombEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    // A bomb at at that has risen and runs at the kid.
    cBombEnemy* Chasing(const Vector3& at) {
        // RunUntil's result is ignored here, so a caller that depends on Chase checks the state
        // itself.
        cBombEnemy* bomb = Special<cBombEnemy>(Types::BOMB_ENEMY, at);
        if (bomb == nullptr) return nullptr;
        RunUntil([&] { return bomb->State() == eBombState::Chase; });
        return bomb;
    }

    // Only the "once " entry is searched, so a looped sound of the same name does not count.
    bool Played(const std::string& sound) const {
        return std::find(sounds.begin(), sounds.end(), "once " + sound) != sounds.end();
    }
};

// With the kid straight ahead along +z, the velocity should be speed along z with no x part, while
// the facing's z is -1.
TEST_F(BombEnemyTest, ItRunsAtTheKidWithItsBackToHer) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(bomb->State(), eBombState::Chase);
    Step();
    const Vector3 velocity = bomb->physics->GetVelocity();
    EXPECT_NEAR(velocity.z, bomb->speed, 1e-4f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(bomb->Facing().z, -1.0f, 1e-4f) << "it faces away from her";
}

// Placing a grabbing stroke on the bomb makes the stroke take it within one step and sets
// triggered; Arm follows on the next step, and the sound and removal come only after arm_time,
// checked 0.1 seconds either side.
TEST_F(BombEnemyTest, AGrabArmsItAtOnceAndItExplodesAfterItsDuration) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    stroke->grabbing = true;
    Place(*stroke, bomb->position);
    Step();
    ASSERT_EQ(stroke->grabbed, bomb) << "the stroke took it";
    EXPECT_TRUE(bomb->triggered);
    Step();
    EXPECT_EQ(bomb->State(), eBombState::Arm);

    Run(bomb->arm_time - 0.1f);
    EXPECT_EQ(bomb->State(), eBombState::Arm) << "not before its duration";
    EXPECT_FALSE(Played("Bomb"));
    Run(0.2f);
    EXPECT_TRUE(Played("Bomb"));
    EXPECT_TRUE(bomb->queued);
    EXPECT_EQ(stroke->grabbed, nullptr) << "the stroke holds nothing that has gone";
}

// SetHeld(false) on a bomb that was never grabbed is enough to arm it within 0.1 seconds.
TEST_F(BombEnemyTest, LettingGoArmsItToo) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    bomb->SetHeld(false);
    Run(0.1f);
    EXPECT_EQ(bomb->State(), eBombState::Arm);
}

// The kid is not placed here; the bomb must arm within five seconds and end within 1.5 units of
// her.
TEST_F(BombEnemyTest, TheKidsTouchArmsIt) {
    cBombEnemy* bomb = Chasing({6.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(RunUntil([&] { return bomb->State() == eBombState::Arm; }, 5.0f));
    EXPECT_LT(Engine::Length(kid->position - bomb->position), 1.5f) << "it reached her";
}

// The first slash must deal 0.1 damage and count one stroke hit while the bomb keeps chasing;
// after three slashes spaced 0.25 seconds apart, damage reaches health and the next step arms it.
TEST_F(BombEnemyTest, ASlashHitsItCountsAndAKillingOneArmsIt) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    SlashAt(*bomb);
    EXPECT_FLOAT_EQ(bomb->damage, 0.1f);
    EXPECT_EQ(stroke->hits, 1);
    EXPECT_TRUE(Played("SlashMonster"));
    EXPECT_EQ(bomb->State(), eBombState::Chase) << "one hit does not set it off";
    Run(0.25f);  // the flash is over
    SlashAt(*bomb);
    Run(0.25f);
    SlashAt(*bomb);
    EXPECT_GE(bomb->damage, bomb->health);
    EXPECT_EQ(stroke->hits, 3);
    Step();
    EXPECT_EQ(bomb->State(), eBombState::Arm);
}

// Halfway through arm_time, x and y scale should be 1.25, and the emissive red and green should be
// half their armed values, with no blue.
TEST_F(BombEnemyTest, ArmingSwellsItToHalfAsBigAgainAndGlowsOrange) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    bomb->triggered = true;
    Step();
    ASSERT_EQ(bomb->State(), eBombState::Arm);
    // Setting the timer directly skips waiting out half the arm time.
    bomb->arm_timer = bomb->arm_time / 2.0f;
    Step();
    EXPECT_NEAR(bomb->scale.x, 1.25f, 1e-4f);
    EXPECT_NEAR(bomb->scale.y, 1.25f, 1e-4f);
    EXPECT_NEAR(bomb->model->emissive.r, cBombEnemy::kArmedRed / 2.0f, 1e-4f);
    EXPECT_NEAR(bomb->model->emissive.g, cBombEnemy::kArmedGreen / 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bomb->model->emissive.b, 0.0f);
}

// The blast reaches strictly less than its radius (3 here), the bomb's
// attack power is 0.3, and the boss is never hurt.
TEST_F(BombEnemyTest, TheBlastHurtsEnemiesAndTheKidWithinItsRadiusButNeverTheBoss) {
    // The boss is built through the factory with only Init and a few fields set; one unit from the
    // blast it is well inside the radius, yet it must take no damage and keep flash_done true.
    auto* boss = Game::cGameFactory::Instance().CreateTyped<Game::cBossEnemy>(Types::BOSS_ENEMY);
    boss->Init("BossEnemy");
    boss->health = 10.0f;
    boss->kid = kid.get();
    boss->position = {1.0f, 0.0f, 0.0f};

    Place(*kid, {0.0f, 0.0f, 20.0f});
    cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(bomb, nullptr);
    // With speed zeroed the bomb stays on the spot, so the ghosts' distances hold at the blast.
    bomb->speed = 0.0f;
    // 2.9 is just inside the radius of 3 and 3.1 just outside it, so the pair straddles the
    // boundary.
    auto* near_ghost = Make<Game::cDumbEnemy>(Types::DUMB_ENEMY, {2.9f, 0.0f, 0.0f});
    auto* far_ghost = Make<Game::cDumbEnemy>(Types::DUMB_ENEMY, {0.0f, 0.0f, -3.1f});
    ASSERT_NE(near_ghost, nullptr);
    ASSERT_NE(far_ghost, nullptr);
    near_ghost->health = far_ghost->health = 10.0f;
    near_ghost->speed = far_ghost->speed = 0.0f;
    Run(1.1f);  // the ghosts have risen and stand
    ASSERT_TRUE(near_ghost->risen);

    // At 2.5 units the kid is inside the radius as well.
    Place(*kid, {-2.5f, 0.0f, 0.0f});
    // The blast is checked right after Enter with no further step, so its effects must land during
    // this call.
    bomb->Enter(eBombState::Explode);
    // The bomb's own update does not run again: it has left play.
    const Vector3 blast = bomb->position;
    EXPECT_TRUE(bomb->queued);
    EXPECT_FLOAT_EQ(near_ghost->damage, bomb->attack);
    EXPECT_FALSE(near_ghost->flash_done) << "the blast flashes it";
    EXPECT_FLOAT_EQ(far_ghost->damage, 0.0f);
    EXPECT_FLOAT_EQ(boss->damage, 0.0f);
    EXPECT_TRUE(boss->flash_done);
    EXPECT_FLOAT_EQ(kid->damage, bomb->attack);
    EXPECT_TRUE(Played("GirlHurt"));
    // A squared distance under 9 puts the near ghost inside the radius of 3.
    EXPECT_LT(Engine::LengthSquared(near_ghost->position - blast), 9.0f);
}

// The distances 2.99, 3.0 and 3.5 pin the comparison as strict: only 2.99 is hurt, so a kid
// exactly at the radius is spared.
TEST_F(BombEnemyTest, AKidJustOutsideTheRadiusIsUnhurt) {
    const float distances[] = {2.99f, 3.0f, 3.5f};
    for (const float distance : distances) {
        SCOPED_TRACE(distance);
        kid->damage = 0.0f;
        Place(*kid, {0.0f, 0.0f, 20.0f});
        cBombEnemy* bomb = Chasing({0.0f, 0.0f, 0.0f});
        ASSERT_NE(bomb, nullptr);
        Place(*kid, bomb->position + Vector3{distance, 0.0f, 0.0f});
        bomb->Enter(eBombState::Explode);
        EXPECT_FLOAT_EQ(kid->damage, distance < 3.0f ? bomb->attack : 0.0f);
        Step();
    }
}

// The first bomb is set to die with no slash; its blast two units away must hurt the second by at
// least its attack and arm it, and the second then goes off too, for exactly two Bomb sounds.
TEST_F(BombEnemyTest, ABlastSetsOffABombBesideIt) {
    Place(*kid, {0.0f, 0.0f, 40.0f});
    cBombEnemy* first = Chasing({0.0f, 0.0f, 0.0f});
    cBombEnemy* second = Chasing({2.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->damage = first->health;  // slashed to death
    Run(first->arm_time + 0.2f);
    EXPECT_TRUE(first->queued);
    EXPECT_GE(second->damage, second->attack);
    EXPECT_EQ(second->State(), eBombState::Arm);
    Run(second->arm_time + 0.2f);
    EXPECT_TRUE(second->queued);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once Bomb"), 2);
}

}  // namespace
