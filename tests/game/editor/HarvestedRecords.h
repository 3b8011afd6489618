#pragma once
// HarvestedRecords: the bytes of harvested play-test records, for fixture files.

#include <cstdint>
#include <cstring>
#include <string>

namespace TestSupport {

// One record: level, kind, then x, y, z as little-endian floats.
inline std::string HarvestedRecord(std::uint8_t level, std::uint8_t kind, float x, float y, float z) {
    std::string bytes{static_cast<char>(level), static_cast<char>(kind)};
    for (const float value : {x, y, z}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    return bytes;
}

}  // namespace TestSupport
