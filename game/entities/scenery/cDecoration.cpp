/*
 * Sets a decoration up from its catalogue entry. It draws the random turn, builds the world matrix
 * and takes a pooled model that draws through that matrix. Outside the scene editor and results
 * states it records the model for batching, and a solid entry also gets a static collision box.
 * Place later rebuilds the matrix from the entity's current position, scale and yaw, reusing the
 * stored turn. Reset clears the id and the turn before the entity reset.
 */
#include "game/entities/scenery/cDecoration.h"

#include <optional>

#include "engine/core/cLog.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/physics/iPhysicsCmp.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/scenery/DecorationPlacement.h"
#include "game/entities/scenery/cDecorationBatchList.h"

namespace Game {

namespace {

constexpr float kSolidRestitution = 1.0f;

// The bounding box of the named mesh; the unit cube, logged, when it is not loaded.
Engine::AABB MeshBox(const std::string& mesh_name) {
    Engine::cMeshManager* meshes = Engine::cResourceSystem::Instance().MeshManager();
    // A missing mesh manager is handled like a mesh that is not loaded.
    const Engine::cMesh* mesh = meshes ? meshes->Find(mesh_name) : nullptr;
    if (mesh == nullptr) {
        Engine::LogError("decoration mesh \"" + mesh_name + "\" is not loaded; its collision box is a unit cube");
        return Engine::AABB{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    }
    return mesh->BoundingBox();
}

bool RecordsBatches(int game_state) {
    // Decorations made in the scene editor or results states are never recorded for batching.
    return game_state != cDecoration::kSceneEditorState && game_state != cDecoration::kResultsState;
}

}  // namespace

bool cDecoration::SetUpFromLevel(const LevelObjectValues& values) {
    const std::optional<sDecorationModel> entry = cModelCatalogue::Instance().FindDecoration(values.catalogue_id);
    if (!entry) {
        Engine::LogError("decoration \"" + values.catalogue_id + "\" is not in the decoration catalogue");
        return false;
    }
    catalogue_id = values.catalogue_id;
    // Trees and the ghost prop draw their random turn here, once, so the batch
    // and the prop's own model stand the same way.
    random_turn = RandomTurnDegrees();
    // Trees take random_turn; every other prop takes the level's angle.
    const float yaw = DecorationYawDegrees(catalogue_id, values.rotation_degrees, random_turn);
    world = DecorationWorld(entry->model.mesh, position, scale, yaw, random_turn);
    Engine::cModelGfxCmp* own_model = CreateModel(*entry);
    // own_model is null when there is no renderer, and it is passed to Record as it is.
    if (RecordsBatches(values.game_state)) cDecorationBatchList::Instance().Record(catalogue_id, world, own_model);
    if (entry->solid) CreateSolidBox(*entry);
    return true;
}

void cDecoration::Update(float /*dt*/) {}

void cDecoration::Place() {
    const std::optional<sDecorationModel> entry = cModelCatalogue::Instance().FindDecoration(catalogue_id);
    if (!entry) return;
    // Place reuses the stored random_turn, so after a move a tree or the ghost keeps the way it
    // first faced, while other props take their yaw from the current rotation.
    const float yaw = DecorationYawDegrees(catalogue_id, rotation.YawDegrees(), random_turn);
    world = DecorationWorld(entry->model.mesh, position, scale, yaw, random_turn);
}

void cDecoration::Reset() {
    catalogue_id.clear();
    random_turn = 0;
    cEntity::Reset();
}

Engine::cModelGfxCmp* cDecoration::CreateModel(const sDecorationModel& entry) {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    if (pool == nullptr) return nullptr;  // no renderer: nothing is drawn
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(entry.model.mesh, entry.model.texture_set, entry.model.material, true);
    // The model holds the address of world, so a later Place changes what is drawn without
    // touching the model.
    component->transform = &world;
    model = component;
    // Only a ghost mesh that has loaded meshes goes on; every other model returns here.
    if (entry.model.mesh != kGhostMeshName || component->Meshes().empty()) return component;
    // The ghost prop stands still in the first frame of its first animation.
    const auto& animations = component->Meshes().front()->Animations();
    // This holds the first animation in the container's order; a mesh with no animations is left
    // as it is.
    if (!animations.empty()) component->HoldFirstFrame(animations.begin()->first);
    return component;
}

void cDecoration::CreateSolidBox(const sDecorationModel& entry) {
    const Engine::AABB mesh_box = MeshBox(entry.model.mesh);
    auto* box = new Engine::cCollisionAABB();
    box->min = mesh_box.min;
    box->max = mesh_box.max;
    // The offset is the centre of the mesh box; for example, min (-1, 0, -1) and max (1, 2, 1)
    // give (0, 1, 0).
    box->offset = Engine::BoxCentre(mesh_box);
    box->UpdatePosition(position);
    // The body takes the entity's name and follows its position through the given address.
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kCollisionGroup, box, name, &position);
    physics->SetOwner(this);
    // The box is static and keeps its collision response, so it blocks whatever meets it.
    physics->SetFlag(Engine::ePhysicsFlags::Static, true);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, false);
    physics->SetRestitution(kSolidRestitution);
}

}  // namespace Game
