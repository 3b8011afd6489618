/*
 * Load reads the material catalogue into the resource system's material manager, logging and
 * stopping when there is none. Update only advances the scene renderer's animations, when a
 * renderer exists, and Exit clears the GUI.
 */
#include "game/states/cGameState_ExitGame.h"

#include "engine/core/cLog.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/MaterialCatalogue.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/ui/cGUIManager.h"

namespace Game {

void cGameState_ExitGame::Load() {
    Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
    Engine::cMaterialManager* materials = resources.MaterialManager();
    if (materials == nullptr) {
        Engine::LogError("Exit game: there is no material manager to read the materials into");
        return;
    }
    Engine::LoadMaterialCatalogue(kMaterialFolder, kMaterialFile, *materials, resources.ShaderManager());
}

void cGameState_ExitGame::Update(float dt) {
    // Only animations are stepped here, so entities and physics stand still.
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->UpdateAnimations(dt);
}

void cGameState_ExitGame::Exit() { Engine::cGUIManager::Instance().Clear(); }

}  // namespace Game
