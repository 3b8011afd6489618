#include "game/states/cEnemyParade.h"

#include <iterator>
#include <string>

#include "engine/core/cLog.h"
#include "game/entities/LevelObjectValues.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/enemies/cSpecialEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cPath.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

constexpr Types::eGameEntityTypes kParade[] = {
    Types::BOMB_ENEMY,     Types::CHASER_ENEMY, Types::DRAG_ENEMY,   Types::SHIELD_ENEMY, Types::TELEPORT_ENEMY,
    Types::JACK_IN_BOX,    Types::WITCH_ENEMY,  Types::WITCH_ENEMY2, Types::WITCH_ENEMY3,
};

constexpr const char* kElementName = "Parade";

}  // namespace

bool cEnemyParade::Next(cKid& kid, cStroke* stroke) {
    Dismiss();
    shown = kParade[next];
    next = (next + 1) % std::size(kParade);
    const Engine::Vector3 place = Place(shown, kid);
    enemies[0] = Bring(shown, place, kid, stroke);
    if (shown == Types::DRAG_ENEMY) enemies[1] = Bring(shown, place + kPairGap, kid, stroke);
    return enemies[0] != nullptr;
}

Engine::Vector3 cEnemyParade::Place(Types::eGameEntityTypes kind, const cKid& kid) {
    if (kind == Types::JACK_IN_BOX) return kid.position + kJackOffset;
    const cPath* path = kid.Path();
    if (kind == Types::CHASER_ENEMY && path != nullptr && !path->points.empty()) return path->points.front();
    return kid.position + kOffset;
}

void cEnemyParade::Forget() {
    enemies.fill(nullptr);
    shown = Types::TARGET_BOX;
    next = 0;
}

void cEnemyParade::Dismiss() {
    for (cSpecialEnemy*& enemy : enemies) {
        if (enemy != nullptr) {
            enemy->LeaveStroke();
            enemy->Remove();
        }
        enemy = nullptr;
    }
}

cSpecialEnemy* cEnemyParade::Bring(Types::eGameEntityTypes kind, const Engine::Vector3& place, cKid& kid,
                                   cStroke* stroke) {
    cGameFactory& factory = cGameFactory::Instance();
    Engine::iBaseEntity* created = factory.GetFactory(kind) != nullptr ? factory.Create(kind) : nullptr;
    auto* enemy = dynamic_cast<cSpecialEnemy*>(created);
    if (enemy == nullptr) {
        Engine::LogError("Enemy parade: no special enemy class for type " + std::to_string(kind));
        factory.Destroy(&created);
        return nullptr;
    }
    enemy->Init(kElementName);
    enemy->position = place;
    LevelObjectValues values;
    values.name = kElementName;
    values.position = place;
    values.kid = &kid;
    values.stroke = stroke;
    if (enemy->SetUpFromLevel(values)) return enemy;
    Engine::LogError("Enemy parade: an enemy of type " + std::to_string(kind) + " refused its set-up");
    factory.Destroy(&created);
    return nullptr;
}

}  // namespace Game
