#pragma once
// cTrapBasic: a solid trap prop (type 16) placed, scaled and turned as the
// level says. Its body is a box around its model in the "StrokeTrap" group,
// which play pairs with nothing: the prop only stands there to be seen.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/iLevelObject.h"

namespace Game {

class cTrapBasic : public Engine::cEntity, public iLevelObject {
public:
    static constexpr const char* kGroup = "StrokeTrap";
    // A body without a loaded mesh is a cube of this half size.
    static constexpr float kDefaultHalfSize = 0.5f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::TRAP_BASIC; }

    bool SetUpFromLevel(const LevelObjectValues& values) override;
    void Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees);
};

}  // namespace Game
