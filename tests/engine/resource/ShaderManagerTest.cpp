// The shader manager: every program owns its stages, releases change only
// what the manager holds, the current stage of each kind, and what a stage
// of the null device reads from a source file.
#include "engine/resource/cNullShaderManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/cLog.h"
#include "engine/resource/cNullShader.h"
#include "engine/resource/iGPUProgram.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

// Each stage compiles the same text with its own macro: the vertex pass sees VERTEX_STAGE, and the
// pixel pass takes the #else branch with PIXEL_STAGE defined, so gNeverSeen is in neither. gShared
// is outside both branches, so both stages see it.
constexpr const char* kStagedShader = R"(// Stages: vertex VS, pixel PS
uniform float gShared;
#ifdef VERTEX_STAGE
uniform mat4 WVPMatrix;
void VS() {}
#else
layout(binding = 6) uniform sampler2D gKidLightShadowMapSampler;
uniform sampler2D gDiffuseMap;
#ifndef PIXEL_STAGE
uniform float gNeverSeen;
#endif
void PS() {}
#endif
)";

// The log is destroyed before and after each test, and the working directory is the temp dir, so
// each test reads a fresh Engine.log there. The declaration order matters: cwd uses dir, and
// shaders uses renderer.
class ShaderManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        cLog::Destroy();
        renderer.Initialise();
        dir.Write("staged.shader", kStagedShader);
    }
    void TearDown() override { cLog::Destroy(); }

    // Both stages come from one file with entries VS and PS. The directory passed in, slash
    // included, becomes each stage's Source.
    iGPUProgram* Make() {
        const std::string directory = dir.Path().string() + "/";
        return shaders.CreateShaderProgram("staged.shader", directory, "VS", "staged.shader", directory, "PS");
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    cNullRenderer renderer;
    cNullShaderManager shaders{renderer};
};

