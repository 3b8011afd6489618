// The three ghosts: rising, turning toward and reaching the kid, slash hits
// with their flash and stun, death by slashing, possession after a stun, the
// freeze once the kid is dead or has won, and the refused set-up without a
// stats record.

#include "game/entities/enemies/cDumbEnemy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/core/Random.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/enemies/cDumbEnemyFast.h"
#include "game/entities/enemies/cDumbEnemyHP.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/entities/enemies/EnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cDumbEnemy;
using Game::eGhostState;
namespace Types = Game::GAME_ENT_TYPES;

constexpr float kDegrees = 57.295776f;

// Gets the angle by normalising both vectors and taking acos of their dot product. The cosine is
// clamped to [-1, 1] so that rounding just past 1 for parallel vectors gives 0 degrees instead of
// NaN.
float AngleDegrees(const Vector3& a, const Vector3& b) {
    const float c = Engine::Dot(Engine::Normalise(a), Engine::Normalise(b));
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * kDegrees;
}

// Holds what the tests expect of one ghost kind. divisor sets the share of the remaining angle it
// turns per step: 15 turns 90/15 = 6 degrees of a right angle. attack is the damage one possession
// adds to the kid. forgets_touch marks a kind that drops a touch made while stunned.
struct KindCase {
    Game::EntityTypeId type;
    float divisor;
    float attack;  // from the fixture's stats table
    bool forgets_touch;
};

// Rows are in the order plain, fast, HP. The fast ghost turns most sharply (a fifth per step) and
// the HP ghost least (a twenty-fifth). Only the plain ghost keeps a touch made during its stun.
const KindCase kKinds[] = {
    {Types::DUMB_ENEMY, 15.0f, 0.4f, false},
    {Types::DUMB_ENEMY_FAST, 5.0f, 0.5f, true},
    {Types::DUMB_ENEMY_HP, 25.0f, 0.25f, true},
};

// Adds helpers that bring a ghost past its rise, hold the stroke on it, read its flash and count
// the random draws a death takes.
class DumbEnemyTest : public EnemyTest::EnemyFixture {
protected:
    // A ghost of the kind that has finished rising at at.
    cDumbEnemy* Walking(Game::EntityTypeId type, const Vector3& at) {
        cDumbEnemy* ghost = Make<cDumbEnemy>(type, at);
        // A kind the factory or set-up refuses comes back null, and the caller's assertion reports
        // it.
        if (ghost == nullptr) return nullptr;
        // The rise takes one second, about 61 steps. The 200-step cap, a little over three
        // seconds, ends the loop if the ghost never leaves Rise, so callers check State() where it
        // matters.
        for (int i = 0; i < 200 && ghost->State() == eGhostState::Rise; ++i) Step();
        return ghost;
    }

    // Keeps the stroke on the ghost, slashing or not, for seconds.
    void Slash(cDumbEnemy& ghost, bool slashing, float seconds) {
        // t counts up from 0 in kFrame steps, so seconds = kFrame gives exactly one Step. Every
        // frame the stroke is flagged, moved and re-placed on the ghost, so the collision pass
        // inside Step sees it moving through the ghost.
        for (float t = 0.0f; t < seconds; t += EnemyTest::kFrame) {
            stroke->slashing = slashing;
            // The speed is set again each frame because a hit stops the stroke, as the hit test
            // checks.
            stroke->physics->SetVelocity({12.0f, 0.0f, 0.0f});
            Place(*stroke, ghost.position);
            Step();
        }
    }

    // The tests read the red channel of the model's emissive colour as the brightness of the hit
    // flash.
    static float Flash(const cDumbEnemy& ghost) { return ghost.model->emissive.r; }

    // The random numbers drawn from a plain ghost's killing slash to its removal.
    std::uint64_t DeathDraws() {
        // The kid is kept 60 units away so the ghost walks but cannot reach her during the test.
        Place(*kid, {0.0f, 0.0f, 60.0f});
        cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
        EXPECT_NE(ghost, nullptr);
        if (ghost == nullptr) return 0;
        // A plain ghost has health 0.25 and a hit adds 0.1, so damage goes from 0.2 to 0.3 and
        // reaches its health.
        ghost->damage = ghost->health - 0.05f;  // the next hit kills
        // Counts the engine's random draws from just before the killing slash.
        const std::uint64_t before = Engine::RandomDrawCount();
        Slash(*ghost, true, EnemyTest::kFrame);
        // Moves the stroke back to its resting spot from SetUp so that no further contact happens
        // while the ghost dies.
        Place(*stroke, {0.0f, 0.5f, 50.0f});
        // One second covers the stun, the dying stretch and the queueing for deletion.
        Run(1.0f);
        EXPECT_TRUE(ghost->queued);
        return Engine::RandomDrawCount() - before;
    }
};

