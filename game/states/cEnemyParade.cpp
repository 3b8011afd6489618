/*
 * Shows enemy and trap kinds one at a time beside the kid, cycling through a fixed list. Next
 * removes whatever is on show, takes the next kind, finds its place with Place and creates it with
 * Bring. A drag enemy gets a partner and a boss lends its two hammers, so up to three entities are
 * tracked. Dismiss removes base enemies through their own removal and queues any other entity for
 * deletion, while Forget only clears the pointers and restarts the cycle.
 */
#include "game/states/cEnemyParade.h"

#include <iterator>
#include <string>

#include "engine/core/cLog.h"
#include "game/entities/LevelObjectValues.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "game/entities/iLevelObject.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cPath.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// The cycle's order; after the arrow trap, Next wraps back to the bomb enemy.
constexpr Types::eGameEntityTypes kParade[] = {
    Types::BOMB_ENEMY,     Types::CHASER_ENEMY, Types::DRAG_ENEMY,   Types::SHIELD_ENEMY, Types::TELEPORT_ENEMY,
    Types::JACK_IN_BOX,    Types::WITCH_ENEMY,  Types::WITCH_ENEMY2, Types::WITCH_ENEMY3, Types::BOSS_ENEMY,
    Types::SPIKE_TRAP,     Types::STATIC_SPIKE, Types::ARROW_TRAP,
};

constexpr const char* kElementName = "Parade";

}  // namespace

bool cEnemyParade::Next(cKid& kid, cStroke* stroke) {
    // What was shown last is removed first, so only one kind is on show at a time.
    Dismiss();
    shown = kParade[next];
    next = (next + 1) % std::size(kParade);
    const Engine::Vector3 place = Place(shown, kid);
    enemies[0] = Bring(shown, place, kid, stroke);
    // Drag enemies come as a pair, the second kPairGap from the first.
    if (shown == Types::DRAG_ENEMY) enemies[1] = Bring(shown, place + kPairGap, kid, stroke);
    // The boss's hammers are tracked so that Dismiss removes them along with it.
    if (auto* boss = dynamic_cast<cBossEnemy*>(enemies[0])) {
        enemies[1] = boss->LeftHammer();
        enemies[2] = boss->RightHammer();
    }
    // False when the first entity could not be made; the cycle has still moved on, so the next
    // call tries the following kind.
    return enemies[0] != nullptr;
}

Engine::Vector3 cEnemyParade::Place(Types::eGameEntityTypes kind, const cKid& kid) {
    if (kind == Types::JACK_IN_BOX) return kid.position + kJackOffset;
    const cPath* path = kid.Path();
    // A chaser starts at the first point of the kid's path when there is one; otherwise it takes
    // the common offset.
    if (kind == Types::CHASER_ENEMY && path != nullptr && !path->points.empty()) return path->points.front();
    if (kind == Types::BOSS_ENEMY) return kid.position + kBossOffset;
    return kid.position + kOffset;
}

void cEnemyParade::Forget() {
    // Nothing is removed or queued here; the pointers are only cleared.
    enemies.fill(nullptr);
    shown = Types::TARGET_BOX;
    next = 0;
}

void cEnemyParade::Dismiss() {
    for (Engine::cEntity*& shown_entity : enemies) {
        // Base enemies leave the stroke before they are removed; other entities are queued only
        // when not already queued, so none is queued twice.
        if (auto* enemy = dynamic_cast<cBaseEnemy*>(shown_entity)) {
            enemy->LeaveStroke();
            enemy->Remove();
        } else if (shown_entity != nullptr && !shown_entity->queued) {
            cGameFactory::Instance().QueueDeletion(shown_entity);
        }
        shown_entity = nullptr;
    }
}

Engine::cEntity* cEnemyParade::Bring(Types::eGameEntityTypes kind, const Engine::Vector3& place, cKid& kid,
                                     cStroke* stroke) {
    cGameFactory& factory = cGameFactory::Instance();
    // A kind without a registered factory gives null and takes the error path.
    Engine::iBaseEntity* created = factory.GetFactory(kind) != nullptr ? factory.Create(kind) : nullptr;
    auto* enemy = dynamic_cast<Engine::cEntity*>(created);
    auto* level_object = dynamic_cast<iLevelObject*>(created);
    // Both casts must succeed: one gives an entity to place, the other the interface that sets it
    // up.
    if (enemy == nullptr || level_object == nullptr) {
        Engine::LogError("Enemy parade: no level class for type " + std::to_string(kind));
        factory.Destroy(&created);
        return nullptr;
    }
    enemy->Init(kElementName);
    enemy->position = place;
    LevelObjectValues values;
    values.name = kElementName;
    values.position = place;
    // Only the boss is scaled and only the arrow trap turned; every other kind keeps the defaults
    // of LevelObjectValues.
    if (kind == Types::BOSS_ENEMY) values.scale = {kBossSize, kBossSize, kBossSize};
    if (kind == Types::ARROW_TRAP) values.rotation_degrees = kArrowTrapTurn;
    values.kid = &kid;
    values.stroke = stroke;
    // A refused set-up destroys the created object and returns null, so no half-set-up entity
    // stays in the level.
    if (level_object->SetUpFromLevel(values)) return enemy;
    Engine::LogError("Enemy parade: an enemy of type " + std::to_string(kind) + " refused its set-up");
    factory.Destroy(&created);
    return nullptr;
}

}  // namespace Game
