/*
 * Steers a developer camera by polling the mouse and keyboard each frame and comparing the mouse
 * position with the one stored last frame. Setup places the view, registers a listener with the
 * mouse state and records the mouse position. Update zooms, orbits or pans, then stores the new
 * position. Reset takes the listener off before the base reset. Setup and Reset share
 * DropListener, so the listener is on the mouse state's list at most once.
 */
#include "game/entities/cameras/cDevCamera.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/platform/cMouseState.h"

namespace Game {

namespace {

using Engine::Vector3;

constexpr int kMiddleButton = 2;

}  // namespace

void cDevCamera::Setup() {
    Initialise({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f, 0.1f, 100.0f);
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    // A second set-up replaces the listener rather than listing the camera twice.
    DropListener();
    listener = std::make_unique<cDevCameraInputListener>(this);
    mouse.AddListener(listener.get());
    last_mouse_x = mouse.X();
    last_mouse_y = mouse.Y();
    frozen = false;
}

void cDevCamera::Update(float dt) {
    if (frozen) return;
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    const bool alt = Engine::cKeyboardState::Instance().IsDown(Engine::kVK_MENU);
    const std::int32_t x = mouse.X();
    const std::int32_t y = mouse.Y();
    if (alt && mouse.WheelUp()) {
        const Vector3 d = target - eye;
        // Steps one unit along the view, e.g. from 1.5 units away (squared 2.25) to 0.5; at a
        // squared distance of 2 or less it stays put.
        if (LengthSquared(d) > kClosestSquared) SetEye(eye + Normalise(d));
    } else if (!(alt && mouse.WheelDown()) && mouse.IsButtonDown(kMiddleButton)) {
        if (alt) {
            Orbit(x, y);
        } else {
            Pan(x, y, dt);
        }
    }
    // Wheel down backs the eye away along the view by one unit, with no lower limit.
    if (alt && mouse.WheelDown()) SetEye(eye - Normalise(target - eye));
    // The position is stored every unfrozen frame, button or not, so the next drag counts from
    // here.
    last_mouse_x = x;
    last_mouse_y = y;
}

void cDevCamera::Reset() {
    DropListener();
    cCameraEntity::Reset();
}

void cDevCamera::DropListener() {
    if (listener == nullptr) return;
    // The listener is removed only when it reports itself registered; otherwise it is just
    // destroyed.
    if (listener->registered) Engine::cMouseState::Instance().RemoveListener(listener.get());
    listener.reset();
}

// The angles given are the eye's as seen from the target, the opposite of the camera's own.
void cDevCamera::Orbit(std::int32_t x, std::int32_t y) {
    // E.g. the mouse moving 10 pixels left gives last_mouse_x − x = 10, so the orbit turns by 5
    // degrees.
    SetOrbitAzimuth(azimuth - 180.0f + kOrbitDegreesPerPixel * static_cast<float>(last_mouse_x - x));
    SetOrbitLatitude(kOrbitDegreesPerPixel * static_cast<float>(y - last_mouse_y) - latitude);
}

// The speed is fixed; the mouse gives only the direction.
void cDevCamera::Pan(std::int32_t x, std::int32_t y, float dt) {
    // The forward direction is flattened onto the ground, so a pan never changes height.
    Vector3 f = target - eye;
    f.y = 0.0f;
    f = Normalise(f);
    // The right direction is forward turned a quarter turn about y.
    const Vector3 r{-f.z, 0.0f, f.x};
    const Vector3 m =
        Normalise(Vector3{static_cast<float>(last_mouse_x - x), static_cast<float>(y - last_mouse_y), 0.0f});
    // r and f are unit length and at right angles, and m is unit length, so each frame moves 50 ×
    // dt units, e.g. 1 unit at dt 0.02.
    const Vector3 move = kPanSpeed * dt * (m.x * r + m.y * f);
    // Eye and target move by the same amount, so the view direction is unchanged.
    SetTarget(target + move);
    SetEye(eye + move);
}

}  // namespace Game
