// The spikes: the rising and falling trap's cycle with its body switched
// with it, damage per second of contact whatever the frame rate, the static
// spikes that never go down, and the stroke that cannot touch either.

#include "game/entities/traps/cSpikeTrap.h"

#include <string>

#include "game/entities/traps/cStaticSpike.h"
#include "tests/game/entities/traps/TrapFixture.h"

namespace {

using Engine::Vector3;
using TrapTest::kFrame;
using Game::cSpikeTrap;
using Game::cStaticSpike;
using Game::eSpikeState;
namespace Types = Game::GAME_ENT_TYPES;

class SpikeTrapTest : public TrapTest::TrapFixture {
protected:
    // Seconds spent in state from now until the trap leaves it, at most limit.
    static float TimeIn(const cSpikeTrap& trap, eSpikeState state, float limit = 10.0f) {
        // The first loop waits, uncounted, until the trap enters the state. The second loop counts
        // whole frames while the trap stays in it, so the result is a multiple of kFrame. The
        // limit bounds both loops.
        float spent = 0.0f;
        while (trap.State() != state && spent < limit) {
            Step();
            spent += kFrame;
        }
        spent = 0.0f;
        while (trap.State() == state && spent < limit) {
            Step();
            spent += kFrame;
        }
        return spent;
    }

    // Steps until the trap is in state, at most ten seconds; whether it got there.
    static bool ReachState(const cSpikeTrap& trap, eSpikeState state) {
        // The ten-second bound makes a trap that never reaches the state return false instead of
        // hanging.
        for (float t = 0.0f; t < 10.0f && trap.State() != state; t += kFrame) Step();
        return trap.State() == state;
    }

