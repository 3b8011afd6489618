/*
 * Ground-plane steering maths. AngleBetween measures how far to turn; TurnToward rotates a facing
 * about the vertical by a given angle, toward the target's side, and returns it normalised.
 */
#include "game/entities/enemies/GroundTurn.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// The two constants convert radians to degrees and degrees to radians.
constexpr float kDegrees = 57.295776f;
constexpr float kRadians = 0.017453292f;
}  // namespace

float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b) {
    // Zero-length input would make Normalise meaningless, so it counts as no turn.
    if (Engine::LengthSquared(a) == 0.0f || Engine::LengthSquared(b) == 0.0f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1.
    const float cosine = std::clamp(Engine::Dot(Engine::Normalise(a), Engine::Normalise(b)), -1.0f, 1.0f);
    return std::acos(cosine) * kDegrees;
}

Engine::Vector3 TurnToward(const Engine::Vector3& facing, const Engine::Vector3& toward, float degrees) {
    const Engine::Vector3& h = facing;
    const float c = std::cos(degrees * kRadians);
    const float s = std::sin(degrees * kRadians);
    // The sign of the cross product's y part picks the turn direction. Example: facing (1,0,0),
    // toward (0,0,−1), 90° gives a test of 1, and the first branch yields (0,0,−1), onto the
    // target.
    if (h.z * toward.x - h.x * toward.z > 0.0f) return Engine::Normalise({h.x * c + h.z * s, 0.0f, h.z * c - h.x * s});
    return Engine::Normalise({h.x * c - h.z * s, 0.0f, h.z * c + h.x * s});
}

}  // namespace Game
