#include "game/entities/scenery/cDecorationBatches.h"

#include <optional>
#include <string>

#include "engine/core/cLog.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/scenery/cDecorationBatchList.h"

namespace Game {

namespace {

// The transform of every batch: its copies stand where they were baked.
const Engine::Matrix4x4 kInPlace = Engine::Matrix4x4::Identity();

}  // namespace

std::size_t cDecorationBatches::Bake() {
    Release();
    cDecorationBatchList& list = cDecorationBatchList::Instance();
    if (Engine::GetModelPool() != nullptr && Engine::cResourceSystem::Instance().MeshManager() != nullptr) {
        for (const std::string& id : list.Ids()) BakeId(id);
    }
    list.Clear();
    return models.size();
}

void cDecorationBatches::Release() {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    // Without the pool (the scene renderer is gone) its components were released with it.
    if (pool != nullptr) {
        for (Engine::cModelGfxCmp* model : models) pool->GiveBack(model);
        ShowHiddenProps();
    }
    models.clear();
    hidden_props.clear();
}

// A model that no longer shows its prop's matrix was given back with its
// prop and may serve another entity by now; it is left as it is.
void cDecorationBatches::ShowHiddenProps() {
    for (const sHiddenProp& prop : hidden_props) {
        if (prop.model->transform == prop.shown_by) prop.model->visible = true;
    }
}

void cDecorationBatches::HideProps(const std::string& id) {
    for (Engine::cModelGfxCmp* model : cDecorationBatchList::Instance().PropModels(id)) {
        if (!model->AnimationSets().empty() || !model->visible) continue;
        model->visible = false;
        hidden_props.push_back({model, model->transform});
    }
}

void cDecorationBatches::BakeId(const std::string& id) {
    const std::optional<sDecorationModel> entry = cModelCatalogue::Instance().FindDecoration(id);
    Engine::cMeshManager& meshes = *Engine::cResourceSystem::Instance().MeshManager();
    Engine::cMesh* source = entry ? meshes.GetMesh(entry->model.mesh) : nullptr;
    if (source == nullptr) {
        Engine::LogError("decoration \"" + id + "\" has no loaded mesh; its instances are not batched");
        return;
    }
    const PartitionGroups groups = cDecorationBatchList::Instance().Partition(id, source->BoundingBox());
    bool all_baked = true;
    for (std::int32_t group = 0; group < kPartitionGroupCount; ++group) {
        const DecorationChunks chunks = ChunkInstances(source->BoundingBox(), groups[group]);
        for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
            const std::string mesh_name = cDecorationBatchList::BatchMeshName(id, group, chunk);
            all_baked = BakeChunk(mesh_name, *source, chunks[chunk], entry->model) && all_baked;
        }
    }
    meshes.Release(source);
    if (all_baked) HideProps(id);
}

bool cDecorationBatches::BakeChunk(const std::string& mesh_name, Engine::cMesh& source,
                                   const std::vector<Engine::Matrix4x4>& instances, const sModelNames& look) {
    Engine::cMeshManager& meshes = *Engine::cResourceSystem::Instance().MeshManager();
    Engine::cMesh* baked = meshes.CreateBakedMesh(mesh_name, source, instances);
    const bool has_triangles = baked != nullptr && baked->PrimitiveCount() > 0;
    Engine::cModelGfxCmp* model = Engine::GetModelPool()->Take();
    // The model takes its own reference to the mesh; the bake's goes back at once.
    model->Initialise(mesh_name, look.texture_set, look.material, false);
    model->transform = &kInPlace;
    meshes.Release(baked);
    models.push_back(model);
    return has_triangles;
}

}  // namespace Game
