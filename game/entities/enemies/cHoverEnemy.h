#pragma once
// cHoverEnemy: the hovering enemy (type 28), which the game names but never
// made: it has the enemy slots (cBaseEnemy) and a pool in the factory, but
// no set-up, no states and no behaviour, and nothing in the game creates it.
// A level cannot ask for it: the level format has no element for it.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cBaseEnemy.h"

namespace Game {

class cHoverEnemy : public cBaseEnemy {
public:
    std::int32_t GetType() const override { return GAME_ENT_TYPES::HOVER_ENEMY; }
};

}  // namespace Game
