#pragma once
// cTrapSlow: a patch that slows the kid (type 17): while it is enabled and
// its target kid stands within radius of it, the kid's slowed bit is set,
// otherwise cleared. Levels never configure one, so in play it stays
// disabled and does nothing; the slowed bit itself does not change the
// kid's walk.

#include <cstdint>

#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cKid;

class cTrapSlow : public Engine::cEntity {
public:
    std::int32_t GetType() const override { return GAME_ENT_TYPES::TRAP_SLOW; }
    void Reset() override;
    void Update(float dt) override;

    bool enabled = false;
    cKid* target = nullptr;
    float radius = 0.0f;
};

}  // namespace Game
