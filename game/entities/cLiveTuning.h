#pragma once
// cLiveTuning: puts a designer's edit of a tuning file or of the enemy stats
// into the running level, without restarting it. The pools of the game
// factory are walked and every live entity that reads the edited file reads
// it again: the kid ("Kid.xml", "KidLight.xml"), the stroke ("Stroke.xml"),
// the game camera ("GameCamera.xml"), every enemy (the enemy stats); the
// game controller's tuning ("Gamepad.xml") is process-wide game data.
//
// The caller has checked that the edited file parses: a tuning file that
// cannot be read gives every value its default, which is never what a
// designer in the middle of an edit wants.

#include <string>

namespace Game {

class cLiveTuning {
public:
    // Whether a tuning file of that element name ("Kid", "Stroke", ...) is one this class applies.
    static bool IsTuningFile(const std::string& element_name);
    // Makes every live entity that reads the tuning file read it again;
    // returns how many did.
    static int ApplyTuningFile(const std::string& element_name);
    // Gives every live enemy the numbers of its stats record as the table
    // holds them now; returns how many enemies took them.
    static int ApplyEnemyStats();
};

}  // namespace Game
