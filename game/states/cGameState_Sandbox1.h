#pragma once
// cGameState_Sandbox1: the first developer sandbox (state 7): a kid at the
// origin and her stroke on the bare ground plane, under a cool blue ambient
// light (0.5, 0.5, 0.8) and the still game camera of the end state, for
// trying the kid's and the stroke's behaviour without a level around them.
// It moves as the reduced play state does.

#include "engine/core/ColorRGBA.h"
#include "game/states/cStillSceneState.h"

namespace Game {

class cGameState_Sandbox1 : public cStillSceneState {
public:
    static constexpr Engine::ColorRGBA kAmbient{0.5f, 0.5f, 0.8f, 1.0f};
    static constexpr float kOrbitLatitude = 65.0f;

    void Enter() override;
};

}  // namespace Game
