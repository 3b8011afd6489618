#include "game/entities/scenery/DecorationPartition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/cLog.h"
#include "engine/physics/BoxOperations.h"

namespace Game {

namespace {

// Lower x and z corners of each cell; every cell spans 15 units in x and z
// and 0 to 10 in y.
struct sCellCorner {
    float x;
    float z;
};

constexpr float kCellEdge = 15.0f;
constexpr float kCellHeight = 10.0f;

constexpr std::array<sCellCorner, kPartitionCellCount> kCellCorners{{
    {0, 0}, {15, 0}, {0, 15}, {15, 15},
    {-30, 0}, {-15, 0}, {-30, 15}, {-15, 15},
    {-30, -30}, {-15, -30}, {-30, -15}, {-15, -15},
    {0, -30}, {15, -30}, {0, -15}, {15, -15},
}};

// The grid square (row, column) a box's centre falls in.
using ChunkSquare = std::pair<std::int64_t, std::int64_t>;

// Squares beyond this many from the origin (and a coordinate that is not a
// number) share the last one: no level reaches them, and the conversion
// stays defined.
constexpr float kFarthestSquare = 1.0e9f;

std::int64_t SquareIndex(float coordinate) {
    const float index = std::floor(coordinate / kChunkEdge);
    if (!(index > -kFarthestSquare)) return static_cast<std::int64_t>(-kFarthestSquare);
    return static_cast<std::int64_t>(std::min(index, kFarthestSquare));
}

ChunkSquare ChunkSquareOf(const Engine::AABB& box) {
    const Engine::Vector3 centre = Engine::BoxCentre(box);
    return {SquareIndex(centre.z), SquareIndex(centre.x)};
}

Engine::AABB PlacedBox(const Engine::AABB& mesh_box, const Engine::Matrix4x4& placement) {
    Engine::AABB box = mesh_box;
    Engine::TransformBox(placement, box);
    return box;
}

}  // namespace

Engine::AABB PartitionCellBox(std::int32_t index) {
    if (index < 0 || index >= kPartitionCellCount) {
        Engine::LogError("PartitionCellBox: no partition cell " + std::to_string(index));
        return {};
    }
    const sCellCorner& c = kCellCorners[static_cast<std::size_t>(index)];
    return {{c.x, 0.0f, c.z}, {c.x + kCellEdge, kCellHeight, c.z + kCellEdge}};
}

std::int32_t PartitionGroupOf(const Engine::AABB& box) {
    for (std::int32_t i = 0; i < kPartitionCellCount; ++i) {
        if (Engine::BoxesOverlap(PartitionCellBox(i), box)) return i;
    }
    return kOutsideGroup;
}

PartitionGroups GroupInstances(const Engine::AABB& mesh_box, const std::vector<Engine::Matrix4x4>& instances) {
    PartitionGroups groups;
    for (const Engine::Matrix4x4& m : instances)
        groups[static_cast<std::size_t>(PartitionGroupOf(PlacedBox(mesh_box, m)))].push_back(m);
    return groups;
}

DecorationChunks ChunkInstances(const Engine::AABB& mesh_box, const std::vector<Engine::Matrix4x4>& instances) {
    std::map<ChunkSquare, std::vector<Engine::Matrix4x4>> squares;
    for (const Engine::Matrix4x4& m : instances) squares[ChunkSquareOf(PlacedBox(mesh_box, m))].push_back(m);
    DecorationChunks chunks;
    chunks.reserve(squares.size());
    for (auto& [square, chunk] : squares) chunks.push_back(std::move(chunk));
    return chunks;
}

}  // namespace Game
