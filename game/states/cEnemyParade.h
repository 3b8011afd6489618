#pragma once
// cEnemyParade: the special enemies brought before the kid one kind at a
// time, so that each can be met in turn, watched and pictured. Each call of
// Next takes the kinds one step further round (the bomb, the chaser, two drag
// enemies, the shield doll, the teleporter, the jack-in-the-box and the three
// witches) and sets the kind up a few units from the kid as a level would,
// with the level's kid and stroke; the kind shown before leaves play. The
// jack-in-the-box is put within its reach, so that it springs up at once, and
// the chaser at the start of the kid's path, which it then runs.
//
// The enemies are the game factory's: a state that releases every pool on
// its exit has the parade Forget them first.

#include <array>
#include <cstddef>

#include "engine/core/Vector3.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cKid;
class cSpecialEnemy;
class cStroke;

class cEnemyParade {
public:
    // Where a kind stands, from the kid, and where the jack-in-the-box waits.
    static constexpr Engine::Vector3 kOffset{3.0f, 0.0f, 3.0f};
    static constexpr Engine::Vector3 kJackOffset{1.2f, 0.0f, 1.2f};
    // The second drag enemy stands this far beside the first, across the kid's way.
    static constexpr Engine::Vector3 kPairGap{3.0f, 0.0f, -3.0f};

    // The next kind before kid; false (logged) when it cannot be set up.
    bool Next(cKid& kid, cStroke* stroke);
    // Forgets the enemies shown without touching them (their pools are being released).
    void Forget();

    // The kind shown now; TARGET_BOX (no kind) before the first.
    GAME_ENT_TYPES::eGameEntityTypes Shown() const { return shown; }
    // The enemies of the kind shown now (two drag enemies, otherwise one).
    const std::array<cSpecialEnemy*, 2>& Enemies() const { return enemies; }

private:
    // Takes the enemies shown out of play.
    void Dismiss();
    // Where a kind is brought: beside the kid, the chaser where her path begins.
    static Engine::Vector3 Place(GAME_ENT_TYPES::eGameEntityTypes kind, const cKid& kid);
    // One enemy of kind at place, set up with the kid and the stroke; null (logged) when refused.
    static cSpecialEnemy* Bring(GAME_ENT_TYPES::eGameEntityTypes kind, const Engine::Vector3& place, cKid& kid,
                                cStroke* stroke);

    std::size_t next = 0;
    GAME_ENT_TYPES::eGameEntityTypes shown = GAME_ENT_TYPES::TARGET_BOX;
    std::array<cSpecialEnemy*, 2> enemies{};
};

}  // namespace Game
