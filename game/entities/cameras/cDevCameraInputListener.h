#pragma once
// cDevCameraInputListener: the developer camera's place on the mouse state's
// listener list. The camera reads the mouse by polling, so every operation is
// empty; the camera registers it at set-up and takes it off again when it is
// reset, so that a camera given back to its pool leaves no listener behind.

#include "engine/platform/iMouseListener.h"

namespace Game {

class cDevCamera;

class cDevCameraInputListener : public Engine::iMouseListener {
public:
    explicit cDevCameraInputListener(cDevCamera* owner) : camera(owner) {}

    void OnButtonDown(int) override {}
    void OnButtonUp(int) override {}
    void OnWheel(bool) override {}
    void OnMove(int, int) override {}

    cDevCamera* Camera() const { return camera; }

private:
    cDevCamera* camera;
};

}  // namespace Game
