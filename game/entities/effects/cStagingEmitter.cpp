/*
 * Shared staging for the emitters. Init allocates the records and writes a kind's defaults into
 * them. Claim hands out the next run of records within Room, and TruncatedCount turns float
 * amounts into bounded counts.
 */
#include "game/entities/effects/cStagingEmitter.h"

#include <algorithm>  // std::min

namespace Game {

void cStagingEmitter::Init() {
    // The array form of make_unique value-initialises, so each record starts zeroed before
    // FillDefaults runs.
    staging = std::make_unique<Engine::ParticleRecord[]>(staging_size);
    staged = 0;
    for (uint32_t i = 0; i < staging_size; ++i) FillDefaults(staging[i]);
}

void cStagingEmitter::Emit(float) {}

uint32_t cStagingEmitter::Room(uint32_t limit) const {
    if (!staging) return 0;
    // Example: limit 300 with staging size 200 gives end 200; with 195 staged, Room is 5.
    const uint32_t end = std::min(limit, staging_size);
    return staged < end ? end - staged : 0;
}

std::span<Engine::ParticleRecord> cStagingEmitter::Claim(uint32_t wanted, uint32_t limit) {
    // Example: asking for 30 with 5 free grants 5.
    const uint32_t count = std::min(wanted, Room(limit));
    if (count == 0) return {};
    const uint32_t first = staged;
    staged += count;
    return {staging.get() + first, count};
}

uint32_t cStagingEmitter::TruncatedCount(float value, uint32_t cap) {
    // A NaN fails every comparison, so it lands here as 0.
    if (!(value > 0.0f)) return 0;
    // Capping before the cast keeps out-of-range floats away from the integer conversion. Example:
    // 3.7 gives 3; 1e9 with cap 100 gives 100.
    if (value >= static_cast<float>(cap)) return cap;
    return static_cast<uint32_t>(value);
}

}  // namespace Game
