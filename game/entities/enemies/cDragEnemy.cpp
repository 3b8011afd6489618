/*
 * Drives the drag enemy through its states and contacts. Reset and Spawn prepare each pooled life,
 * and BuildMachine wires the seeking helpers to the flags set by the contact callback (crashed,
 * the touch of the kid). While the stroke holds it, HeldUpdate keeps it under the stroke at the
 * lifted height, and HeldExit puts it back on its ground.
 */
#include "game/entities/enemies/cDragEnemy.h"

#include <string>

#include "game/data/ContentNames.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {
const std::string kRollAnimation(Content::kDragRoll);
}  // namespace

void cDragEnemy::Reset() {
    // The machine is stopped before the base reset, so a held enemy's exit still finds its body
    // and puts it down.
    states.Stop();
    crashed = false;
    ground_height = 0.0f;
    cSeekingEnemy::Reset();
}

void cDragEnemy::Spawn(const Engine::Vector3& at) {
    speed = base_speed = kSpeed;
    DrawSeekTime();
    crashed = false;
    Animate(kRollAnimation, true, 1.0f);
    cSpecialEnemy::Spawn(at);
}

void cDragEnemy::BuildMachine() {
    using D = cDragEnemy;
    using S = eDragState;
    states.Build(this);
    states.Add(S::Rise, &D::RiseEnter, &D::RiseUpdate, nullptr);
    states.Add(S::Seek, &D::StartSeek, &D::SeekUpdate, nullptr);
    states.Add(S::Walk, &D::StartWalk, &D::WalkUpdate, &D::StopOnExit);
    states.Add(S::Held, &D::HeldEnter, &D::HeldUpdate, &D::HeldExit);
    states.Add(S::Possess, &D::PossessEnter, nullptr, nullptr);
    states.Add(S::Die, &D::DieEnter, &D::DieUpdate, nullptr);
    // A state's triggers are tried in the order they were added, and at most one fires per step. A
    // walker that is grabbed and crashes in the same frame goes to Held, then to Die on the next
    // step.
    states.When(S::Rise, &D::Risen, S::Seek);
    states.When(S::Walk, &D::IsHeld, S::Held);
    states.When(S::Walk, &D::WalkedLongEnough, S::Seek);
    states.When(S::Walk, &D::Crashed, S::Die);
    states.When(S::Walk, &D::TouchedKid, S::Possess);
    states.When(S::Seek, &D::SoughtLongEnough, S::Walk);
    states.When(S::Seek, &D::IsHeld, S::Held);
    states.When(S::Seek, &D::Crashed, S::Die);
    states.When(S::Seek, &D::TouchedKid, S::Possess);
    states.When(S::Held, &D::LetGo, S::Seek);
    states.When(S::Held, &D::Crashed, S::Die);
}

// Every test is made: one contact can be with a body that is several of these.
std::int32_t cDragEnemy::OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    auto* drag = dynamic_cast<cDragEnemy*>(static_cast<cBaseEnemy*>(self->GetOwner()));
    if (drag == nullptr || other == nullptr) return 0;
    const std::string other_name = other->GetName();
    if (StartsWith(other_name, "Stroke")) {
        drag->OnStrokeHit();
        if (drag->stroke != nullptr) drag->stroke->OnEnemyContact(drag);
    }
    if (StartsWith(other_name, "Kid")) drag->OnTouchKid();
    if (StartsWith(other_name, "DragEnemy")) {
        // Both enemies of the contact are marked. A flag set during Rise, which has no crash
        // trigger, stays set until Seek tests it.
        drag->crashed = true;
        if (auto* hit = dynamic_cast<cDragEnemy*>(static_cast<cBaseEnemy*>(other->GetOwner()))) hit->crashed = true;
    }
    return 0;
}

void cDragEnemy::HeldUpdate(float /*dt*/) {
    if (stroke != nullptr) SetPosition({stroke->position.x, ground_height + kHeldLift, stroke->position.z});
}

void cDragEnemy::HeldExit() { SetPosition({position.x, ground_height, position.z}); }

}  // namespace Game
