/*
 * Gives each sparkle a random size and spin, then launches the burst flat from a point with
 * vertical jitter.
 */
#include "game/entities/effects/cEmitterCollectable.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterCollectable::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 1.0f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.05 to 0.54, and spin_death runs from -5.0 to 4.9.
    record.size_birth = RndFloat(50) / 100.0f + 0.05f;
    record.spin_death = (RndFloat(100) - 50.0f) / 10.0f;
}

void cEmitterCollectable::Burst(const Engine::Vector3& point, float strength) {
    if (Room() < kBurstCount) return;
    for (Engine::ParticleRecord& record : Claim(kBurstCount)) {
        const Engine::Vector3 out = RndFlatDirection();
        record.life = record.lifetime;
        record.velocity = 2.0f * strength * out;
        // An acceleration of minus the launch velocity cancels it after one second, which is the
        // lifetime.
        record.acceleration = -record.velocity;
        record.position = point + 0.1f * out;
        // The flat offset leaves y at point.y, so height gets its own draw from -0.5 to 0.49.
        record.position.y = point.y + (RndFloat(100) - 50.0f) / 100.0f;
    }
}

}  // namespace Game
