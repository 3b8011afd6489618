/*
 * Loads a level as a menu's backdrop, looks through a frozen developer camera and lights the
 * scene, then advances it each frame until Clear tears it down. Show must succeed before Update
 * has a camera to fit; Light relies on the kid that Show has checked. Clear releases every factory
 * entity and the moon light, and resets the renderer's camera, shadows and sky box, so another
 * Show can start fresh.
 */
#include "game/states/cBackdropScene.h"

#include "engine/core/cLog.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "game/data/ContentNames.h"
#include "game/data/cLevelManager.h"
#include "game/entities/cameras/cDevCamera.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/states/SceneLighting.h"

namespace Game {

// ---- Showing and clearing -------------------------------------------------------

bool cBackdropScene::Show(const std::string& level) {
    scene = Engine::GetSceneRenderer();
    cLevelManager& levels = cLevelManager::Instance();
    if (!levels.Load(level, "")) {
        Engine::LogError("the backdrop " + level + " could not be read; the screen shows its GUI alone");
        return false;
    }
    // dynamic_cast returns null when the loaded entity is not a cKid, and that case is handled
    // like a level without a kid.
    kid = dynamic_cast<cKid*>(levels.kid);
    stroke = dynamic_cast<cStroke*>(levels.stroke);
    if (kid == nullptr) {
        Engine::LogError("the backdrop " + level + " has no kid; the screen shows its GUI alone");
        // The entities the load created are released so that a failed backdrop leaves nothing
        // behind; the camera and moon are not yet set at this point.
        cGameFactory::Instance().ReleaseAll();
        stroke = nullptr;
        return false;
    }
    CreateCamera();
    Light();
    return true;
}

void cBackdropScene::CreateCamera() {
    camera = cGameFactory::Instance().CreateTyped<cDevCamera>(GAME_ENT_TYPES::DEV_CAMERA);
    if (camera == nullptr) {
        Engine::LogError("the backdrop has no developer camera to look through");
        return;
    }
    camera->Setup();
    camera->frozen = true;
    camera->fieldOfView = kFieldOfView;
    camera->far = kFarPlane;
    // The kid is given the camera even without a renderer; only the fitting and activation below
    // need one.
    kid->SetCamera(camera);
    if (scene == nullptr) return;
    FitCameraToPicture();
    camera->SetCameraSlot(scene);
    scene->SetCamera(camera);
}

// The kid's lantern casts the shadows, the moon lights the materials, the
// night sky closes the picture.
void cBackdropScene::Light() {
    // FindLight may find no moon, and then the lit materials keep whatever light they had.
    moon = FindLight(kMoonLightName);
    if (moon != nullptr) AttachLightToLitMaterials(*moon);
    if (scene == nullptr) return;
    // kid is never null here, because Show returns before calling Light when there is no kid.
    if (kid->Light() != nullptr) scene->AddShadowLight(*kid->Light());
    scene->SetShadowsEnabled(true);
    scene->SetSkyBox(std::string(Content::kSkyBoxDirectory));
    // The scene tree is optimised last, after the shadow light and the sky box have been added.
    scene->Tree().Optimise();
}

void cBackdropScene::Clear() {
    cGameFactory::Instance().ReleaseAll();
    kid = nullptr;
    stroke = nullptr;
    camera = nullptr;
    // The moon is handed back to the light pool; the other pointers were owned by the factory and
    // were released above.
    if (moon != nullptr) Engine::cLightPool::Instance().ReleaseLight(moon);
    moon = nullptr;
    if (scene != nullptr) {
        // The renderer stops pointing at the camera that the factory has just released.
        scene->SetCamera(nullptr);
        scene->SetShadowsEnabled(false);
        scene->ReleaseSkyBox();
    }
    scene = nullptr;
}

// ---- Per frame ------------------------------------------------------------------

void cBackdropScene::Update(float dt) {
    // The camera is refitted every frame, so a change in the viewport's size keeps the picture's
    // proportions.
    FitCameraToPicture();
    cGameFactory::Instance().FlushDeletions();
    Engine::cSceneManager::Instance().Update(dt);
    if (scene != nullptr) scene->UpdateAnimations(dt);
    // Unlike StepStillScene, this step runs no physics but does update particles.
    Engine::cParticleManager::Instance().Update(dt);
}

void cBackdropScene::FitCameraToPicture() {
    if (scene == nullptr || camera == nullptr) return;
    const Engine::ScreenRect& picture = scene->Viewports().viewport;
    camera->FitToViewport(picture.right - picture.left, picture.bottom - picture.top);
}

}  // namespace Game
