/*
 * Stages one still ground mark per burst, with a random starting spin.
 */
#include "game/entities/effects/cEmitterSpawn.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterSpawn::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 1.5f;
    record.alpha_birth = 1.0f;
    record.size_death = 0.5f;
    record.size_birth = 0.5f;
    // spin_birth runs from 1.00 to 2.99, while the size stays at 0.5 from birth to death.
    record.spin_birth = (RndFloat(200) + 100.0f) / 100.0f;
}

void cEmitterSpawn::Burst(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(1)) {
        record.position = point;
        record.life = record.lifetime;
        // Velocity and acceleration are cleared so the mark never moves.
        record.velocity = {};
        record.acceleration = {};
    }
}

}  // namespace Game
