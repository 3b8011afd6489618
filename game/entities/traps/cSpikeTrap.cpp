/*
 * Drives rising and falling spikes with a five-state machine layered on cStaticSpike. StartCycle
 * runs once the body exists: it loads the two intervals, resets the timer, and builds and starts
 * the machine. From then on UpdateKind steps the machine before the base per-frame work. Entering
 * Down or Up zeroes phase_timer, which CountUpdate advances, and switches the body off or on.
 * Rising and Lowering only wait for their one-shot animation to end.
 */
#include "game/entities/traps/cSpikeTrap.h"

#include <optional>
#include <string>

#include "game/data/ContentNames.h"
#include "game/data/cEnemyStatsTable.h"

namespace Game {

void cSpikeTrap::Reset() {
    // The machine is stopped here, and StartCycle builds and starts it again on the next setup.
    states.Stop();
    down_time = up_time = phase_timer = 0.0f;
    raised = false;
    cStaticSpike::Reset();
}

void cSpikeTrap::StartCycle() {
    // Setup has found the record already.
    if (const std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(kStatsName)) {
        // Without the record the intervals keep their current values, which are zero after Reset.
        down_time = stats->interval;
        up_time = stats->interval2;
    }
    Animate(std::string(Content::kSpikeDown), true, 1.0f);
    phase_timer = 0.0f;
    raised = false;
    // Built before Start, because Start enters Begin through the table added here.
    BuildMachine();
    states.Start(eSpikeState::Begin);
}

void cSpikeTrap::BuildMachine() {
    using T = cSpikeTrap;
    using S = eSpikeState;
    states.Build(this);
    states.Add(S::Begin, &T::BeginEnter, nullptr, nullptr);
    states.Add(S::Down, &T::DownEnter, &T::CountUpdate, nullptr);
    states.Add(S::Rising, &T::RisingEnter, nullptr, nullptr);
    states.Add(S::Up, &T::UpEnter, &T::CountUpdate, nullptr);
    states.Add(S::Lowering, &T::LoweringEnter, nullptr, nullptr);
    // Each state moves on once its test returns true: with down_time 2, DownLongEnough first
    // passes on the frame phase_timer is strictly greater than 2.
    states.When(S::Begin, &T::Always, S::Down);
    states.When(S::Down, &T::DownLongEnough, S::Rising);
    states.When(S::Rising, &T::MoveOver, S::Up);
    states.When(S::Up, &T::UpLongEnough, S::Lowering);
    states.When(S::Lowering, &T::MoveOver, S::Down);
}

void cSpikeTrap::UpdateKind(float dt) {
    // The machine steps first, then the base records dt for contact damage and runs the flash.
    states.Update(dt);
    cStaticSpike::UpdateKind(dt);
}

// Every animation starts again from its first frame.
void cSpikeTrap::BeginEnter() { Animate(std::string(Content::kSpikeDown), true, 1.0f); }

void cSpikeTrap::DownEnter() {
    phase_timer = 0.0f;
    SwitchBody(false);
    raised = false;
    Animate(std::string(Content::kSpikeDown), true, 1.0f);
}

// Not looped, so AnimationOver can become true and MoveOver ends Rising.
void cSpikeTrap::RisingEnter() { Animate(std::string(Content::kSpikeRising), false, kMoveAnimationSpeed); }

void cSpikeTrap::UpEnter() {
    phase_timer = 0.0f;
    SwitchBody(true);
    raised = true;
    Animate(std::string(Content::kSpikeUp), true, 1.0f);
}

void cSpikeTrap::LoweringEnter() { Animate(std::string(Content::kSpikeLowering), false, kMoveAnimationSpeed); }

void cSpikeTrap::SwitchBody(bool on) {
    // The body's disabled flag is the inverse of on; with no body nothing happens.
    if (physics != nullptr) physics->SetDisabled(!on);
}

}  // namespace Game
