/*
 * Sets up the trigger's passable box, fires its shot on the kid's contact and hands the trigger to
 * the factory for deletion. SetUpFromLevel runs Setup before it takes the camera and the shot.
 * OnCollision reaches Fire only while the trigger is active. Fire clears active before it queues
 * the deletion, so later contacts in the same frame are ignored.
 */
#include "game/entities/markers/cCameraTrigger.h"

#include "engine/core/cLog.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/cGameFactory.h"

namespace Game {

bool cCameraTrigger::SetUpFromLevel(const LevelObjectValues& values) {
    Setup(values.position, values.scale);
    // A camera of another type casts to null and is logged like a missing one.
    game_camera = dynamic_cast<cGameCamera*>(values.game_camera);
    if (game_camera == nullptr) Engine::LogError("cCameraTrigger: no game camera to play its shot; it stays silent");
    // A level without a shot gives a default CinematicTarget.
    shot = values.cinematic.value_or(CinematicTarget{});
    return true;
}

void cCameraTrigger::Setup(const Engine::Vector3& at, const Engine::Vector3& size) {
    // An unnamed entity goes through Init; a named one only takes the new name.
    if (name.empty()) {
        Init(kName);
    } else {
        name = kName;
    }
    position = at;
    scale = size;
    RebuildWorld();
    auto* box = new Engine::cCollisionAABB();
    Engine::SetHalfExtents(*box, size);
    box->UpdatePosition(position);
    // The body follows the entity through the address of position.
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kCollisionGroup, box, kName, &position);
    physics->SetOwner(this);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetCallback(&cCameraTrigger::OnCollision);
    SetActive(true);
}

void cCameraTrigger::Reset() {
    game_camera = nullptr;
    shot = CinematicTarget{};
    cEntity::Reset();
}

void cCameraTrigger::Fire() {
    if (game_camera != nullptr) game_camera->StartShot(shot);
    SetActive(false);
    cGameFactory::Instance().QueueDeletion(this);
}

std::int32_t cCameraTrigger::OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    auto* trigger = static_cast<cCameraTrigger*>(self->GetOwner());
    if (trigger == nullptr || other == nullptr || !trigger->active) return 0;
    // rfind at 0 matches only names that begin with "Kid".
    if (other->GetName().rfind("Kid", 0) == 0) trigger->Fire();
    return 0;
}

}  // namespace Game
