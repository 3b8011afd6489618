/*
 * Lists the positions of one kind's cells in a tile grid, over the whole grid or over one square
 * block, scanning row by row and, within each row, column by column.
 */
#include "game/entities/scenery/TileLayerLayout.h"

#include <algorithm>

namespace Game {

std::vector<Engine::Vector3> TileCentres(const sTileGrid& grid, std::uint8_t kind) {
    // A block at the origin with side max(width, height) covers everything; for example, a 10 x 4
    // grid gives side 10, which the clamps cut to 4 rows.
    return TileCentres(grid, kind, {0, 0, std::max(grid.width, grid.height)});
}

std::vector<Engine::Vector3> TileCentres(const sTileGrid& grid, std::uint8_t kind, const sCellBlock& block) {
    std::vector<Engine::Vector3> points;
    if (grid.cells == nullptr) return points;
    // The clamps shorten a block that runs past an edge and make one that starts beyond it empty.
    const std::uint32_t last_row = std::min(grid.height, block.first_row + block.side);
    const std::uint32_t last_column = std::min(grid.width, block.first_column + block.side);
    for (std::uint32_t row = block.first_row; row < last_row; ++row) {
        for (std::uint32_t column = block.first_column; column < last_column; ++column) {
            // Row-major: cell (column, row) is at row x width + column.
            const std::size_t cell = static_cast<std::size_t>(row) * grid.width + column;
            if (grid.cells[cell] != kind) continue;
            points.push_back({grid.min_x + static_cast<float>(column) * grid.tile_size, grid.y,
                              grid.min_z + static_cast<float>(row) * grid.tile_size});
        }
    }
    return points;
}

}  // namespace Game
