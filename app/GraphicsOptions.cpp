/*
 * Turns the player's graphics choice into what the engine uses. QualityName and QualityNamed
 * convert a quality to its name and back, and ParametersOf gives the quality's shadow map size,
 * shadow filter and particle density. ApplyGraphics pushes those, with the clamped render scale,
 * into the scene renderer and particle manager. GraphicsLadder is a fixed list that the first-run
 * calibration reads.
 */
#include "app/GraphicsOptions.h"

#include <algorithm>

#include "engine/particles/cParticleManager.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cSceneRenderer.h"

namespace Game {

namespace {

// Turns a per-cent scale into the renderer's factor: 75 becomes 0.75.
constexpr float kPercent = 0.01f;

}  // namespace

const char* QualityName(eGraphicsQuality quality) {
    switch (quality) {
        case eGraphicsQuality::Low: return "low";
        case eGraphicsQuality::Medium: return "medium";
        // Any value other than Low or Medium reads as high, matching ParametersOf's default case.
        default: return "high";
    }
}

std::optional<eGraphicsQuality> QualityNamed(const std::string& name) {
    for (eGraphicsQuality quality : {eGraphicsQuality::Low, eGraphicsQuality::Medium, eGraphicsQuality::High}) {
        // Exact match only: "High" or "HIGH" give nothing.
        if (name == QualityName(quality)) return quality;
    }
    return std::nullopt;
}

QualityParameters ParametersOf(eGraphicsQuality quality) {
    switch (quality) {
        case eGraphicsQuality::Low: return {512, 2, 0.5f};
        case eGraphicsQuality::Medium: return {1024, 2, 0.75f};
        default: return {1024, 4, 1.0f};
    }
}

// 50 to 100 inclusive: 30 gives 50, 120 gives 100.
int ClampRenderScale(int percent) { return std::clamp(percent, kMinRenderScale, kMaxRenderScale); }

std::string Describe(const GraphicsChoice& choice) {
    return std::string(QualityName(choice.quality)) + " quality at " + std::to_string(choice.render_scale) + "%";
}

// Costs as the software renderer measured them on Level0: the picture's
// pixels rule, so the scale counts about as its square.
const std::vector<LadderRung>& GraphicsLadder() {
    // Built once on the first call, so the returned reference stays valid for the whole run.
    static const std::vector<LadderRung> ladder = {
        {{eGraphicsQuality::High, 100}, 1.0f},  {{eGraphicsQuality::Medium, 100}, 0.8f},
        {{eGraphicsQuality::Medium, 75}, 0.5f}, {{eGraphicsQuality::Low, 75}, 0.4f},
        {{eGraphicsQuality::Low, 50}, 0.2f},
    };
    return ladder;
}

void ApplyGraphics(const GraphicsChoice& choice) {
    const QualityParameters parameters = ParametersOf(choice.quality);
    if (Engine::cSceneRenderer* scene = Engine::GetSceneRenderer()) {
        scene->SetShadowQuality(parameters.shadow_map_size, parameters.shadow_filter);
        // Clamped first, so a stored 30 draws at 0.5 of the window's sides.
        scene->SetRenderScale(static_cast<float>(ClampRenderScale(choice.render_scale)) * kPercent);
    }
    // Made by the app with the renderer; a choice made without one (a test) makes none.
    if (Engine::cParticleManager::Exists()) Engine::cParticleManager::Instance().SetDensity(parameters.particle_density);
}

}  // namespace Game
