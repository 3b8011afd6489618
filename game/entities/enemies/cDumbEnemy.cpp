/*
 * Runs the plain ghost and the ghost kinds built on it. Setup makes the body, builds the state
 * table once and spawns the ghost. Spawn refills its numbers from the stats record and restarts it
 * at Rise. Each frame UpdateKind steps the machine, whose Walk steers by TurnTowardKid, and runs
 * the hit flash that OnStrokeHit starts. The flash's flag moves Walk to Stunned and back.
 */
#include "game/entities/enemies/cDumbEnemy.h"

#include <string>

#include "game/entities/enemies/GroundTurn.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

const std::string kWalkAnimation = "GhostWalk";
const std::string kHitAnimation = "GhostOnHit";

}  // namespace

bool cDumbEnemy::SetUpFromLevel(const LevelObjectValues& values) {
    // If the body set-up fails, kid and stroke are left unset.
    if (!Setup(values.position, values.scale)) return false;
    // A value that is not a cKid gives null, and WalkUpdate then returns without moving the ghost.
    kid = dynamic_cast<cKid*>(values.kid);
    stroke = dynamic_cast<cStroke*>(values.stroke);
    return true;
}

bool cDumbEnemy::Setup(const Engine::Vector3& at, const Engine::Vector3& size) {
    if (!SetUpBody(kind.names, at, size)) return false;
    BuildMachine();
    Spawn(at);
    return true;
}

void cDumbEnemy::BuildMachine() {
    if (machine) return;  // built in an earlier life of this pooled ghost, stopped since
    machine = std::make_unique<Engine::cStateMachine<cDumbEnemy>>(this);
    using M = cDumbEnemy;
    // Each state is kept as a pointer so that State can name the current one. Empty callbacks fill
    // the slots a state does not use.
    auto* rising = machine->AddState(&M::Nothing, &M::RiseEnter, &M::RiseUpdate, &M::Nothing, &M::Nothing);
    auto* walking = machine->AddState(&M::Nothing, &M::WalkEnter, &M::WalkUpdate, &M::WalkExit, &M::Nothing);
    auto* stunning = machine->AddState(&M::Nothing, &M::Nothing, &M::NothingUpdate, &M::Nothing, &M::Nothing);
    auto* possessing = machine->AddState(&M::Nothing, &M::PossessEnter, &M::NothingUpdate, &M::Nothing, &M::Nothing);
    auto* dying_state = machine->AddState(&M::Nothing, &M::DieEnter, &M::DieUpdate, &M::Nothing, &M::Nothing);
    rising->AddTrigger(&M::Risen, walking);
    // Death is tested first, so a ghost killed by a slash dies when its stun ends.
    walking->AddTrigger(&M::Dead, dying_state);
    walking->AddTrigger(&M::TouchedKid, possessing);
    walking->AddTrigger(&M::Flashing, stunning);
    stunning->AddTrigger(&M::FlashOver, walking);
    rise = rising;
    walk = walking;
    stunned = stunning;
    possess = possessing;
    die = dying_state;
}

void cDumbEnemy::Reset() {
    if (machine) machine->Stop();
    cBaseEnemy::Reset();
}

void cDumbEnemy::Spawn(const Engine::Vector3& at) {
    // With no stats record it returns before any of the steps below, so the machine is never
    // started.
    if (!TakeSpawnStats(kind.names.stats_name)) return;
    hold_rate = kGhostHoldRate;
    Animate(kWalkAnimation, true, 1.0f);
    SetPosition(at);
    if (machine) machine->Start(rise);
}

void cDumbEnemy::UpdateKind(float dt) {
    if (!active) return;
    if (machine) machine->Update(dt);
    if (!flash_done) RunHitFlash();
    // Once the kid is dead, every active ghost is removed on its next update, whatever its state.
    if (kid != nullptr && kid->IsDead()) Remove();
}

void cDumbEnemy::OnTouchKid() { touched_kid = true; }

void cDumbEnemy::OnStrokeHit() {
    if (!SlashLands()) return;
    SparksFromSlash();
    // Each slash that lands adds the stroke's power and starts the flash; Flashing then sends a
    // walking ghost to Stunned.
    damage += stroke->attack_power;
    PlaySound(kSlashSound);
    StartHitFlash();
    Animate(kHitAnimation, true, 1.0f);
    ++stroke->hits;
}

eGhostState cDumbEnemy::State() const {
    const Engine::iState* current = machine ? machine->GetCurrent() : nullptr;
    if (current == nullptr) return eGhostState::None;
    if (current == rise) return eGhostState::Rise;
    if (current == walk) return eGhostState::Walk;
    if (current == stunned) return eGhostState::Stunned;
    if (current == possess) return eGhostState::Possess;
    // Any other state can only be the die state, the one pointer not compared above.
    return eGhostState::Die;
}

Engine::Vector3 cDumbEnemy::TurnTowardKid() const {
    // The height difference is dropped, so the ghost turns only about the vertical axis.
    const Engine::Vector3 to_kid{kid->position.x - position.x, 0.0f, kid->position.z - position.z};
    // It turns by the angle divided by the kind's divisor. At 30 from the kid, the plain ghost
    // (15) turns 2, the fast one (5) turns 6 and the tough one (25) turns 1.2.
    return TurnToward(facing, to_kid, AngleBetween(facing, to_kid) / kind.turn_divisor);
}

void cDumbEnemy::RiseEnter() { BeginRise(); }

void cDumbEnemy::RiseUpdate(float dt) { UpdateRise(dt); }

void cDumbEnemy::WalkEnter() {
    Animate(kWalkAnimation, true, 1.0f);
    if (kind.forgets_touch) touched_kid = false;
}

void cDumbEnemy::WalkUpdate(float /*dt*/) {
    if (kid == nullptr) return;
    const Engine::Vector3 heading = TurnTowardKid();
    if (physics != nullptr) {
        // Zeroing first keeps the velocity at exactly heading times speed each frame, instead of
        // letting it pile up.
        physics->SetVelocity({});
        physics->AddVelocity(heading * speed);
    }
    Face(heading);
}

// Stopping the body here leaves a stunned or possessing ghost standing still.
void cDumbEnemy::WalkExit() { StopBody(); }

void cDumbEnemy::PossessEnter() { PossessKid(true); }

void cDumbEnemy::DieEnter() { BeginBurst(); }

void cDumbEnemy::DieUpdate(float dt) { UpdateBurst(dt); }

bool cDumbEnemy::Risen() { return RiseOver(); }

bool cDumbEnemy::Dead() { return IsDead(); }

bool cDumbEnemy::TouchedKid() { return touched_kid; }

bool cDumbEnemy::Flashing() { return !flash_done; }

bool cDumbEnemy::FlashOver() { return flash_done; }

}  // namespace Game
