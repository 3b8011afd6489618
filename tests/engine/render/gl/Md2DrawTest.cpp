// An MD2 model drawn through the real chain: the mesh manager loads the
// file into keyframe-pair buffers, an animation set picks the pair and the
// interpolant, and the standard shader blends the two keyframes on the GPU.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AABB.h"
#include "engine/core/Vector4.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/gl/cGLShaderManager.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/cModelAnimationSet.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/Md2FileWriter.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace Engine;

// One right triangle, 0.4 on a side in the x, y plane once the axis change
// has turned the file's z into y; the first frame has its right angle at
// (-0.8, -0.2), the second a whole unit to the right at (0.2, -0.2).
std::vector<uint8_t> SlidingTriangle() {
    // The header fields set here shape the file MakeMd2 builds; the loop below then patches each
    // frame's translation and vertex bytes in place.
    TestSupport::Md2Description description;
    description.vertexCount = 3;
    description.triangleCount = 1;
    description.frameNames = {"slide1", "slide2"};
    description.frameScale = 0.01f;
    std::vector<uint8_t> bytes = TestSupport::MakeMd2(description);
    // Frames start at the offset stored in the header. Each MD2 frame is a 40-byte header (scale,
    // translate, 16-byte name) followed by 4 bytes per vertex (three packed coordinates and a
    // normal index), so here each frame is 40 + 12 = 52 bytes.
    const std::size_t frames_at = static_cast<std::size_t>(TestSupport::GetMd2Field(bytes, TestSupport::kMd2FrameOffset));
    const std::size_t frame_size = 40 + 4 * description.vertexCount;
    // Packed corners: 40 × frameScale 0.01 gives the 0.4 sides, one along file x and one along
    // file z.
    const uint8_t corners[3][3] = {{0, 0, 0}, {40, 0, 0}, {0, 0, 40}};
    for (std::size_t frame = 0; frame < 2; ++frame) {
        const std::size_t at = frames_at + frame * frame_size;
        // Translate sits 12 bytes into the frame header, after the scale. Decoding each byte as
        // byte × 0.01 + translate puts frame 0's corners at x -0.8, -0.4, -0.8 and file z -0.2,
        // -0.2, 0.2.
        const float translate[3] = {frame == 0 ? -0.8f : 0.2f, 0.0f, -0.2f};
        std::memcpy(&bytes[at + 12], translate, sizeof translate);
        // Only the three coordinate bytes are copied; the fourth, the normal index, keeps what
        // MakeMd2 wrote.
        for (std::size_t v = 0; v < 3; ++v) std::memcpy(&bytes[at + 40 + 4 * v], corners[v], 3);
    }
    return bytes;
}

// SetUp leaves slide.md2 in the fixture's folder, a mesh manager over the fixture's buffers and
// the compiled standard program, so each test only loads the mesh and draws.
class Md2DrawTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // Without a GL context the fixture has marked the test skipped, and nothing below may
        // touch the renderer.
        if (IsSkipped()) return;
        const std::vector<uint8_t> file = SlidingTriangle();
        // The file is written before any LoadMesh, so tests load it by name from dir.
        std::ofstream(dir.File("slide.md2"), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        meshes = std::make_unique<cMeshManager>(*buffers);
        shaders = std::make_unique<cGLShaderManager>(*renderer);
        const std::string directory = TestSupport::SourceDir() + "/GameData/Shaders/";
        program = shaders->CreateShaderProgram("standard.shader", directory, "StandardVS", "standard.shader",
                                               directory, "StandardPS");
        // Both stages must compile or no draw can be judged; the engine log is printed on failure.
        ASSERT_TRUE(program->VertexStage()->IsCompiled() && program->PixelStage()->IsCompiled()) << EngineLog();
        renderer->SetRenderState(RS_Culling, 0);
    }

    void TearDown() override {
        // The animation registry goes first, taking back any model set an early assertion left
        // unreturned. The program is released while its shader manager still exists, and
        // GLFixture::TearDown runs last, after both managers.
        cAnimationRegistry::Destroy();
        if (shaders) shaders->ReleaseProgram(program);
        meshes.reset();
        shaders.reset();
        GLFixture::TearDown();
    }

    // Draws the mesh as the scene renderer will: pair and interpolant from the set, then the draw.
    Frame DrawAt(cModelAnimationSet& set, cMesh& mesh) {
        EXPECT_TRUE(renderer->BeginFrame());
        renderer->Clear(3, 0, 0, 0, 1, 1, 0);
        program->Bind();
        const float white[4] = {1, 1, 1, 1};
        // Set after Bind so it lands on the bound program; white makes covered pixels pass Lit.
        program->PixelStage()->SetFloat4("gEmissiveMaterial", white);
        // SelectPair is what turns the time given to Update into the keyframe pair and
        // interpolant, so it must run before Interpolant is read; the test's check of 0.0 after
        // Update shows nothing changes until here.
        set.SelectPair();
        // GetCurrentVertexStage is the vertex stage of the program bound above.
        shaders->GetCurrentVertexStage()->SetFloat("gAnimationInterpolant", set.Interpolant());
        mesh.Draw(*renderer);
        // The picture is read back before EndFrame.
        Frame frame = Capture();
        renderer->EndFrame();
        return frame;
    }

    // The pixel showing the point (x, y) of normalised device space.
    static Pixel At(const Frame& frame, float x, float y) {
        // NDC x in [-1, 1] maps to columns 0..kWidth, and y is flipped because rows count
        // downwards: x = -0.75 gives column 0.125 × kWidth, y = -0.15 gives row 0.575 × kHeight.
        return frame.At(static_cast<int32_t>((x + 1) / 2 * kWidth), static_cast<int32_t>((1 - y) / 2 * kHeight));
    }

    // A pixel counts as lit only when all three channels exceed 200.
    static bool Lit(const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    std::unique_ptr<cMeshManager> meshes;
    std::unique_ptr<cGLShaderManager> shaders;
    iGPUProgram* program = nullptr;
};

