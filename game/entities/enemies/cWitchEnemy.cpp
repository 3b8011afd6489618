#include "game/entities/enemies/cWitchEnemy.h"

#include <algorithm>
#include <string>

#include "game/data/ContentNames.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kWalkAnimation(Content::kWitchWalk);
const std::string kOpenAnimation(Content::kWitchGrabStart);
const std::string kHoldAnimation(Content::kWitchHolding);
const std::string kCloseAnimation(Content::kWitchRelease);
}  // namespace

void cWitchEnemy::Reset() {
    states.Stop();
    guard = true;
    grab_timer = regen = 0.0f;
    stats_speed = regen_rate = damage_rate = death_tolerance = distance_modifier = 0.0f;
    cSpecialEnemy::Reset();
}

void cWitchEnemy::TakeStats(const sEnemyStats& stats) {
    stats_speed = stats.speed;
    regen_rate = stats.regen_rate;
    damage_rate = stats.damage_rate;
    death_tolerance = stats.death_tolerance;
    distance_modifier = stats.distance_modifier;
    guard = true;
    grab_timer = 0.0f;
    regen = 0.0f;
    if (third) return;
    // Her size is her own: the shared hold meter stays off.
    dying = true;
    hold_rate = 0.0f;
}

void cWitchEnemy::BuildMachine() {
    using W = cWitchEnemy;
    using S = eWitchState;
    states.Build(this);
    states.Add(S::Rise, &W::RiseEnter, &W::RiseUpdate, nullptr);
    states.Add(S::Guard, &W::GuardEnter, nullptr, nullptr);
    states.Add(S::Walk, &W::WalkEnter, &W::WalkUpdate, &W::StopOnExit);
    states.Add(S::GrabStart, &W::GrabStartEnter, &W::GrabStartUpdate, nullptr);
    states.Add(S::Held, &W::HeldEnter, &W::HeldUpdate, nullptr);
    states.Add(S::Release, &W::ReleaseEnter, &W::ReleaseUpdate, nullptr);
    states.Add(S::Possess, &W::PossessEnter, nullptr, nullptr);
    states.Add(S::Die, &W::DieEnter, &W::DeathFinishUpdate, nullptr);
    states.When(S::Rise, &W::Risen, S::Guard);
    if (third) {
        states.When(S::Guard, &W::Always, S::GrabStart);
    } else {
        states.When(S::Guard, &W::TouchedKid, S::Possess);
        states.When(S::Guard, &W::GuardDown, S::Held);
    }
    states.When(S::Walk, &W::Dead, S::Die);
    states.When(S::Walk, &W::TouchedKid, S::Possess);
    states.When(S::Walk, &W::IsHeld, S::GrabStart);
    states.When(S::Held, &W::Dead, S::Die);
    states.When(S::Held, &W::LetGo, S::Release);
    states.When(S::GrabStart, &W::AnimationDone, S::Held);
    states.When(S::Release, &W::AnimationDone, S::Walk);
}

void cWitchEnemy::UpdateKind(float dt) {
    if (!active) return;
    StepMachine(dt);
    if (kid != nullptr && kid->IsDead() && !guard) Remove();
    if (held) guard = false;
    // A witch without health counts as worn out, rather than divided by zero.
    const float worn = health > 0.0f ? damage / health : 1.0f;
    SetColourOffset(kHurtGlow * worn);
}

void cWitchEnemy::OnStrokeHit() {
    // Unlike a hit that hurts, dropping the guard asks neither for health left nor for a finished hit flash (a
    // witch runs none): one worn out on guard by a bomb's blast still opens to a slash, and then falls at once,
    // instead of standing unbeatable for good.
    if (!guard || stroke == nullptr || !stroke->slashing) return;
    PlaySound(kSlashSound);
    StartHitFlash();
    SparksFromSlash();
    guard = false;
}

void cWitchEnemy::Hurt(float change) { damage = std::clamp(damage + change, 0.0f, std::max(health, 0.0f)); }

void cWitchEnemy::ShrinkWithDamage(float s) {
    if (third) return;
    scale = setup_scale * BackOutScale(health - damage, health, s);
}

void cWitchEnemy::GuardEnter() {
    Animate(kHoldAnimation, true, 1.0f);
    touched_kid = false;
}

void cWitchEnemy::WalkEnter() { Animate(kWalkAnimation, true, 1.0f); }

void cWitchEnemy::WalkUpdate(float dt) {
    speed = std::max(speed, stats_speed);
    ChaseStep();
    Hurt(-(third ? damage_rate : regen) * dt);
}

void cWitchEnemy::GrabStartEnter() { Animate(kOpenAnimation, false, 1.0f); }

void cWitchEnemy::GrabStartUpdate(float dt) {
    grab_timer += dt;
    if (!third) {
        Hurt(damage_rate * dt);
        ShrinkWithDamage(kHeldOvershoot);
        return;
    }
    // No opening length means no time to live at all, rather than a division by zero.
    damage = 0.0f;
    Hurt(death_tolerance > 0.0f ? grab_timer * health / death_tolerance : health);
}

void cWitchEnemy::HeldEnter() {
    StopBody();
    Animate(kHoldAnimation, true, 1.0f);
    touched_kid = false;
}

void cWitchEnemy::HeldUpdate(float dt) {
    Hurt((third ? regen_rate : damage_rate) * dt);
    if (stroke != nullptr && stroke->SquaredReachTo(position) > kHoldReachSquared) LeaveStroke();
    ShrinkWithDamage(kHeldOvershoot);
}

void cWitchEnemy::ReleaseEnter() {
    Animate(kCloseAnimation, false, 1.0f);
    regen = regen_rate;
}

void cWitchEnemy::ReleaseUpdate(float dt) {
    if (third) return;
    Hurt(-regen * dt);
    ShrinkWithDamage(kReleaseOvershoot);
}

}  // namespace Game
