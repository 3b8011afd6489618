// DecorationPartition: the 16 cells, first-overlap grouping, the outside
// group, and the chunks a group is cut into.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/AABB.h"
#include "engine/core/Matrix4x4.h"
#include "game/entities/scenery/DecorationPartition.h"

namespace {

using Engine::AABB;
using Engine::Matrix4x4;
using Engine::Vector3;

// One row of the cell table: an index and its box corners.
struct sCellCase {
    std::int32_t index;
    Vector3 min;
    Vector3 max;
};

// Each cell is 15 x 10 x 15, covering x and z from -30 to 30 and y from 0 to 10. Cells 0-3 cover x
// and z of 0 or more, 4-7 negative x, 8-11 negative x and z, and 12-15 negative z. Within each
// four, x steps before z.
TEST(DecorationPartition, CellBoxesFollowTheFixedTable) {
    const std::vector<sCellCase> cases = {
        {0, {0, 0, 0}, {15, 10, 15}},        {1, {15, 0, 0}, {30, 10, 15}},
        {2, {0, 0, 15}, {15, 10, 30}},       {3, {15, 0, 15}, {30, 10, 30}},
        {4, {-30, 0, 0}, {-15, 10, 15}},     {5, {-15, 0, 0}, {0, 10, 15}},
        {6, {-30, 0, 15}, {-15, 10, 30}},    {7, {-15, 0, 15}, {0, 10, 30}},
        {8, {-30, 0, -30}, {-15, 10, -15}},  {9, {-15, 0, -30}, {0, 10, -15}},
        {10, {-30, 0, -15}, {-15, 10, 0}},   {11, {-15, 0, -15}, {0, 10, 0}},
        {12, {0, 0, -30}, {15, 10, -15}},    {13, {15, 0, -30}, {30, 10, -15}},
        {14, {0, 0, -15}, {15, 10, 0}},      {15, {15, 0, -15}, {30, 10, 0}},
    };
    for (const sCellCase& c : cases) {
        const AABB box = Game::PartitionCellBox(c.index);
        EXPECT_EQ(box.min.x, c.min.x) << "cell " << c.index;
        EXPECT_EQ(box.min.y, c.min.y) << "cell " << c.index;
        EXPECT_EQ(box.min.z, c.min.z) << "cell " << c.index;
        EXPECT_EQ(box.max.x, c.max.x) << "cell " << c.index;
        EXPECT_EQ(box.max.y, c.max.y) << "cell " << c.index;
        EXPECT_EQ(box.max.z, c.max.z) << "cell " << c.index;
    }
}

// An index outside 0..15 gives an all-zero box; only min.x and the max corner are checked.
TEST(DecorationPartition, BadCellIndexGivesAnEmptyBox) {
    for (std::int32_t index : {-1, 16, 1000}) {
        const AABB box = Game::PartitionCellBox(index);
        EXPECT_EQ(box.min.x, 0.0f);
        EXPECT_EQ(box.max.x, 0.0f);
        EXPECT_EQ(box.max.y, 0.0f);
        EXPECT_EQ(box.max.z, 0.0f);
    }
}

struct sGroupCase {
    const char* what;
    AABB box;
    std::int32_t group;
};

// Cells are tried in index order, and touching at a face or corner counts as overlap. So a box
// across cells 5 and 0 joins 0, and x 30..31 still joins cell 1. A box only outside x, y or z 30 /
// 10 / 0 limits goes to kOutsideGroup.
TEST(DecorationPartition, BoxJoinsTheFirstCellItTouches) {
    const std::vector<sGroupCase> cases = {
        {"inside cell 3", {{20, 1, 20}, {21, 2, 21}}, 3},
        {"inside cell 9", {{-10, 1, -20}, {-9, 2, -19}}, 9},
        {"inside cell 15", {{20, 1, -10}, {21, 2, -9}}, 15},
        {"across cells 0 and 1", {{14, 1, 5}, {16, 2, 6}}, 0},
        {"across cells 5 and 0", {{-1, 1, 5}, {1, 2, 6}}, 0},
        {"across cells 12 and 14", {{5, 1, -16}, {6, 2, -14}}, 12},
        {"touching cell 1 only at its far face", {{30, 1, 5}, {31, 2, 6}}, 1},
        {"touching cell 8 at its corner", {{-31, -1, -31}, {-30, 0, -30}}, 8},
        {"beyond every cell in x", {{31, 1, 5}, {32, 2, 6}}, Game::kOutsideGroup},
        {"above every cell", {{5, 11, 5}, {6, 12, 6}}, Game::kOutsideGroup},
        {"below every cell", {{5, -3, 5}, {6, -1, 6}}, Game::kOutsideGroup},
    };
    for (const sGroupCase& c : cases) {
        EXPECT_EQ(Game::PartitionGroupOf(c.box), c.group) << c.what;
    }
}

// The scaled box: x of -1..1 times 4 gives -4..4, which shifted by 34 gives 30..38, touching cell
// 1 at x = 30.
TEST(DecorationPartition, InstancesAreGroupedByTheirTransformedBox) {
    const AABB mesh_box{{-1, 0, -1}, {1, 2, 1}};
    const std::vector<Matrix4x4> instances = {
        Matrix4x4::Translation({20, 0, 20}),   // cell 3
        Matrix4x4::Translation({100, 0, 0}),   // outside
        Matrix4x4::Translation({5, 0, 5}),     // cell 0
        Matrix4x4::Translation({22, 0, 22}),   // cell 3, after the first
        // Scaled up four times around x = 34: reaches back to x = 30, cell 1.
        Matrix4x4::Translation({34, 0, 5}) * Matrix4x4::Scaling({4, 1, 1}),
    };
    const Game::PartitionGroups groups = Game::GroupInstances(mesh_box, instances);
    std::size_t total = 0;
    for (const auto& g : groups) total += g.size();
    EXPECT_EQ(total, instances.size());
    ASSERT_EQ(groups[3].size(), 2u);
    // m[0][3] + m[2][3] is x + z of the translation: 40 for (20, 20) before 44 for (22, 22), so
    // record order is kept within a group.
    EXPECT_EQ(groups[3][0].m[0][3] + groups[3][0].m[2][3], 40.0f);
    EXPECT_EQ(groups[3][1].m[0][3] + groups[3][1].m[2][3], 44.0f);
    ASSERT_EQ(groups[0].size(), 1u);
    ASSERT_EQ(groups[1].size(), 1u);
    ASSERT_EQ(groups[Game::kOutsideGroup].size(), 1u);
}

TEST(DecorationPartition, NoInstancesGiveEmptyGroups) {
    // Grouping always yields the full set of groups, here each of them empty.
    const Game::PartitionGroups groups = Game::GroupInstances({{-1, 0, -1}, {1, 1, 1}}, {});
    for (const auto& g : groups) EXPECT_TRUE(g.empty());
}

// The x and z of each chunk's instances' translations, chunk by chunk.
std::vector<std::vector<std::pair<float, float>>> ChunkPositions(const Game::DecorationChunks& chunks) {
    std::vector<std::vector<std::pair<float, float>>> positions;
    for (const auto& chunk : chunks) {
        positions.emplace_back();
        for (const Matrix4x4& m : chunk) positions.back().emplace_back(m.m[0][3], m.m[2][3]);
    }
    return positions;
}

TEST(DecorationPartition, ChunksAreTheGridSquaresTheInstancesBoxCentresFallIn) {
    const AABB mesh_box{{-1, 0, -1}, {1, 2, 1}};
    const std::vector<Matrix4x4> instances = {
        Matrix4x4::Translation({1, 0, 1}),      // square (0, 0)
        Matrix4x4::Translation({8, 0, 1}),      // square (0, 1)
        Matrix4x4::Translation({-1, 0, 1}),     // square (0, -1): squares below zero round down
        Matrix4x4::Translation({7, 0, 7}),      // square (0, 0), after the first
        Matrix4x4::Translation({1, 0, -7}),     // square (-1, 0): the first row
        Matrix4x4::Translation({7.5f, 0, 1}),   // square (0, 1): an edge belongs to the square above it
    };
    const Game::DecorationChunks chunks = Game::ChunkInstances(mesh_box, instances);
    using Positions = std::vector<std::vector<std::pair<float, float>>>;
    EXPECT_EQ(ChunkPositions(chunks), (Positions{
                                          {{1, -7}},
                                          {{-1, 1}},
                                          {{1, 1}, {7, 7}},
                                          {{8, 1}, {7.5f, 1}},
                                      }));
}

// The box centre is the translation plus 5 in x: 0 + 5 = 5 and 3 + 5 = 8, which lie on either side
// of the 7.5 edge.
TEST(DecorationPartition, AChunkIsChosenByTheBoxNotByWhereTheMeshsOriginStands) {
    // A mesh whose box lies 5 units off its origin along x.
    const AABB mesh_box{{4, 0, -1}, {6, 2, 1}};
    const Game::DecorationChunks chunks =
        Game::ChunkInstances(mesh_box, {Matrix4x4::Translation({0, 0, 0}), Matrix4x4::Translation({3, 0, 0})});
    ASSERT_EQ(chunks.size(), 2u) << "centres at x 5 and 8 lie in two squares";
    EXPECT_EQ(chunks[0].size(), 1u);
    EXPECT_EQ(chunks[1].size(), 1u);
}

// The 400 positions cover x from -48 to 48 and z from -44 to 44. The box is centred on its origin,
// so each instance's square follows from its translation over kChunkEdge, and every chunk must
// hold a single square. The total checks that no instance is lost or counted twice.
TEST(DecorationPartition, EveryInstanceOfALargeScatterLandsInExactlyOneChunk) {
    const AABB mesh_box{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
    std::vector<Matrix4x4> instances;
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>((i * 37) % 97) - 48.0f;
        const float z = static_cast<float>((i * 53) % 89) - 44.0f;
        instances.push_back(Matrix4x4::Translation({x, 0, z}));
    }
    std::size_t total = 0;
    for (const auto& chunk : Game::ChunkInstances(mesh_box, instances)) {
        ASSERT_FALSE(chunk.empty());
        const float first_x = std::floor(chunk[0].m[0][3] / Game::kChunkEdge);
        const float first_z = std::floor(chunk[0].m[2][3] / Game::kChunkEdge);
        for (const Matrix4x4& m : chunk) {
            EXPECT_EQ(std::floor(m.m[0][3] / Game::kChunkEdge), first_x);
            EXPECT_EQ(std::floor(m.m[2][3] / Game::kChunkEdge), first_z);
        }
        total += chunk.size();
    }
    EXPECT_EQ(total, instances.size());
}

// Only the count is checked; the test does not fix which chunk the NaN or the huge positions land
// in.
TEST(DecorationPartition, AnInstanceAtNoNumberOrFarAwayStillLandsInAChunk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Game::DecorationChunks chunks = Game::ChunkInstances(
        {{-1, 0, -1}, {1, 1, 1}},
        {Matrix4x4::Translation({nan, 0, 0}), Matrix4x4::Translation({1e30f, 0, -1e30f}), Matrix4x4::Identity()});
    std::size_t total = 0;
    for (const auto& chunk : chunks) total += chunk.size();
    EXPECT_EQ(total, 3u);
}

TEST(DecorationPartition, NoInstancesGiveNoChunks) {
    // Unlike GroupInstances, chunking with no instances gives no chunks at all.
    EXPECT_TRUE(Game::ChunkInstances({{-1, 0, -1}, {1, 1, 1}}, {}).empty());
}

}  // namespace
