#pragma once
// cHealthIcon: one of the spinning icons that ring the boss (type 60) and
// show how much fight is left. The boss places each icon on its ring every
// frame and takes icons away as the fight goes on; the icon itself only
// spins (300 degrees a second about the vertical axis) and grows from
// nothing to twice its size over its first second. It has no body.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cHealthIcon : public Engine::cEntity {
public:
    static constexpr float kSpinSpeed = 300.0f;
    static constexpr float kFullSize = 2.0f;
    // The icon shows the "Hammer" model.
    static constexpr std::int32_t kPrefab = GAME_ENT_TYPES::HAMMER;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::HEALTH_ICON; }
    void Reset() override;
    // Spins, grows, and rebuilds the world matrix.
    void Update(float dt) override;

    // Names the icon, places it and gives it its model, spinning from 0.
    void Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees);

    float spin = 0.0f;  // degrees
    float spin_speed = kSpinSpeed;
    float age = 0.0f;
    Engine::Vector3 home;
};

}  // namespace Game
