#pragma once
// cWayPoint: the scene editor's mark of one point of the kid's path (type
// 12), a small purple wire sphere ("waypointNode", radius 0.2 about its
// origin) drawn with the entity's world matrix. It does nothing by itself:
// the editor places, moves and removes the marks, and the kid's path follows
// them in their order.

#include <cstdint>
#include <string>

#include "engine/core/ColorRGBA.h"
#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cWayPoint : public Engine::cEntity {
public:
    static constexpr const char* kMeshName = "waypointNode";
    static constexpr float kRadius = 0.2f;
    static constexpr Engine::ColorRGBA kColour{0.8f, 0.0f, 0.8f, 1.0f};

    std::int32_t GetType() const override { return GAME_ENT_TYPES::WAY_POINT; }

    // Makes the entity live and gives it the sphere.
    void Init(const std::string& entity_name) override;
};

}  // namespace Game
