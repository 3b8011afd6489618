/*
 * Sets up a sandbox scene on Enter: ambient light, a still view, then a kid at the origin with
 * unit scale and a stroke from the game factory, joined to the kid.
 */
#include "game/states/cGameState_Sandbox1.h"

#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/render/scene/cLightManager.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

void cGameState_Sandbox1::Enter() {
    Engine::cLightManager::Instance().SetAmbient(kAmbient);
    sStillView view;
    view.orbit_latitude = kOrbitLatitude;
    Begin(view, "Sandbox 1");
    cGameFactory& factory = cGameFactory::Instance();
    kid = factory.CreateTyped<cKid>(GAME_ENT_TYPES::KID);
    stroke = factory.CreateTyped<cStroke>(GAME_ENT_TYPES::STROKE);
    // If either is missing, the error is logged and Enter returns before any Init or SceneStands
    // runs.
    if (kid == nullptr || stroke == nullptr) {
        Engine::LogError("Sandbox 1: the factory has no kid or no stroke to show");
        return;
    }
    kid->Init("Kid");
    kid->Setup({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    stroke->Init("Stroke");
    stroke->Setup();
    kid->SetStroke(stroke);
    SceneStands();
}

}  // namespace Game
