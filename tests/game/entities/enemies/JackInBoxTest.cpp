// The jack-in-the-box: hidden until the kid comes within two units, then up
// out of the ground to scare her (she is slowed while near), back into hiding
// when she has gone, unhittable while hidden, and gone once its death
// animation has played.

#include "game/entities/enemies/cJackInBox.h"

#include <algorithm>
#include <string>

#include "engine/render/iGraphicsCmp.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cJackInBox;
using Game::eJackState;
namespace Types = Game::GAME_ENT_TYPES;

// Starts each test with the kid 20 units from the jack, which is placed at the origin, well
// outside its two-unit reach.
class JackInBoxTest : public EnemyTest::SpecialEnemyFixture {
protected:
    void SetUp() override {
        SpecialEnemyFixture::SetUp();
        Place(*kid, {0.0f, 0.0f, 20.0f});
    }
};

TEST_F(JackInBoxTest, ItLiesHiddenUntilTheKidComesNearThenSpringsUpAndSlowsHer) {
    cJackInBox* jack = Special<cJackInBox>(Types::JACK_IN_BOX, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(jack, nullptr);
    EXPECT_EQ(jack->State(), eJackState::Dormant);
    EXPECT_TRUE(jack->hidden);
    EXPECT_FALSE(jack->model->visible);
    // The scare animation is already set while the jack lies hidden.
    EXPECT_EQ(static_cast<Engine::cModelGfxCmp*>(jack->model)->CurrentAnimation(), "MukScareKid");
    Run(2.0f);
    EXPECT_EQ(jack->State(), eJackState::Dormant);

    // At 1.8 units the kid is inside the two-unit range, so the jack rises in the next step.
    Place(*kid, {1.8f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(jack->State(), eJackState::Rise);
    EXPECT_FALSE(jack->hidden);
    EXPECT_TRUE(jack->model->visible);
    EXPECT_FALSE(static_cast<Engine::cModelGfxCmp*>(jack->model)->AnimationFinished())
        << "its head pops out as it rises";
    // The rise must end within 1.2 s, with the jack at ground level.
    ASSERT_TRUE(RunUntil([&] { return jack->State() == eJackState::Scare; }, 1.2f));
    EXPECT_NEAR(jack->position.y, 0.0f, 1e-4f);
    // The kid is slowed on the step after the jack reaches Scare.
    Step();
    EXPECT_NE(kid->status & Game::cKid::kStatusSlowed, 0u);

    // At 3 units the kid is out of range. One step moves the jack to Idle and frees her, and the
    // next puts it back into hiding.
    Place(*kid, {3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(jack->State(), eJackState::Idle);
    EXPECT_EQ(kid->status & Game::cKid::kStatusSlowed, 0u) << "she walks freely again";
    Step();
    EXPECT_EQ(jack->State(), eJackState::Dormant);
    EXPECT_FALSE(jack->model->visible);
}

TEST_F(JackInBoxTest, ItCannotBeHitWhileHiddenAndSilentlyWhenItShows) {
    cJackInBox* jack = Special<cJackInBox>(Types::JACK_IN_BOX, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(jack, nullptr);
    // A slash on the hidden jack adds no damage.
    SlashAt(*jack, 0.5f);
    EXPECT_FLOAT_EQ(jack->damage, 0.0f);
    Place(*kid, {1.8f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return jack->State() == eJackState::Scare; }, 1.2f));
    // Once the jack shows, a hit adds 0.1 damage and starts the flash. It leaves the stroke's hit
    // count and the slash sound unchanged.
    SlashAt(*jack);
    EXPECT_FLOAT_EQ(jack->damage, 0.1f);
    EXPECT_FALSE(jack->flash_done);
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once SlashMonster"), 0);
}

TEST_F(JackInBoxTest, ItBarelyDriftsSoItsBodyNeverRests) {
    cJackInBox* jack = Special<cJackInBox>(Types::JACK_IN_BOX, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(jack, nullptr);
    Step();
    // After one step the body moves along x at exactly cJackInBox::kDrift.
    EXPECT_FLOAT_EQ(jack->physics->GetVelocity().x, cJackInBox::kDrift);
}

TEST_F(JackInBoxTest, ItIsGoneOnlyOnceItsDeathAnimationHasPlayed) {
    cJackInBox* jack = Special<cJackInBox>(Types::JACK_IN_BOX, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(jack, nullptr);
    Place(*kid, {1.8f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return jack->State() == eJackState::Scare; }, 1.2f));
    // Damage equal to health puts the jack into Die on the next step, and the kid is no longer
    // slowed.
    jack->damage = jack->health;
    Step();
    ASSERT_EQ(jack->State(), eJackState::Die);
    EXPECT_EQ(static_cast<Engine::cModelGfxCmp*>(jack->model)->CurrentAnimation(), "MukOnDeath");
    EXPECT_EQ(kid->status & Game::cKid::kStatusSlowed, 0u);
    Step();
    // The jack is queued only once the death animation has finished, which must happen within half
    // a second.
    EXPECT_FALSE(jack->queued) << "the animation still plays";
    ASSERT_TRUE(RunUntil([&] { return jack->queued; }, 0.5f));
    EXPECT_TRUE(static_cast<Engine::cModelGfxCmp*>(jack->model)->AnimationFinished());
}

}  // namespace
