#pragma once
// AxisHandles: the arithmetic of the scene editor's three axis handles (x
// red, y green, z blue), small spheres that stand beside the selection and
// that the mouse drags.
//
// A handle stands at the selection's position plus, along its own axis,
// 1.25 x max(1, the selection's scale on that axis x 0.25), so it stays
// outside a large object. Dragging a handle by dx pixels in a frame of dt
// seconds gives f = dx x dt: scaling adds f to the scale on the handle's
// axis, rotating turns the selection by 20 x f degrees about the vertical
// axis, and moving puts the selection, along the handle's axis only, at the
// point of the axis nearest the mouse ray.

#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"

namespace Game {

enum class eAxis { X = 0, Y = 1, Z = 2 };

inline constexpr float kHandleOffset = 1.25f;
inline constexpr float kHandleRadius = 0.3f;
inline constexpr float kRotateDegreesPerUnit = 20.0f;

// The unit vector of axis.
Engine::Vector3 AxisDirection(eAxis axis);
// The component of v along axis.
float& AxisComponent(Engine::Vector3& v, eAxis axis);
// Where the handle of axis stands for a selection at position with scale.
Engine::Vector3 HandlePosition(const Engine::Vector3& position, const Engine::Vector3& scale, eAxis axis);
// The scale after dragging the handle of axis by dx pixels in dt seconds.
Engine::Vector3 DraggedScale(Engine::Vector3 scale, eAxis axis, float dx, float dt);
// The yaw in degrees after dragging by dx pixels in dt seconds.
float DraggedYaw(float degrees, float dx, float dt);
// The position moved along axis to the point of the axis line through
// position nearest the ray; position unchanged when the ray runs along the axis.
Engine::Vector3 DraggedPosition(Engine::Vector3 position, eAxis axis, const Engine::Ray& ray);

}  // namespace Game
