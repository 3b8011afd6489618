/*
 * Places a trap prop from level data: name, position, scale and turn in degrees. Then it attaches
 * the prefab model of its type and a non-responding box body fitted to the model, with a cube of
 * half size kDefaultHalfSize as the given fallback.
 */
#include "game/entities/traps/cTrapBasic.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "game/entities/items/PrefabParts.h"

namespace Game {

namespace {
const char* const kEntityName = "Trap";
const char* const kBodyName = "BasicTrap";
}  // namespace

bool cTrapBasic::SetUpFromLevel(const LevelObjectValues& values) {
    // Setup has no failing path, so level setup always reports success.
    Setup(values.position, values.scale, values.rotation_degrees);
    return true;
}

void cTrapBasic::Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees) {
    NameAndPlace(*this, kEntityName, at, size, angle_degrees);
    RebuildWorld();
    AttachPrefabModel(*this, GetType());
    physics = Engine::cPhysicsWorld::Instance().CreateObject(
        kGroup, MakeModelBox(*this, {kDefaultHalfSize, kDefaultHalfSize, kDefaultHalfSize}), kBodyName, &position);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
}

}  // namespace Game
