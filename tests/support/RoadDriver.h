#pragma once
// RoadDriver: a player for tests and benchmarks that takes the game's whole
// road from its start, through the real input path only: it passes the two
// splash screens with Escape, opens the level selection and clicks level 1,
// plays it with the playthrough bot (told the level's plan), clicks Next on the results screen and
// plays each next level the same way (a fresh bot for each level; a restart
// after a death keeps it) until the game runs out of levels, watches the end
// state's cutscene and, back in the main menu, opens the level selection
// again and closes the window.
//
// With a pad (PlaythroughBot::Device::Pad) the same road is taken through a
// game controller's events alone: the pad is plugged in at the start, Start
// passes the splash screens, the d-pad walks the menus' focus to the button
// wanted and A presses it, and the bot plays with the sticks and a trigger.
//
// Each frame, before the game's input step, it reads the game (the state
// manager's current state, the GUI's elements and the level manager) and
// pushes SDL events; it never writes the game. What it saw on the way is
// kept for the test to judge: which levels the menu offered each time, the
// rank pictures the results screen showed, and where the road went.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/PlaythroughBot.h"
#include "tests/support/ScheduledInput.h"

namespace TestSupport {

class RoadDriver {
public:
    // Seconds the driver waits on a screen before it acts: the curtains' opening and a little more.
    static constexpr float kSettleSeconds = 1.3f;

    // What the level selection offered on one visit: level button n is offered[n - 1].
    struct sLevelChoice {
        std::vector<bool> offered;
    };

    explicit RoadDriver(PlaythroughBot::Device device = PlaythroughBot::Device::KeysAndMouse)
        : bot(TuningFor(device), device), device(device) {}

    // The bot's tuning for a device. A pad's pointer follows the stick at the
    // pointer speed instead of jumping where the mouse would, so its sweep
    // across an enemy takes kPadSweepPeriod: at the mouse's pace the stroke
    // swung short, and the kid fell again and again in Level8's challenge and
    // at the boss, replaying each for minutes.
    static PlaythroughBot::Tuning TuningFor(PlaythroughBot::Device device);
    static constexpr float kPadSweepPeriod = 0.25f;

    // One frame; dt is the frame's step and frame its number from 1.
    void Step(float dt, unsigned frame);

    // The state identifiers the road went through, each once per visit, in order.
    const std::vector<int32_t>& StatesVisited() const { return visited; }
    // The seconds of frames each of those visits lasted.
    const std::vector<float>& SecondsInStates() const { return seconds_in; }
    // Each visit to the level selection, in order.
    const std::vector<sLevelChoice>& LevelChoices() const { return choices; }
    // The rank pictures shown on each visit to the results screen, in order: "Time", "Candy",
    // "Skill", "Rank" to the letter shown ("S" to "D"); a group with no letter or more than one
    // shown maps to "?".
    const std::vector<std::map<std::string, std::string>>& RanksShown() const { return ranks; }
    // True once the window's close was pushed at the end of the road.
    bool Finished() const { return finished; }
    const PlaythroughBot& Bot() const { return bot; }

private:
    void Enter(int32_t state);
    void Splash();
    void MainMenu();
    void Results();
    void Play(float dt);
    void ReadLevelChoice();
    void ReadRanks();
    // Clicks the named element over the next three frames (move, press, release), or with a pad
    // steers the focus to it and presses A; true once the click or the press is on its way.
    bool Choose(const std::string& name);
    bool PadChoose(const std::string& name);
    // A pad button pressed in this frame and let go in the next.
    void PadTap(int button);

    PlaythroughBot bot;
    bool planned = false;
    PlaythroughBot::Device device;
    bool pad_plugged = false;
    // Frames the pad waits for the screen to answer its last press.
    int pad_wait = 0;
    std::vector<int32_t> visited;
    std::vector<float> seconds_in;
    std::vector<sLevelChoice> choices;
    std::vector<std::map<std::string, std::string>> ranks;
    int32_t state = 0;
    float time_in_state = 0.0f;
    int step_in_state = 0;
    int menu_visits = 0;
    bool finished = false;
    ScheduledInput input;
};

}  // namespace TestSupport
