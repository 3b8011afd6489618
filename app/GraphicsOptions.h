#pragma once
// GraphicsOptions: the graphics quality and render scale the player chooses
// in the options panels, what each quality asks of the renderer, and how a
// choice is put into effect.
//
// Quality trades the lantern's shadows and the particles for speed: high
// draws a 1024-texel shadow map filtered over 4 x 4 texels and every
// particle; medium filters over 2 x 2 texels and keeps three particles in
// four; low also halves the shadow map's side and keeps one particle in two.
// The render scale (50 to 100 per cent) draws the 3D picture at that share
// of the window's width and height and stretches it over the window; the GUI
// is drawn at full size whatever the scale.
//
// The ladder lists the choices from the best picture to the cheapest, each
// with its expected cost as a share of the best one's, for the first run's
// measurement (cGraphicsCalibration).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

enum class eGraphicsQuality { Low = 0, Medium = 1, High = 2 };

inline constexpr int kMinRenderScale = 50;
inline constexpr int kMaxRenderScale = 100;

struct GraphicsChoice {
    eGraphicsQuality quality = eGraphicsQuality::High;
    int render_scale = kMaxRenderScale;  // per cent of the window's width and height
    bool operator==(const GraphicsChoice&) const = default;
};

struct QualityParameters {
    int32_t shadow_map_size = 1024;  // texels on a side
    int32_t shadow_filter = 4;       // texels on a side of the shadow filter
    float particle_density = 1.0f;   // share of the particles emitted that are kept
};

struct LadderRung {
    GraphicsChoice choice;
    float expected_cost = 1.0f;  // share of the top rung's frame time
};

// "low", "medium", "high".
const char* QualityName(eGraphicsQuality quality);
// The quality of a name QualityName gives, or nothing.
std::optional<eGraphicsQuality> QualityNamed(const std::string& name);
QualityParameters ParametersOf(eGraphicsQuality quality);
// The render scale brought inside 50 to 100.
int ClampRenderScale(int percent);
// "high quality at 100%".
std::string Describe(const GraphicsChoice& choice);
// From the best picture to the cheapest.
const std::vector<LadderRung>& GraphicsLadder();

// The scene renderer's shadow maps, shadow filter and render scale and the
// particle systems' density, as the choice asks; nothing for what does not
// exist (the scene renderer, the particle manager).
void ApplyGraphics(const GraphicsChoice& choice);

}  // namespace Game
