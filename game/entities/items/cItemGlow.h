#pragma once
// cItemGlow: the soft light that lets a candy or a key be seen in the dark
// garden, far from the kid's lantern. Two things breathe together, slowly,
// from a resting level up to a bright one and back: the item's own model
// glows in the kind's colour (the model's emissive colour, which the model
// shaders add over its lit colour), and a soft round pool of light lies flat
// on the ground under the item, tinted the same, brightening and fading with
// the model.
//
//   level(t)        = cosine pulse 0 -> 1 -> 0 over kPulsePeriod
//   model emissive  = colour x (kModelLow + (kModelHigh - kModelLow) x level)
//   halo tint       = colour x kHaloTint
//   halo alpha      = kHaloLow + (kHaloHigh - kHaloLow) x level
//
// Items of a level start their pulse at different points of it (by their
// ordinal), so that a row of candy shimmers rather than blinking in step.
// The halo follows the item's position (it points at it) and stays just
// above the ground whatever the item's height; Release takes it away, as the
// item leaves play.

#include <cstdint>

#include "engine/core/ColorRGBA.h"
#include "engine/core/Vector3.h"
#include "engine/render/scene/cBillBoardGfxCmp.h"

namespace Engine {
class iGraphicsCmp;
}

namespace Game {

// What one kind's glow looks like.
struct sGlowLook {
    Engine::ColorRGBA colour;  // the model's glow and the halo's tint at full strength
    const char* halo_quad;     // the halo's quad, shared by every item of the kind
    float halo_size;           // the halo's half width on the ground
};

class cItemGlow {
public:
    // Seconds of one breath, rest to bright and back.
    static constexpr float kPulsePeriod = 1.8f;
    // The model's glow, as a share of the colour, at rest and at the peak.
    static constexpr float kModelLow = 0.18f;
    static constexpr float kModelHigh = 0.55f;
    // The halo's alpha at rest and at the peak, and the share of the colour
    // added over its warm white texture.
    static constexpr float kHaloLow = 0.4f;
    static constexpr float kHaloHigh = 0.85f;
    static constexpr float kHaloTint = 0.8f;
    // How far apart in the pulse, in seconds, neighbouring ordinals start.
    static constexpr float kPhaseStep = 0.37f;
    // The halo lies this high above the ground's top.
    static constexpr float kHaloLift = 0.05f;

    // Lays the halo under position (ground_top is the ground's height there)
    // and starts the pulse at the ordinal's phase. The halo joins the scene
    // renderer's billboards when there is one.
    void Show(const sGlowLook& look, const Engine::Vector3& position, float ground_top, std::uint32_t ordinal);
    // Advances the pulse and lights model (may be null) and the halo.
    void Update(float dt, Engine::iGraphicsCmp* model);
    // Takes the halo away and stops the pulse; the model keeps its last glow
    // until it is released itself.
    void Release();

    bool Shown() const { return shown; }
    // The pulse's level, 0 at rest to 1 at the peak.
    float Level() const;
    float Time() const { return time; }
    const Engine::cBillBoardGfxCmp& Halo() const { return halo; }

private:
    Engine::cBillBoardGfxCmp halo;
    sGlowLook look{};
    float time = 0.0f;
    bool shown = false;
};

}  // namespace Game
