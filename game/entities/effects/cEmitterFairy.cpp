/*
 * Turns the stroke's movement since the last frame into specks spread along that segment. dt is
 * unused, so the count follows distance, not time.
 */
#include "game/entities/effects/cEmitterFairy.h"

#include <cmath>  // std::cos, std::sin

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterFairy::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 0.5f;
    record.alpha_death = 1.0f;
    record.size_birth = 0.1f;
}

void cEmitterFairy::Emit(float) {
    if (!enabled) return;
    const Engine::Vector3 moved = current - previous;
    // Moving 0.3 units gives truncate(15.0) = 15 specks; a frame without movement stages none.
    const uint32_t wanted = TruncatedCount(Engine::Length(moved) * kSpecksPerUnit, kStagingSize);
    const Engine::Vector3 behind = Engine::Normalise(direction) * 0.2f;
    for (Engine::ParticleRecord& record : Claim(wanted)) {
        // Each speck sits a random fraction along the segment and 0.2 units back against the
        // heading. A zero heading adds no offset.
        record.position = previous + moved * (RndFloat(100) / 100.0f) - behind;
        // life runs from 0 to 0.49 seconds, under the 0.5 lifetime.
        record.life = RndFloat(50) / 100.0f;
        const float k1 = RndRadians();
        const float k2 = RndRadians();
        record.velocity = -Engine::Normalise({std::cos(k2), 0.0f, std::sin(k1)});
    }
}

}  // namespace Game
