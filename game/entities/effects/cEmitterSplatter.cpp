/*
 * Splatter drops leave from half a unit above a point, mostly upwards, under strong fixed gravity.
 */
#include "game/entities/effects/cEmitterSplatter.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterSplatter::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 0.5f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.05 to 0.14.
    record.size_birth = RndFloat(10) / 100.0f + 0.05f;
}

void cEmitterSplatter::Burst(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(kBurstCount)) {
        record.position = point + Engine::Vector3{0.0f, 0.5f, 0.0f};
        // life runs from 0.75 to 0.99.
        record.life = RndFloat(25) / 100.0f + 0.75f;
        // Speeds run from 1 to 5, x and z span -0.5 to 0.49, and y spans 0 to 0.99.
        const float speed = RndFloat(5) + 1.0f;
        const float x = RndFloat(100) / 100.0f - 0.5f;
        const float y = RndFloat(100) / 100.0f;
        const float z = RndFloat(100) / 100.0f - 0.5f;
        record.velocity = speed * Engine::Vector3{x, y, z};
        // Gravity is a fixed 20 rather than minus the velocity, so drops arc back down instead of
        // stopping.
        record.acceleration = {0.0f, -20.0f, 0.0f};
    }
}

}  // namespace Game
