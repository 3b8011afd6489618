/*
 * Stages dirt clods one at a time at a given point, each with its own random start size.
 */
#include "game/entities/effects/cEmitterBurrow.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterBurrow::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 0.5f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.05 to 0.22.
    record.size_birth = RndFloat(35) / 200.0f + 0.05f;
}

void cEmitterBurrow::Place(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(1)) {
        record.position = point;
        record.life = record.lifetime;
    }
}

}  // namespace Game
