#pragma once
// SoakDriver: a player for the soak (tools/scripts/soak) who plays every
// level of a list in turn, round after round, from the main menu, through the
// real input path only, until the time is up; and who watches that nothing a
// level made outlives it.
//
// The order of play is SoakRounds': each level once a round, opened
// straight, by a death on purpose, a pause or a restart, then either won or
// quit to the main menu from the pause menu. The playthrough bot does the
// walking and the fighting; an intro story is passed with Escape. A won
// level's results screen leads on with Next, which plays the next level, or
// after the last one shows the closing story and comes back to the menu. A
// level not won after kGiveUpSeconds of play is quit and the round goes on.
//
// Every visit to the main menu and to the results screen, once the screen
// has settled, counts the pools (entities, physics objects, model
// components, particle systems, GUI elements, lights, watch panels, collision
// groups, and the catalogued sounds playing): each must hold what it held at
// the first visit to that screen. The resident memory is read at each menu
// visit for the rounds' baseline.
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
#include "tests/support/SoakRounds.h"

namespace TestSupport {

class SoakDriver {
public:
    static constexpr float kSettleSeconds = 1.5f;
    static constexpr float kGiveUpSeconds = 480.0f;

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
    const SoakRounds& Rounds() const { return rounds; }
    int PoolFaults() const { return pool_faults; }
    // Resident memory in bytes now, once freed memory has been handed back to the system.
    static std::size_t ResidentBytes();
    // The bytes the program's allocations hold now.
    static std::size_t HeapInUse();
    // The pools at the first menu visit, as a line of names and sizes.
    std::string MenuPools() const;

private:
    void Enter(int32_t new_state);
    void MainMenu();
    void ReportRoundAtTheMenu();
    void Play(float dt);
    void Results();
    void StartPlan();
    void NewBot();
    bool PlanStep();
    bool OpeningStep();
    bool PauseThen(const char* button, const char* confirm);
    void QuitSoon();
    void CheckPools(const char* screen);
    Pools CountPools() const;
    std::string Describe(const Pools& pools) const;
    void LevelOver(const char* how);

    SoakRounds rounds;
    std::vector<std::string> sounds;
    std::chrono::steady_clock::time_point deadline;
    std::ostream& report;

    PlaythroughBot bot;
    int32_t state = 0;
    float time_in_state = 0.0f;
    int step_in_state = 0;
    bool finished = false;

    // The level in play, its visit, and how far its plan has gone: the
    // opening's steps, then (for a visit not played to a win) the quit's.
    int32_t playing = -1;
    SoakRounds::Visit visit;
    bool opening_done = false;
    bool quitting = false;
    bool given_up = false;
    int plan_step = 0;
    float plan_time = 0.0f;
    float play_time = 0.0f;
    bool kid_died = false;
    bool level_over = false;

    std::map<std::string, Pools> first_pools;
    int pool_faults = 0;
    int rounds_reported = 0;

    ScheduledInput input;
};

}  // namespace TestSupport
