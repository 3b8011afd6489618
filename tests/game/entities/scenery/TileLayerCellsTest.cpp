// cTileLayerCells: the digits of a binary floor-tile layer, where each tile
// stands, and what damaged text turns into.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/cLog.h"
#include "game/entities/scenery/cTileLayerCells.h"
#include "tests/support/TempDir.h"

namespace {

using Game::cTileLayerCells;

TEST(TileLayerCellsTest, DigitsFillTheGridRowByRowFromMinZ) {
    // With width 3, "101001" is read row by row: row 0 takes digits 0 to 2 (1, 0, 1) and row 1
    // takes digits 3 to 5 (0, 0, 1). The digit for a cell is at row * 3 + column, so cell (2, 1)
    // is digit 5.
    const cTileLayerCells layer(3, 2, -3.0f, -2.0f, 0.5f, "101001");
    const int expected[2][3] = {{1, 0, 1}, {0, 0, 1}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(layer.Cell(column, row), expected[row][column]) << column << "," << row;
        }
    }
    // A cell outside the grid, such as column 3 past the width of 3 or row -1, reads as 0 rather
    // than failing.
    EXPECT_EQ(layer.Cell(3, 0), 0);
    EXPECT_EQ(layer.Cell(0, -1), 0);
    // When the digit count matches width * height, Text gives back exactly the text that was
    // passed in.
    EXPECT_EQ(layer.Text(), "101001");
}

// Position is min plus cell times the tile size passed to TilePosition. For column 2, x = -3 + 2 *
// 2 = 1, and for row 1, z = -2 + 1 * 2 = 0. The y value is the constructor's 0.5 for every cell.
TEST(TileLayerCellsTest, TilesStandAtMinPlusCellTimesTileSize) {
    const cTileLayerCells layer(3, 2, -3.0f, -2.0f, 0.5f, "101001");
    struct Case {
        int column, row;
        float x, z;
    };
    const Case cases[] = {{0, 0, -3.0f, -2.0f}, {2, 0, 1.0f, -2.0f}, {2, 1, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        const Engine::Vector3 p = layer.TilePosition(c.column, c.row, 2.0f);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_FLOAT_EQ(p.z, c.z);
    }
}

// Each case is repaired and logged as follows. Too few digits are padded with 0 ("12" for 4 cells
// becomes "1200"). Too many are cut ("12345" for 2 cells becomes "12"). A non-digit becomes 0. A
// zero, negative or huge size (100000 * 100000 cells) leaves no cells at all.
TEST(TileLayerCellsTest, DamagedTextKeepsWhatItCanAndIsLogged) {
    TestSupport::TempDir dir;
    // Working from the temporary folder makes Engine.log land in it, where each case can read the
    // log.
    TestSupport::ScopedWorkingDirectory in_dir(dir.Path());
    struct Case {
        int width, height;
        std::string text, cells, log;
    };
    const Case cases[] = {
        {2, 2, "12", "1200", "2 digits for 4 cells"},
        {2, 1, "12345", "12", "5 digits for 2 cells"},
        {3, 1, "1x3", "103", "not digits"},
        {0, 4, "1111", "", "is not usable"},
        {-2, 2, "1111", "", "is not usable"},
        {100000, 100000, "1", "", "is not usable"},
    };
    for (const Case& c : cases) {
        // The log is destroyed and the file deleted before each case, so the search only sees the
        // lines this case's layer wrote.
        Engine::cLog::Destroy();
        std::filesystem::remove(dir.File("Engine.log"));
        const cTileLayerCells layer(c.width, c.height, 0.0f, 0.0f, 0.0f, c.text);
        EXPECT_EQ(layer.Text(), c.cells) << c.text;
        // The log is destroyed again before the file is read, so the lines the layer logged are
        // the log's last state on disk.
        Engine::cLog::Destroy();
        EXPECT_NE(TestSupport::ReadFile(dir.File("Engine.log")).find(c.log), std::string::npos) << c.text;
    }
}

}  // namespace
