#pragma once
// HarvestedEvents: the file in which the play-test server keeps every death
// it was told of ("./GameData/PlayTestInfo/HarvestedInfo.txt"), read back by
// the scene editor to show where players and enemies died in a level.
//
// The file is a run of 14-byte records, each the body of one event message:
// the level byte, the kind byte (1 the kid died, 2 an enemy died) and the
// position as three little-endian IEEE single-precision floats. Bytes after
// the last whole record are ignored; a file that cannot be opened holds no
// events.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace Game {

inline constexpr const char* kHarvestedEventsFile = "./GameData/PlayTestInfo/HarvestedInfo.txt";
inline constexpr std::size_t kHarvestedRecordSize = 14;
inline constexpr std::uint8_t kKidDeathEvent = 1;
inline constexpr std::uint8_t kEnemyDeathEvent = 2;

// The positions of the records of level and kind in the file at path, in file
// order, at most limit of them.
std::vector<Engine::Vector3> ReadHarvestedEvents(const std::string& path, std::uint8_t level, std::uint8_t kind,
                                                 std::size_t limit);

}  // namespace Game
