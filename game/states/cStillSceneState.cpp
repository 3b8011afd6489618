/*
 * Shared setup, frame step and teardown for scenes shown without game rules. A derived state calls
 * Begin, creates its kid and stroke, and then calls SceneStands, which needs those in place.
 * Update runs the plain scene step and then the particles. Exit unregisters the game master before
 * the factory releases the entities, and clears every held pointer and pool entry the two setup
 * steps took.
 */
#include "game/states/cStillSceneState.h"

#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/data/cGameMaster.h"
#include "game/data/cLevelManager.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/cGameCamera.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/scenery/cGroundPlane.h"
#include "game/states/PlayCollisions.h"
#include "game/states/SceneLighting.h"

namespace Game {

void cStillSceneState::Begin(const sStillView& view, const char* who) {
    camera = CreateStillCamera(view, who);
    // The level manager keeps its own pointer to the camera, and Exit clears it along with the
    // state's.
    cLevelManager::Instance().game_camera = camera;
    Engine::cParticleManager::Instance().Start();
    cGlobalEffects::Instance().Create();
    SetUpPlayCollisions();
    // A failed creation leaves the scene without a floor; the setup still goes on.
    if (auto* floor = cGameFactory::Instance().CreateTyped<cGroundPlane>(GAME_ENT_TYPES::GROUND_PLANE)) floor->Setup();
    Engine::cMouseState::Instance().AddListener(this);
    // Exit removes the listener only when this flag shows Begin added it.
    listening = true;
}

void cStillSceneState::SceneStands() {
    // Runs once the derived state's entities exist, which is why it sits here and not in Begin.
    Engine::cCollisionManager::Instance().ConfigureGrids();
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    if (kid != nullptr) {
        kid->SetCamera(camera);
        // Shadows come from the kid's light only when both a scene renderer and that light exist.
        // A null kid skips the camera and the light both.
        if (scene != nullptr && kid->Light() != nullptr) scene->AddShadowLight(*kid->Light());
    }
    moon = FindLight(kMoonLightName);
    if (moon != nullptr) AttachLightToLitMaterials(*moon);
    cGameMaster::Instance().Register();
}

void cStillSceneState::Update(float dt) {
    StepStillScene(dt);
    Engine::cParticleManager::Instance().Update(dt);
}

void cStillSceneState::Exit() {
    // Unregistering comes before the factory releases every entity, and the entity pointers are
    // nulled right after, so none outlives what it pointed to.
    cGameMaster::Instance().Unregister();
    Engine::cParticleManager::Instance().Clear();
    cGlobalEffects::Instance().Forget();
    cGameFactory::Instance().ReleaseAll();
    kid = nullptr;
    stroke = nullptr;
    camera = nullptr;
    cLevelManager::Instance().game_camera = nullptr;
    Engine::cPhysicsWorld::Instance().ClearObjects();
    Engine::cCollisionManager::Instance().Clear();
    // Only a moon that was found goes back to the light pool.
    if (moon != nullptr) Engine::cLightPool::Instance().ReleaseLight(moon);
    moon = nullptr;
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->SetCamera(nullptr);
    Engine::cDebugConsole::Instance().ClearPanels();
    Engine::cGUIManager::Instance().Clear();
    if (listening) Engine::cMouseState::Instance().RemoveListener(this);
    listening = false;
}

}  // namespace Game
