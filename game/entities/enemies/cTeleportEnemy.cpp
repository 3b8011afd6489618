/*
 * Drives the magician through Rise, Seek, Walk, Possess and Die using the shared seeking helpers.
 * Seek hides the model, turns fully toward the kid each frame and puffs every puff_interval. Walk
 * shows the model and moves after the pause. A landed slash sets was_hit, which ends the walk
 * through WalkedOrHit.
 */
#include "game/entities/enemies/cTeleportEnemy.h"

#include <string>

#include "game/data/ContentNames.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kWalkAnimation(Content::kMagicianWalk);
}  // namespace

void cTeleportEnemy::Reset() {
    states.Stop();
    hidden = was_hit = false;
    puff_timer = 0.0f;
    puff_interval = kPuffInterval;
    distance_modifier = 0.0f;
    cSeekingEnemy::Reset();
}

void cTeleportEnemy::TakeStats(const sEnemyStats& stats) {
    distance_modifier = stats.distance_modifier;
    hidden = false;
    was_hit = false;
    // TakeStats runs inside Spawn, so every spawn draws a new seek time and restarts the looping
    // walk animation.
    DrawSeekTime();
    Animate(kWalkAnimation, true, 1.0f);
}

void cTeleportEnemy::BuildMachine() {
    using T = cTeleportEnemy;
    using S = eTeleportState;
    states.Build(this);
    states.Add(S::Rise, &T::RiseEnter, &T::RiseUpdate, nullptr);
    states.Add(S::Seek, &T::SeekEnter, &T::SeekUpdate, nullptr);
    states.Add(S::Walk, &T::WalkEnter, &T::WalkUpdate, &T::StopOnExit);
    states.Add(S::Possess, &T::PossessEnter, nullptr, nullptr);
    states.Add(S::Die, &T::DieEnter, &T::DieUpdate, nullptr);
    states.When(S::Rise, &T::Risen, S::Seek);
    states.When(S::Walk, &T::WalkedOrHit, S::Seek);
    states.When(S::Walk, &T::Dead, S::Die);
    states.When(S::Walk, &T::TouchedKid, S::Possess);
    states.When(S::Seek, &T::Dead, S::Die);
    states.When(S::Seek, &T::SoughtLongEnough, S::Walk);
    states.When(S::Seek, &T::TouchedKid, S::Possess);
}

void cTeleportEnemy::OnStrokeHit() {
    // While hidden, a slash has no effect at all, not even its sound.
    if (hidden || !SlashLands()) return;
    PlaySound(kSlashSound);
    StartHitFlash();
    was_hit = true;
    damage += stroke->attack_power;
    // This hit is counted on the stroke's hits.
    ++stroke->hits;
}

void cTeleportEnemy::SeekEnter() {
    StartSeek();
    // Clearing was_hit here lets the next walk run its full time rather than ending at once.
    was_hit = false;
    hidden = true;
    ShowModel(false);
    Puff();
    puff_timer = 0.0f;
}

void cTeleportEnemy::SeekUpdate(float dt) {
    // At most one puff comes per frame. With an interval of 0.1 and frames of 0.016, a puff comes
    // every seventh frame.
    if (puff_timer >= puff_interval) {
        Puff();
        puff_timer = 0.0f;
    }
    // A share of 1 turns by the whole angle plus the jitter on every frame.
    SeekStep(dt, 1.0f);
    puff_timer += dt;
}

void cTeleportEnemy::WalkEnter() {
    StartWalk();
    ShowModel(true);
    hidden = false;
    Puff();
}

void cTeleportEnemy::Puff() {
    if (cEmitterPoof* poof = cGlobalEffects::Instance().Poof()) poof->Burst(position);
}

}  // namespace Game
