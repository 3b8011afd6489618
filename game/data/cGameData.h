#pragma once
// cGameData: the process-wide game-data record handed to the catalogue loader.
//
// Its creation seeds the game's random generator from the clock, so whichever
// start-up step makes the record first (the settings reader, or start-up
// itself when the settings could not be read) seeds it, once per process. A
// seed given on the command line is applied before and wins.

#include "engine/core/Singleton.h"
#include "game/entities/kid/PadTuning.h"

namespace Game {

class cGameData : public Engine::Singleton<cGameData> {
public:
    // False: the shadow materials and shader programs are built at start-up.
    bool enable_tessary = true;
    // On: a kid set up from now on owns a challenge spawner, so challenge
    // points send waves of enemies. The main menu turns it on when it starts a game.
    bool challenge_spawning = false;
    // How a game controller plays ("Gamepad.xml"), read once at start-up; the defaults until then.
    PadTuning pad;
    // The "Damage taken" assist: the share of every hit the kid really takes,
    // in per cent (one of kDamageTakenSteps), as the player chose it.
    int damage_taken_percent = 100;
    static constexpr int kDamageTakenSteps[] = {100, 75, 50};
    // The pad pointer's speed as the player chose it, in per cent of the
    // tuned speed (one of kPointerSpeedSteps). The mouse is never scaled: the
    // fairy goes where the mouse points.
    int pointer_speed_percent = 100;
    static constexpr int kPointerSpeedSteps[] = {100, 150, 200, 50, 75};

private:
    friend class Engine::Singleton<cGameData>;
    cGameData();
};

}  // namespace Game
