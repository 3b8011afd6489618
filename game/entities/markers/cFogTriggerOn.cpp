/*
 * Switches the fog on at this trigger's intensity on each kid contact.
 */
#include "game/entities/markers/cFogTriggerOn.h"

#include "game/entities/effects/cEnvironmentEffects.h"

namespace Game {

void cFogTriggerOn::OnKidTouch(cKid* /*kid*/) { cEnvironmentEffects::Instance().FogOn(intensity); }

}  // namespace Game
