// A floor-tile layer drawn through OpenGL: the baked mesh of each tile kind
// shows the kind's texture at its cells and nothing at the empty ones.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/entity/cSceneManager.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/gl/cGLTextureManager.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cTextureSet.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/eTextureType.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/scenery/cBinaryTile.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/scenery/cTileLayerCells.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/engine/render/scene/GLSceneResources.h"

namespace {

using Colour = std::array<uint8_t, 4>;
// The two texture colours; Is() compares a pixel's red, green and blue against these within 4 each
// and ignores the alpha byte.
constexpr Colour kGreen{0, 255, 0, 255};
constexpr Colour kWhite{255, 255, 255, 255};

// Kind 1 green, kind 2 white; both drawn with a material that culls nothing.
const char* const kTiles = R"(<BinaryTileRoot tileSize="2">
  <BinaryTile index="1" name="grass"><meshData meshName="cubeMesh" TextureSetName="green" materialName="TileMat"/></BinaryTile>
  <BinaryTile index="2" name="snow"><meshData meshName="cubeMesh" TextureSetName="white" materialName="TileMat"/></BinaryTile>
</BinaryTileRoot>
)";

// Every test and SetUp return early when the GL fixture reports itself skipped, and TearDown then
// frees only the singletons, not the GL objects.
class BinaryTileGLTest : public GLFixture {
protected:
    // The texture manager is installed before the scene renderer is created, and the "green" and
    // "white" sets, TileMat's render state and "cubeMesh" are all set up before the catalogue that
    // names them is loaded.
    void SetUp() override {
        GLFixture::SetUp();
        if (IsSkipped()) return;
        textures = &SceneTests::InstallGLResources(*renderer, *buffers);
        Engine::DisplayMode mode;
        mode.windowWidth = kWidth;
        mode.windowHeight = kHeight;
        scene = &Engine::CreateSceneRenderer(*renderer, mode);
        scene->SetGuiProgram(SceneTests::MakeGuiProgram());
        MakeSet("green", kGreen);
        MakeSet("white", kWhite);
        Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
        // With culling off, the quad is drawn whichever way its winding faces the camera.
        resources.MaterialManager()->GetMaterial("TileMat")->SetRenderState(Engine::RS_Culling, 0);
        // A tile is a 2 x 2 square facing the camera, so each cell shows as one square.
        resources.MeshManager()->CreateSpriteQuad("cubeMesh", 2.0f, 2.0f);
        // dir.Write returns the path that LoadTiles reads; a failed ASSERT here ends only SetUp,
        // so the test body still runs.
        ASSERT_TRUE(Game::cModelCatalogue::Instance().LoadTiles(dir.Write("binaryTiles.xml", kTiles)));
        ASSERT_TRUE(Game::cGameFactory::Instance().Register());
        // The camera stands 10 units back along z, looks at the origin with y up and a 45 degree
        // field of view, and clips between 0.1 and 100.
        camera.Initialise({0, 0, -10}, {0, 0, 0}, {0, 1, 0}, 45.0f, 0.1f, 100.0f);
        // The cast makes the division floating point, so the aspect is not truncated.
        camera.aspect = static_cast<float>(kWidth) / kHeight;
        camera.viewportWidth = kWidth;
        camera.viewportHeight = kHeight;
        scene->SetCamera(&camera);
    }

    // GL-backed objects are released in reverse of SetUp, and the camera is unhooked before the
    // renderer is destroyed. The singletons are destroyed even for a skipped run, so the next test
    // builds them afresh.
    void TearDown() override {
        if (!IsSkipped()) {
            Game::cGameFactory::Instance().Shutdown();
            scene->SetCamera(nullptr);
            Engine::DestroySceneRenderer();
            for (Engine::cTextureSet*& set : sets) textures->ReleaseTextureSet(set);
            Engine::cResourceSystem::Destroy();
        }
        Game::cGameFactory::Destroy();
        Game::cModelCatalogue::Destroy();
        Engine::cSceneManager::Destroy();
        Engine::cAnimationRegistry::Destroy();
        GLFixture::TearDown();
    }

