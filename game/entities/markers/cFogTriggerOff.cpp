/*
 * Switches the fog off through the environment effects on each kid contact.
 */
#include "game/entities/markers/cFogTriggerOff.h"

#include "game/entities/effects/cEnvironmentEffects.h"

namespace Game {

void cFogTriggerOff::OnKidTouch(cKid* /*kid*/) { cEnvironmentEffects::Instance().FogOff(); }

}  // namespace Game
