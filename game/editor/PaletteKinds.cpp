/*
 * Maps palette indices, counted from 1, to fixed label-and-type pairs and back. PaletteKind turns
 * an index into an entry of the kKinds table by subtracting one. PaletteLabel builds on
 * PaletteKind and gives a fixed text for any index it rejects. PaletteIndexOf scans the same table
 * in order for a type.
 */
#include "game/editor/PaletteKinds.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// The array order is the palette order: array position i is palette index i + 1, so reordering
// entries renumbers the indices that PaletteKind and PaletteIndexOf hand out.
constexpr sPaletteKind kKinds[kPaletteSize] = {
    {"Kid", Types::KID},
    {"Dumb Enemy", Types::DUMB_ENEMY},
    {"Dumb Fast Enemy", Types::DUMB_ENEMY_FAST},
    {"Dumb HP Enemy", Types::DUMB_ENEMY_HP},
    {"Spawner", Types::SPAWN_ENEMY},
    {"Shield Enemy", Types::SHIELD_ENEMY},
    {"MUK (J-I-B)", Types::JACK_IN_BOX},
    {"Basic Trap", Types::TRAP_BASIC},
    {"Drag Enemy", Types::DRAG_ENEMY},
    {"Bomb Enemy", Types::BOMB_ENEMY},
    {"Hold Enemy (jack)", Types::WITCH_ENEMY},
    {"Witch 2", Types::WITCH_ENEMY2},
    {"Witch 3", Types::WITCH_ENEMY3},
    {"Teleport Enemy", Types::TELEPORT_ENEMY},
    {"Spike Trap", Types::SPIKE_TRAP},
    {"Check Point", Types::CHECK_POINT},
    {"Arrow Trap", Types::ARROW_TRAP},
    {"Door", Types::DOOR},
    {"Chaser Enemy", Types::CHASER_ENEMY},
    {"Win Point", Types::WIN_POINT},
    {"Boss Enemy", Types::BOSS_ENEMY},
    {"Challenge Point", Types::CHALLENGE_POINT},
    {"Fence", Types::FENCE},
    {"static spike", Types::STATIC_SPIKE},
    {"Collectable", Types::COLLECTABLE},
    {"powerup", Types::POWER_UP_ENERGY},
    {"key", Types::KEY},
    {"locked door", Types::LOCKED_DOOR},
    {"Destructable", Types::DESTRUCTABLES},
    {"Undestructable", Types::UNDESTRUCTABLE},
    {"Rain off", Types::RAIN_TRIGGER_OFF},
    {"Rain On", Types::RAIN_TRIGGER_ON},
    {"Fog on", Types::FOG_TRIGGER_ON},
    {"Fog off", Types::FOG_TRIGGER_OFF},
};

}  // namespace

const char* PaletteLabel(int index) {
    const std::optional<sPaletteKind> kind = PaletteKind(index);
    return kind ? kind->label : "name not found";
}

std::optional<sPaletteKind> PaletteKind(int index) {
    // Indices run from 1 to kPaletteSize. Zero, negatives and anything past the table give
    // nothing; for example, index 34 reads kKinds[33] and 35 is rejected.
    if (index < 1 || index > kPaletteSize) return std::nullopt;
    return kKinds[index - 1];
}

std::optional<int> PaletteIndexOf(std::int32_t type) {
    for (int i = 0; i < kPaletteSize; ++i) {
        // The first match wins, so a type listed twice would report its lower index. The result is
        // one more than the array position.
        if (kKinds[i].type == type) return i + 1;
    }
    return std::nullopt;
}

}  // namespace Game
