/*
 * Launches crate splinters from half a unit above a point, each with its own speed, spin and life,
 * all falling under one fixed gravity.
 */
#include "game/entities/effects/cEmitterCrate.h"

#include <cmath>  // std::cos, std::sin

#include "game/entities/effects/EmitterRandom.h"

namespace Game {

namespace {
// The spin factor is written with this shortened pi.
constexpr float kSplinterPi = 3.141592f;
}  // namespace

void cEmitterCrate::FillDefaults(Engine::ParticleRecord& record) {
    record.lifetime = 2.0f;
    record.alpha_birth = 1.0f;
    // Sizes run from 0.075 to 0.165, and the acceleration pulls down at 5 units per second
    // squared.
    record.size_birth = RndFloat(10) / 100.0f + 0.075f;
    record.acceleration = {0.0f, -5.0f, 0.0f};
}

void cEmitterCrate::Burst(const Engine::Vector3& point) {
    for (Engine::ParticleRecord& record : Claim(kBurstCount)) {
        const float k1 = RndRadians();
        const float k2 = RndRadians();
        const float k3 = RndRadians();
        const Engine::Vector3 out = Engine::Normalise({std::cos(k3), std::cos(k2), std::sin(k1)});
        record.position = point + Engine::Vector3{0.0f, 0.5f, 0.0f};
        // life is drawn from 1.75 to 1.99, always under the 2-second lifetime.
        record.life = RndFloat(25) / 100.0f + 1.75f;
        // Speeds run from 2.5 to 2.99.
        record.velocity = out * (RndFloat(50) * 0.01f + 2.5f);
        record.spin_death = RndFloat(100) * 0.01f * kSplinterPi;
        // spin_death runs from 0 to 3.11, and spin_birth scales it by 1.00 to 1.49, so the birth
        // spin is never smaller.
        record.spin_birth = (RndFloat(50) * 0.01f + 1.0f) * record.spin_death;
    }
}

}  // namespace Game
