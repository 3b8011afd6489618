/*
 * Builds the red halo billboard that markers share, on the scene renderer's layers and camera
 * slot, and turns a spark rate into whole bursts on the shared aura emitter. The fraction left
 * over carries from one call to the next.
 */
#include "game/entities/markers/MarkerParts.h"

#include <cmath>
#include <string>

#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "game/data/ContentNames.h"
#include "game/entities/effects/cGlobalEffects.h"

namespace Game::MarkerParts {

namespace {

const std::string kHaloQuad = "HaloEffect";

}  // namespace

void CreateHalo(Engine::cBillBoardGfxCmp& halo, const Engine::Vector3& position, float size, float height) {
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    halo.SetLayers(scene);
    halo.SetCameraSlot(scene);
    halo.Initialise(kHaloQuad, size, size, std::string(Content::kHaloTextureSet),
                    std::string(Content::kBillboardLampMaterial));
    // The halo keeps the address of position, not a copy, so position must outlive the halo.
    halo.position = &position;
    halo.heightOffset = height;
    halo.visible = false;
    halo.emissive.r = 1.0f;
}

void SendSparks(float per_second, float dt, const Engine::Vector3& point, float& carry) {
    // With 50 a second, dt 0.016 and carry 0.3, wanted is 1.1: one spark bursts and 0.1 carries to
    // the next call.
    const float wanted = per_second * dt + carry;
    const float whole = std::floor(wanted);
    carry = wanted - whole;
    if (cEmitterAura* aura = cGlobalEffects::Instance().Aura()) aura->Burst(static_cast<int>(whole), point);
}

}  // namespace Game::MarkerParts
