#pragma once
// cWitchEnemy3: the third witch (type 26): she opens her cloak on her own
// and her damage follows the time it takes; see cWitchEnemy for her rules.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cWitchEnemy.h"

namespace Game {

class cWitchEnemy3 : public cWitchEnemy {
public:
    cWitchEnemy3() : cWitchEnemy(true) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::WITCH_ENEMY3; }
};

}  // namespace Game
