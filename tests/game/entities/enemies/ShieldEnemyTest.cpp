// The shield doll: it walks straight at the kid and does not stop for a
// slash (which hurts it but counts no hit and leaves the stroke flying), its
// possession makes no sound of its own, and killing it gives the stroke 50
// units of energy back, never beyond the stroke's maximum.

#include "game/entities/enemies/cShieldEnemy.h"

#include <algorithm>
#include <string>

#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cShieldEnemy;
using Game::eShieldState;
namespace Types = Game::GAME_ENT_TYPES;

// Adds two helpers on top of the special-enemy play field: a shield doll brought into its chase,
// and a count of one recorded sound.
class ShieldEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    // Makes the shield through the fixture's Special and steps whole gameplay frames until its
    // state machine reports Chase. Returns nullptr when the factory or setup refuses the shield,
    // so callers must ASSERT before using it.
    cShieldEnemy* Chasing(const Vector3& at) {
        cShieldEnemy* shield = Special<cShieldEnemy>(Types::SHIELD_ENEMY, at);
        if (shield == nullptr) return nullptr;
        RunUntil([&] { return shield->State() == eShieldState::Chase; });
        return shield;
    }

    // Counts entries in the recorded sounds that equal the event string exactly. Repeats are
    // counted, and "once X" and "X" are different entries.
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), event));
    }
};

TEST_F(ShieldEnemyTest, ItAnnouncesItselfAndWalksStraightAtTheKid) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cShieldEnemy* shield = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(shield, nullptr);
    // The chase announcement has been recorded exactly once by the time Chase is first reached.
    EXPECT_EQ(Count("once ShieldChase"), 1u);
    // The kid stands straight ahead on +z, so after one step all of the velocity is along z at the
    // shield's speed, and its facing is the unit +z vector.
    Step();
    EXPECT_NEAR(shield->physics->GetVelocity().z, shield->speed, 1e-4f);
    EXPECT_NEAR(shield->Facing().z, 1.0f, 1e-4f);
}

TEST_F(ShieldEnemyTest, ASlashHurtsItButNeitherStunsItNorStopsTheStrokeNorCountsAHit) {
    Place(*kid, {0.0f, 0.0f, 20.0f});
    cShieldEnemy* shield = Chasing({0.0f, 0.0f, 0.0f});
    ASSERT_NE(shield, nullptr);
    // Puts a slashing stroke, moving sideways at 12 along x, right on the shield, so the next step
    // sees a slash contact.
    stroke->slashing = true;
    stroke->physics->SetVelocity({12.0f, 0.0f, 0.0f});
    Place(*stroke, shield->position);
    Step();
    // A slash does the stroke's attack power of 0.1. That is below the shield's 0.35 health, so
    // the shield lives.
    EXPECT_FLOAT_EQ(shield->damage, 0.1f);
    EXPECT_FALSE(shield->flash_done) << "it flashes";
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_FLOAT_EQ(stroke->physics->GetVelocity().x, 12.0f) << "the stroke flies on";
    EXPECT_EQ(Count("once SlashMonster"), 1u);
    // Parks the stroke far away, so the following step sees no second slash and only the chase
    // logic runs.
    Place(*stroke, {0.0f, 0.5f, 50.0f});
    Step();
    EXPECT_EQ(shield->State(), eShieldState::Chase);
    EXPECT_GT(shield->physics->GetVelocity().z, 0.0f) << "it keeps coming while it flashes";
}

TEST_F(ShieldEnemyTest, ReachingTheKidPossessesHerWithoutTheGhostsSound) {
    cShieldEnemy* shield = Chasing({3.0f, 0.0f, 0.0f});
    ASSERT_NE(shield, nullptr);
    // queued turns true once the possession has taken the shield out of play. The wait fails the
    // test if that never happens within RunUntil's time limit.
    ASSERT_TRUE(RunUntil([&] { return shield->queued; }));
    EXPECT_EQ(shield->State(), eShieldState::Possess);
    // The kid's damage equals one shield attack, so exactly one possession was applied.
    EXPECT_FLOAT_EQ(kid->damage, shield->attack);
    EXPECT_EQ(Count("once DumbPossess"), 0u);
}

// Each case gives energy before the kill and after it. With a maximum of 80, 0 becomes 50 and 20
// becomes 70, while 60+50=110 is clamped to 80 and 80 stays 80.
TEST_F(ShieldEnemyTest, KillingItRefillsFiftyUnitsOfStrokeEnergyButNeverBeyondTheMaximum) {
    const struct {
        float before;
        float after;
    } cases[] = {{0.0f, 50.0f}, {20.0f, 70.0f}, {60.0f, 80.0f}, {80.0f, 80.0f}};
    // The kid is kept 40 away, so no shield reaches her and possesses her before the slash in any
    // case.
    Place(*kid, {0.0f, 0.0f, 40.0f});
    stroke->max_energy = 80.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        cShieldEnemy* shield = Chasing({0.0f, 0.0f, 0.0f});
        ASSERT_NE(shield, nullptr);
        stroke->energy = c.before;
        // Leaves 0.05 of health. For example 0.35-0.05 gives damage 0.30, and one slash of 0.1
        // brings it to 0.40, past 0.35, so this single slash kills.
        shield->damage = shield->health - 0.05f;
        SlashAt(*shield);
        Step();
        EXPECT_EQ(shield->State(), eShieldState::Die);
        EXPECT_FLOAT_EQ(stroke->energy, c.after);
        // A short run lets the dying shield finish and be queued out of play before the next case
        // makes a fresh one.
        Run(0.1f);
        EXPECT_TRUE(shield->queued);
    }
}

}  // namespace
