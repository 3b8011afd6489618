#pragma once
// cCutsceneTrigger: a plain entity of its own type (59) with no set-up, no
// body and no callback; no level file creates it. Its base update rebuilds
// its world matrix like any entity's.

#include <cstdint>

#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cCutsceneTrigger : public Engine::cEntity {
public:
    std::int32_t GetType() const override { return GAME_ENT_TYPES::CUTSCENE_TRIGGER; }
};

}  // namespace Game
