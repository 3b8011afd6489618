/*
 * Keeps, per catalogue id, the world matrices of the recorded decorations and the prop models that
 * show them, in two ordered maps that Record fills and the batcher reads through Ids, Instances,
 * PropModels and Partition. Lookups of an unknown id return a shared empty vector and add no key.
 */
#include "game/entities/scenery/cDecorationBatchList.h"

namespace Game {

std::string cDecorationBatchList::BatchMeshName(const std::string& id, std::int32_t group, std::size_t chunk) {
    // Chunk 0 keeps the bare name, so a group that fits in one chunk has no suffix: id "oak",
    // group 3 gives "oakdecorbatch3", and chunk 2 of it gives "oakdecorbatch3_2".
    const std::string name = id + "decorbatch" + std::to_string(group);
    return chunk == 0 ? name : name + "_" + std::to_string(chunk);
}

void cDecorationBatchList::Record(const std::string& id, const Engine::Matrix4x4& world,
                                  Engine::cModelGfxCmp* prop_model) {
    // A matrix is recorded every time but a null prop_model is not, so PropModels(id) can be
    // shorter than Instances(id), and the two do not line up by index.
    instances[id].push_back(world);
    if (prop_model != nullptr) prop_models[id].push_back(prop_model);
}

std::vector<std::string> cDecorationBatchList::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(instances.size());
    for (const auto& [id, list] : instances) ids.push_back(id);
    return ids;
}

const std::vector<Engine::Matrix4x4>& cDecorationBatchList::Instances(const std::string& id) const {
    // The function-local static outlives the call, so the returned reference stays valid; find,
    // not operator[], keeps this const lookup from adding an empty entry.
    static const std::vector<Engine::Matrix4x4> kNone;
    const auto found = instances.find(id);
    return found == instances.end() ? kNone : found->second;
}

const std::vector<Engine::cModelGfxCmp*>& cDecorationBatchList::PropModels(const std::string& id) const {
    static const std::vector<Engine::cModelGfxCmp*> kNone;
    const auto found = prop_models.find(id);
    return found == prop_models.end() ? kNone : found->second;
}

PartitionGroups cDecorationBatchList::Partition(const std::string& id, const Engine::AABB& mesh_box) const {
    return GroupInstances(mesh_box, Instances(id));
}

}  // namespace Game
