/*
 * Sparks start a little back along a cut and fly on along it and upwards.
 */
#include "game/entities/effects/cEmitterSlashed.h"

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

void cEmitterSlashed::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 0.5f;
    record.alpha_birth = 1.0f;
    record.size_birth = RndFloat(10) / 100.0f + 0.05f;
}

void cEmitterSlashed::Burst(const Engine::Vector3& point, const Engine::Vector3& direction) {
    // A zero direction normalises to zero, which leaves the sparks with only the jitter and the
    // rise.
    const Engine::Vector3 cut = Engine::Normalise(direction);
    for (Engine::ParticleRecord& record : Claim(kBurstCount, kBurstLimit)) {
        const Engine::Vector3 jitter = RndFlatDirection();
        // Up to 0.09 units of flat jitter is applied, then a quarter unit back along the cut.
        record.position = point + (RndFloat(10) / 100.0f) * jitter - 0.25f * cut;
        record.life = 0.5f;
        const float x = (RndFloat(100) - 50.0f) / 100.0f;
        const float z = (RndFloat(100) - 50.0f) / 100.0f;
        // The y of rise runs from about 0.58, when x and z are both at their extremes, up to 1,
        // when both are 0.
        const Engine::Vector3 rise = Engine::Normalise({x, 0.5f, z});
        record.velocity = (rise + cut) * (RndFloat(400) / 100.0f);
        // Only the vertical part is cancelled; the motion along the cut keeps its speed.
        record.acceleration = {0.0f, -record.velocity.y, 0.0f};
    }
}

}  // namespace Game
