/*
 * Counts a touched candy for the level and for the lifetime total, and records it in the
 * checkpoint.
 */
#include "game/entities/items/cCollectable.h"

#include "game/data/cAchievementStore.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"

namespace Game {

void cCollectable::OnKidTouch() {
    if (!collected) {
        if (kid != nullptr) ++kid->candy;
        CountLifetimeCandy();
    }
    // Every touch, repeats included, appends item_id to the checkpoint list.
    collected = true;
    cLevelManager::Instance().checkpoint.collected_candy.push_back(item_id);
}

void cCollectable::CountLifetimeCandy() {
    cAchievementStore& store = cAchievementStore::Instance();
    store.SetCandyCount(store.CandyCount() + 1);
    store.SaveCandyCount();
    // The test runs on every candy from 100 on, so Unlock is called each time.
    if (store.CandyCount() >= kCandyForAchievement) store.Unlock(kCandyAchievement);
}

}  // namespace Game
