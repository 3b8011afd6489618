#pragma once
// cEnemyParade: the special enemies, the boss and the traps brought before
// the kid one kind at a time, so that each can be met in turn, watched and
// pictured. Each call of Next takes the kinds one step further round (the
// bomb, the chaser, two drag enemies, the shield doll, the teleporter, the
// jack-in-the-box, the three witches, the boss with its hammers, the spike
// trap, the static spikes and the arrow trap) and sets the kind up a few
// units from the kid as a level would, with the level's kid and stroke; the
// kind shown before leaves play (the boss with its hammers). The
// jack-in-the-box is put within its reach, so that it springs up at once, the
// chaser at the start of the kid's path, which it then runs, the boss twice as
// far off at twice its size, and the arrow trap aimed at the kid.
//
// The enemies are the game factory's: a state that releases every pool on
// its exit has the parade Forget them first.

#include <array>
#include <cstddef>

#include "engine/core/Vector3.h"
#include "game/entities/eGameEntityTypes.h"

namespace Engine {
class cEntity;
}

namespace Game {

class cKid;
class cStroke;

class cEnemyParade {
public:
    // Where a kind stands, from the kid, and where the jack-in-the-box waits.
    static constexpr Engine::Vector3 kOffset{3.0f, 0.0f, 3.0f};
    static constexpr Engine::Vector3 kJackOffset{1.2f, 0.0f, 1.2f};
    // The second drag enemy stands this far beside the first, across the kid's way.
    static constexpr Engine::Vector3 kPairGap{3.0f, 0.0f, -3.0f};
    // The boss stands this far off, at this size; the arrow trap turns this far to face the kid.
    static constexpr Engine::Vector3 kBossOffset{6.0f, 0.0f, 6.0f};
    static constexpr float kBossSize = 2.0f;
    static constexpr float kArrowTrapTurn = 135.0f;

    // The next kind before kid; false (logged) when it cannot be set up.
    bool Next(cKid& kid, cStroke* stroke);
    // Forgets the enemies shown without touching them (their pools are being released).
    void Forget();

    // The kind shown now; TARGET_BOX (no kind) before the first.
    GAME_ENT_TYPES::eGameEntityTypes Shown() const { return shown; }
    // What the kind shown now brought: two drag enemies, the boss and its two hammers, otherwise one.
    const std::array<Engine::cEntity*, 3>& Enemies() const { return enemies; }

private:
    // Takes the enemies shown out of play.
    void Dismiss();
    // Where a kind is brought: beside the kid, the chaser where her path begins.
    static Engine::Vector3 Place(GAME_ENT_TYPES::eGameEntityTypes kind, const cKid& kid);
    // One entity of kind at place, set up with the kid and the stroke; null (logged) when refused.
    static Engine::cEntity* Bring(GAME_ENT_TYPES::eGameEntityTypes kind, const Engine::Vector3& place, cKid& kid,
                                  cStroke* stroke);

    std::size_t next = 0;
    GAME_ENT_TYPES::eGameEntityTypes shown = GAME_ENT_TYPES::TARGET_BOX;
    std::array<Engine::cEntity*, 3> enemies{};
};

}  // namespace Game
