/*
 * Each frame, while enabled and targeted, sets or clears the kid's slowed bit by comparing squared
 * distances.
 */
#include "game/entities/traps/cTrapSlow.h"

#include "game/entities/kid/cKid.h"

namespace Game {

void cTrapSlow::Reset() {
    enabled = false;
    target = nullptr;
    radius = 0.0f;
    cEntity::Reset();
}

void cTrapSlow::Update(float /*dt*/) {
    if (!enabled || target == nullptr) return;
    // Strictly less: at exactly radius the bit is cleared, and radius 0 never slows.
    if (Engine::LengthSquared(target->position - position) < radius * radius) {
        target->status |= cKid::kStatusSlowed;
    } else {
        target->status &= ~cKid::kStatusSlowed;
    }
}

}  // namespace Game
