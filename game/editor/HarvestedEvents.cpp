/*
 * Scans the harvested event file record by record and keeps the positions whose level and kind
 * bytes match.
 */
#include "game/editor/HarvestedEvents.h"

#include <cstring>
#include <fstream>

namespace Game {

namespace {

// A little-endian float from four bytes, whatever the machine's own order.
float ReadFloat(const unsigned char* bytes) {
    // Byte 0 is the lowest, so the bits come out the same on any host; memcpy then turns them into
    // a float without breaking aliasing rules.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                               static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

std::vector<Engine::Vector3> ReadHarvestedEvents(const std::string& path, std::uint8_t level, std::uint8_t kind,
                                                 std::size_t limit) {
    std::vector<Engine::Vector3> positions;
    std::ifstream in(path, std::ios::binary);
    unsigned char record[kHarvestedRecordSize];
    // A failed read, on an unopened file or a short last record, ends the loop; a limit of 0 reads
    // nothing.
    while (positions.size() < limit && in.read(reinterpret_cast<char*>(record), sizeof record)) {
        if (record[0] != level || record[1] != kind) continue;
        positions.push_back({ReadFloat(record + 2), ReadFloat(record + 6), ReadFloat(record + 10)});
    }
    return positions;
}

}  // namespace Game
