// One model of each kind, looked up through the shipped catalogues as the
// game looks it up, drawn by OpenGL with its own material and texture set:
// its pixels land inside the screen rectangle of its bounding box, and
// nowhere else. A model written in the wrong axes, scale or winding, a
// texture set that binds nothing, or a material whose program fails all
// show up here as an empty or misplaced picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/eMatrixMode.h"
#include "engine/render/gl/cGLShaderManager.h"
#include "engine/render/gl/cGLTextureManager.h"
#include "engine/resource/MaterialCatalogue.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "game/data/cModelCatalogue.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace Engine;
using Game::cModelCatalogue;
using Game::sModelNames;

// A relative path, resolved in the working directory through the GameData link that SetUp creates
// inside the fixture's folder.
const std::string kResources = "./GameData/XML_Resources/";
// A colour no model of the night palette is painted in.
constexpr float kBackground[3] = {1.0f, 0.0f, 1.0f};

// Pixel rectangle with y growing downward. Contains is inclusive and widened by margin on every
// side: for left 10 and right 20 with margin 2, x from 8 to 22 passes.
struct ScreenRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int32_t x, int32_t y, int32_t margin) const {
        return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
    }
};

class ContentDrawTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // When the base fixture reports a skip, SetUp stops here, before the link, any manager or
        // any catalogue is made.
        if (IsSkipped()) return;
        std::filesystem::create_directory_symlink(std::filesystem::path(TestSupport::SourceDir()) / "GameData",
                                                  dir.Path() / "GameData");
        // The managers are built on the fixture's renderer and buffers. The shader manager must
        // exist before the material catalogue is loaded, because that load is handed a pointer to
        // it.
        textures = std::make_unique<cGLTextureManager>(*renderer);
        meshes = std::make_unique<cMeshManager>(*buffers);
        shaders = std::make_unique<cGLShaderManager>(*renderer);
        materials = std::make_unique<cMaterialManager>();
        // The catalogues load in the same order ContentTest uses: textures, materials and meshes
        // first, then the model catalogues whose entries name them.
        ASSERT_TRUE(textures->LoadTextureCatalogue(kResources, "TextureData.xml"));
        ASSERT_TRUE(LoadMaterialCatalogue(kResources, "MaterialData.xml", *materials, shaders.get()));
        ASSERT_TRUE(meshes->LoadMeshCatalogue(kResources, "MeshData.xml"));
        cModelCatalogue& models = cModelCatalogue::Instance();
        ASSERT_TRUE(models.LoadPrefabs(kResources + "PrefabData.xml"));
        ASSERT_TRUE(models.LoadDecorations(kResources + "decorations.xml"));
        ASSERT_TRUE(models.LoadTiles(kResources + "binaryTiles.xml"));
    }

    // Materials go first, while the shader manager they were loaded with still exists. The
    // singletons are destroyed so the next test loads afresh, and the GL fixture goes last, after
    // every manager built on its renderer.
    void TearDown() override {
        materials.reset();
        shaders.reset();
        meshes.reset();
        textures.reset();
        cAnimationRegistry::Destroy();
        cModelCatalogue::Destroy();
        GLFixture::TearDown();
    }

    // Draws the model from above and in front, as the game camera sees it,
    // framed by its bounding sphere; returns the frame and the box's screen rectangle.
    std::pair<Frame, ScreenRect> Draw(const sModelNames& names) {
        cMesh* mesh = meshes->Find(names.mesh);
        cTextureSet* set = textures->TextureSets().Find(names.texture_set);
        cMaterial* material = materials->Find(names.material);
        EXPECT_TRUE(mesh && set && material) << names.mesh << " " << names.texture_set << " " << names.material;
        // A missing resource yields an empty frame of width 0, which the test's width check then
        // rejects.
        if (!(mesh && set && material)) return {};
        const AABB box = mesh->BoundingBox();
        const Vector3 centre = (box.min + box.max) * 0.5f;
        // The radius is half the box diagonal, so every corner lies within it of the centre. The
        // eye sits radius / sin(fov/2) * 1.1 away: for radius 1 and fov 0.7 that is about 3.2.
        // This keeps the whole sphere inside the view with a tenth to spare, and every corner in
        // front of the eye.
        const float radius = Length(box.max - box.min) * 0.5f;
        const float fov = 0.7f;
        const Vector3 eye = centre + Normalise(Vector3{0.3f, 1.0f, -0.8f}) * (radius / std::sin(fov / 2) * 1.1f);
        EXPECT_TRUE(renderer->BeginFrame());
        // A magenta clear, so every pixel the model touches differs from the background.
        renderer->Clear(3, kBackground[0], kBackground[1], kBackground[2], 1, 1, 0);
        renderer->SetPerspective(fov, 0.05f, 1000.0f, static_cast<float>(kWidth) / kHeight);
        renderer->LookAt(eye, centre, {0, 1, 0});
        // With an identity world matrix, the mesh's own bounding box is exactly what ProjectedRect
        // projects.
        renderer->SetMatrix(MM_World, Matrix4x4::Identity(), 0);
        material->Apply(*renderer);
        // What the scene renderer does per draw: the automatic matrices, and a light to see by.
        iGPUProgram* program = material->Program();
        EXPECT_NE(program, nullptr) << names.material;
        if (program == nullptr) return {};
        // Uploaded after Apply, so the matrices set above reach the program the material just
        // applied.
        program->VertexStage()->UploadMatrices();
        program->PixelStage()->UploadMatrices();
        const float moonlight[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Full white ambient light, so dark textures still show against the background.
        program->PixelStage()->SetFloat4("gAmbientLight", moonlight);
        set->Bind();
        mesh->Draw(*renderer);
        // Captured before EndFrame ends the frame.
        Frame frame = Capture();
        renderer->EndFrame();
        return {frame, ProjectedRect(box)};
    }

    ScreenRect ProjectedRect(const AABB& box) const {
        Matrix4x4 projection, view;
        renderer->GetMatrix(MM_Projection, projection);
        renderer->GetMatrix(MM_View, view);
        const Matrix4x4 to_clip = projection * view;
        // Starts inverted (left at the width, right at 0), so the first corner sets every edge.
        ScreenRect rect{kWidth, kHeight, 0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of corner picks max over min for one axis: corner 5 (binary 101) gives max
            // x, min y and max z.
            const Vector4 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z, 1.0f};
            const Vector4 clip = to_clip * p;
            // NDC x from -1 to 1 maps to 0 to the width. Y is flipped, so clip y / w = 1 lands on
            // row 0.
            const int32_t x = static_cast<int32_t>((clip.x / clip.w + 1) / 2 * kWidth);
            const int32_t y = static_cast<int32_t>((1 - clip.y / clip.w) / 2 * kHeight);
            rect = {std::min(rect.left, x), std::min(rect.top, y), std::max(rect.right, x), std::max(rect.bottom, y)};
        }
        return rect;
    }

    // A slightly loose match, so rounding in the cleared magenta still counts as background.
    static bool IsBackground(const Pixel& p) { return p.r > 250 && p.g < 5 && p.b > 250; }

    // Pixels drawn inside the rectangle, and outside it (allowing a pixel of rounding).
    static std::pair<int, int> CountDrawn(const Frame& frame, const ScreenRect& rect) {
        int inside = 0, outside = 0;
        for (int32_t y = 0; y < frame.height; ++y) {
            for (int32_t x = 0; x < frame.width; ++x) {
                // Only non-background pixels are counted. The margin of 2 absorbs rounding of the
                // truncated corner projections.
                if (IsBackground(frame.At(x, y))) continue;
                (rect.Contains(x, y, 2) ? inside : outside) += 1;
            }
        }
        return {inside, outside};
    }

    std::unique_ptr<cGLTextureManager> textures;
    std::unique_ptr<cMeshManager> meshes;
    std::unique_ptr<cGLShaderManager> shaders;
    std::unique_ptr<cMaterialManager> materials;
};

