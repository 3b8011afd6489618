/*
 * Tracks whether a locked door is open: a kid's touch spends one key and records the door's
 * ordinal in the checkpoint, or else shows the kid it is locked.
 */
#include "game/entities/items/cLockedDoor.h"

#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"

namespace Game {

bool cLockedDoor::SetUpFromLevel(const LevelObjectValues& values) {
    opened = false;
    door_id = values.ordinal.value_or(0);
    return cDoor::SetUpFromLevel(values);
}

void cLockedDoor::Reset() {
    opened = false;
    door_id = 0;
    cDoor::Reset();
}

void cLockedDoor::OnTouchKid() {
    // An opened door ignores later touches, so one door never takes two keys.
    if (opened || !active || kid == nullptr) return;
    if (kid->keys > 0) {
        opened = true;
        kid->UseKey();
        cLevelManager::Instance().checkpoint.opened_doors.push_back(door_id);
    } else {
        kid->LockedDoorTouched();
    }
}

}  // namespace Game
