/*
 * Drives a breathing glow shared between an item's model and a flat billboard halo. Show fixes the
 * look, the phase and the halo's placement. Update advances the shared clock and writes both
 * emissive colours, and Release resets the halo and turns later updates into no-ops.
 */
#include "game/entities/items/cItemGlow.h"

#include <cmath>
#include <string>

#include "engine/core/Easing.h"
#include "engine/render/iGraphicsCmp.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "game/data/ContentNames.h"

namespace Game {

void cItemGlow::Show(const sGlowLook& kind_look, const Engine::Vector3& position, float ground_top,
                     std::uint32_t ordinal) {
    look = kind_look;
    // The starting phase wraps into the period: ordinal 5 gives 1.85 modulo 1.8, which is 0.05
    // seconds.
    time = std::fmod(static_cast<float>(ordinal) * kPhaseStep, kPulsePeriod);
    Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    halo.SetLayers(scene);
    halo.SetCameraSlot(scene);
    halo.Initialise(look.halo_quad, look.halo_size, look.halo_size, std::string(Content::kItemGlowTextureSet),
                    std::string(Content::kBillboardLampMaterial));
    // The halo keeps a pointer to the caller's position, which must outlive it.
    halo.position = &position;
    halo.flat = true;
    // The offset cancels the item's height: an item at -0.4 over a ground top of -0.9 gets -0.45,
    // which puts the halo at -0.85.
    halo.heightOffset = ground_top + kHaloLift - position.y;
    shown = true;
    Update(0.0f, nullptr);
}

void cItemGlow::Update(float dt, Engine::iGraphicsCmp* model) {
    if (!shown) return;
    time = std::fmod(time + dt, kPulsePeriod);
    const float level = Level();
    if (model != nullptr) {
        const float strength = kModelLow + (kModelHigh - kModelLow) * level;
        model->emissive = {look.colour.r * strength, look.colour.g * strength, look.colour.b * strength, 1.0f};
    }
    halo.emissive = {look.colour.r * kHaloTint, look.colour.g * kHaloTint, look.colour.b * kHaloTint,
                     kHaloLow + (kHaloHigh - kHaloLow) * level};
}

void cItemGlow::Release() {
    halo.Reset();
    shown = false;
    time = 0.0f;
}

float cItemGlow::Level() const { return Engine::EaseCosinePulse(time, 0.0f, 1.0f, kPulsePeriod); }

}  // namespace Game
