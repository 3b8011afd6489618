#pragma once
// PaletteKinds: the 34 kinds of object the scene editor's palette places,
// numbered from 1 in the order the palette shows them, each with the label it
// shows and the entity type it creates. Some kinds name classes that the game
// factory may not hold yet; the palette still lists them, and the editor
// refuses to place them until their class exists.

#include <cstdint>
#include <optional>

#include "game/entities/eGameEntityTypes.h"

namespace Game {

struct sPaletteKind {
    const char* label;
    GAME_ENT_TYPES::eGameEntityTypes type;
};

inline constexpr int kPaletteSize = 34;

// The label shown for a palette index; "name not found" for any index outside 1 to 34.
const char* PaletteLabel(int index);
// The kind at a palette index; nothing outside 1 to 34.
std::optional<sPaletteKind> PaletteKind(int index);
// The palette index that creates type; nothing when no kind does.
std::optional<int> PaletteIndexOf(std::int32_t type);

}  // namespace Game