TEST_F(ContentDrawTest, OneModelOfEachKindLandsInsideItsProjectedBoundingBox) {
    const cModelCatalogue& models = cModelCatalogue::Instance();
    const struct {
        const char* kind;
        std::optional<sModelNames> names;
    } cases[] = {
        {"character (MD2): the kid", models.FindPrefab(cModelCatalogue::PrefabId("kid"))},
        {"additive character (MD2): the fairy", models.FindPrefab(cModelCatalogue::PrefabId("Fairy"))},
        {"boss (MD2)", models.FindPrefab(cModelCatalogue::PrefabId("Boss"))},
        {"animated prop (MD2): the spikes", models.FindPrefab(cModelCatalogue::PrefabId("SpikeTrap"))},
        {"item (.X): the candy", models.FindPrefab(cModelCatalogue::PrefabId("Collectable"))},
        {"door (.X)", models.FindPrefab(cModelCatalogue::PrefabId("LockedDoor"))},
        {"decoration (.X): a leafy tree",
         models.FindDecoration("TreeLeafy") ? std::optional(models.FindDecoration("TreeLeafy")->model) : std::nullopt},
        {"floor tile", models.FindTile(1) ? std::optional(models.FindTile(1)->model) : std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.names.has_value());
        const auto [frame, rect] = Draw(*c.names);
        ASSERT_GT(frame.width, 0);
        const auto [inside, outside] = CountDrawn(frame, rect);
        // Clamped to at least 1 for a degenerate box. A 100 by 80 rectangle (area 8000) needs more
        // than 400 drawn pixels inside it.
        const int area = std::max(1, (rect.right - rect.left) * (rect.bottom - rect.top));
        EXPECT_GT(inside, area / 20) << "the model covers too little of its box: " << inside << " of " << area;
        // Any drawn pixel beyond the widened box fails the case, as a model in the wrong axes or
        // scale would produce.
        EXPECT_EQ(outside, 0) << "pixels outside the box of " << c.names->mesh;
    }
}

}  // namespace
