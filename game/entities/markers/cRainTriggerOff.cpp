/*
 * Stops the rain through the environment effects on each kid contact.
 */
#include "game/entities/markers/cRainTriggerOff.h"

#include "game/entities/effects/cEnvironmentEffects.h"

namespace Game {

void cRainTriggerOff::OnKidTouch(cKid* /*kid*/) { cEnvironmentEffects::Instance().RainOff(); }

}  // namespace Game
