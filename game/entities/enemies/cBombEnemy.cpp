/*
 * Drives the walking bomb through its state machine. Contact callbacks only set triggered or add
 * damage, and the Chase-to-Arm condition reads both on the next update. Arming swells and tints
 * the bomb over arm_time seconds. The Explode entry then takes the bomb out of play and deals one
 * blast of its attack power to everything in range.
 */
#include "game/entities/enemies/cBombEnemy.h"

#include <algorithm>
#include <string>

#include "engine/entity/cSceneManager.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kBlastSound = "Bomb";
}  // namespace

void cBombEnemy::Reset() {
    states.Stop();
    explode_radius = arm_time = self_destruct_radius = 0.0f;
    triggered = false;
    arm_timer = 0.0f;
    cSpecialEnemy::Reset();
}

// Called with the spawn's stats record. It clears the trigger and the timer, so a respawned bomb
// starts unarmed.
void cBombEnemy::TakeStats(const sEnemyStats& stats) {
    explode_radius = stats.explode_radius;
    arm_time = stats.duration;
    self_destruct_radius = stats.self_destruct_radius;
    triggered = false;
    arm_timer = 0.0f;
}

void cBombEnemy::BuildMachine() {
    using B = cBombEnemy;
    using S = eBombState;
    states.Build(this);
    states.Add(S::Rise, &B::RiseEnter, &B::RiseUpdate, nullptr);
    states.Add(S::Idle, nullptr, nullptr, nullptr);
    states.Add(S::Chase, nullptr, &B::ChaseUpdate, &B::StopOnExit);
    states.Add(S::Arm, &B::ArmEnter, &B::ArmUpdate, nullptr);
    states.Add(S::Explode, &B::ExplodeEnter, nullptr, nullptr);
    states.When(S::Rise, &B::Risen, S::Idle);
    // Idle has no callbacks and its condition always holds, so once risen the bomb passes into
    // Chase on the next machine update.
    states.When(S::Idle, &B::Always, S::Chase);
    states.When(S::Chase, &B::Triggered, S::Arm);
    states.When(S::Arm, &B::ArmedLongEnough, S::Explode);
}

void cBombEnemy::SetHeld(bool is_held) {
    held = is_held;
    // A grab and a release both set triggered, so any handling by the stroke leads to Arm.
    triggered = true;
}

void cBombEnemy::OnTouchKid() { triggered = true; }

void cBombEnemy::OnStrokeHit() {
    if (!SlashLands()) return;
    PlaySound(kSlashSound);
    StartHitFlash();
    SparksFromSlash();
    damage += stroke->attack_power;
    ++stroke->hits;
}

void cBombEnemy::ChaseUpdate(float /*dt*/) { ChaseStep(true); }

void cBombEnemy::ArmEnter() { arm_timer = 0.0f; }

void cBombEnemy::ArmUpdate(float dt) {
    // a runs from 0 to 1 over arm_time. With arm_time 2 and arm_timer 1, a is 0.5: 1.25 times the
    // set-up size and half the full orange. The timer advances after use, so the first step leaves
    // the bomb unchanged.
    const float a = std::min(1.0f, arm_timer / arm_time);
    scale = setup_scale * ((1.0f - a) + kArmedSize * a);
    SetColourOffset(kArmedRed * a, kArmedGreen * a, 0.0f, 0.0f);
    arm_timer += dt;
}

void cBombEnemy::ExplodeEnter() {
    if (cEmitterRingExplode* blast = cGlobalEffects::Instance().Explode()) blast->Burst(position, explode_radius);
    // The stroke lets go before Remove, so a held bomb is released as it leaves play.
    LeaveStroke();
    Remove();
    PlaySound(kBlastSound);
    HurtAround();
}

void cBombEnemy::HurtAround() {
    // Distances are compared squared; anything exactly on the radius is out of reach.
    const float reach = explode_radius * explode_radius;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        auto* enemy = dynamic_cast<cBaseEnemy*>(entity);
        if (enemy == nullptr || enemy == this || !enemy->active || enemy->GetType() == GAME_ENT_TYPES::BOSS_ENEMY) {
            continue;
        }
        if (Engine::LengthSquared(enemy->position - position) >= reach) continue;
        enemy->StartHitFlash();
        enemy->damage += attack;
    }
    if (kid != nullptr && Engine::LengthSquared(kid->position - position) < reach) kid->TakeDamage(attack);
}

bool cBombEnemy::Triggered() { return triggered || damage >= health; }

bool cBombEnemy::ArmedLongEnough() { return arm_timer / arm_time > 1.0f; }

}  // namespace Game
