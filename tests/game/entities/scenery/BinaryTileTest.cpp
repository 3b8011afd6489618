// cBinaryTile: the floor layer's cells, one baked mesh and model per tile kind
// it uses, and everything handed back on reset.

#include "game/entities/scenery/cBinaryTile.h"

#include <vector>

#include "engine/render/eDeclUsage.h"
#include "engine/render/iVertexBuffer.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cTextureSet.h"
#include "game/entities/scenery/cTileLayerCells.h"
#include "tests/game/entities/scenery/SceneryFixture.h"

namespace {

using Engine::Vector3;
using Game::cBinaryTile;
namespace Types = Game::GAME_ENT_TYPES;

// Make builds the entity through the factory from the given level values.
class BinaryTileTest : public SceneryTest::SceneryFixture {
protected:
    cBinaryTile* Layer(const Game::cTileLayerCells& cells) {
        Game::LevelObjectValues values;
        values.name = "BinaryTile";
        values.tile_cells = &cells;
        return Make<cBinaryTile>(Types::BINARY_TILE, values);
    }

    // The centre of each copy of the prop mesh (a box (-1, 0, -1)..(1, 2, 1))
    // in a baked mesh: each copy is 4 vertices, its centre at (0, 1, 0) placed.
    static std::vector<Vector3> CopyCentres(const Engine::cMesh* mesh) {
        // Reads every position of the mesh's first vertex buffer, then takes each run of 4 as one
        // copy. A copy's centre is the midpoint of its vertices 0 and 2, less the box's own centre
        // (0, 1, 0). Example: a copy placed at (1, 0.5, -2) has midpoint (1, 1.5, -2), giving (1,
        // 0.5, -2). A trailing run shorter than 4 is skipped by the i + 3 test.
        Engine::iVertexBuffer* buffer = mesh->FramePairs().at(0);
        std::vector<Vector3> positions(buffer->GetCount());
        buffer->ReadElement(Engine::DU_Position, 0, positions.data(), 0, buffer->GetCount());
        std::vector<Vector3> centres;
        for (std::size_t i = 0; i + 3 < positions.size(); i += 4)
            centres.push_back((positions[i] + positions[i + 2]) * 0.5f - Vector3{0, 1, 0});
        return centres;
    }
};

// The string is read row by row, 3 per row. Kind 1 sits at columns 0 and 2 of row 0 and column 2
// of row 1. Each cell lies at (-3 + 2 * column, 0.5, -2 + 2 * row).
TEST_F(BinaryTileTest, TheThreeByTwoExamplePlacesTileOneAtItsThreeCells) {
    // Rows 1 0 1 and 0 0 1, tile size 2, from (-3, -2).
    const Game::cTileLayerCells cells(3, 2, -3.0f, -2.0f, 0.5f, "101001");
    cBinaryTile* layer = Layer(cells);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetType(), 38);
    EXPECT_EQ(layer->width, 3u);
    EXPECT_EQ(layer->height, 2u);
    EXPECT_EQ(layer->tile_size, 2.0f);
    // The far edges: -3 + 3 * 2 = 3 in x and -2 + 2 * 2 = 2 in z.
    EXPECT_EQ(layer->max_x, 3.0f);
    EXPECT_EQ(layer->max_z, 2.0f);
    // Cell(x, y) reads column x of row y, so Cell(2, 1) is character 1 * 3 + 2 = 5 ("1") and
    // Cell(1, 1) is character 4 ("0").
    EXPECT_EQ(layer->Cell(2, 1), 1);
    EXPECT_EQ(layer->Cell(1, 1), 0);
    EXPECT_EQ(layer->world, Engine::Matrix4x4::Identity());
    EXPECT_EQ(layer->physics, nullptr) << "tiles are seen, not touched";

    ASSERT_EQ(layer->TileModels().size(), 1u) << "only kind 1 is used";
    const Engine::cModelGfxCmp* grass = layer->TileModels()[0];
    ASSERT_EQ(grass->Meshes().size(), 1u);
    const Engine::cMesh* mesh = grass->Meshes()[0];
    // A mesh is named "binarytilemap" followed by its kind.
    EXPECT_EQ(mesh->Name(), "binarytilemap1");
    EXPECT_EQ(grass->TextureSet()->Name(), "GrassTS");
    EXPECT_EQ(grass->Moving(), 0);
    ASSERT_EQ(grass->transform, &layer->world) << "placed by the layer, so the renderer culls it by its bounds";
    EXPECT_EQ(*grass->transform, Engine::Matrix4x4::Identity()) << "the cubes are baked in place";
    EXPECT_EQ(grass->BoundingSphere(), mesh->BoundingSphere());
    // From the cell formula: (0,0) gives (-3, 0.5, -2), (2,0) gives (1, 0.5, -2) and (2,1) gives
    // (1, 0.5, 0).
    const std::vector<Vector3> expected{{-3, 0.5f, -2}, {1, 0.5f, -2}, {1, 0.5f, 0}};
    EXPECT_EQ(CopyCentres(mesh), expected);
}

