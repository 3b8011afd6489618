/*
 * Names the carried key, gives it the key prefab's model drawn at its world transform, and starts
 * it hidden; Show records the flag and hides or shows that model.
 */
#include "game/entities/kid/cKidKey.h"

#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "game/data/cModelCatalogue.h"

namespace Game {

void cKidKey::Setup() {
    Init(kEntityName);
    RebuildWorld();
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    const auto entry = cModelCatalogue::Instance().FindPrefab(GAME_ENT_TYPES::KID_KEY);
    // Without a model pool or a catalogue entry the key gets no model, and Show only records the
    // flag.
    if (pool != nullptr && entry) {
        Engine::cModelGfxCmp* component = pool->Take();
        component->Initialise(entry->mesh, entry->texture_set, entry->material, true);
        // The model reads the entity's world matrix through this pointer, so it follows each
        // RebuildWorld.
        component->transform = &world;
        model = component;
    }
    Show(false);
}

void cKidKey::Show(bool on) {
    shown = on;
    if (model != nullptr) model->visible = on;
}

}  // namespace Game
