#pragma once
// StillScene: what the screens that show a scene from one place share (the
// end state and the developer states without game rules). Their game camera
// follows nothing, so it keeps the eye and target it is given; it is fitted
// to the picture and made the scene renderer's active camera. Their scene
// moves by the plain step: physics and contacts, the factory's deliveries,
// every entity, the animations.

#include <optional>

#include "engine/core/Vector3.h"

namespace Engine {
class cCameraEntity;
}

namespace Game {

class cGameCamera;

struct sStillView {
    float field_of_view = 90.0f;
    float far_plane = 1000.0f;
    Engine::Vector3 eye{0.0f, 1.0f, -3.5f};
    Engine::Vector3 target{0.0f, 1.0f, 0.0f};
    // Swings the eye up around the target to this latitude (degrees) when given.
    std::optional<float> orbit_latitude;
};

// A camera from the factory set up for the view; null, logged as the screen
// who's, when the factory has none. Without a scene renderer it is made but
// shows nothing.
cGameCamera* CreateStillCamera(const sStillView& view, const char* who);

// One plain step of the scene.
void StepStillScene(float dt);

// Fits the camera to the scene renderer's picture and makes it the active
// camera; nothing without a scene renderer.
void LookThrough(Engine::cCameraEntity& camera);

}  // namespace Game
