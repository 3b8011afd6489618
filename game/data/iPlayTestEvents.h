#pragma once
// iPlayTestEvents: where the game reports what playtest designers chart,
// as an event kind and the place it happened, tagged with the level being
// played. The kid's death is kind 1 and an enemy's death kind 2. The playtest telemetry client implements it and
// is installed at start-up (PlayTestEvents.h); until one is installed every
// report goes to a sink that does nothing, so gameplay code never asks
// whether telemetry is on.
//
// Plain interface: no platform includes, so game logic runs headless with it.

#include <cstdint>

#include "engine/core/Vector3.h"

namespace Game {

class iPlayTestEvents {
public:
    static constexpr std::uint8_t kKidDeath = 1;
    static constexpr std::uint8_t kEnemyDeath = 2;

    virtual ~iPlayTestEvents() = default;

    // Reports an event of kind at position.
    virtual void SendEvent(std::uint8_t kind, const Engine::Vector3& position) = 0;
    // Tags the events from now on with level (the low byte of its number).
    virtual void SetLevel(std::uint8_t level) = 0;
};

}  // namespace Game
