/*
 * Stages a single rising sign by writing the staging buffer directly instead of going through
 * Claim.
 */
#include "game/entities/effects/cEmitterSpawnOneUpwards.h"

namespace Game {

// Left empty because Burst resets and fills the record itself.
void cEmitterSpawnOneUpwards::FillDefaults(Engine::ParticleRecord&) {}

void cEmitterSpawnOneUpwards::Burst() {
    if (!staging) return;
    Engine::ParticleRecord& record = staging[0];
    // Resetting the whole record clears anything left over from an earlier burst.
    record = {};
    record.position = position + Engine::Vector3{0.0f, 3.0f, 0.0f};
    record.life = kLifetime;
    record.lifetime = kLifetime;
    record.alpha_birth = 1.0f;
    record.size_death = 0.5f;
    record.size_birth = 0.5f;
    record.acceleration = {0.0f, 2.0f, 0.0f};
    // Setting the count to 1 rather than adding to it drops anything staged earlier.
    staged = 1;
}

}  // namespace Game
