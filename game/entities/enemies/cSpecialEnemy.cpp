/*
 * Gives the special kinds their shared set-up, spawning and behaviours. SetUpFromLevel stores the
 * kid and stroke, then Setup builds the body, calls the kind's BuildMachine and spawns. Spawn
 * takes the stats, clears damage and touched_kid, places the enemy and starts the machine.
 * UpdateKind then steps the machine each frame and runs the hit flash until it is done.
 */
#include "game/entities/enemies/cSpecialEnemy.h"

#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "game/data/PlayTestEvents.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/enemies/GroundTurn.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

// The kid comes before the set-up: a kind may look at it as it spawns.
bool cSpecialEnemy::SetUpFromLevel(const LevelObjectValues& values) {
    if (name.empty()) Init(names.entity_name);
    kid = dynamic_cast<cKid*>(values.kid);
    stroke = dynamic_cast<cStroke*>(values.stroke);
    // If set-up fails, the kid and stroke are cleared again so the failed object holds neither.
    if (Setup(values.position, values.scale)) return true;
    kid = nullptr;
    stroke = nullptr;
    return false;
}

bool cSpecialEnemy::Setup(const Engine::Vector3& at, const Engine::Vector3& size) {
    if (!SetUpBody(names, at, size)) return false;
    BuildMachine();
    Spawn(at);
    return true;
}

void cSpecialEnemy::Spawn(const Engine::Vector3& at) {
    if (names.stats_name != nullptr) {
        const std::optional<sEnemyStats> stats = TakeSpawnStats(names.stats_name);
        // A missing stats record ends the spawn before damage, position or the machine are
        // touched.
        if (!stats) return;
        TakeStats(*stats);
    }
    damage = 0.0f;
    touched_kid = false;
    SetPosition(at);
    StartMachine();
}

void cSpecialEnemy::UpdateKind(float dt) {
    if (!active) return;
    StepMachine(dt);
    if (!flash_done) RunHitFlash();
}

Engine::Vector3 cSpecialEnemy::GroundToKid() const {
    if (kid == nullptr) return {};
    // The height difference is dropped before normalising, so a kid above or below still gives a
    // flat direction.
    return Engine::Normalise({kid->position.x - position.x, 0.0f, kid->position.z - position.z});
}

float cSpecialEnemy::DistanceToKidSquared() const {
    // The largest float makes any distance test against the kid fail when there is no kid.
    if (kid == nullptr) return std::numeric_limits<float>::max();
    return Engine::LengthSquared(kid->position - position);
}

void cSpecialEnemy::ChaseStep(bool face_away) {
    const Engine::Vector3 way = GroundToKid();
    if (physics != nullptr) physics->SetVelocity(way * speed);
    Face(face_away ? way * -1.0f : way);
}

Engine::Vector3 cSpecialEnemy::SeekTurn(float share) {
    const Engine::Vector3 toward = GroundToKid();
    // jitter = rnd(40) + angle - 20. With an angle of 30 and a roll of 25 it is 35, and a share of
    // 0.5 turns by 17.5.
    const float jitter = static_cast<float>(Engine::rnd(kJitterChoices)) + AngleBetween(facing, toward) - kJitterOffset;
    Face(TurnToward(facing, toward, jitter * share));
    return facing;
}

void cSpecialEnemy::DeathStart() {
    PlayTestEvents().SendEvent(iPlayTestEvents::kEnemyDeath, position);
    SetColourOffset(kDeathShade);
}

void cSpecialEnemy::DeathFinish() {
    // While queued the finish returns at once, so the sound, splatter and removal are not
    // repeated.
    if (queued) return;
    PlaySound(kRiseSound);
    if (cEmitterSplatter* splatter = cGlobalEffects::Instance().Splatter()) splatter->Burst(position);
    LeaveStroke();
    Remove();
}

}  // namespace Game