// A sound manager whose every sound is still playing.
class BusySounds : public RecordingSounds {
public:
    using RecordingSounds::RecordingSounds;
    // Every name reports as playing, so any check on whether a sound still plays finds it busy.
    bool IsPlaying(const std::string&) const override { return true; }
};

TEST_F(DumbEnemyTest, RisesOutOfTheGroundToItsPlaceInOneSecond) {
    Place(*kid, {0.0f, 0.0f, 40.0f});
    cDumbEnemy* ghost = Make<cDumbEnemy>(Types::DUMB_ENEMY, {4.0f, 0.0f, 3.0f});
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->name, "sampleEnemy");
    EXPECT_EQ(ghost->State(), eGhostState::Rise);

    // The ghost rises in a straight line from 5 units below its place at 5 units per second. After
    // 0.25 s it is at -5 + 1.25 = -3.75, and after 0.5 s it is at -2.5.
    Step(0.25f);
    EXPECT_NEAR(ghost->position.y, -3.75f, 1e-4f);
    EXPECT_FLOAT_EQ(ghost->position.x, 4.0f);
    EXPECT_FLOAT_EQ(ghost->position.z, 3.0f);
    Step(0.25f);
    EXPECT_NEAR(ghost->position.y, -2.5f, 1e-4f);
    Step(0.5f);
    EXPECT_NEAR(ghost->position.y, 0.0f, 1e-4f);
    EXPECT_EQ(ghost->State(), eGhostState::Rise);  // risen only once the second has passed

    // A small step past the full second ends the rise and starts the walk animation.
    Step(0.01f);
    EXPECT_TRUE(ghost->risen);
    EXPECT_EQ(ghost->State(), eGhostState::Walk);
    EXPECT_EQ(static_cast<Engine::cModelGfxCmp*>(ghost->model)->CurrentAnimation(), "GhostWalk");
}

TEST_F(DumbEnemyTest, EachKindTurnsItsShareOfTheAngleTowardTheKidPerFrame) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(static_cast<int>(c.type));
        cDumbEnemy* ghost = Walking(c.type, {0.0f, 0.0f, -6.0f});
        ASSERT_NE(ghost, nullptr);
        ASSERT_EQ(ghost->State(), eGhostState::Walk);
        ghost->Face({1.0f, 0.0f, 0.0f});  // square to the kid, who is along +z
        // The direction to the kid is captured before the step that turns the ghost.
        const Vector3 to_kid = kid->position - ghost->position;

        Step();

        // The ghost starts 90 degrees off. The plain ghost turns 90/15 = 6 degrees and is left 84
        // off; the fast one is left 72 off and the HP one 86.4 off.
        EXPECT_NEAR(AngleDegrees(ghost->Facing(), to_kid), 90.0f - 90.0f / c.divisor, 0.05f);
        EXPECT_GT(ghost->Facing().z, 0.0f);  // toward the kid, not away
        const Vector3 velocity = ghost->physics->GetVelocity();
        // The velocity is the facing scaled to speed: its length equals speed and it points along
        // Facing.
        EXPECT_NEAR(Engine::Length(velocity), ghost->speed, 1e-4f);
        EXPECT_NEAR(AngleDegrees(velocity, ghost->Facing()), 0.0f, 0.05f);
        // Step flushes the deletion first, so the next kind starts without this ghost.
        ghost->Remove();
        Step();
    }
}

TEST_F(DumbEnemyTest, EachKindTurnsAroundReachesAStandingKidAndPossessesIt) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Damage is reset for each kind because the loop below stops at the first damage the kid
        // takes.
        kid->damage = 0.0f;
        cDumbEnemy* ghost = Walking(c.type, {5.0f, 0.0f, 5.0f});
        ASSERT_NE(ghost, nullptr);
        ghost->Face({1.0f, 0.0f, 1.0f});  // facing straight away from the kid
        // Runs for up to 1800 steps (30 seconds) and stops on the step the possession lands.
        for (int i = 0; i < 60 * 30 && kid->damage == 0.0f; ++i) Step();

        // Exactly one attack lands, since the kid's damage started at zero and the stats are plain
        // numbers.
        EXPECT_FLOAT_EQ(kid->damage, c.attack);
        EXPECT_EQ(ghost->State(), eGhostState::Possess);
        // A possession deactivates the ghost and queues it for deletion in the same step.
        EXPECT_FALSE(ghost->active);
        EXPECT_TRUE(ghost->queued);
        EXPECT_LT(Engine::Length(ghost->position - kid->position), 1.5f);
        Step();  // the deletion is delivered: the ghost is back in its pool
        EXPECT_TRUE(ghost->name.empty());
        EXPECT_FLOAT_EQ(kid->damage, c.attack);  // it possessed once
    }
}

