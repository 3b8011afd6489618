#pragma once
// sEditorRecord: one object of a level as the scene editor holds it: its
// entity type, the values its level element holds (name, transform,
// catalogue id, the kid's waypoints, cinematic shot, trigger intensity,
// waves) and, for a spawner, the records of the objects it holds. An element
// of a kind the editor does not write itself is kept whole as its XML text,
// so that saving gives it back as the file had it.
//
// Every record has an identifier, unique in its level, by which the editor
// finds the entity that shows it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/entities/LevelObjectValues.h"

namespace Game {

struct sEditorRecord {
    int id = -1;
    std::int32_t type = 0;
    LevelObjectValues values;
    std::vector<sEditorRecord> held;
    std::string kept_xml;  // non-empty: an element kept whole
};

// Whether two records say the same to a level file (identifiers aside).
bool SameContent(const sEditorRecord& a, const sEditorRecord& b);

}  // namespace Game
