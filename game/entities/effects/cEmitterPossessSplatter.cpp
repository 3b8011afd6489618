/*
 * Splash drops rise straight up from a point, each braked by minus its own velocity.
 */
#include "game/entities/effects/cEmitterPossessSplatter.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterPossessSplatter::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 0.5f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.05 to 0.39.
    record.size_birth = RndFloat(35) / 100.0f + 0.05f;
}

void cEmitterPossessSplatter::Burst(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(kBurstCount)) {
        record.position = point;
        // life runs from 0.75 to 0.99.
        record.life = RndFloat(25) / 100.0f + 0.75f;
        const float scale = RndFloat(5) + 1.0f;
        // scale (1 to 5) is drawn before the fraction (0 to 0.99), giving rise speeds from 0 to
        // 4.95.
        record.velocity = {0.0f, scale * RndFloat(100) / 100.0f, 0.0f};
        record.acceleration = -record.velocity;
    }
}

}  // namespace Game
