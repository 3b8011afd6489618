/*
 * Parses a floor-tile layer's digit string into a row-major byte grid, answers cell queries with 0
 * outside the grid, maps cells to world positions and writes the digits back out.
 */
#include "game/entities/scenery/cTileLayerCells.h"

#include "engine/core/cLog.h"

namespace Game {

namespace {

// Layers larger than this are refused: a typing slip in "width" must not
// reserve gigabytes.
constexpr long long MAX_CELLS = 1 << 22;

}  // namespace

cTileLayerCells::cTileLayerCells(int layer_width, int layer_height, float min_x, float min_z, float y_pos,
                                 const std::string& text)
    : minX(min_x), minZ(min_z), yPos(y_pos) {
    // The product is taken in long long so that large widths and heights cannot overflow int
    // before the MAX_CELLS check; 3000 x 2000 = 6,000,000 exceeds 4,194,304 and is refused.
    const long long count = static_cast<long long>(layer_width) * layer_height;
    if (layer_width <= 0 || layer_height <= 0 || count > MAX_CELLS) {
        Engine::LogError("Tile layer: size " + std::to_string(layer_width) + " x " + std::to_string(layer_height) +
                         " is not usable; the layer is left empty");
        // Returning here leaves width and height at 0 and cells empty, so Cell answers 0
        // everywhere and Text is empty.
        return;
    }
    width = layer_width;
    height = layer_height;
    cells.assign(static_cast<std::size_t>(count), 0);
    if (text.size() != cells.size()) {
        Engine::LogError("Tile layer: " + std::to_string(text.size()) + " digits for " + std::to_string(count) +
                         " cells; missing cells are empty and extra digits ignored");
    }
    bool bad_character = false;
    // The loop stops at the shorter length: a short text leaves the trailing cells at the 0 from
    // assign, and a long one has its extra digits skipped.
    for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            bad_character = true;
            // A bad character leaves its cell at 0 and only sets the flag, so the error is logged
            // once for the whole layer.
            continue;
        }
        cells[i] = static_cast<std::uint8_t>(c - '0');
    }
    if (bad_character) Engine::LogError("Tile layer: characters that are not digits are read as empty cells");
}

std::uint8_t cTileLayerCells::Cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    // Row-major: cell (2, 1) of a layer 5 wide is index 1 * 5 + 2 = 7.
    return cells[static_cast<std::size_t>(row) * width + column];
}

Engine::Vector3 cTileLayerCells::TilePosition(int column, int row, float tile_size) const {
    // Columns step along X and rows along Z from the layer's minimum corner; every tile shares
    // yPos.
    return {minX + column * tile_size, yPos, minZ + row * tile_size};
}

std::string cTileLayerCells::Text() const {
    std::string text;
    text.reserve(cells.size());
    // Every stored value is 0 to 9, so '0' + value is a digit; bad characters come back as '0' and
    // the length is width x height.
    for (std::uint8_t value : cells) text.push_back(static_cast<char>('0' + value));
    return text;
}

}  // namespace Game
