/*
 * Builds the editor's wire shapes. One helper takes a model component from the pool, has a
 * caller's lambda create or find the named procedural mesh, and points the model at a caller-owned
 * matrix. The sphere and box wrappers use the entity's world matrix and make the result its model.
 * Link lines stay with the caller, who lays them out with LinkTransform and returns them through
 * GiveBackModel.
 */
#include "game/entities/WireModels.h"

#include "engine/core/Vector4.h"
#include "engine/entity/cEntity.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/cResourceSystem.h"

namespace Game {

namespace {

// A model of the mesh that make registers (or finds) under name; the model
// keeps the mesh, the creation's own reference goes back at once.
template <typename Make>
Engine::cModelGfxCmp* TakeWireModel(const std::string& name, const Engine::Matrix4x4* transform, Make make) {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    Engine::cMeshManager* meshes = Engine::cResourceSystem::Instance().MeshManager();
    // Without either one, nothing is taken from the pool and null comes back, which every public
    // function here passes on.
    if (pool == nullptr || meshes == nullptr) return nullptr;
    Engine::cMesh* mesh = make(*meshes);
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(name, "", kWireMaterial, true);
    // The creation's reference is released only after Initialise, so the model already holds the
    // mesh by then. A null mesh still leaves the component initialised by name.
    if (mesh != nullptr) meshes->Release(mesh);
    // Only the pointer is stored, so the matrix must live as long as the model does. For attached
    // shapes it is the entity's own world matrix.
    component->transform = transform;
    return component;
}

Engine::cModelGfxCmp* Attach(Engine::cEntity& entity, Engine::cModelGfxCmp* component) {
    // On null the entity keeps whatever model it had.
    if (component != nullptr) entity.model = component;
    return component;
}

}  // namespace

Engine::cModelGfxCmp* AttachWireSphere(Engine::cEntity& entity, const std::string& mesh, float radius,
                                       const Engine::ColorRGBA& colour) {
    return Attach(entity, TakeWireModel(mesh, &entity.world, [&](Engine::cMeshManager& meshes) {
                      return meshes.CreateSphereMesh(mesh, Engine::Vector4{0.0f, 0.0f, 0.0f, radius}, colour);
                  }));
}

Engine::cModelGfxCmp* AttachWireBox(Engine::cEntity& entity, const std::string& mesh, const Engine::AABB& box,
                                    const Engine::ColorRGBA& colour) {
    return Attach(entity, TakeWireModel(mesh, &entity.world, [&](Engine::cMeshManager& meshes) {
                      return meshes.CreateBoxMesh(mesh, box, colour);
                  }));
}

Engine::cModelGfxCmp* TakeLinkLine(const Engine::Matrix4x4* transform) {
    return TakeWireModel(kLinkLineMesh, transform,
                         [](Engine::cMeshManager& meshes) { return meshes.CreateLineMesh(kLinkLineMesh, 1.0f); });
}

Engine::Matrix4x4 LinkTransform(const Engine::Vector3& a, const Engine::Vector3& b) {
    // This scales the unit diagonal by b - a and then centres it on the midpoint. For a = (0,0,0)
    // and b = (2,4,0), the end (0.5,0.5,0.5) becomes (1,2,0) and then (2,4,0), and the other end
    // becomes (0,0,0).
    return Engine::Matrix4x4::Translation((a + b) * 0.5f) * Engine::Matrix4x4::Scaling(b - a);
}

void GiveBackModel(Engine::cModelGfxCmp* model) {
    if (model == nullptr) return;
    // With no pool the model is only released.
    if (Engine::cModelGfxCmpPool* pool = Engine::GetModelPool()) pool->GiveBack(model);
    model->Release();
}

}  // namespace Game
