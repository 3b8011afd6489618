// Scene editor benchmark: the largest shipped level (Level0: the kid, some
// 330 decorations, candy, billboards, fences, spawners and triggers) open in
// the editor state on the null device with the shipped layout and
// catalogues.
//
// Frame: one editor frame in select mode with the mouse over the scene and
// the left button going down every other frame, so each of those frames
// casts the mouse ray through every object (picking), places the three
// handles and binds the property panel. Goal: under 2 ms of CPU.
//
// Save: the whole level written to a file of the level folder, atomically.
// Goal: under 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/ResourceCatalogues.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cLevelManager.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/cGameFactory.h"
#include "game/states/cGameState_SceneEditor.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped data seen from a temporary folder, whose level folder is its own
// copy so that saving never touches the shipped levels.
class cEditorWorld {
public:
    cEditorWorld() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(TestSupport::SourceDir()) / "GameData";
        fs::create_directory(dir.Path() / "GameData");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "Level") {
                fs::create_directory_symlink(entry.path(), dir.Path() / "GameData" / entry.path().filename());
            }
        }
        fs::copy(shipped / "Level", dir.Path() / "GameData" / "Level");
        Engine::CreateDeviceLayer(Engine::eDeviceLayer::Null);
        Engine::DisplayMode mode;
        mode.windowWidth = 1280;
        mode.windowHeight = 720;
        Engine::CreateSceneRenderer(*Engine::cRenderSystem::Instance().Renderer(), mode);
        Game::LoadResourceCatalogues();
        Game::cEnemyStatsTable::Instance().Load("GameData/XML_Game/GameStats/", "EnemyStats.xml");
        Game::cGameFactory::Instance().Register();
        Engine::cGUIManager::Instance();
        Game::cLevelManager::Instance().current_number = 0;
        Game::cGameStateManager::Instance().current_id = Game::StateSceneEditor;
        editor.Enter();
        editor.SetMode(Game::cGameState_SceneEditor::kSelect);
        Engine::cMouseState::Instance().Move(640, 400);
    }
    ~cEditorWorld() {
        editor.Exit();
        Engine::cDebugConsole::Destroy();
        Engine::cGUIManager::Destroy();
        Engine::cMouseState::Destroy();
        Engine::cKeyboardState::Destroy();
        Game::cLevelManager::Destroy();
        Game::cGameFactory::Instance().Shutdown();
        Game::cGameFactory::Destroy();
        Engine::cSceneManager::Destroy();
        Engine::cParticleManager::Destroy();
        Engine::cCollisionManager::Destroy();
        Engine::cPhysicsWorld::Destroy();
        Engine::cLightPool::Destroy();
        Engine::cLightManager::Destroy();
        Engine::DestroySceneRenderer();
        Engine::cAnimationRegistry::Destroy();
        Engine::cResourceSystem::Destroy();
        Engine::cRenderSystem::Destroy();
        Game::cModelCatalogue::Destroy();
        Game::cEnemyStatsTable::Destroy();
        Game::cGameStateManager::Destroy();
        Engine::cLog::Destroy();
    }

    // One frame as the main loop runs it, the button going down in every other one.
    void Frame(bool press) {
        Engine::cKeyboardState::Instance().Age(kFrame);
        Engine::cMouseState& mouse = Engine::cMouseState::Instance();
        mouse.Age();
        if (press) {
            mouse.ButtonDown(0);
        } else if (mouse.IsButtonDown(0)) {
            mouse.ButtonUp(0);
        }
        editor.Update(kFrame);
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory in_dir{dir.Path()};
    Game::cGameState_SceneEditor editor;
};

void BM_EditorFrame(benchmark::State& state) {
    cEditorWorld world;
    if (world.editor.Session().Level().objects.size() < 300) {
        state.SkipWithError("Level0 did not open in the editor");
        return;
    }
    bool press = true;
    for (auto _ : state) {
        world.Frame(press);
        press = !press;
    }
    state.counters["objects"] = static_cast<double>(world.editor.Session().Level().objects.size());
}

void BM_EditorSave(benchmark::State& state) {
    cEditorWorld world;
    for (auto _ : state) {
        if (!world.editor.Session().Save("BenchSave")) {
            state.SkipWithError("the level could not be saved");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(world.dir.Path() / "GameData" / "Level" / "BenchSave.xml"));
}

BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
