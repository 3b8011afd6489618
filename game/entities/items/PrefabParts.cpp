/*
 * Builds what item-like entities share: a name and placement, a prefab model looked up in the
 * model catalogue, and a collision box. MakeModelBox measures the model's first mesh, so
 * AttachPrefabModel has to run before it for the box to fit the model; otherwise the box falls
 * back to MakeHalfBox. Each box is made with new and returned to the caller.
 */
#include "game/entities/items/PrefabParts.h"

#include <optional>

#include "engine/core/MathConstants.h"
#include "engine/core/Quaternion.h"
#include "engine/entity/cEntity.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMesh.h"
#include "game/data/cModelCatalogue.h"

namespace Game {

void NameAndPlace(Engine::cEntity& entity, const char* entity_name, const Engine::Vector3& at,
                  const Engine::Vector3& size, float angle_degrees) {
    // An empty name marks an entity not yet made live, so Init makes it live under the name; a
    // live one only takes the new name.
    if (entity.name.empty()) {
        entity.Init(entity_name);
    } else {
        entity.name = entity_name;
    }
    entity.position = at;
    entity.scale = size;
    // Turns only about +y; for example, 90 degrees becomes pi/2 radians.
    entity.rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, angle_degrees * Engine::kDegToRad);
}

void AttachPrefabModel(Engine::cEntity& entity, std::int32_t prefab_id) {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    const std::optional<sModelNames> names = cModelCatalogue::Instance().FindPrefab(prefab_id);
    // With no pool or no listed prefab, entity.model is left as it was.
    if (pool == nullptr || !names) return;
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(names->mesh, names->texture_set, names->material, true);
    // The component reads the entity's world matrix through a pointer, so it follows the entity's
    // later moves.
    component->transform = &entity.world;
    entity.model = component;
}

Engine::cCollisionAABB* MakeModelBox(const Engine::cEntity& entity, const Engine::Vector3& fallback_half) {
    const auto* shown = dynamic_cast<const Engine::cModelGfxCmp*>(entity.model);
    // Any missing piece (no model component, no meshes, or a null first mesh) gives the half box
    // instead.
    if (shown == nullptr || shown->Meshes().empty() || shown->Meshes().front() == nullptr) {
        return MakeHalfBox(entity, fallback_half);
    }
    auto* box = new Engine::cCollisionAABB();
    const Engine::AABB& mesh_box = shown->Meshes().front()->BoundingBox();
    const Engine::Vector3& s = entity.scale;
    // The mesh bounds are scaled per axis: a mesh from -1 to 1 on x at scale 2 gives -2 to 2.
    box->min = {mesh_box.min.x * s.x, mesh_box.min.y * s.y, mesh_box.min.z * s.z};
    box->max = {mesh_box.max.x * s.x, mesh_box.max.y * s.y, mesh_box.max.z * s.z};
    // The offset is the box's centre, so a mesh not centred on its origin keeps its box over the
    // mesh.
    box->offset = Engine::BoxCentre(*box);
    box->UpdatePosition(entity.position);
    return box;
}

Engine::cCollisionAABB* MakeHalfBox(const Engine::cEntity& entity, const Engine::Vector3& half) {
    auto* box = new Engine::cCollisionAABB();
    Engine::SetHalfExtents(*box, half);
    box->UpdatePosition(entity.position);
    return box;
}

}  // namespace Game
