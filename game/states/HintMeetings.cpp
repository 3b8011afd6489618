/*
 * Each frame finds what the kid is near. For each hint cFirstTimeHints still wants, it calls Meet
 * with a closure that reports when the hint is done. Nearness is a ground-plane test over all
 * active scene entities whose type appears in a fixed kind list. The closures hold the kid by
 * reference and the stroke by pointer, plus snapshots such as a starting position or key count
 * taken when Meet is called.
 */
#include "game/states/HintMeetings.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/cFirstTimeHints.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;
using Kinds = std::span<const std::int32_t>;

constexpr std::int32_t kEnemies[] = {Types::DUMB_ENEMY,   Types::DUMB_ENEMY_HP, Types::DUMB_ENEMY_FAST,
                                     Types::SHIELD_ENEMY, Types::TELEPORT_ENEMY, Types::JACK_IN_BOX,
                                     Types::CHASER_ENEMY, Types::HOVER_ENEMY,    Types::WEAPON_ENEMY};
constexpr std::int32_t kKeysAndLocks[] = {Types::KEY, Types::LOCKED_DOOR};
constexpr std::int32_t kSpikes[] = {Types::SPIKE_TRAP, Types::STATIC_SPIKE};
constexpr std::int32_t kBombs[] = {Types::BOMB_ENEMY};
constexpr std::int32_t kWitches[] = {Types::WITCH_ENEMY, Types::WITCH_ENEMY2, Types::WITCH_ENEMY3};
constexpr std::int32_t kDragEnemies[] = {Types::DRAG_ENEMY};
constexpr std::int32_t kChallenges[] = {Types::CHALLENGE_POINT};

constexpr const char* kWalk = "Walk";
constexpr const char* kSlash = "Slash";
constexpr const char* kGrab = "Grab";

// Height is ignored, so only x and z count. The result stays squared so it can be compared with
// radius * radius without a root.
float GroundDistanceSquared(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool OfKind(std::int32_t type, Kinds kinds) { return std::find(kinds.begin(), kinds.end(), type) != kinds.end(); }

// Inclusive: an entity exactly at radius counts. Every call scans all scene entities.
bool AnyNear(const cKid& kid, Kinds kinds, float radius) {
    for (const Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        if (entity->active && OfKind(entity->GetType(), kinds) &&
            GroundDistanceSquared(entity->position, kid.position) <= radius * radius) {
            return true;
        }
    }
    return false;
}

bool Holds(const cStroke* stroke, Kinds kinds) {
    // False without a stroke or with nothing grabbed.
    return stroke != nullptr && stroke->grabbed != nullptr && OfKind(stroke->grabbed->GetType(), kinds);
}

// The things whose hint is done when the fairy holds one or none is near any more.
struct HeldThing {
    const char* hint;
    Kinds kinds;
};
constexpr HeldThing kHeldThings[] = {{"Bomb", kBombs}, {"Witch", kWitches}, {"Drag", kDragEnemies}};

void MeetWalking(cFirstTimeHints& hints, const cKid& kid) {
    if (!hints.Wants(kWalk)) return;
    // from snapshots the kid's position at this call; with kWalkedEnough 1.5 the squared ground
    // distance must reach 2.25.
    hints.Meet(kWalk, [&kid, from = kid.position] {
        return GroundDistanceSquared(kid.position, from) >= kWalkedEnough * kWalkedEnough;
    });
}

void MeetEnemies(cFirstTimeHints& hints, const cKid& kid, const cStroke* stroke) {
    const bool slash = hints.Wants(kSlash);
    // Grab is only wanted once slash is not, so the two are never met on the same frame.
    const bool grab = !slash && hints.Wants(kGrab);
    if (!(slash || grab) || !AnyNear(kid, kEnemies, kMeetRadius)) return;
    if (slash) hints.Meet(kSlash, [stroke] { return stroke != nullptr && stroke->slashing; });
    if (grab) hints.Meet(kGrab, [stroke] { return stroke != nullptr && stroke->grabbed != nullptr; });
}

void MeetThings(cFirstTimeHints& hints, const cKid& kid, const cStroke* stroke) {
    // gone makes a closure for a kind list that is true when nothing of those kinds is within
    // kLeaveRadius. At 10 this exceeds kMeetRadius 7, so a thing met at 7 counts as left only
    // beyond 10.
    const auto gone = [&kid](Kinds kinds) { return [&kid, kinds] { return !AnyNear(kid, kinds, kLeaveRadius); }; };
    if (hints.Wants("Key") && AnyNear(kid, kKeysAndLocks, kMeetRadius)) {
        // keys snapshots the key count at this call; any change, up or down, ends the hint, as
        // does leaving.
        hints.Meet("Key", [&kid, keys = kid.keys, far = gone(kKeysAndLocks)] { return kid.keys != keys || far(); });
    }
    // Spikes and challenge points are done only by leaving them.
    for (const auto& [hint, kinds] : {std::pair{"Spikes", Kinds(kSpikes)}, std::pair{"Challenge", Kinds(kChallenges)}}) {
        if (hints.Wants(hint) && AnyNear(kid, kinds, kMeetRadius)) hints.Meet(hint, gone(kinds));
    }
    for (const HeldThing& thing : kHeldThings) {
        if (!hints.Wants(thing.hint) || !AnyNear(kid, thing.kinds, kMeetRadius)) continue;
        // Done when the stroke holds a thing of that kind, or when none is in range any more.
        hints.Meet(thing.hint, [stroke, kinds = thing.kinds, far = gone(thing.kinds)] {
            return Holds(stroke, kinds) || far();
        });
    }
}

}  // namespace

void NoticeMeetings(cFirstTimeHints& hints, const cKid& kid, const cStroke* stroke) {
    // Once no hint is left, nothing is scanned.
    if (!hints.AnyLeft()) return;
    MeetWalking(hints, kid);
    MeetEnemies(hints, kid, stroke);
    MeetThings(hints, kid, stroke);
}

}  // namespace Game
