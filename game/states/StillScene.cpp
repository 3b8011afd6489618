/*
 * Sets up the fixed camera and the per-frame step shared by screens that show a scene from one
 * place. CreateStillCamera takes a game camera from the factory, applies the view and hands the
 * camera to LookThrough, which fits it to the renderer's viewport and makes it active.
 * StepStillScene advances the scene.
 */
#include "game/states/StillScene.h"

#include <string>

#include "engine/core/cLog.h"
#include "engine/entity/cSceneManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/cGameCamera.h"

namespace Game {

cGameCamera* CreateStillCamera(const sStillView& view, const char* who) {
    cGameCamera* camera = cGameFactory::Instance().CreateTyped<cGameCamera>(GAME_ENT_TYPES::GAME_CAMERA);
    if (camera == nullptr) {
        Engine::LogError(std::string(who) + ": there is no game camera to look through");
        return nullptr;
    }
    // Setup runs before the view's values are applied, so they are not overwritten by its
    // defaults.
    camera->Setup();
    camera->fieldOfView = view.field_of_view;
    camera->SetEye(view.eye);
    camera->SetTarget(view.target);
    // The orbit is applied after the eye and target are set, because it swings the eye around that
    // target.
    if (view.orbit_latitude) camera->SetOrbitLatitude(*view.orbit_latitude);
    camera->far = view.far_plane;
    LookThrough(*camera);
    return camera;
}

void LookThrough(Engine::cCameraEntity& camera) {
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    if (scene == nullptr) return;
    const Engine::ScreenRect& picture = scene->Viewports().viewport;
    // The size comes from the viewport's edges: left 0 and right 1280 give a width of 1280.
    camera.FitToViewport(picture.right - picture.left, picture.bottom - picture.top);
    camera.SetCameraSlot(scene);
    scene->SetCamera(&camera);
}

void StepStillScene(float dt) {
    // The order is fixed: physics first, then the factory's pending deletions, then every entity,
    // then the animations, which are skipped when there is no renderer.
    Engine::cPhysicsWorld::Instance().Update(dt);
    cGameFactory::Instance().FlushDeletions();
    Engine::cSceneManager::Instance().Update(dt);
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) scene->UpdateAnimations(dt);
}

}  // namespace Game
