/*
 * Copies a level's tile layer into the entity. For each tile kind and each 8 x 8 block it then
 * bakes one mesh of translated cube copies and takes a pooled model to draw that mesh.
 * SetUpFromLevel fills the grid fields before BuildTileMeshes reads them through an sTileGrid view
 * of the cells vector. BuildBlock asks FreeMeshName for a mesh name that no live mesh has. Reset
 * gives every model back to the pool before the entity reset.
 */
#include "game/entities/scenery/cBinaryTile.h"

#include "engine/core/cLog.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/scenery/TileLayerLayout.h"
#include "game/entities/scenery/cTileLayerCells.h"

namespace Game {

bool cBinaryTile::SetUpFromLevel(const LevelObjectValues& values) {
    if (values.tile_cells == nullptr) {
        Engine::LogError("tile layer " + name + " was given no cells");
        return false;
    }
    const cTileLayerCells& layer = *values.tile_cells;
    width = static_cast<std::uint32_t>(layer.Width());
    height = static_cast<std::uint32_t>(layer.Height());
    min_x = layer.MinX();
    min_z = layer.MinZ();
    y = layer.YPos();
    // One tile size from the catalogue serves every layer; for example, 10 columns of size 2 from
    // min_x -10 give max_x 10.
    tile_size = static_cast<float>(cModelCatalogue::Instance().TileSize());
    max_x = min_x + tile_size * static_cast<float>(width);
    max_z = min_z + tile_size * static_cast<float>(height);
    cells.assign(static_cast<std::size_t>(width) * height, 0);
    for (std::uint32_t row = 0; row < height; ++row) {
        for (std::uint32_t column = 0; column < width; ++column)
            cells[static_cast<std::size_t>(row) * width + column] = layer.Cell(int(column), int(row));
    }
    // Identity, because the baked meshes already hold every cell's world position.
    world = Engine::Matrix4x4::Identity();
    BuildTileMeshes();
    return true;
}

void cBinaryTile::Update(float /*dt*/) {}

void cBinaryTile::Reset() {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    if (pool != nullptr) {
        for (Engine::cModelGfxCmp* tile_model : tile_models) pool->GiveBack(tile_model);
    }
    tile_models.clear();
    cells.clear();
    width = height = 0;
    cEntity::Reset();
}

std::uint8_t cBinaryTile::Cell(std::uint32_t column, std::uint32_t row) const {
    // Reading outside the grid returns bare ground instead of indexing past the vector.
    if (column >= width || row >= height) return 0;
    return cells[static_cast<std::size_t>(row) * width + column];
}

void cBinaryTile::BuildTileMeshes() {
    // Without a model pool or a mesh manager nothing is built, and tile_models stays empty.
    if (Engine::GetModelPool() == nullptr || Engine::cResourceSystem::Instance().MeshManager() == nullptr) return;
    const sTileGrid grid{width, height, cells.data(), min_x, min_z, y, tile_size};
    for (const auto& [kind, tile] : cModelCatalogue::Instance().Tiles()) {
        // A cell is one byte, so kinds above 255 never occur; the loop stops at the first such
        // kind, and no kind after it in the catalogue's order is built.
        if (kind > 0xFF) break;
        // Blocks step by 8 cells; for example, a 20-wide grid gets blocks at columns 0, 8 and 16,
        // and the last one is 4 cells wide.
        for (std::uint32_t row = 0; row < height; row += kBlockCells) {
            for (std::uint32_t column = 0; column < width; column += kBlockCells) {
                const std::vector<Engine::Vector3> centres =
                    TileCentres(grid, static_cast<std::uint8_t>(kind), {column, row, kBlockCells});
                // A failed block means the cube mesh is missing, so building stops for every
                // remaining kind and block; blocks with no cells of the kind are skipped.
                if (!centres.empty() && !BuildBlock(kind, centres)) return;
            }
        }
    }
}

bool cBinaryTile::BuildBlock(std::uint32_t kind, const std::vector<Engine::Vector3>& centres) {
    Engine::cMeshManager& meshes = *Engine::cResourceSystem::Instance().MeshManager();
    Engine::cMesh* cube = meshes.GetMesh(kTileMesh);
    if (cube == nullptr) {
        Engine::LogError(std::string("tile layer: the tile mesh \"") + kTileMesh + "\" is not loaded; no tiles");
        return false;
    }
    std::vector<Engine::Matrix4x4> placements;
    placements.reserve(centres.size());
    // A translation only: each copy keeps the cube's own size and orientation.
    for (const Engine::Vector3& centre : centres) placements.push_back(Engine::Matrix4x4::Translation(centre));
    const std::string mesh_name = FreeMeshName(kind);
    Engine::cMesh* baked = meshes.CreateBakedMesh(mesh_name, *cube, placements);
    // GetMesh's reference to the cube is handed back once the baked copy exists.
    meshes.Release(cube);
    // at() is reached only for kinds the loop in BuildTileMeshes took from the same catalogue.
    const sTileModel& tile = cModelCatalogue::Instance().Tiles().at(kind);
    Engine::cModelGfxCmp* tile_model = Engine::GetModelPool()->Take();
    tile_model->Initialise(mesh_name, tile.model.texture_set, tile.model.material, false);
    tile_model->transform = &world;
    meshes.Release(baked);  // the model holds its own reference
    tile_models.push_back(tile_model);
    return true;
}

std::string cBinaryTile::FreeMeshName(std::uint32_t kind) {
    const std::string base = kMeshPrefix + std::to_string(kind);
    const Engine::cMeshManager& meshes = *Engine::cResourceSystem::Instance().MeshManager();
    std::string candidate = base;
    // Tries base, then base_1, base_2 and so on, until the manager finds no mesh of that name.
    for (int n = 1; meshes.Find(candidate) != nullptr; ++n) candidate = base + "_" + std::to_string(n);
    return candidate;
}

}  // namespace Game
