#pragma once
// ShippedDataFixture: levels read through the level manager with the real
// entity classes over the shipped GameData, on the null device. Each test
// runs in a temporary folder whose GameData is the repository's; the
// resource catalogues and the enemy stats table are loaded, the game factory
// is registered, and a load makes the game camera first, as play does, so
// that the level's triggers find it. The log goes to the test's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/cLog.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/ResourceCatalogues.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/scenery/cDecorationBatches.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace Game {

class ShippedDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(std::filesystem::path(TestSupport::SourceDir()) / "GameData",
                                                  dir.Path() / "GameData");
        ASSERT_TRUE(Engine::CreateDeviceLayer(Engine::eDeviceLayer::Null));
        Engine::DisplayMode mode;
        mode.windowWidth = 1280;
        mode.windowHeight = 720;
        Engine::cParticleManager::Instance().AttachTo(
            Engine::CreateSceneRenderer(*Engine::cRenderSystem::Instance().Renderer(), mode));
        ASSERT_TRUE(cGameFactory::Instance().Register());
        ASSERT_TRUE(LoadResourceCatalogues());
        ASSERT_TRUE(cEnemyStatsTable::Instance().Load("GameData/XML_Game/GameStats/", "EnemyStats.xml"));
    }

    void TearDown() override {
        Unload();
        cLevelManager::Destroy();
        cGameFactory::Instance().Shutdown();
        cGameFactory::Destroy();
        cDecorationBatches::Destroy();
        Engine::cSceneManager::Destroy();
        Engine::cParticleManager::Destroy();
        Engine::cLightPool::Destroy();
        Engine::cLightManager::Destroy();
        Engine::DestroySceneRenderer();
        Engine::cAnimationRegistry::Destroy();
        Engine::cResourceSystem::Destroy();
        Engine::cRenderSystem::Destroy();
        cModelCatalogue::Destroy();
        cEnemyStatsTable::Destroy();
        Engine::cLog::Destroy();
    }

    // Loads the level from directory ("" for the shipped levels) as play
    // does: the game camera first, so that the level's triggers find it.
    bool Load(const std::string& name, const std::string& directory = "") {
        auto* camera = cGameFactory::Instance().CreateTyped<cGameCamera>(GAME_ENT_TYPES::GAME_CAMERA);
        if (camera == nullptr) return false;
        camera->Setup();
        cLevelManager::Instance().game_camera = camera;
        return cLevelManager::Instance().Load(name, directory);
    }

    void Unload() {
        cGameFactory::Instance().ReleaseAll();
        cLevelManager::Instance().game_camera = nullptr;
        Engine::cPhysicsWorld::Instance().ClearObjects();
        Engine::cCollisionManager::Instance().Clear();
    }

    // The lines of the log that report a fault.
    std::vector<std::string> ErrorLines() const {
        std::ifstream log(dir.File("Engine.log"));
        std::vector<std::string> errors;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("Error: ", 0) == 0) errors.push_back(line);
        }
        return errors;
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
};

}  // namespace Game