// The same file and entries still give each program its own stages, and no stage is shared between
// vertex and pixel.
TEST_F(ShaderManagerTest, EveryProgramOwnsItsStages) {
    iGPUProgram* first = Make();
    iGPUProgram* second = Make();
    ASSERT_NE(first, second);
    EXPECT_NE(first->VertexStage(), second->VertexStage());
    EXPECT_NE(first->PixelStage(), second->PixelStage());
    EXPECT_NE(first->VertexStage(), first->PixelStage());
    EXPECT_EQ(first->VertexStage()->Name(), "staged.shader");
    EXPECT_EQ(first->VertexStage()->Source(), dir.Path().string() + "/");

    iShader* kept = second->PixelStage();
    // ReleaseProgram nulls the caller's pointer and frees only that program's two stages, so 2
    // stages and 1 program remain live.
    shaders.ReleaseProgram(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(kept->IsCompiled());
    EXPECT_EQ(kept->Name(), "staged.shader");
    EXPECT_EQ(shaders.LiveStageCount(), 2u);
    EXPECT_EQ(shaders.LiveProgramCount(), 1u);
}

TEST_F(ShaderManagerTest, ReleasingWhatTheManagerDoesNotHoldChangesNothing) {
    iGPUProgram* program = Make();
    iGPUProgram* stale = program;
    shaders.ReleaseProgram(program);
    // The second release gets null, and the stale pointer names a program already back in the
    // pool; neither call changes the counts.
    shaders.ReleaseProgram(program);  // null already
    shaders.ReleaseProgram(stale);    // back in the pool
    iShader* none = nullptr;
    shaders.ReleaseStage(none);

    iGPUProgram* live = Make();
    cNullShaderManager other(renderer);
    iShader* foreign = live->VertexStage();
    // A manager that does not hold the stage still nulls the handle, but the stage stays compiled
    // and the owner's counts stay at 2 and 1.
    other.ReleaseStage(foreign);
    EXPECT_EQ(foreign, nullptr);
    EXPECT_TRUE(live->VertexStage()->IsCompiled());
    EXPECT_EQ(shaders.LiveStageCount(), 2u);
    EXPECT_EQ(shaders.LiveProgramCount(), 1u);
}

TEST_F(ShaderManagerTest, AStageUnloadsWhenItsLastUserReleasesIt) {
    iGPUProgram* program = Make();
    iShader* stage = program->VertexStage();
    // AddRef gives the stage two users, so the first release only drops a reference. ReleaseStage
    // nulls the handle, so it must be reset before the second release, which unloads the stage and
    // clears its name.
    stage->AddRef();
    iShader* handle = stage;
    shaders.ReleaseStage(handle);
    EXPECT_TRUE(stage->IsCompiled());
    handle = stage;
    shaders.ReleaseStage(handle);
    EXPECT_FALSE(stage->IsCompiled());
    EXPECT_EQ(stage->Name(), "");
    EXPECT_EQ(shaders.LiveStageCount(), 1u);
}

TEST_F(ShaderManagerTest, ReleaseAllFreesEveryStageAndProgram) {
    Make();
    iGPUProgram* bound = Make();
    // Binding makes this program's stages current and puts them on the device.
    bound->Bind();
    shaders.ReleaseAll();
    EXPECT_EQ(shaders.LiveStageCount(), 0u);
    EXPECT_EQ(shaders.LiveProgramCount(), 0u);
    EXPECT_EQ(shaders.GetCurrentVertexStage(), nullptr);
    // Shader(false) is the device's vertex slot. Unloading the bound stage returns it to 0, and
    // the manager's current vertex stage becomes null.
    EXPECT_EQ(renderer.Shader(false), 0u) << "a bound stage that unloads leaves the device";
}

TEST_F(ShaderManagerTest, TheNullStageSeesOnlyItsOwnConstants) {
    iGPUProgram* program = Make();
    // FindConstant sets type even when the name is missing, to SCT_Other, which is why each
    // missing case expects SCT_Other.
    eShaderConstantType type = SCT_Other;
    struct Case {
        bool pixel;
        const char* name;
        bool present;
        eShaderConstantType type;
    };
    const Case cases[] = {
        {false, "gShared", true, SCT_Float},   {true, "gShared", true, SCT_Float},
        {false, "WVPMatrix", true, SCT_Matrix}, {true, "WVPMatrix", false, SCT_Other},
        {true, "gDiffuseMap", true, SCT_Sampler}, {false, "gDiffuseMap", false, SCT_Other},
        {true, "gNeverSeen", false, SCT_Other},
    };
    for (const Case& c : cases) {
        iShader* stage = c.pixel ? program->PixelStage() : program->VertexStage();
        EXPECT_EQ(stage->FindConstant(c.name, type), c.present) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
    // An explicit binding gives its slot (6). A sampler with no binding gives 0, and a stage
    // without the sampler answers 99.
    EXPECT_EQ(program->PixelStage()->GetSamplerIndex("gKidLightShadowMapSampler"), 6u);
    EXPECT_EQ(program->PixelStage()->GetSamplerIndex("gDiffuseMap"), 0u);
    EXPECT_EQ(program->VertexStage()->GetSamplerIndex("gDiffuseMap"), 99u);
}

TEST_F(ShaderManagerTest, AMissingEntryPointOrFileIsReportedAndTheStageStaysUnbound) {
    const std::string directory = dir.Path().string() + "/";
    iGPUProgram* program =
        shaders.CreateShaderProgram("staged.shader", directory, "Nowhere", "gone.shader", directory, "PS");
    EXPECT_FALSE(program->VertexStage()->IsCompiled());
    EXPECT_FALSE(program->PixelStage()->IsCompiled());
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_NE(log.find("Error: the vertex shader " + directory + "staged.shader (entry Nowhere) does not compile"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Error: the pixel shader " + directory + "gone.shader (entry PS) does not compile: the file "
                       "cannot be read"),
              std::string::npos)
        << log;
    // A program whose vertex stage did not compile clears the device's vertex slot from 77 to 0,
    // yet the manager still records that stage as current.
    renderer.BindShader(false, 77);
    program->Bind();
    EXPECT_EQ(renderer.Shader(false), 0u);
    EXPECT_EQ(shaders.GetCurrentVertexStage(), program->VertexStage());
}

TEST_F(ShaderManagerTest, AnEntryPointThatIsNotAPlainNameIsRefused) {
    const std::string directory = dir.Path().string() + "/";
    // The names refused are: empty, a parenthesis, an appended directive after a newline, a
    // leading digit, a space and a star. The pixel arguments are left empty.
    for (const char* entry : {"", "V(S", "VS\n#error", "9VS", "VS PS", "V*"}) {
        iGPUProgram* program = shaders.CreateShaderProgram("staged.shader", directory, entry, "", "", "");
        EXPECT_FALSE(program->VertexStage()->IsCompiled()) << "entry \"" << entry << "\"";
        shaders.ReleaseProgram(program);
    }
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_NE(log.find("(entry V(S) does not compile: the entry point is not a plain name"), std::string::npos) << log;
    // With the same empty pixel arguments, "VS" compiles, so the refusals above come from the
    // entry name alone.
    iGPUProgram* plain = shaders.CreateShaderProgram("staged.shader", directory, "VS", "", "", "");
    EXPECT_TRUE(plain->VertexStage()->IsCompiled());
    shaders.ReleaseProgram(plain);
}

// A developer edits a shader file while the game runs: every stage made
// from it compiles the new text and keeps its bindings; a broken edit keeps
// the old program drawing and says why.
TEST_F(ShaderManagerTest, RecompilingAnEditedFileUpdatesEveryStageOfItAndKeepsBindings) {
    // Two programs with two stages each come from the file, so a recompile touches four stages.
    // The gTint value bound before the edit is resent after it.
    iGPUProgram* program = Make();
    iGPUProgram* other = Make();
    const float tint[4] = {1.0f, 0.5f, 0.25f, 1.0f};
    program->PixelStage()->BindFloat4("gTint", tint);
    dir.Write("staged.shader", "uniform vec4 gTint;\n#ifdef VERTEX_STAGE\nvoid VS() {}\n#else\nvoid PS() {}\n#endif\n");

    const sRecompileResult result = shaders.RecompileFile("staged.shader");
    EXPECT_EQ(result.recompiled, 4);
    EXPECT_EQ(result.failed, 0);
    eShaderConstantType type{};
    // The other program's pixel stage now has the new constants, and gDiffuseMap, which was
    // removed from the file, is gone.
    EXPECT_TRUE(other->PixelStage()->FindConstant("gTint", type));
    EXPECT_FALSE(other->PixelStage()->FindConstant("gDiffuseMap", type));
    program->Bind();
    program->PixelStage()->UploadBindings();
    std::vector<float> sent;
    ASSERT_TRUE(static_cast<cNullShader*>(program->PixelStage())->SentValues("gTint", sent));
    EXPECT_EQ(sent, (std::vector<float>{1.0f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(ShaderManagerTest, ABrokenEditKeepsTheOldProgramAndReportsWhy) {
    // The old pixel stage id is saved to show that the failed compile leaves the live object
    // alone.
    iGPUProgram* program = Make();
    const uint32_t old_pixel = static_cast<cNullShader*>(program->PixelStage())->Id();
    dir.Write("staged.shader", "#ifdef VERTEX_STAGE\nvoid VS() {}\n#endif\n");

    const sRecompileResult result = shaders.RecompileFile("staged.shader");
    // The vertex stage recompiles and the pixel stage fails. The pixel stage keeps its old id and
    // constants, and binding still puts the old id on the pixel slot.
    EXPECT_EQ(result.recompiled, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.error, "the entry point PS is not defined for this stage");
    EXPECT_TRUE(program->PixelStage()->IsCompiled());
    EXPECT_EQ(static_cast<cNullShader*>(program->PixelStage())->Id(), old_pixel);
    eShaderConstantType type{};
    EXPECT_TRUE(program->PixelStage()->FindConstant("gDiffuseMap", type));
    program->Bind();
    EXPECT_EQ(renderer.Shader(true), old_pixel);
}

TEST_F(ShaderManagerTest, RecompilingAFileNoStageWasMadeFromChangesNothing) {
    Make();
    const sRecompileResult result = shaders.RecompileFile("other.shader");
    // No stage was made from this name, so nothing is recompiled or failed.
    EXPECT_EQ(result.recompiled + result.failed, 0);
}

TEST_F(ShaderManagerTest, AProgramWithOneStageBindsItAndUnbindsTheOtherKind) {
    const std::string directory = dir.Path().string() + "/";
    // An empty pixel file name and entry give no pixel stage at all.
    iGPUProgram* program = shaders.CreateShaderProgram("staged.shader", directory, "VS", "", directory, "");
    EXPECT_EQ(program->PixelStage(), nullptr);
    renderer.BindShader(true, 77);
    program->BindVertex();
    // With no pixel stage, BindPixel clears the device's pixel slot from 77 to 0, while the vertex
    // slot holds the compiled stage.
    program->BindPixel();
    EXPECT_NE(renderer.Shader(false), 0u);
    EXPECT_EQ(renderer.Shader(true), 0u);
}

}  // namespace
}  // namespace Engine
