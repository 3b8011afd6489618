/*
 * Maps an entity type to its indicator's model name, half-extent share and colour, and turns a
 * kind with a level position and scale into the box the indicator covers. Types without a case get
 * no indicator.
 */
#include "game/editor/EditorIndicators.h"

#include <cmath>

#include "game/entities/eGameEntityTypes.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// Pure colours: the wire material brightens what it draws, and any share of a
// channel would wash out to white.
constexpr Engine::ColorRGBA kTriggerColour{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Engine::ColorRGBA kChallengeColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::ColorRGBA kFenceColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::ColorRGBA kCameraColour{1.0f, 0.0f, 1.0f, 1.0f};
constexpr Engine::ColorRGBA kSpawnerColour{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

std::optional<sIndicatorKind> IndicatorKindOf(std::int32_t type) {
    switch (type) {
        // The weather triggers take their scale as half extents.
        case Types::FOG_TRIGGER_ON:
        case Types::FOG_TRIGGER_OFF:
        case Types::RAIN_TRIGGER_ON:
        case Types::RAIN_TRIGGER_OFF: return sIndicatorKind{"TriggerIndicator", 1.0f, kTriggerColour};
        // The kinds with a share of 0.5 take their scale as full size, so half of it lies on
        // either side of the position.
        case Types::CUTSCENE_TRIGGER: return sIndicatorKind{"TriggerIndicator", 0.5f, kTriggerColour};
        case Types::CHALLENGE_POINT: return sIndicatorKind{"ChallengeIndicator", 0.5f, kChallengeColour};
        case Types::FENCE: return sIndicatorKind{"FenceIndicator", 0.5f, kFenceColour};
        case Types::CAMERA_TRIGGER: return sIndicatorKind{"CamTriggerIndicator", 1.0f, kCameraColour};
        case Types::SPAWN_ENEMY:
        case Types::TIME_SPAWN_ENEMY: return sIndicatorKind{"SpawnerIndicator", 0.5f, kSpawnerColour};
        default: return std::nullopt;
    }
}

Engine::AABB IndicatorBox(const sIndicatorKind& kind, const Engine::Vector3& position, const Engine::Vector3& scale) {
    // Absolute values keep a negative scale from inverting the box. A fence scaled (4, 2, 6) at
    // (10, 0, 10) gets half extents (2, 1, 3) and spans (8, -1, 7) to (12, 1, 13).
    const Engine::Vector3 half{std::fabs(scale.x) * kind.half_share, std::fabs(scale.y) * kind.half_share,
                               std::fabs(scale.z) * kind.half_share};
    return {position - half, position + half};
}

}  // namespace Game
