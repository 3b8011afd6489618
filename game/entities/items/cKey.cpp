/*
 * Gives keys their pickup behaviour: the first kid touch adds a key to the kid and to the
 * checkpoint record, and collection bursts the key emitter.
 */
#include "game/entities/items/cKey.h"

#include "game/data/cLevelManager.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cKidKey.h"

namespace Game {

namespace {

constexpr float kCollectStrength = 1.0f;

}  // namespace

void cKey::OnKidTouch() {
    cCheckpointRecord& record = cLevelManager::Instance().checkpoint;
    // The kid's count grows only on the first touch with a kid present; collected and the record's
    // ordinal list are updated either way.
    if (!collected && kid != nullptr) {
        ++kid->keys;
        if (cKidKey* carried = kid->CarriedKey()) carried->Show(true);
        record.key_count = kid->keys;
    }
    collected = true;
    record.collected_keys.push_back(item_id);
}

void cKey::FireCollectEffect() {
    if (cEmitterKey* sparkles = cGlobalEffects::Instance().KeyCollect()) sparkles->Burst(position, kCollectStrength);
}

}  // namespace Game
