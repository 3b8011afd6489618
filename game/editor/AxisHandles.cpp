/*
 * Computes where the editor's axis handles stand and how a drag on one changes the selection's
 * scale, yaw or position. AxisDirection and AxisComponent map an eAxis to a unit vector or to a
 * vector's component, and the other functions build on them.
 */
#include "game/editor/AxisHandles.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kHandleScaleShare = 0.25f;
// Below this the ray and the axis are taken as parallel.
constexpr float kParallel = 1e-6f;

}  // namespace

Engine::Vector3 AxisDirection(eAxis axis) {
    switch (axis) {
        case eAxis::X: return {1.0f, 0.0f, 0.0f};
        case eAxis::Y: return {0.0f, 1.0f, 0.0f};
        case eAxis::Z: return {0.0f, 0.0f, 1.0f};
    }
    return {};
}

float& AxisComponent(Engine::Vector3& v, eAxis axis) {
    switch (axis) {
        case eAxis::X: return v.x;
        case eAxis::Y: return v.y;
        case eAxis::Z: break;
    }
    return v.z;
}

Engine::Vector3 HandlePosition(const Engine::Vector3& position, const Engine::Vector3& scale, eAxis axis) {
    // This is a copy because AxisComponent needs a non-const reference. A scale of 8 on the axis
    // gives 1.25 x max(1, 2) = 2.5; any scale up to 4 keeps the base 1.25.
    Engine::Vector3 size = scale;
    const float reach = kHandleOffset * std::max(1.0f, AxisComponent(size, axis) * kHandleScaleShare);
    return position + AxisDirection(axis) * reach;
}

Engine::Vector3 DraggedScale(Engine::Vector3 scale, eAxis axis, float dx, float dt) {
    AxisComponent(scale, axis) += dx * dt;
    return scale;
}

float DraggedYaw(float degrees, float dx, float dt) { return degrees + kRotateDegreesPerUnit * dx * dt; }

// The closest points of two lines: the axis p + s u and the ray o + t d.
Engine::Vector3 DraggedPosition(Engine::Vector3 position, eAxis axis, const Engine::Ray& ray) {
    const Engine::Vector3 u = AxisDirection(axis);
    const Engine::Vector3& d = ray.direction;
    const Engine::Vector3 w = position - ray.origin;
    const float b = Engine::Dot(u, d);
    const float c = Engine::Dot(d, d);
    const float denominator = c - b * b;  // |u| = 1
    if (std::fabs(denominator) < kParallel) return position;
    // Example: a position at the origin on x and a ray from (3, 0, -10) along z give b = 0, c = 1
    // and s = -Dot(u, w) = 3, so the selection moves to (3, 0, 0).
    const float s = (b * Engine::Dot(d, w) - c * Engine::Dot(u, w)) / denominator;
    return position + u * s;
}

}  // namespace Game
