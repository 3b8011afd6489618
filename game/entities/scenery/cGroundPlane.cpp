/*
 * Builds the level's floor entity: a fixed, wide and thin box registered in the physics world,
 * with no model.
 */
#include "game/entities/scenery/cGroundPlane.h"

#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/physics/iPhysicsCmp.h"

namespace Game {

namespace {

const Engine::Vector3 kSlabCentre{0.0f, -1.0f, 0.0f};
const Engine::Vector3 kSlabHalfExtents{1000.0f, 0.1f, 1000.0f};
constexpr float kSlabRestitution = 0.1f;

}  // namespace

void cGroundPlane::Setup() {
    Init("groundplane");
    position = kSlabCentre;
    RebuildWorld();
    auto* box = new Engine::cCollisionAABB();
    // The half extents make the slab 2000 units wide and deep and 0.2 thick; centred at y = -1,
    // its top lies at -1 + 0.1 = -0.9.
    Engine::SetHalfExtents(*box, kSlabHalfExtents);
    box->UpdatePosition(position);
    physics = Engine::cPhysicsWorld::Instance().CreateObject("Floor", box, "Floor", &position);
    physics->SetOwner(this);
    physics->SetFlag(Engine::ePhysicsFlags::Static, true);
    // NoResponse is cleared explicitly, unlike on a projectile's body, so contacts with the slab
    // get a collision response; restitution 0.1 gives little bounce.
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, false);
    physics->SetRestitution(kSlabRestitution);
}

}  // namespace Game