// The blocks run x first: 8 x 8 cells, then 2 x 8, then 8 x 1, then 2 x 1. Their first cells are
// at x 0 or 8 * 2 = 16 and z 0 or 16. The first block's mesh takes the bare name and later blocks
// add _1, _2 and _3.
TEST_F(BinaryTileTest, ALargeLayerIsCutIntoBlocksEachWithAMeshOfItsOwnCells) {
    // 10 x 9 cells of kind 1, tile size 2, from (0, 0): blocks of 8 cut it in four.
    const Game::cTileLayerCells cells(10, 9, 0.0f, 0.0f, 0.0f, std::string(90, '1'));
    cBinaryTile* layer = Layer(cells);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->TileModels().size(), 4u);
    const std::size_t expected_cells[4] = {8 * 8, 2 * 8, 8 * 1, 2 * 1};
    const Vector3 first_cell[4] = {{0, 0, 0}, {16, 0, 0}, {0, 0, 16}, {16, 0, 16}};
    std::vector<std::string> names;
    for (std::size_t block = 0; block < 4; ++block) {
        const Engine::cMesh* mesh = layer->TileModels()[block]->Meshes().at(0);
        const std::vector<Vector3> centres = CopyCentres(mesh);
        EXPECT_EQ(centres.size(), expected_cells[block]) << "block " << block;
        ASSERT_FALSE(centres.empty());
        EXPECT_EQ(centres.front(), first_cell[block]) << "block " << block << " starts at its first cell";
        names.push_back(mesh->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"binarytilemap1", "binarytilemap1_1", "binarytilemap1_2",
                                               "binarytilemap1_3"}));
}

// Row 0 holds kinds 1 and 2 and row 1 holds kinds 7 and 2. The models come in kind order, and kind
// 2's cells, column 1 of each row, sit at (2, 0, 0) and (2, 0, 2).
TEST_F(BinaryTileTest, EachKindGetsItsOwnMeshAndTextureAndUnknownKindsPlaceNothing) {
    // Kind 7 has no catalogue entry.
    const Game::cTileLayerCells cells(2, 2, 0.0f, 0.0f, 0.0f, "1272");
    cBinaryTile* layer = Layer(cells);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->TileModels().size(), 2u);
    EXPECT_EQ(layer->TileModels()[0]->Meshes().at(0)->Name(), "binarytilemap1");
    EXPECT_EQ(layer->TileModels()[1]->Meshes().at(0)->Name(), "binarytilemap2");
    EXPECT_EQ(layer->TileModels()[1]->TextureSet()->Name(), "StoneTS");
    EXPECT_EQ(CopyCentres(layer->TileModels()[1]->Meshes()[0]), (std::vector<Vector3>{{2, 0, 0}, {2, 0, 2}}));
    EXPECT_EQ(Meshes().Find("binarytilemap7"), nullptr);
}

// With no non-zero cell, no mesh is registered and no model is taken from the pool.
TEST_F(BinaryTileTest, AnAllZeroLayerBuildsNoMesh) {
    const std::size_t meshes_before = Meshes().Registry().size();
    const Game::cTileLayerCells cells(4, 3, 0.0f, 0.0f, 0.0f, "000000000000");
    cBinaryTile* layer = Layer(cells);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->TileModels().empty());
    EXPECT_EQ(Meshes().Registry().size(), meshes_before);
    EXPECT_EQ(ModelPool().InUse(), 0u);
}

// Leaving tile_cells unset makes set-up fail, and the layer's name appears in the logged error.
TEST_F(BinaryTileTest, ALayerWithoutCellsIsRefused) {
    Game::LevelObjectValues values;
    values.name = "BinaryTile";
    EXPECT_EQ((Make<cBinaryTile>(Types::BINARY_TILE, values)), nullptr);
    EXPECT_TRUE(Logged("Error: tile layer BinaryTile was given no cells"));
}

// Both layers use kind 1, yet each bakes its own mesh. The second's copy follows its own origin at
// x = 10.
TEST_F(BinaryTileTest, TwoLiveLayersDoNotShareTheirCubes) {
    const Game::cTileLayerCells first(1, 1, 0.0f, 0.0f, 0.0f, "1");
    const Game::cTileLayerCells second(1, 1, 10.0f, 0.0f, 0.0f, "1");
    cBinaryTile* a = Layer(first);
    cBinaryTile* b = Layer(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const Engine::cMesh* mesh_b = b->TileModels().at(0)->Meshes().at(0);
    EXPECT_NE(a->TileModels().at(0)->Meshes().at(0), mesh_b);
    EXPECT_EQ(CopyCentres(mesh_b), (std::vector<Vector3>{{10, 0, 0}}));
}

// "120021" uses kinds 1 and 2, so two models are in use. Destroying the layer returns both,
// unregisters its meshes and empties its cells and sizes; the checks read the layer after Destroy.
TEST_F(BinaryTileTest, ResetGivesTheModelsAndMeshesBackAndForgetsTheCells) {
    const std::size_t meshes_before = Meshes().Registry().size();
    const Game::cTileLayerCells cells(3, 2, -3.0f, -2.0f, 0.0f, "120021");
    cBinaryTile* layer = Layer(cells);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(ModelPool().InUse(), 2u);
    Engine::iBaseEntity* entity = layer;
    Game::cGameFactory::Instance().Destroy(&entity);
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_TRUE(layer->TileModels().empty());
    EXPECT_EQ(layer->width, 0u);
    EXPECT_EQ(layer->height, 0u);
    EXPECT_EQ(layer->Cell(0, 0), 0);
    EXPECT_EQ(Meshes().Find("binarytilemap1"), nullptr);
    EXPECT_EQ(Meshes().Registry().size(), meshes_before);
}

}  // namespace
