#pragma once
// LevelPlans: what the playthrough bot is told about each numbered level
// before it plays it, as a player would be told by the level's intro: which
// enemies there are killed by holding them rather than by slashing. A level
// with nothing to say gets the empty plan: slash everything.

#include "tests/support/PlaythroughBot.h"

namespace TestSupport {

PlaythroughBot::Plan LevelPlan(int level_number);

}  // namespace TestSupport
