/*
 * Runs the jack-in-the-box's cycle of hiding, springing up and scaring. The machine starts Dormant
 * with the model hidden, and KidNear wakes it. Scare keeps the kid slowed until she leaves the
 * scare radius, and then Idle sends it back to Dormant. The hidden flag decides both whether the
 * hit flash runs and whether slashes land.
 */
#include "game/entities/enemies/cJackInBox.h"

#include <string>

#include "game/data/ContentNames.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kScareAnimation(Content::kJackScare);
const std::string kDeathAnimation(Content::kJackDeath);
}  // namespace

void cJackInBox::Reset() {
    // The machine is stopped first, so a running ScareExit clears the kid's slowed status before
    // teardown.
    states.Stop();
    hidden = false;
    scare_radius = kScareRadius;
    scare_timer = 0.0f;
    scare_length = kScareLength;
    cSpecialEnemy::Reset();
}

void cJackInBox::TakeStats(const sEnemyStats& /*stats*/) {
    hidden = false;
    Animate(kScareAnimation, false, 1.0f);
}

void cJackInBox::BuildMachine() {
    using J = cJackInBox;
    using S = eJackState;
    states.Build(this);
    states.Add(S::Dormant, &J::DormantEnter, nullptr, nullptr);
    states.Add(S::Rise, &J::RiseEnter, &J::RiseUpdate, nullptr);
    states.Add(S::Scare, &J::ScareEnter, &J::ScareUpdate, &J::ScareExit);
    states.Add(S::Idle, nullptr, nullptr, nullptr);
    states.Add(S::Die, &J::DieEnter, &J::DieUpdate, nullptr);
    states.When(S::Dormant, &J::KidNear, S::Rise);
    states.When(S::Rise, &J::Risen, S::Scare);
    states.When(S::Rise, &J::Dead, S::Die);
    states.When(S::Scare, &J::KidGone, S::Idle);
    states.When(S::Scare, &J::Dead, S::Die);
    states.When(S::Idle, &J::Always, S::Dormant);
}

void cJackInBox::UpdateKind(float dt) {
    if (!active) return;
    StepMachine(dt);
    if (physics != nullptr) physics->SetVelocity({kDrift, 0.0f, 0.0f});
    if (!flash_done && !hidden) RunHitFlash();
}

void cJackInBox::OnStrokeHit() {
    // While it is hidden a slash does nothing: no flash and no damage.
    if (hidden || !SlashLands()) return;
    StartHitFlash();
    damage += stroke->attack_power;
}

void cJackInBox::DormantEnter() {
    hidden = true;
    ShowModel(false);
}

// The scare plays again each time it springs up, so that the head pops out of
// the box as the kid sees it rather than while it lay hidden.
void cJackInBox::RiseEnter() {
    BeginRise();
    hidden = false;
    ShowModel(true);
    Animate(kScareAnimation, false, 1.0f);
}

void cJackInBox::ScareEnter() {
    scare_timer = 0.0f;
    scare_length = kScareLength;
}

void cJackInBox::ScareUpdate(float dt) {
    // The status is set again on every scare step and cleared in ScareExit, so leaving by Idle or
    // by Die both free the kid.
    if (kid != nullptr) kid->status |= cKid::kStatusSlowed;
    scare_timer += dt;
}

void cJackInBox::ScareExit() {
    if (kid != nullptr) kid->status &= ~cKid::kStatusSlowed;
}

void cJackInBox::DieEnter() {
    DeathStart();
    Animate(kDeathAnimation, false, 1.0f);
}

void cJackInBox::DieUpdate(float /*dt*/) {
    // It stays until the non-looping death animation has played, and only then finishes its death.
    if (AnimationOver()) DeathFinish();
}

}  // namespace Game
