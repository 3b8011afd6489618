/*
 * Lends out model components from pool, each bound to tree, and records each one in in_use through
 * spare_nodes. GiveBack then refuses any component that is not of the model type or that is not
 * recorded as currently out.
 */
#include "engine/render/scene/cModelGfxCmpPool.h"

#include "engine/core/cLog.h"

namespace Engine {

cModelGfxCmp* cModelGfxCmpPool::Take() {
    cModelGfxCmp* component = pool.Take();
    component->SetTree(tree);
    spare_nodes.Insert(in_use, component);
    return component;
}

void cModelGfxCmpPool::GiveBack(iGraphicsCmp* component) {
    auto* model = dynamic_cast<cModelGfxCmp*>(component);
    if (model == nullptr || !spare_nodes.Erase(in_use, model)) {
        LogError("a graphics component that is not an unreturned model of this pool was given back; ignored");
        return;
    }
    pool.GiveBack(model);
}

void cModelGfxCmpPool::ReleaseAll() {
    in_use.clear();
    pool.ReleaseAll();
}

}  // namespace Engine