TEST_F(DumbEnemyTest, ASlashAtSpeedHitsOncePerFlash) {
    Place(*kid, {0.0f, 0.0f, 60.0f});
    cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);

    Slash(*ghost, true, EnemyTest::kFrame);
    // A single step of contact gives one hit, adds 0.1 damage, stops the stroke and switches to
    // the hit animation.
    EXPECT_FLOAT_EQ(ghost->damage, 0.1f);
    EXPECT_EQ(stroke->hits, 1);
    EXPECT_FALSE(ghost->flash_done);
    EXPECT_EQ(stroke->physics->GetVelocity(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(static_cast<Engine::cModelGfxCmp*>(ghost->model)->CurrentAnimation(), "GhostOnHit");

    // A second contact a tenth of a second later arrives during the flash: no hit.
    Slash(*ghost, true, 0.1f);
    EXPECT_FLOAT_EQ(ghost->damage, 0.1f);
    EXPECT_EQ(stroke->hits, 1);
    EXPECT_EQ(ghost->State(), eGhostState::Stunned);

    // 0.2 s more takes the contact past the end of the flash, which lasts 0.2 to 0.3 s, so a
    // second hit lands.
    Slash(*ghost, true, 0.2f);
    EXPECT_FLOAT_EQ(ghost->damage, 0.2f);
    EXPECT_EQ(stroke->hits, 2);
}

TEST_F(DumbEnemyTest, TheStrokeHeldStillOrMovedSlowlyDoesNoHarm) {
    Place(*kid, {0.0f, 0.0f, 60.0f});
    cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);

    // The stroke passes through the ghost at speed 12 for a full second, but with slashing off.
    Slash(*ghost, false, 1.0f);

    EXPECT_FLOAT_EQ(ghost->damage, 0.0f);
    EXPECT_EQ(stroke->hits, 0);
    // With no hit, the flash counts as done and its brightness stays at zero.
    EXPECT_TRUE(ghost->flash_done);
    EXPECT_EQ(ghost->State(), eGhostState::Walk);
    EXPECT_FLOAT_EQ(Flash(*ghost), 0.0f);
}

TEST_F(DumbEnemyTest, AHitFlashesUpAndDownInAFifthOfASecondWhileTheGhostStandsStunned) {
    Place(*kid, {0.0f, 0.0f, 60.0f});
    cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);
    Slash(*ghost, true, EnemyTest::kFrame);
    // Takes the stroke away so that only the first hit's flash is measured.
    Place(*stroke, {0.0f, 0.5f, 50.0f});

    float peak = 0.0f;
    float seconds = 0.0f;
    const Vector3 stunned_at = ghost->position;
    // Stops once the flash is done, or after a second if it never ends.
    while (!ghost->flash_done && seconds < 1.0f) {
        Step();
        seconds += EnemyTest::kFrame;
        peak = std::fmax(peak, Flash(*ghost));
        if (!ghost->flash_done) {
            // The ghost must not move while it is stunned.
            EXPECT_EQ(ghost->position, stunned_at);
        }
    }

    // The flash peaks at 0.5 red and is back to zero when it is done.
    EXPECT_NEAR(peak, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Flash(*ghost), 0.0f);
    EXPECT_GT(seconds, 0.2f);
    EXPECT_LT(seconds, 0.3f);
    // The step after the flash ends puts the ghost back into Walk.
    Step();
    EXPECT_EQ(ghost->State(), eGhostState::Walk);
}