TEST_F(Md2DrawTest, AModelHalfWayBetweenTwoKeyframesIsDrawnHalfWay) {
    cMesh* mesh = meshes->LoadMesh("slide", "slide.md2", dir.Path().string() + "/", Vector4(), AABB(), true, true);
    ASSERT_NE(mesh, nullptr) << EngineLog();
    cModelAnimationSet* set = cAnimationRegistry::Instance().TakeModelSet();
    set->AttachModel(this, mesh);
    set->AddAnimation("slide", 0, 1);  // a file of one animation brings no table: the owner names it
    ASSERT_EQ(set->Current(), "slide");

    const Frame first = DrawAt(*set, *mesh);
    // (-0.75, -0.15) lies inside the first frame's triangle (-0.8, -0.2), (-0.4, -0.2), (-0.8,
    // 0.2); (0.25, -0.15) lies only inside the second frame's.
    EXPECT_TRUE(Lit(At(first, -0.75f, -0.15f))) << "the first keyframe";
    EXPECT_FALSE(Lit(At(first, 0.25f, -0.15f)));

    // Half a frame time is half the way from keyframe 0 to keyframe 1.
    set->Update(0.5f * set->FrameTime());
    ASSERT_FLOAT_EQ(set->Interpolant(), 0.0f) << "chosen only when drawn";
    const Frame halfway = DrawAt(*set, *mesh);
    EXPECT_FLOAT_EQ(set->Interpolant(), 0.5f);
    // At interpolant 0.5 the translation is -0.3, so the blended triangle is (-0.3, -0.2), (0.1,
    // -0.2), (-0.3, 0.2), with its hypotenuse on x + y = -0.1. (-0.25, -0.15) is inside it, (0.15,
    // -0.15) lies beyond the hypotenuse, and neither keyframe's own position is lit.
    EXPECT_TRUE(Lit(At(halfway, -0.25f, -0.15f))) << "half a unit along";
    EXPECT_FALSE(Lit(At(halfway, -0.75f, -0.15f)));
    EXPECT_FALSE(Lit(At(halfway, 0.25f, -0.15f)));
    EXPECT_TRUE(Lit(At(halfway, 0.05f, -0.15f))) << "the far corner of the blended triangle";
    EXPECT_FALSE(Lit(At(halfway, 0.15f, -0.15f)));
    cAnimationRegistry::Instance().GiveBackModelSet(set);
}

TEST_F(Md2DrawTest, AMeshStaysDrawableAcrossADisplayModeChange) {
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        GTEST_SKIP() << "the offscreen driver cannot resize its surface; this needs a display (Xvfb)";
    }
    cMesh* mesh = meshes->LoadMesh("slide", "slide.md2", dir.Path().string() + "/", Vector4(), AABB(), true, true);
    ASSERT_NE(mesh, nullptr) << EngineLog();
    cModelAnimationSet* set = cAnimationRegistry::Instance().TakeModelSet();
    set->AttachModel(this, mesh);
    set->AddAnimation("slide", 0, 1);
    // The mode changes after the mesh was loaded, so the draw uses buffers made before it. With no
    // Update the interpolant stays 0 and the first keyframe is drawn.
    cWindow::Instance().ApplyWindowMode(400, 300);
    const Frame frame = DrawAt(*set, *mesh);
    ASSERT_EQ(renderer->GetPresentation().width, 400);
    ASSERT_EQ(frame.width, 400);
    // Pixel lookup is redone for the 400 × 300 frame, since At uses the fixture's kWidth and
    // kHeight.
    const auto at = [&](float x, float y) {
        return frame.At(static_cast<int32_t>((x + 1) / 2 * 400), static_cast<int32_t>((1 - y) / 2 * 300));
    };
    EXPECT_TRUE(Lit(at(-0.75f, -0.15f))) << "drawn from the same buffers after the reset";
    EXPECT_FALSE(Lit(at(0.25f, -0.15f)));
    cAnimationRegistry::Instance().GiveBackModelSet(set);
}

}  // namespace
