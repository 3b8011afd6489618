/*
 * Starts the rain at this trigger's intensity on each kid contact.
 */
#include "game/entities/markers/cRainTriggerOn.h"

#include "game/entities/effects/cEnvironmentEffects.h"

namespace Game {

void cRainTriggerOn::OnKidTouch(cKid* /*kid*/) { cEnvironmentEffects::Instance().RainOn(intensity); }

}  // namespace Game