TEST_F(DumbEnemyTest, HalfASecondOfSteadySlashingKillsAPlainGhostAfterItsStun) {
    Place(*kid, {0.0f, 0.0f, 60.0f});
    cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);

    float seconds = 0.0f;
    while (!ghost->IsDead() && seconds < 2.0f) {
        Slash(*ghost, true, EnemyTest::kFrame);
        seconds += EnemyTest::kFrame;
    }
    // Hits land about once per flash, near 0, 0.25 and 0.5 s, bringing damage to 0.1, 0.2 and then
    // 0.3, past the 0.25 health. Death therefore falls between 0.4 and 0.6 s.
    EXPECT_EQ(stroke->hits, 3);
    EXPECT_GT(seconds, 0.4f);
    EXPECT_LT(seconds, 0.6f);
    // The killing hit stuns first; death follows once the ghost is back in Walk.
    EXPECT_EQ(ghost->State(), eGhostState::Stunned);
    // Keeps slashing through the rest of the stun to show that a dying ghost takes no more hits.
    Slash(*ghost, true, 0.3f);
    EXPECT_EQ(ghost->State(), eGhostState::Die);
    EXPECT_EQ(stroke->hits, 3);  // no hit once its damage has reached its health
    // The ghost stays active while it stretches. It is deactivated and queued about 0.3 s into its
    // death.
    EXPECT_TRUE(ghost->active);

    Run(0.2f);
    EXPECT_GT(ghost->scale.y, 2.0f);  // stretching toward four times its height
    EXPECT_LT(ghost->scale.x, 0.5f);
    Run(0.1f);
    EXPECT_FALSE(ghost->active);
    EXPECT_TRUE(ghost->queued);
}

TEST_F(DumbEnemyTest, EachKindsDeathIsReportedOnceAsAnEnemyDeathWhereItDied) {
    TestSupport::PlayTestLog played;
    // Captures the play-test events for the length of this test.
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    Place(*kid, {0.0f, 0.0f, 60.0f});
    for (const Game::EntityTypeId type : {Types::DUMB_ENEMY, Types::DUMB_ENEMY_FAST, Types::DUMB_ENEMY_HP}) {
        played.events.clear();
        cDumbEnemy* ghost = Walking(type, {2.5f, 0.0f, -3.0f});
        ASSERT_NE(ghost, nullptr);
        // Setting damage equal to health kills the ghost with no slash, so no stun comes first.
        ghost->damage = ghost->health;
        Run(1.0f);
        EXPECT_TRUE(ghost->queued) << static_cast<int>(type);
        ASSERT_EQ(played.events.size(), 1u) << static_cast<int>(type);
        EXPECT_EQ(played.events[0].kind, Game::iPlayTestEvents::kEnemyDeath);
        // The event must lie within half a unit of the spot where the ghost was made.
        EXPECT_NEAR(played.events[0].at.x, 2.5f, 0.5f);
        EXPECT_NEAR(played.events[0].at.z, -3.0f, 0.5f);
    }
}

TEST_F(DumbEnemyTest, ATouchDuringTheStunPossessesOnlyForThePlainGhost) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(static_cast<int>(c.type));
        kid->damage = 0.0f;
        Place(*kid, {0.0f, 0.0f, 60.0f});
        cDumbEnemy* ghost = Walking(c.type, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(ghost, nullptr);
        Slash(*ghost, true, EnemyTest::kFrame);
        Place(*stroke, {0.0f, 0.5f, 50.0f});
        // One step with the stroke gone leaves the ghost stunned and no longer touched.
        Step();
        ASSERT_EQ(ghost->State(), eGhostState::Stunned);

        // The touch is called directly rather than made through a collision, so it falls exactly
        // inside the stun.
        ghost->OnTouchKid();
        // 0.4 s outlasts the stun, so a touch the ghost kept would have possessed the kid by then.
        Run(0.4f);

        EXPECT_FLOAT_EQ(kid->damage, c.forgets_touch ? 0.0f : c.attack);
        if (c.forgets_touch) {
            EXPECT_EQ(ghost->State(), eGhostState::Walk);
            ghost->Remove();
            Step();
        } else {
            EXPECT_TRUE(ghost->name.empty());  // it possessed the kid and went back to its pool
        }
    }
}

TEST_F(DumbEnemyTest, GhostsStandFrozenOnceTheKidIsDeadOrHasWon) {
    for (const std::uint32_t bit : {Game::cKid::kStatusDead, Game::cKid::kStatusWon}) {
        SCOPED_TRACE(bit);
        kid->status = 0;
        Place(*kid, {0.0f, 0.0f, 30.0f});
        cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(ghost, nullptr);
        Run(0.2f);
        // Checks that the ghost is moving before the kid's status changes.
        ASSERT_GT(Engine::Length(ghost->physics->GetVelocity()), 0.0f);

        kid->status |= bit;
        // One step lets the status take effect. The position after that step is the one the ghost
        // must hold.
        Step();
        const Vector3 frozen_at = ghost->position;
        Run(1.0f);

        EXPECT_EQ(ghost->position, frozen_at);
        EXPECT_EQ(ghost->State(), eGhostState::Walk);
        EXPECT_TRUE(ghost->active);
        // Returns every entity so that the next status bit starts with a fresh ghost.
        Game::cGameFactory::Instance().ReleaseAll();
    }
}

