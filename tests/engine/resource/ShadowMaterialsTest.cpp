// The two shadow materials from the shipped shader sources.
#include "engine/resource/ShadowMaterials.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/cLog.h"
#include "engine/render/cNullRenderer.h"
#include "engine/render/eRenderStateId.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cNullShaderManager.h"
#include "engine/resource/iGPUProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace Engine {
namespace {

// Each test works in its own temporary directory, made the working directory, so the engine log
// written there can be read back. The null renderer and null shader manager keep what is sent to
// them, so uniforms can be checked without a device.
class ShadowMaterialsTest : public ::testing::Test {
protected:
    // The log singleton is destroyed first so the next write opens a fresh Engine.log in this
    // test's directory. The renderer is initialised before any program is made from it.
    void SetUp() override {
        cLog::Destroy();
        renderer.Initialise();
    }
    void TearDown() override { cLog::Destroy(); }

    TestSupport::TempDir dir;
    // Declared after dir, so the directory exists before it becomes the working directory. Members
    // are destroyed in reverse order, so the old working directory comes back before the temporary
    // one is removed.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    cNullRenderer renderer;
    cNullShaderManager shaders{renderer};
    cMaterialManager materials;
    // Ends in a slash, like every folder passed to CreateShadowMaterials here; the function is
    // handed a prefix, not a bare directory.
    const std::string shipped = TestSupport::SourceDir() + "/GameData/Shaders/";
};

TEST_F(ShadowMaterialsTest, BothMaterialsGetTheirProgramsWithWorldAndCombinedMatrices) {
    // If creation fails, the log contents are printed so the failing shader shows in the test
    // output.
    ASSERT_TRUE(CreateShadowMaterials(materials, shaders, shipped)) << TestSupport::ReadFile(dir.File("Engine.log"));
    struct Case {
        const char* material;
        const char* file;
    };
    // One shader file holds both the vertex and the pixel stage of each material, so both stage
    // names must equal the file name.
    const Case cases[] = {{"ShadowPreprocessMat", "shadow_preprocess.shader"}, {"ShadowMat", "light_shadow.shader"}};
    for (const Case& c : cases) {
        cMaterial* material = materials.Find(c.material);
        ASSERT_NE(material, nullptr) << c.material;
        // A single user means creation registered the material once and kept no extra reference.
        EXPECT_EQ(material->RefCount(), 1);
        iGPUProgram* program = material->Program();
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->VertexStage()->Name(), c.file);
        EXPECT_EQ(program->PixelStage()->Name(), c.file);
        // Only after UploadMatrices does the vertex stage's record hold WVPMatrix, so the check
        // shows the combined matrix really reached the stage.
        program->UploadMatrices();
        std::vector<float> sent;
        EXPECT_TRUE(static_cast<cNullShader*>(program->VertexStage())->SentValues("WVPMatrix", sent)) << c.material;
    }
}

TEST_F(ShadowMaterialsTest, MakingThemAgainReplacesTheProgramsAndKeepsTheMaterial) {
    // GetMaterial makes the material before CreateShadowMaterials runs. The culling state set on
    // it shows that creation fills the existing entry rather than making a new one.
    cMaterial* catalogued = materials.GetMaterial("ShadowMat");
    catalogued->SetRenderState(RS_Culling, 2);
    ASSERT_TRUE(CreateShadowMaterials(materials, shaders, shipped));
    ASSERT_TRUE(CreateShadowMaterials(materials, shaders, shipped));
    EXPECT_EQ(materials.Find("ShadowMat"), catalogued);
    EXPECT_EQ(catalogued->RefCount(), 1);
    EXPECT_EQ(catalogued->RenderStates().at(RS_Culling), 2);
    // Two creations leave 2 programs and 4 stages alive, one program with two stages per material.
    // So the second call replaced the first call's programs instead of adding to them.
    EXPECT_EQ(shaders.LiveProgramCount(), 2u);
    EXPECT_EQ(shaders.LiveStageCount(), 4u);
}

TEST_F(ShadowMaterialsTest, MissingSourcesAreReportedAndTheMaterialsStillExist) {
    // The temporary directory holds no shader files, so creation returns false. Both materials are
    // still registered, and the log names the file and entry point that failed.
    EXPECT_FALSE(CreateShadowMaterials(materials, shaders, dir.Path().string() + "/"));
    EXPECT_NE(materials.Find("ShadowPreprocessMat"), nullptr);
    EXPECT_NE(materials.Find("ShadowMat"), nullptr);
    EXPECT_NE(TestSupport::ReadFile(dir.File("Engine.log")).find("shadow_preprocess.shader (entry ShadowPreprocessVS)"),
              std::string::npos);
}

}  // namespace
}  // namespace Engine
