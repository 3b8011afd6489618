/*
 * Sets up a breakable crate and runs it through idle, break and gone states: idle until IsDead
 * reports it dead, then a short break that flattens it while stretching it upward, then removal.
 * SetUpFromLevel fills health and attack from the stats table before it calls CreateBody and
 * BuildMachine. OnStrokeHit adds damage between frames, and UpdateKind advances the machine and
 * any running hit flash.
 */
#include "game/entities/items/cDestructables.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/data/SoundNames.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

constexpr float kRadians = 0.017453292f;

}  // namespace

bool cDestructables::SetUpFromLevel(const LevelObjectValues& values) {
    // The lookup happens before anything is named or created, so a missing record leaves the
    // entity untouched and the caller gets false.
    const std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(kStatsName);
    if (!stats) {
        Engine::LogError(std::string("crate \"") + kind.body_name + "\": the enemy stats table has no \"" +
                         kStatsName + "\" record; the crate is not set up");
        return false;
    }
    if (name.empty()) {
        Init(kEntityName);
    } else {
        name = kEntityName;
    }
    // dynamic_cast leaves kid or stroke null when the level's object is not of that type;
    // OnStrokeHit checks stroke for null before using it.
    kid = dynamic_cast<cKid*>(values.kid);
    stroke = dynamic_cast<cStroke*>(values.stroke);
    health = stats->health;
    attack = stats->attack_power;
    hold_rate = kind.hold_rate;
    position = values.position;
    scale = values.scale;
    setup_scale = values.scale;
    rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, values.rotation_degrees * kRadians);
    RebuildWorld();
    AttachPrefabModel(*this, GetType());
    SetColourOffset(0.0f);
    CreateBody();
    BuildMachine();
    return true;
}

void cDestructables::CreateBody() {
    Engine::cCollisionAABB* box = MakeModelBox(*this, scale * 0.5f);
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kCollisionGroup, box, kind.body_name, &position);
    physics->SetRestitution(kRestitution);
    AttachPhysics();
}

void cDestructables::BuildMachine() {
    machine = std::make_unique<Engine::cStateMachine<cDestructables>>(this);
    using M = cDestructables;
    auto* waiting = machine->AddState(&M::Nothing, &M::Nothing, &M::NothingUpdate, &M::Nothing, &M::Nothing);
    auto* broken = machine->AddState(&M::Nothing, &M::BreakEnter, &M::BreakUpdate, &M::BreakExit, &M::Nothing);
    auto* leaving = machine->AddState(&M::Nothing, &M::GoneEnter, &M::NothingUpdate, &M::Nothing, &M::Nothing);
    // Only idle leaves on damage. Break leaves on the Always trigger, and gone has no trigger, so
    // the machine ends there.
    waiting->AddTrigger(&M::Broken, broken);
    broken->AddTrigger(&M::Always, leaving);
    idle = waiting;
    breaking = broken;
    gone = leaving;
    machine->Start(idle);
}

void cDestructables::Reset() {
    // The state pointers were handed out by this machine, so they are cleared along with it; State
    // then reports None.
    machine.reset();
    idle = breaking = gone = nullptr;
    break_timer = 0.0f;
    break_started = false;
    break_scale = {1.0f, 1.0f, 1.0f};
    cBaseEnemy::Reset();
}

void cDestructables::UpdateKind(float dt) {
    if (!active) return;
    if (machine) machine->Update(dt);
    if (!flash_done) RunHitFlash();
}

void cDestructables::SetHeld(bool is_held) {
    held = is_held;
    // NoResponse is set while held and cleared on release, so the held crate passes through other
    // bodies.
    if (physics != nullptr) physics->SetFlag(Engine::ePhysicsFlags::NoResponse, is_held);
}

void cDestructables::OnStrokeHit() {
    // A hit counts only when no flash is running, the damage is still below the health, and the
    // stroke is slashing. Example: with health 3 and attack power 1, three hits bring damage to 3,
    // and later hits are ignored.
    if (!flash_done || health <= damage || stroke == nullptr || !stroke->slashing) return;
    damage += stroke->attack_power;
    PlaySound(std::string(Content::kSlashHitSound));
    StartHitFlash();
    ++stroke->hits;
}

eCrateState cDestructables::State() const {
    const Engine::iState* current = machine ? machine->GetCurrent() : nullptr;
    if (current == nullptr) return eCrateState::None;
    if (current == idle) return eCrateState::Idle;
    if (current == breaking) return eCrateState::Break;
    return eCrateState::Gone;
}

void cDestructables::BreakEnter() {
    // The hold meter must not rescale a crate that is breaking.
    dying = true;
    break_timer = 0.0f;
    break_started = false;
    break_scale = scale;
}

void cDestructables::BreakUpdate(float dt) {
    if (!break_started) {
        break_started = true;
        if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) shown->SetSpeed(0.0f);
        PlaySound(std::string(kind.break_sound));
    }
    break_timer += dt;
    const float t = std::min(1.0f, break_timer / kBreakTime);
    // Linear blend from the scale at break start toward (0, kBreakHeight, 0). With break_scale
    // (1,1,1) and break_timer 0.125, t is 0.5 and the scale becomes (0.5, 2.5, 0.5).
    scale = Engine::Vector3{0.0f, kBreakHeight, 0.0f} * t + break_scale * (1.0f - t);
    // Removal waits until the timer passes kBreakTime; the min above holds t at 1 on that last
    // frame.
    if (break_timer <= kBreakTime) return;
    LeaveStroke();
    Remove();
}

void cDestructables::BreakExit() {
    if (cEmitterCrate* splinters = cGlobalEffects::Instance().Crate()) splinters->Burst(position);
}

void cDestructables::GoneEnter() {
    LeaveStroke();
    Remove();
}

}  // namespace Game