TEST_F(DumbEnemyTest, AKindWithoutItsStatsRecordIsRefusedWithALogLine) {
    LoadStats(R"(<EnemyStats><EnemyStat Name="DollEnemy" Health="1"/></EnemyStats>)");

    // Set-up of the HP kind needs a DollEnemyHP record, which this table lacks, so the factory
    // refuses it and the log names it.
    EXPECT_EQ(Make<Game::cDumbEnemyHP>(Types::DUMB_ENEMY_HP, {0.0f, 0.0f, 0.0f}, "BasicEnemyHP"), nullptr);
    EXPECT_NE(Make<cDumbEnemy>(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f}), nullptr);

    // Destroying the log writes it out, so the file can be read whole.
    const std::string log = EngineLog();
    EXPECT_NE(log.find("Error: "), std::string::npos);
    EXPECT_NE(log.find("\"DollEnemyHP\""), std::string::npos);
    EXPECT_EQ(log.find("\"DollEnemy\""), std::string::npos);
}

// How often a name was played, in "once Name" form.
int Played(const std::vector<std::string>& sounds, const std::string& entry) {
    // Counts exact matches, such as "once SlashMonster".
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), entry));
}

// Sound plays on the clock: a death draws the same random numbers whether or
// not an earlier burst still sounds, so a seeded run repeats exactly.
TEST_F(DumbEnemyTest, ADeathDrawsTheSameRandomNumbersWhetherOrNotABurstStillSounds) {
    const std::uint64_t quiet = DeathDraws();
    // Only whether sounds report as playing changes; the list the sounds are written to stays the
    // same.
    Engine::InstallSoundManager(std::make_unique<BusySounds>(sounds));
    const std::uint64_t busy = DeathDraws();
    EXPECT_GT(quiet, 0u);
    EXPECT_EQ(busy, quiet);
}

TEST_F(DumbEnemyTest, RiseHitDeathAndPossessionEachPlayTheirSoundAndFireTheirEffect) {
    Game::cGlobalEffects& effects = Game::cGlobalEffects::Instance();
    ASSERT_NE(effects.Spawn(), nullptr);
    // The emitters keep their staged bursts because no step updates particles, so each burst shows
    // as a drop of kBurstCount in the emitter's Room.
    const std::uint32_t marks = effects.Spawn()->Room();
    const std::uint32_t sparks = effects.Slashed()->Room();
    const std::uint32_t splatter = effects.Splatter()->Room();
    const std::uint32_t possess_splatter = effects.PossessSplatter()->Room();
    Place(*kid, {0.0f, 0.0f, 60.0f});

    cDumbEnemy* ghost = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(Played(sounds, "once Engine"), 1);  // one rise, one sound
    // The rise leaves one mark, taking one place from the spawn emitter.
    EXPECT_EQ(effects.Spawn()->Room(), marks - 1);

    ghost->damage = ghost->health - 0.05f;  // the next hit kills
    Slash(*ghost, true, EnemyTest::kFrame);
    EXPECT_EQ(Played(sounds, "once SlashMonster"), 1);
    EXPECT_EQ(effects.Slashed()->Room(), sparks - Game::cEmitterSlashed::kBurstCount);
    Place(*stroke, {0.0f, 0.5f, 50.0f});
    Run(1.0f);
    EXPECT_TRUE(ghost->queued);
    // A death plays exactly one of the two death sounds.
    EXPECT_EQ(Played(sounds, "once DumbDeath1") + Played(sounds, "once DumbDeath2"), 1);
    EXPECT_EQ(Played(sounds, "once Engine"), 2);  // the burst at the end of the stretch
    EXPECT_EQ(effects.Splatter()->Room(), splatter - Game::cEmitterSplatter::kBurstCount);

    // The ghost is made two units from the kid so that it reaches her quickly.
    cDumbEnemy* toucher = Walking(Types::DUMB_ENEMY, {0.0f, 0.0f, 58.0f});
    ASSERT_NE(toucher, nullptr);
    // Runs for up to 600 steps, until the possession queues the ghost.
    for (int i = 0; i < 600 && !toucher->queued; ++i) Step();
    EXPECT_EQ(Played(sounds, "once DumbPossess"), 1);
    EXPECT_EQ(Played(sounds, "once GirlHurt"), 1);
    EXPECT_EQ(effects.PossessSplatter()->Room(), possess_splatter - Game::cEmitterPossessSplatter::kBurstCount);
}

}  // namespace
