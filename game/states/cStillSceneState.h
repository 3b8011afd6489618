#pragma once
// cStillSceneState: the common ground of the developer states that show a
// scene without game rules, the reduced play state (4) and sandbox 1 (7).
//
// Begin sets up what any scene of play needs: a still game camera (see
// StillScene), the effect prototypes, the collision groups and pairs of play
// with the ground plane (so a kid stands on the floor and a level behaves as
// it does in play), and the state as a mouse listener for the run (it listens
// to nothing). Each frame moves the scene by the plain step and the particle
// systems. Exit gives everything back: the game master lets go of the kid,
// every entity goes to the factory, the physics and collision lists are
// emptied, the level's moon goes back to the light pool, the developer panels
// close and the GUI is cleared, so a run leaves every pool as it found it.

#include "engine/platform/iMouseListener.h"
#include "game/states/StillScene.h"
#include "game/states/cBasicGameState.h"

namespace Engine {
class cLightGfxCmp;
}

namespace Game {

class cGameCamera;
class cKid;
class cStroke;

class cStillSceneState : public cBasicGameState, public Engine::iMouseListener {
public:
    void Update(float dt) override;
    void Exit() override;

    void OnButtonDown(int) override {}
    void OnButtonUp(int) override {}
    void OnWheel(bool) override {}
    void OnMove(int, int) override {}

    // What tests look at.
    cGameCamera* Camera() const { return camera; }
    cKid* Kid() const { return kid; }
    cStroke* Stroke() const { return stroke; }

protected:
    // The camera for the view, the effects, the collisions of play, the ground plane and the mouse listening.
    void Begin(const sStillView& view, const char* who);
    // Once the scene's kid and stroke stand: the kid's lantern casts the
    // shadows, the level's moon (if any) reaches the shaders, and the game
    // master takes the kid and the stroke.
    void SceneStands();

    cKid* kid = nullptr;
    cStroke* stroke = nullptr;

private:
    cGameCamera* camera = nullptr;
    Engine::cLightGfxCmp* moon = nullptr;
    bool listening = false;
};

}  // namespace Game
