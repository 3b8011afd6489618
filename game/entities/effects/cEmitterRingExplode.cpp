/*
 * Bursts sparks flat from a point, with the count and speed scaled by the radius and a random
 * upward kick added.
 */
#include "game/entities/effects/cEmitterRingExplode.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterRingExplode::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 1.0f;
    record.alpha_birth = 1.0f;
    record.size_birth = RndFloat(50) / 100.0f + 0.05f;
}

void cEmitterRingExplode::Burst(const Engine::Vector3& point, float radius) {
    // A radius of 1.3 gives truncate(65.0) = 65 sparks.
    const uint32_t wanted = TruncatedCount(kSparksPerUnit * radius, kStagingSize);
    for (Engine::ParticleRecord& record : Claim(wanted)) {
        const Engine::Vector3 out = RndFlatDirection();
        record.life = RndFloat(25) / 100.0f + 0.75f;
        record.velocity = 2.0f * radius * out;
        // The upward kick of 0 to 4 units per second is added after the flat speed is set.
        record.velocity.y += RndFloat(5);
        // The acceleration is taken after the kick, so it cancels the rise as well and each spark
        // comes to rest after one second.
        record.acceleration = -record.velocity;
        record.position = point + 0.1f * out;
        record.position.y = point.y + (RndFloat(100) - 50.0f) / 100.0f;
    }
}

}  // namespace Game
