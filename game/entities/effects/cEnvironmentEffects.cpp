/*
 * Weather driver. It owns three effect slots and one shared drop_points list, which the rain and
 * splatter emitters borrow by address. Reset must run before Update. Each Update re-centres the
 * fog, refills drop_points from a fractional carry, and drives the gust that sets the rain's wind
 * and tilt. The on/off switches only change flags and amounts, and they pass every amount through
 * CheckedIntensity.
 */
#include "game/entities/effects/cEnvironmentEffects.h"

#include <algorithm>  // std::min
#include <cmath>      // std::isfinite
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/cLog.h"
#include "engine/particles/cEffectSystem.h"
#include "engine/particles/cParticleSystem.h"
#include "engine/platform/cKeyboardState.h"

namespace Game {

namespace {
constexpr int32_t kAdditive = Engine::cParticleSystem::kAdditiveBlend;
// Drops land within this many units of the centre, in x and z.
constexpr float kDropSpread = 8.33f;
constexpr float kDropsPerIntensity = 500.0f;
// The rain leans up to this much per unit of gust.
constexpr float kTiltPerGust = 0.03333f * 1.570796f;
}  // namespace

// The slots only record name, kind, capacity and blend here; ResetFog and ResetRain fill them.
cEnvironmentEffects::cEnvironmentEffects()
    : fog("Effect_Fog", Engine::cEffectSystem::kKind, 300, kAdditive),
      rain("Effect_Rain", Engine::cParticleSystem::kKind, 500, kAdditive),
      splatter("Effect_Splatter", Engine::cEffectSystem::kKind, 1000, kAdditive) {}

void cEnvironmentEffects::Reset(const Engine::cEntity* followed) {
    ResetFog();
    ResetRain();
    drop_points.clear();
    drop_carry = 0.0f;
    ClearGust();
    // raining starts true at intensity 0, so LayDropPoints still adds dt to the carry and one drop
    // falls each second.
    raining = true;
    rain_intensity = 0.0f;
    wind_dir = {0.0f, 0.0f, -1.0f};
    bad_intensity_logged = false;
    kid = followed;
    if (kid == nullptr) Engine::LogError("the weather has no entity to follow; it stays around the origin");
}

void cEnvironmentEffects::ResetFog() {
    // With no emitter from the slot the fog settings are skipped.
    cEnvEmitterFog* fog_emitter = fog.Fill<cEnvEmitterFog>();
    if (fog_emitter == nullptr) return;
    fog.System()->alpha_curve = Engine::EaseCosinePulse;
    fog_emitter->position = {};
    fog_emitter->density = 0.0f;
    fog_emitter->carry = 0.0f;
    fog_emitter->enabled = true;
}

void cEnvironmentEffects::ResetRain() {
    if (cEnvEmitterRain* rain_emitter = rain.Fill<cEnvEmitterRain>()) {
        rain_emitter->wind = {};
        rain_emitter->tilt = 0.0f;
        // Both emitters point at this singleton's own vector, so the address stays valid for as
        // long as they read it.
        rain_emitter->drop_points = &drop_points;
    }
    if (cEnvEmitterSplatter* splatter_emitter = splatter.Fill<cEnvEmitterSplatter>()) {
        Engine::cParticleSystem* system = splatter.System();
        system->life_curve = Engine::EaseLinearClamped;
        system->size_curve = Engine::EaseQuadOut;
        splatter_emitter->drop_points = &drop_points;
    }
}

Engine::Vector3 cEnvironmentEffects::Centre() const { return kid != nullptr ? kid->position : Engine::Vector3{}; }

// drop_points is cleared before the raining test, so once the rain stops both rain emitters see an
// empty list and stage nothing.
void cEnvironmentEffects::Update(float dt) {
    const Engine::Vector3 centre = Centre();
    if (cEnvEmitterFog* fog_emitter = Fog()) fog_emitter->position = centre;
    drop_points.clear();
    if (!raining) return;
    LayDropPoints(dt, centre);
    Gust(dt);
}

void cEnvironmentEffects::LayDropPoints(float dt, const Engine::Vector3& centre) {
    // Example: intensity 0.2 at dt 1/60 adds 1/60 + 1/60 × 100 ≈ 1.68, so one drop is laid and
    // 0.68 carries over.
    drop_carry += dt + dt * rain_intensity * kDropsPerIntensity;
    // When the cap of 250 stops the loop, the carry keeps what is still owed, and later frames lay
    // it.
    for (int i = 0; i < kMaxDropsPerFrame && drop_carry >= 1.0f; ++i) {
        drop_carry -= 1.0f;
        // Example: a draw of 25 gives −25/8.33 ≈ −3 units from the centre.
        const float x = centre.x + (static_cast<float>(Engine::rnd(100)) - 50.0f) / kDropSpread;
        const float z = centre.z + (static_cast<float>(Engine::rnd(100)) - 50.0f) / kDropSpread;
        drop_points.push_back({x, z});
    }
}

// A gust is restarted by F10 or by the clock running out. It builds on whatever level is left, so
// gusts in quick succession stack.
void cEnvironmentEffects::Gust(float dt) {
    gust_clock -= dt;
    const bool asked = Engine::cKeyboardState::Instance().WasPressed(kGustKey);
    if (asked || gust_clock <= 0.0f) {
        gust_level = rain_intensity * 5.0f + gust_level;
        gust_peak = gust_level;
        gust_time = 0.0f;
        // The next automatic gust comes after one second plus a drawn hundredths part.
        gust_clock = 1.0f + static_cast<float>(Engine::rnd(100)) * 0.01f;
    }
    gust_level = gust_peak - Engine::EaseBackInOut(gust_time, 0.0f, gust_peak, kGustDuration);
    if (cEnvEmitterRain* rain_emitter = Rain()) {
        // wind_dir defaults to −z, so by default the gust blows the drops along −z.
        rain_emitter->wind = {gust_level * wind_dir.x, gust_level * wind_dir.z};
        rain_emitter->tilt = gust_level * kTiltPerGust;
    }
    // gust_time is clamped at kGustDuration, so the level holds its end value until the next gust.
    gust_time = std::min(gust_time + dt, kGustDuration);
}

void cEnvironmentEffects::ClearGust() {
    gust_level = 0.0f;
    gust_peak = 0.0f;
    gust_time = 0.0f;
}

void cEnvironmentEffects::FogOff() {
    if (cEnvEmitterFog* fog_emitter = Fog()) fog_emitter->enabled = false;
}

void cEnvironmentEffects::FogOn(float intensity) {
    cEnvEmitterFog* fog_emitter = Fog();
    if (fog_emitter == nullptr) return;
    fog_emitter->enabled = true;
    fog_emitter->density = CheckedIntensity(intensity, "fog density");
}

void cEnvironmentEffects::RainOff() {
    raining = false;
    drop_carry = 0.0f;
    ClearGust();
}

void cEnvironmentEffects::RainOn(float intensity) {
    // Triggers call RainOn every frame, so the carry and gust are cleared only on the switch from
    // dry to raining.
    if (!raining) {
        raining = true;
        drop_carry = 0.0f;
        ClearGust();
    }
    rain_intensity = CheckedIntensity(intensity, "rain intensity");
}

float cEnvironmentEffects::CheckedIntensity(float intensity, const char* what) {
    // NaN and infinities fail isfinite; negatives fail the second test. Example: −1 gives 0.
    if (std::isfinite(intensity) && intensity >= 0.0f) return intensity;
    // A trigger repeats its action every frame the kid stands in it: one line a level.
    if (!bad_intensity_logged)
        Engine::LogError(std::string(what) + " " + std::to_string(intensity) + " is not a usable amount; using 0");
    // Only Reset clears this flag, so later bad amounts in the same level go unlogged.
    bad_intensity_logged = true;
    return 0.0f;
}

}  // namespace Game
