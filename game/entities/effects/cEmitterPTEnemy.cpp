/*
 * Sets markers up with no expiry and an unchanging look, and places one marker per call.
 */
#include "game/entities/effects/cEmitterPTEnemy.h"

#include <limits>  // std::numeric_limits for the endless life

namespace Game {

void cEmitterPTEnemy::FillDefaults(Engine::ParticleRecord& record) {
    // Using the largest float for both life and lifetime keeps a marker from ever running out.
    record.life = std::numeric_limits<float>::max();
    record.lifetime = std::numeric_limits<float>::max();
    record.alpha_death = 1.0f;
    record.alpha_birth = 1.0f;
    // Equal birth and death values keep alpha and size constant for the whole life.
    record.size_death = 1.0f;
    record.size_birth = 1.0f;
}

void cEmitterPTEnemy::Place(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(1)) {
        record.position = point;
        record.life = record.lifetime;
    }
}

}  // namespace Game
