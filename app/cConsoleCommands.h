#pragma once
// cConsoleCommands: the debug console's commands that belong to the game as a
// whole, registered by the states that offer them (a name registered twice
// keeps its first handler, so registering again is harmless):
//
//   Goto <place>  "Editor": the scene editor (coming from the tester, it
//                 reopens the level being tested); "Game": the reduced play
//                 state; "Test": asks the scene editor to save its level and
//                 play-test it at its next update, switching nothing here.
//                 Any other word does nothing but say so in the log.
//   crash         ends the process through the crash handler exactly as a
//                 fault would, leaving the crash report (to test the handler).
//   watch         opens a watch panel of the kid in play: where she stands, and
//                 her health and damage to edit. Without a kid in play it says
//                 so on the console's reply line.

#include <string>

namespace Game {

class cConsoleCommands {
public:
    static constexpr const char* kGoto = "Goto";
    static constexpr const char* kCrash = "crash";
    static constexpr const char* kWatch = "watch";
    static constexpr const char* kKidPanel = "KidWatch";

    // By the reduced play state and the scene editor.
    static void RegisterGoto();
    // By the gameplay and tester states.
    static void RegisterCrash();
    static void RegisterWatch();

    static void Goto(const std::string& place);
    static void Crash(const std::string& ignored);
    static void Watch(const std::string& ignored);

    // Set by "Goto Test"; the scene editor reads it at its next update and clears it.
    static bool play_test_requested;
};

}  // namespace Game
