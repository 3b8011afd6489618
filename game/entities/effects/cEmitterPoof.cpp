/*
 * Puffs of smoke leave a point at random speeds along a random direction and are slowed by minus
 * their own velocity.
 */
#include "game/entities/effects/cEmitterPoof.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterPoof::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 1.0f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.05 to 0.54.
    record.size_birth = RndFloat(50) / 100.0f + 0.05f;
}

void cEmitterPoof::Burst(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(kBurstCount, kBurstLimit)) {
        record.position = point;
        // life runs from 0.75 to 0.99, under the 1-second lifetime.
        record.life = RndFloat(25) / 100.0f + 0.75f;
        // Speeds run from 1 to 3.
        const float speed = RndFloat(3) + 1.0f;
        // x and z run from -1.00 to 0.00 and y from 0.00 to 1.00, which sends every puff upwards
        // and towards negative x and z.
        const float x = (RndFloat(101) - 100.0f) / 100.0f;
        const float y = RndFloat(101) / 100.0f;
        const float z = (RndFloat(101) - 100.0f) / 100.0f;
        record.velocity = speed * Engine::Vector3{x, y, z};
        record.acceleration = -record.velocity;
    }
}

}  // namespace Game
