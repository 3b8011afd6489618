// The shipped resource catalogues loaded as start-up loads them, on the null device.

#include "game/data/ResourceCatalogues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/cLog.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cModelCatalogue.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

// Each test runs with its working directory in a fresh temporary folder whose GameData is a link
// to the source tree's, so the catalogues' relative paths resolve as they do in the game.
class ResourceCataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(std::filesystem::path(TestSupport::SourceDir()) / "GameData",
                                                  dir.Path() / "GameData");
        // An assertion here stops the test before its body, so no catalogue is loaded without the
        // null device.
        ASSERT_TRUE(Engine::CreateDeviceLayer(Engine::eDeviceLayer::Null));
    }

    // Singletons are destroyed after each test so that the next test in the same process builds
    // its own from nothing.
    void TearDown() override {
        Engine::cAnimationRegistry::Destroy();
        Engine::cResourceSystem::Destroy();
        Engine::cRenderSystem::Destroy();
        cModelCatalogue::Destroy();
        Engine::cLog::Destroy();
    }

    TestSupport::TempDir dir;
    // Declared after dir: members are built in order, so the folder exists before the working
    // directory moves into it, and the old directory is restored before the folder is removed.
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
};

TEST_F(ResourceCataloguesTest, StartUpFreesTheParsedModelFilesOnceEveryMeshIsBuilt) {
    ASSERT_TRUE(LoadResourceCatalogues());
    const Engine::cMeshManager& meshes = *Engine::cResourceSystem::Instance().MeshManager();
    // A parse count above zero with nothing cached shows that the model files were read and then
    // released, while the mesh still holds its frame pairs and animation table.
    EXPECT_GT(meshes.ModelParseCount(), 0u) << "model files were parsed";
    EXPECT_EQ(meshes.CachedModelCount(), 0u) << "and none of them stays in memory";
    const Engine::cMesh* kid = meshes.Find("KidMesh");
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->FramePairs().empty()) << "the mesh keeps its buffers";
    EXPECT_FALSE(kid->Animations().empty()) << "and its animation table";
}

}  // namespace
}  // namespace Game
