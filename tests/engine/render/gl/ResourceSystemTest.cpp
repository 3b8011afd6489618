// The resource managers of each device layer: what start-up installs and
// the order shut-down takes them down in.

#include <gtest/gtest.h>

#include <cstdlib>  // getenv, setenv
#include <string>
#include <vector>

#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/cDeviceResetOrder.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/gl/cGLShaderManager.h"
#include "engine/render/gl/cGLTextureManager.h"
#include "engine/resource/ShadowMaterials.h"
#include "engine/resource/cNullShaderManager.h"
#include "engine/resource/cNullTextureManager.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/iGPUProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace Engine;
using Calls = std::vector<std::string>;

// At destruction it records how many programs the shader manager still holds, so a test can tell
// whether the materials released theirs first.
class RecordingShaders : public cNullShaderManager {
public:
    RecordingShaders(cNullRenderer& renderer, Calls& calls_) : cNullShaderManager(renderer), calls(calls_) {}
    ~RecordingShaders() override {
        calls.push_back("shaders destroyed with " + std::to_string(LiveProgramCount()) + " programs");
    }

private:
    Calls& calls;
};

// It records only the moment of its own destruction, so that moment can be ordered against
// RecordingShaders.
class RecordingMaterials : public cMaterialManager {
public:
    explicit RecordingMaterials(Calls& calls_) : calls(calls_) {}
    ~RecordingMaterials() override { calls.push_back("materials destroyed"); }

private:
    Calls& calls;
};

class ResourceSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Every process-wide service is destroyed in both SetUp and TearDown, so a test starts with
    // none and leaves none. Resources go first, then the render system, device reset order, window
    // and settings, with the log last.
    static void Reset() {
        cResourceSystem::Destroy();
        cRenderSystem::Destroy();
        cDeviceResetOrder::Destroy();
        cWindow::Destroy();
        cEngineSettings::Destroy();
        cLog::Destroy();
    }

    // The shipped shader folder in the source tree, so the tests work from any working directory.
    const std::string shipped = TestSupport::SourceDir() + "/GameData/Shaders/";
    TestSupport::TempDir dir;
    // Declared after dir: members are built in order, so the working directory moves into the
    // temporary folder once it exists and is restored before it is removed. Engine.log is
    // therefore written there.
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
};

TEST_F(ResourceSystemTest, TheNullLayerInstallsEveryManagerOverTheNullDevice) {
    // CreateDeviceLayer fills the resource system; each manager is then checked for its null type.
    ASSERT_TRUE(CreateDeviceLayer(eDeviceLayer::Null));
    cResourceSystem& resources = cResourceSystem::Instance();
    EXPECT_NE(dynamic_cast<cNullTextureManager*>(resources.TextureManager()), nullptr);
    ASSERT_NE(resources.MeshManager(), nullptr);
    EXPECT_NE(resources.MeshManager()->CreateSpriteQuad("quad", 1, 1), nullptr) << "buffers from the null device";
    ASSERT_NE(dynamic_cast<cNullShaderManager*>(resources.ShaderManager()), nullptr);
    ASSERT_NE(resources.MaterialManager(), nullptr);
    EXPECT_TRUE(CreateShadowMaterials(*resources.MaterialManager(), *resources.ShaderManager(), shipped));
    // Explicit teardown, resources before the render system.
    cResourceSystem::Destroy();
    cRenderSystem::Destroy();
}

TEST_F(ResourceSystemTest, ShutdownTakesMaterialsDownBeforeTheShadersTheyHold) {
    Calls calls;
    // The renderer is local and RecordingShaders keeps a reference to it. The resource system must
    // therefore be destroyed before the test returns, not left to TearDown.
    cNullRenderer renderer;
    renderer.Initialise();
    cResourceSystem& resources = cResourceSystem::Instance();
    resources.InstallShaderManager(std::make_unique<RecordingShaders>(renderer, calls));
    resources.InstallMaterialManager(std::make_unique<RecordingMaterials>(calls));
    // This gives the material manager programs taken from the recording shader manager.
    ASSERT_TRUE(CreateShadowMaterials(*resources.MaterialManager(), *resources.ShaderManager(), shipped));
    cResourceSystem::Destroy();
    // Materials must go first: zero live programs shows their programs were released before the
    // shader manager was destroyed.
    EXPECT_EQ(calls, (Calls{"materials destroyed", "shaders destroyed with 0 programs"}));
}

TEST_F(ResourceSystemTest, TheOpenGLLayerInstallsGLShadersThatCompileTheShippedSources) {
    // The x11 driver is used when a display exists, else the offscreen one; the final 1 overwrites
    // any earlier value.
    setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") != nullptr ? "x11" : "offscreen", 1);
    WindowDesc desc;
    desc.width = 160;
    desc.height = 120;
    desc.opengl = true;
    if (!cWindow::Instance().CreateMainWindow(desc)) GTEST_SKIP() << "no window for OpenGL";
    cEngineSettings::Instance().config.renderer_flag = true;
    if (!CreateDeviceLayer(eDeviceLayer::OpenGL, TestSupport::SourceDir() + "/GameData/Fonts/")) {
        GTEST_SKIP() << "no OpenGL 3.3 context";
    }
    cResourceSystem& resources = cResourceSystem::Instance();
    EXPECT_NE(dynamic_cast<cGLTextureManager*>(resources.TextureManager()), nullptr);
    ASSERT_NE(resources.MeshManager(), nullptr);
    EXPECT_NE(resources.MeshManager()->CreateSpriteQuad("quad", 1, 1), nullptr);
    ASSERT_NE(dynamic_cast<cGLShaderManager*>(resources.ShaderManager()), nullptr);
    // On failure the engine log, written in the test's folder, is printed.
    EXPECT_TRUE(CreateShadowMaterials(*resources.MaterialManager(), *resources.ShaderManager(), shipped))
        << TestSupport::ReadFile(dir.File("Engine.log"));
    cMaterial* shadow = resources.MaterialManager()->Find("ShadowMat");
    ASSERT_NE(shadow, nullptr);
    auto* pixel = static_cast<cGLShader*>(shadow->Program()->PixelStage());
    // The shipped shadow pixel shader must put its shadow-map sampler at index 6.
    EXPECT_EQ(pixel->GetSamplerIndex("gKidLightShadowMapSampler"), 6u);

    // A second layer replaces the first: the old resources go while their context still exists.
    ASSERT_TRUE(CreateDeviceLayer(eDeviceLayer::Null));
    EXPECT_NE(dynamic_cast<cNullShaderManager*>(resources.ShaderManager()), nullptr);
    // Resources and the render system go before the window they were created over.
    cResourceSystem::Destroy();
    cRenderSystem::Destroy();
    cWindow::Instance().DestroyMainWindow();
}

}  // namespace
