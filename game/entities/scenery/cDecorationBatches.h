#pragma once
// cDecorationBatches: the large static models the decoration batcher makes
// after a level's decorations are read, and their release with the level.
//
// Bake takes every id of the batch list, sorts its instances into the
// partition groups by the bounding box of the id's mesh and cuts each group
// into chunks (DecorationPartition), and for each chunk bakes one static mesh
// (cDecorationBatchList::BatchMeshName) from copies of that mesh at the
// instances' matrices, shown by one static model component with the id's
// texture set and material. The copies are baked in place, so the model's
// transform is the identity; it is given one all the same, because the
// renderer culls a model by its bounds only when it has a transform, and
// culling the chunks the camera and the lantern do not see is what the
// chunks are for. The list is emptied.
//
// The decorations keep their own models, but once every chunk of an id is
// baked, the models of its props are hidden: the batches draw them, and a
// prop drawn by both would cost every pass its vertices twice and the main
// pass its pixels twice, for the same picture. A prop whose model plays an
// animation (the ghost prop, held in a frame of its own) stays shown, since
// a batch holds its mesh's first pose only; so does every prop of an id
// whose bake failed.
//
// Release gives every batch model back and with it its mesh, so that the next
// level bakes its meshes afresh under the same names, and shows the props it
// hid that still show the same prop; the game factory calls it from
// ReleaseAll, when a state lets go of the level's entities, before the props
// go. A Bake also releases the batches of an earlier bake first.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Singleton.h"

namespace Engine {
class cMesh;
class cModelGfxCmp;
}

namespace Game {

struct sModelNames;

class cDecorationBatches : public Engine::Singleton<cDecorationBatches> {
public:
    // Bakes the batch list into models (see the banner); the number of batch models made.
    std::size_t Bake();
    // Gives every batch model back to the model pool.
    void Release();

    // The batch models of the last bake, id by id in id order, groups in
    // order, each group's chunks in order.
    const std::vector<Engine::cModelGfxCmp*>& Models() const { return models; }

private:
    friend class Engine::Singleton<cDecorationBatches>;
    cDecorationBatches() = default;

    void BakeId(const std::string& id);
    // One chunk of an id: its instances baked into mesh_name, shown with
    // look's textures and material; false when the bake made no triangles.
    bool BakeChunk(const std::string& mesh_name, Engine::cMesh& source, const std::vector<Engine::Matrix4x4>& instances,
                   const sModelNames& look);
    void HideProps(const std::string& id);
    void ShowHiddenProps();

    // A prop's model hidden by a bake, and the matrix it showed the prop by then.
    struct sHiddenProp {
        Engine::cModelGfxCmp* model = nullptr;
        const Engine::Matrix4x4* shown_by = nullptr;
    };

    std::vector<Engine::cModelGfxCmp*> models;
    std::vector<sHiddenProp> hidden_props;
};

}  // namespace Game
