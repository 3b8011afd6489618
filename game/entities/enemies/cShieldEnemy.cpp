/*
 * Runs the shield doll's state machine along with its hit and death rules. BuildMachine registers
 * the states and transitions before StartMachine enters Rise, and Reset stops the machine before
 * the base reset.
 */
#include "game/entities/enemies/cShieldEnemy.h"

#include <algorithm>
#include <string>

#include "game/data/SoundNames.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kChaseSound(Content::kShieldChaseSound);
}  // namespace

void cShieldEnemy::Reset() {
    states.Stop();
    cSpecialEnemy::Reset();
}

void cShieldEnemy::BuildMachine() {
    using D = cShieldEnemy;
    using S = eShieldState;
    states.Build(this);
    states.Add(S::Rise, &D::RiseEnter, &D::RiseUpdate, nullptr);
    states.Add(S::Chase, &D::ChaseEnter, &D::ChaseUpdate, &D::StopOnExit);
    states.Add(S::Possess, &D::PossessEnter, nullptr, nullptr);
    states.Add(S::Die, &D::DieEnter, &D::DeathFinishUpdate, nullptr);
    states.When(S::Rise, &D::Risen, S::Chase);
    states.When(S::Chase, &D::Dead, S::Die);
    states.When(S::Chase, &D::TouchedKid, S::Possess);
}

void cShieldEnemy::OnStrokeHit() {
    // A landing slash only flashes and damages the doll; nothing is added to the stroke's hits.
    if (!SlashLands()) return;
    PlaySound(kSlashSound);
    StartHitFlash();
    damage += stroke->attack_power;
}

void cShieldEnemy::ChaseEnter() { PlaySoundUnlessPlaying(kChaseSound); }

void cShieldEnemy::DieEnter() {
    // The refill is capped at max_energy, so energy 80 of 100 becomes 100, not 130; without a
    // stroke only DeathStart runs.
    if (stroke != nullptr) stroke->energy = std::min(stroke->energy + kEnergyRefill, stroke->max_energy);
    DeathStart();
}

}  // namespace Game