    // Fills a 4 x 4 texture with one colour, 16 pixels of 4 bytes each (64 bytes), with the bytes
    // in the Colour's order. It records the set in sets so TearDown can hand it back.
    void MakeSet(const std::string& name, const Colour& colour) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 4 * 4; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
        Engine::cTextureSet* set = textures->GetTextureSet(name);
        set->AddTexture(textures->CreateTexture(name + ".tga", Engine::TT_2D, 4, 4, Engine::TF_ARGB8, pixels.data()));
        sets.push_back(set);
    }

    // A one-row layer of two cells, centred on x = -1 and x = 1.
    Game::cBinaryTile* Layer(const Game::cTileLayerCells& cells) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        auto* layer = Game::cGameFactory::Instance().CreateTyped<Game::cBinaryTile>(Game::GAME_ENT_TYPES::BINARY_TILE);
        layer->Init("BinaryTile");
        Game::LevelObjectValues values;
        values.tile_cells = &cells;
        EXPECT_TRUE(layer->SetUpFromLevel(values));
        return layer;
    }

    // The frame's colours a quarter of the width in from the left and from the right.
    std::array<Pixel, 2> DrawSides() {
        // The frame is captured after RenderFrame and before EndFrame.
        EXPECT_TRUE(renderer->BeginFrame());
        scene->RenderFrame();
        const Frame frame = Capture();
        renderer->EndFrame();
        // The two samples sit 30 pixels either side of the centre, on the middle row.
        return {frame.At(kWidth / 2 - 30, kHeight / 2), frame.At(kWidth / 2 + 30, kHeight / 2)};
    }

    // Example: (2, 251, 3) counts as kGreen, while (0, 240, 0) does not.
    static bool Is(const Pixel& p, const Colour& c) {
        return std::abs(p.r - c[0]) <= 4 && std::abs(p.g - c[1]) <= 4 && std::abs(p.b - c[2]) <= 4;
    }
    // The channel sum must stay under 30, so (9, 9, 9), which sums to 27, counts as dark.
    static bool IsDark(const Pixel& p) { return p.r + p.g + p.b < 30; }

    // Both pointers are set in SetUp and used through to TearDown.
    Engine::cGLTextureManager* textures = nullptr;
    Engine::cSceneRenderer* scene = nullptr;
    std::vector<Engine::cTextureSet*> sets;
    // The scene keeps a pointer to this member until TearDown clears it.
    Engine::cCameraGfxCmp camera;
};

// Cells "10" put kind 1 at the first cell and nothing at the second.
TEST_F(BinaryTileGLTest, EachKindShowsItsTextureAtItsCellsAndEmptyCellsShowNothing) {
    if (IsSkipped()) return;
    const Game::cTileLayerCells grass_left(2, 1, -1.0f, 0.0f, 0.0f, "10");
    Game::cBinaryTile* layer = Layer(grass_left);
    const std::array<Pixel, 2> one_tile = DrawSides();
    // Which screen side x = -1 lands on is the camera's business; exactly one side is green.
    EXPECT_NE(Is(one_tile[0], kGreen), Is(one_tile[1], kGreen));
    EXPECT_TRUE(IsDark(one_tile[0]) || IsDark(one_tile[1])) << "the empty cell shows the background";
    // The side found here is reused for the second layer, whose first cell is at the same place.
    const int grass_side = Is(one_tile[0], kGreen) ? 0 : 1;

    Engine::iBaseEntity* entity = layer;
    // Destroy takes the pointer's address; removing the first layer leaves only the second in the
    // frame.
    Game::cGameFactory::Instance().Destroy(&entity);
    // "12" keeps kind 1 at the first cell and adds kind 2 at the second.
    const Game::cTileLayerCells both(2, 1, -1.0f, 0.0f, 0.0f, "12");
    Layer(both);
    const std::array<Pixel, 2> two_tiles = DrawSides();
    EXPECT_TRUE(Is(two_tiles[grass_side], kGreen));
    EXPECT_TRUE(Is(two_tiles[1 - grass_side], kWhite)) << "kind 2 beside kind 1, in its own texture";
}

}  // namespace