    // Keeps the kid on the trap for seconds at the frame length dt; the damage she took.
    float DamageStandingOn(const Engine::cEntity& trap, float seconds, float dt) {
        Place(*kid, trap.position);
        const float before = kid->damage;
        Run(seconds, dt);
        // The kid is put back far away so later steps add no damage. The return value is the
        // damage taken during the run only.
        Place(*kid, {0.0f, 0.0f, 40.0f});
        return kid->damage - before;
    }
};

struct Cycle {
    const char* stats;
    float down;
    float up;
};

class SpikeCycleTest : public SpikeTrapTest, public ::testing::WithParamInterface<Cycle> {};

// Each cycle stays Down for Interval and then turns Rising, stays Up for Interval2 and then turns
// Lowering, and falls back to Down within 0.1 seconds. The 2.5-frame tolerance covers the frame
// counted at each edge.
TEST_P(SpikeCycleTest, ItLiesDownForIntervalAndStandsUpForInterval2) {
    LoadStats(GetParam().stats);
    Place(*kid, {0.0f, 0.0f, 40.0f});
    cSpikeTrap* trap = Trap<cSpikeTrap>(Types::SPIKE_TRAP, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    EXPECT_NEAR(TimeIn(*trap, eSpikeState::Down), GetParam().down, 2.5f * kFrame);
    EXPECT_EQ(trap->State(), eSpikeState::Rising);
    EXPECT_NEAR(TimeIn(*trap, eSpikeState::Up), GetParam().up, 2.5f * kFrame);
    EXPECT_EQ(trap->State(), eSpikeState::Lowering);
    Run(0.1f);
    EXPECT_EQ(trap->State(), eSpikeState::Down) << "the fall is quick and the cycle starts again";
    // The Down entered at the step before has already partly passed. Waiting for Rising and then
    // Down again starts the second measurement at the very beginning of a fresh Down.
    ASSERT_TRUE(ReachState(*trap, eSpikeState::Rising));
    ASSERT_TRUE(ReachState(*trap, eSpikeState::Down));
    EXPECT_NEAR(TimeIn(*trap, eSpikeState::Down), GetParam().down, 2.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, SpikeCycleTest,
    ::testing::Values(Cycle{R"(<EnemyStats><EnemyStat Name="SpikeTrap" AttPower="60" Interval="2" Interval2="1"/></EnemyStats>)",
                            2.0f, 1.0f},
                      Cycle{R"(<EnemyStats><EnemyStat Name="SpikeTrap" AttPower="60" Interval="0.5" Interval2="3"/></EnemyStats>)",
                            0.5f, 3.0f}));

TEST_F(SpikeTrapTest, ItsBodyIsOffWhileDownAndOnWhileUp) {
    Place(*kid, {0.0f, 0.0f, 40.0f});
    cSpikeTrap* trap = Trap<cSpikeTrap>(Types::SPIKE_TRAP, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    Step();
    ASSERT_EQ(trap->State(), eSpikeState::Down);
    // While Down the body is disabled, so no contact reaches the kid. While Up it is enabled and
    // raised is set.
    EXPECT_TRUE(trap->physics->IsDisabled());
    EXPECT_FALSE(trap->raised);
    ASSERT_TRUE(ReachState(*trap, eSpikeState::Up));
    EXPECT_FALSE(trap->physics->IsDisabled());
    EXPECT_TRUE(trap->raised);
}

TEST_F(SpikeTrapTest, TheKidOnLoweredSpikesIsUnhurtAndOnRaisedOnesHurtEveryFrame) {
    cSpikeTrap* trap = Trap<cSpikeTrap>(Types::SPIKE_TRAP, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    // kTrapStats keeps the trap Down for 2 seconds, so 1.5 seconds on it cost nothing.
    EXPECT_EQ(DamageStandingOn(*trap, 1.5f, kFrame), 0.0f) << "down for two seconds";
    ASSERT_TRUE(ReachState(*trap, eSpikeState::Up));
    Place(*kid, trap->position);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        // Damage grows by attack * kFrame on every frame of contact, so after frame 3 the total is
        // 3 * attack * kFrame.
        EXPECT_NEAR(kid->damage, frame * trap->attack * kFrame, 1e-4f) << "frame " << frame;
    }
}

// Contact damage is attack per second: the same for a second of contact at either frame rate.
class SpikeFrameRateTest : public SpikeTrapTest, public ::testing::WithParamInterface<float> {};

TEST_P(SpikeFrameRateTest, ASecondOnStaticSpikesCostsTheirAttackAtAnyFrameRate) {
    cStaticSpike* spikes = Trap<cStaticSpike>(Types::STATIC_SPIKE, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(spikes, nullptr);
    const float dt = GetParam();
    // A single step of dt is taken before the kid is placed on the spikes.
    Step(dt);
    // Run steps while t is below 1 - dt / 2, which is exactly 1 / dt frames. That is 30 frames at
    // 1/30 or 60 at 1/60, one second either way, so the damage is attack 60 * 1. The half frame
    // keeps float drift from adding a step.
    EXPECT_NEAR(DamageStandingOn(*spikes, 1.0f - dt / 2.0f, dt), 60.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SpikeFrameRateTest, ::testing::Values(1.0f / 30.0f, 1.0f / 60.0f));

TEST_F(SpikeTrapTest, StaticSpikesStandUpForGood) {
    cStaticSpike* spikes = Trap<cStaticSpike>(Types::STATIC_SPIKE, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(spikes, nullptr);
    // The entity name is StaticSpikeTrap but the body name is SpikeTrap. The body is in the Trap
    // group, which the fixture pairs with the kid.
    EXPECT_EQ(spikes->name, "StaticSpikeTrap");
    EXPECT_EQ(spikes->physics->GetName(), "SpikeTrap");
    EXPECT_EQ(spikes->physics->GetGroupName(), "Trap");
    Run(5.0f);
    EXPECT_FALSE(spikes->physics->IsDisabled());
    // After 5 seconds the body is still enabled and the spikes still hurt, so static spikes have
    // no down phase.
    EXPECT_GT(DamageStandingOn(*spikes, 0.1f, kFrame), 0.0f);
}

TEST_F(SpikeTrapTest, SlashingSpikesDoesNothing) {
    cStaticSpike* spikes = Trap<cStaticSpike>(Types::STATIC_SPIKE, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(spikes, nullptr);
    Place(*kid, {0.0f, 0.0f, 40.0f});
    // The kid stays away so only the stroke touches the spikes. Slashing is set again before each
    // of the ten steps.
    stroke->grabbing = true;
    for (int i = 0; i < 10; ++i) {
        stroke->slashing = true;
        Place(*stroke, spikes->position);
        Step();
    }
    // flash_done stays true, the spikes take no damage, nothing is grabbed and no hit is counted,
    // so slashing them changes nothing.
    EXPECT_TRUE(spikes->flash_done) << "no flash";
    EXPECT_EQ(spikes->damage, 0.0f);
    EXPECT_EQ(stroke->grabbed, nullptr) << "nor grabbed";
    EXPECT_EQ(stroke->hits, 0);
}

TEST_F(SpikeTrapTest, SpikesWithoutTheirRecordAreRefusedWithALogLine) {
    LoadStats(R"(<EnemyStats><EnemyStat Name="DollEnemy"/></EnemyStats>)");
    // Without a SpikeTrap record both spike kinds are refused. The single log search covers the
    // line that names the record.
    EXPECT_EQ(Trap<cSpikeTrap>(Types::SPIKE_TRAP, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Trap<cStaticSpike>(Types::STATIC_SPIKE, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_NE(EngineLog().find("no \"SpikeTrap\" record"), std::string::npos);
}

}  // namespace
