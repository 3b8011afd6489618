#pragma once
// cWitchEnemy2: the second witch (type 25), a witch in all but her type.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cWitchEnemy.h"

namespace Game {

class cWitchEnemy2 : public cWitchEnemy {
public:
    std::int32_t GetType() const override { return GAME_ENT_TYPES::WITCH_ENEMY2; }
};

}  // namespace Game
