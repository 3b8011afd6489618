#pragma once
// SoakDriver: a player for the soak (tools/scripts/soak) who plays every
// level of a list in turn, round after round, from the main menu, through the
// real input path only, until the time is up; and who watches that nothing a
// level made outlives it.
//
// Each level played gets the next of five plans, in turn: win outright; stand
// still until the kid dies (the level starts again by itself) and then win;
// pause and resume, then win; restart from the pause menu, then win; quit to
// the main menu from the pause menu (the same level is chosen again). The
// playthrough bot does the walking and the fighting; an intro story is passed
// with Escape. A won level's results screen leads on with Next, which plays
// the next level, or after the last one shows the closing story and comes
// back to the menu. A level not won after kGiveUpSeconds of play is quit.
//
// Every visit to the main menu and to the results screen, once the screen
// has settled, counts the pools (entities, physics objects, model
// components, particle systems, GUI elements, lights, watch panels, collision
// groups, and the catalogued sounds playing): each must hold what it held at
// the first visit to that screen. The resident memory is read at each menu
// visit; the first visit after the first whole round is the baseline.
//
// When the time is up the driver closes the window at the next menu visit.
// It writes one line per level played and per fault to the report stream.

#include <chrono>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/PlaythroughBot.h"
#include "tests/support/ScheduledInput.h"

namespace TestSupport {

class SoakDriver {
public:
    static constexpr float kSettleSeconds = 1.5f;
    static constexpr float kGiveUpSeconds = 480.0f;

    enum class ePlan { Win, Die, Pause, Restart, Quit, kCount };

    // What the pools hold at one moment; see the banner.
    struct Pools {
        std::vector<std::size_t> sizes;
        bool operator==(const Pools&) const = default;
    };

    // levels: the level numbers to play in turn (Level<n>.xml); sounds: the catalogued names.
    SoakDriver(std::vector<int32_t> levels, std::vector<std::string> sounds, std::chrono::seconds run_time,
               std::ostream& report);

    // One frame; dt is the frame's step.
    void Step(float dt, unsigned frame);

    bool Finished() const { return finished; }
    // How long past its time a run may go on to finish the level in play.
    static constexpr std::chrono::minutes kOvertime{10};
    int LevelsPlayed() const { return levels_played; }
    int LevelsWon() const { return levels_won; }
    int Rounds() const { return rounds; }
    int PoolFaults() const { return pool_faults; }
    // Resident memory in bytes at the first menu visit after the first round (0 before it), and now.
    std::size_t BaselineResident() const { return baseline_resident; }
    static std::size_t ResidentBytes();
    // The bytes the program's allocations hold now.
    static std::size_t HeapInUse();
    // The pools at the first menu visit, as a line of names and sizes.
    std::string MenuPools() const;

private:
    void Enter(int32_t new_state);
    void MainMenu();
    void Play(float dt);
    void Results();
    void StartPlan();
    void NewBot();
    bool PlanStep(float dt);
    void CheckPools(const char* screen);
    Pools CountPools() const;
    std::string Describe(const Pools& pools) const;
    void LevelOver(const char* how);

    std::vector<int32_t> levels;
    std::vector<std::string> sounds;
    std::chrono::steady_clock::time_point deadline;
    std::ostream& report;

    PlaythroughBot bot;
    int32_t state = 0;
    float time_in_state = 0.0f;
    int step_in_state = 0;
    bool finished = false;

    // The round: the index of the level to choose next, and the plays so far.
    std::size_t next_level = 0;
    int rounds = 0;
    int levels_played = 0;
    int levels_won = 0;
    bool round_done = false;

    // The level in play and its plan.
    int32_t playing = -1;
    ePlan plan = ePlan::Win;
    int plan_step = 0;
    float plan_time = 0.0f;
    float play_time = 0.0f;
    bool kid_died = false;
    bool level_over = false;

    std::map<std::string, Pools> first_pools;
    int pool_faults = 0;
    std::size_t baseline_resident = 0;

    ScheduledInput input;
};

}  // namespace TestSupport
