// TileLayerLayout: the cube positions of each tile kind of a floor layer.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/entities/scenery/TileLayerLayout.h"

namespace {

using Engine::Vector3;

// A 3 x 2 grid at (-4, 0.5, 10) with tiles of edge 2:
//   row 0: 1 0 2
//   row 1: 2 1 7
const std::vector<std::uint8_t> kCells = {1, 0, 2, 2, 1, 7};

// The grid keeps only cells.data(), so the vector must outlive the grid. The other fields are min
// x -4, min z 10, height 0.5 and tile edge 2, in that order.
Game::sTileGrid Grid(const std::vector<std::uint8_t>& cells, std::uint32_t width, std::uint32_t height) {
    return {width, height, cells.data(), -4.0f, 10.0f, 0.5f, 2.0f};
}

void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want, int kind) {
    // The assertion on the size comes first, so the loop never indexes past the end of got.
    ASSERT_EQ(got.size(), want.size()) << "kind " << kind;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << "kind " << kind << " point " << i;
        EXPECT_EQ(got[i].y, want[i].y) << "kind " << kind << " point " << i;
        EXPECT_EQ(got[i].z, want[i].z) << "kind " << kind << " point " << i;
    }
}

struct sKindCase {
    std::uint8_t kind;
    std::vector<Vector3> points;
};

TEST(TileLayerLayout, EachKindGetsItsCellsInRowMajorOrder) {
    // Kind 1 sits at cells (0,0) and (1,1). The first is at x = -4 + 0 * 2 = -4, z = 10 + 0 * 2 =
    // 10, and the second at -2 and 12. Kind 3 is absent from kCells, so it gets no points.
    const std::vector<sKindCase> cases = {
        {1, {{-4, 0.5f, 10}, {-2, 0.5f, 12}}},
        {2, {{0, 0.5f, 10}, {-4, 0.5f, 12}}},
        {7, {{0, 0.5f, 12}}},
        {3, {}},
    };
    for (const sKindCase& c : cases) {
        ExpectPoints(Game::TileCentres(Grid(kCells, 3, 2), c.kind), c.points, c.kind);
    }
}

TEST(TileLayerLayout, AllEmptyLayerHasNoTiles) {
    const std::vector<std::uint8_t> empty(12, 0);
    // On an all-zero grid no kind from 1 to 9 gets a tile, so 0 acts as the empty cell.
    for (std::uint8_t kind = 1; kind < 10; ++kind) {
        EXPECT_TRUE(Game::TileCentres(Grid(empty, 4, 3), kind).empty()) << int(kind);
    }
}

TEST(TileLayerLayout, GridWithoutCellsHasNoTiles) {
    Game::sTileGrid grid = Grid(kCells, 3, 2);
    // A null cell pointer, or a 0 x 0 grid, gives an empty list instead of reading any cells.
    grid.cells = nullptr;
    EXPECT_TRUE(Game::TileCentres(grid, 1).empty());
    EXPECT_TRUE(Game::TileCentres(Grid(kCells, 0, 0), 1).empty());
}

}  // namespace
