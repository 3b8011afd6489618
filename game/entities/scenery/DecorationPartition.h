#pragma once
// DecorationPartition: how the decoration batcher splits a level's props into
// a few large static meshes. The play area is cut into 16 fixed cells of
// 15 x 10 x 15 units around the origin; each decoration instance goes into
// the first cell, in table order, whose box meets the instance's box
// (touching counts), and instances that meet none share a 17th group,
// "outside". Grouping by cell lets the renderer cull a whole batch at once.
//
// A group is then cut into chunks: the squares of kChunkEdge units, on a grid
// through the origin, that the centres of the instances' boxes fall in. A
// chunk is small enough that the camera's frustum and the lantern's cone
// leave most of a level's chunks out (the outside group of a large level
// would otherwise be one mesh spread around the whole play area), and large
// enough to hold many props, so a frame stays at a few draws per kind.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/AABB.h"
#include "engine/core/Matrix4x4.h"

namespace Game {

inline constexpr std::int32_t kPartitionCellCount = 16;
// The group of instances that lie in no cell.
inline constexpr std::int32_t kOutsideGroup = kPartitionCellCount;
inline constexpr std::int32_t kPartitionGroupCount = kPartitionCellCount + 1;

// The box of cell index (0 to 15); an index outside that range logs and gives
// an empty box at the origin.
Engine::AABB PartitionCellBox(std::int32_t index);

// The first cell whose box overlaps box, or kOutsideGroup.
std::int32_t PartitionGroupOf(const Engine::AABB& box);

// Instance matrices of one decoration id, sorted into the 17 groups: each
// matrix transforms mesh_box and joins the group of the result, keeping the
// order the instances were recorded in.
using PartitionGroups = std::array<std::vector<Engine::Matrix4x4>, kPartitionGroupCount>;
PartitionGroups GroupInstances(const Engine::AABB& mesh_box, const std::vector<Engine::Matrix4x4>& instances);

// Half a partition cell: a chunk grid that nests in the cells.
inline constexpr float kChunkEdge = 7.5f;

// Instance matrices of one group cut into chunks (see the banner): the
// non-empty chunks by grid square, rows (along z) first, then columns,
// each keeping the order the instances came in.
using DecorationChunks = std::vector<std::vector<Engine::Matrix4x4>>;
DecorationChunks ChunkInstances(const Engine::AABB& mesh_box, const std::vector<Engine::Matrix4x4>& instances);

}  // namespace Game
