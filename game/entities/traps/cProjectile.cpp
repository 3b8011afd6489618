/*
 * Flies a trap's arrow. Setup places it and gives it a prefab model and a contact body. Update
 * sets the body's velocity each frame and removes the arrow once it has passed its target.
 * OnContact removes it when it touches the kid, whom it also damages, or the stroke. Remove tells
 * the launching trap through LeaveLauncher and queues deletion with the factory; Reset also calls
 * LeaveLauncher, so the trap hears whichever way the arrow ends.
 */
#include "game/entities/traps/cProjectile.h"

#include <cmath>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/traps/cArrowTrap.h"

namespace Game {

namespace {
const char* const kEntityName = "Projectile";
const char* const kGroup = "Projectile";
const char* const kBodyName = "Projectile";

// rfind from position 0 only tests the start, so "Kid" matches any body name that begins with it.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

void cProjectile::Reset() {
    LeaveLauncher();
    speed = damage = 0.0f;
    direction = target = {};
    cEntity::Reset();
}

void cProjectile::Setup(const Engine::Vector3& at, const Engine::Vector3& way, const Engine::Vector3& aim,
                        float how_fast, float how_hard, cArrowTrap* launcher) {
    // A projectile that already has a name only has it overwritten; Init runs only when the name
    // is empty.
    if (name.empty()) {
        Init(kEntityName);
    } else {
        name = kEntityName;
    }
    position = at;
    scale = {1.0f, 1.0f, 1.0f};
    rotation = Engine::Quaternion::Identity();
    speed = how_fast;
    damage = how_hard;
    direction = way;
    target = aim;
    fired_by = launcher;
    AttachPrefabModel(*this, GetType());
    // The model is pointed before RebuildWorld so the first world matrix already faces the flight,
    // and CreateBody comes after AttachPrefabModel because the box is sized through MakeModelBox.
    PointAlongFlight();
    RebuildWorld();
    CreateBody();
}

void cProjectile::CreateBody() {
    physics = Engine::cPhysicsWorld::Instance().CreateObject(
        kGroup, MakeModelBox(*this, {kDefaultHalfSize, kDefaultHalfSize, kDefaultHalfSize}), kBodyName, &position);
    // NoResponse is set so that contacts reach OnContact without pushing the arrow or what it
    // meets.
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(kRestitution);
    // The owner is stored as a cProjectile pointer, the type OnContact casts GetOwner back to.
    physics->SetOwner(static_cast<cProjectile*>(this));
    physics->SetCallback(&cProjectile::OnContact);
}

void cProjectile::Update(float /*dt*/) {
    if (!active) return;
    RebuildWorld();
    // The remaining way dotted with the direction turns negative once the target is passed: from
    // the origin toward (10, 0, 0) along (1, 0, 0), at x = 10.5 it is -0.5 and the arrow leaves.
    if (Engine::LengthSquared(direction) == 0.0f || Engine::Dot(target - position, direction) < 0.0f) {
        Remove();
        return;
    }
    // dt is unused: Update only sets the body's velocity and never moves position itself.
    if (physics != nullptr) physics->SetVelocity(direction * speed);
    PointAlongFlight();
}

void cProjectile::PointAlongFlight() {
    // Only the horizontal part counts, so a purely vertical flight keeps the last rotation; back
    // is the flight reversed, giving the yaw that points the model's -x along the flight.
    const Engine::Vector3 back{-direction.x, 0.0f, -direction.z};
    if (Engine::LengthSquared(back) == 0.0f) return;
    rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, std::atan2(-back.z, back.x));
}

void cProjectile::LeaveLauncher() {
    // fired_by is cleared after the call, so a second LeaveLauncher, as from Reset after Remove,
    // tells the trap nothing.
    if (fired_by != nullptr) fired_by->Landed(this);
    fired_by = nullptr;
}

void cProjectile::Remove() {
    // Once the entity is marked queued this returns at once, so an arrow is reported and queued
    // for deletion only once.
    if (queued) return;
    LeaveLauncher();
    cGameFactory::Instance().QueueDeletion(static_cast<Engine::cEntity*>(this));
}

std::int32_t cProjectile::OnContact(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    auto* projectile = static_cast<cProjectile*>(self->GetOwner());
    // A queued projectile ignores further contacts and cannot hurt the kid twice before it is
    // deleted.
    if (projectile == nullptr || other == nullptr || projectile->queued) return 0;
    const std::string other_name = other->GetName();
    if (StartsWith(other_name, "Kid")) {
        // Damage is read after Remove, which only queues the projectile and does not yet delete
        // it.
        projectile->Remove();
        if (auto* kid = static_cast<cKid*>(other->GetOwner())) {
            kid->TakeDamage(projectile->damage);
        }
    } else if (StartsWith(other_name, "Stroke")) {
        projectile->Remove();
    }
    return 0;
}

}  // namespace Game
