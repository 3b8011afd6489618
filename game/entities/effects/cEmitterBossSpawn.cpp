/*
 * Gives each hammer mark a random spin and stages marks on a timer.
 */
#include "game/entities/effects/cEmitterBossSpawn.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterBossSpawn::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 1.0f;
    record.alpha_birth = 1.0f;
    record.size_death = 3.0f;
    // spin runs from 1.00 to 2.99, so spin_birth runs from 0 to -1.99.
    const float spin = (RndFloat(200) + 100.0f) / 100.0f;
    record.spin_death = spin;
    record.spin_birth = 1.0f - spin;
}

void cEmitterBossSpawn::Emit(float dt) {
    if (!enabled) return;
    // Frames that add dt never stage. With interval 0.5 and dt 0.2 the timer reads 0.2, 0.4 and
    // 0.6, and the fourth frame stages a mark and resets it.
    if (interval >= timer) {
        timer += dt;
        return;
    }
    for (Engine::ParticleRecord& record : Claim(1)) {
        record.position = position;
        record.life = record.lifetime;
        record.velocity = {};
        record.acceleration = {};
    }
    // The timer restarts even when no record could be claimed.
    timer = 0.0f;
}

}  // namespace Game
