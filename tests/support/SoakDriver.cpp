#include "tests/support/SoakDriver.h"

#include <malloc.h>  // mallinfo2 and malloc_trim: the heap in use, freed memory handed back
#include <unistd.h>  // sysconf: the page size of the resident count

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/GameStateId.h"
#include "app/cGameStateManager.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"
#include "game/states/cGameState_Prototype1.h"
#include "tests/game/states/PoolCounts.h"
#include "tests/support/LevelPlans.h"

#if defined(__SANITIZE_ADDRESS__)
// The heap in use under AddressSanitizer, and the hand-back of its quarantine
// and free lists to the system: its runtime exports both, though GCC ships no
// header declaring them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#endif

namespace TestSupport {

namespace {

using eSubState = Game::cGameState_Prototype1::eSubState;

constexpr const char* kOpeningNames[] = {"straight", "die first", "pause", "restart"};
constexpr const char* kPoolNames[] = {"entities",   "physics",   "physics free short", "models",
                                      "particles",  "GUI named", "GUI in use",         "lights",
                                      "lights on",  "panels",    "collision groups",   "looped sounds playing"};
// When a plan acts, in seconds of play (the intro not counted).
constexpr float kPlanActsAt = 4.0f;
// The kid is left standing this long at most for the ghosts to catch her; on a
// visit that is quit soon after, less, so that the round stays short.
constexpr float kLongestWaitToDie = 60.0f;
constexpr float kLongestBriefWaitToDie = 20.0f;
constexpr float kMenuPause = 1.5f;
constexpr float kConfirmPause = 0.7f;
constexpr float kRestartTime = 2.5f;

const Game::cGameState_Prototype1* PlayState() {
    return dynamic_cast<const Game::cGameState_Prototype1*>(Game::cGameStateManager::Instance().Current());
}

eSubState PlaySubState() {
    const Game::cGameState_Prototype1* play = PlayState();
    return play != nullptr ? play->SubState() : eSubState::None;
}

bool KidDead() {
    const auto* kid = dynamic_cast<const Game::cKid*>(Game::cLevelManager::Instance().kid);
    return kid != nullptr && (kid->status & Game::cKid::kStatusDead) != 0;
}

}  // namespace

SoakDriver::SoakDriver(std::vector<int32_t> levels_, std::vector<std::string> sounds_,
                       std::chrono::seconds run_time, std::ostream& report_)
    : rounds(std::move(levels_)),
      sounds(std::move(sounds_)),
      deadline(std::chrono::steady_clock::now() + run_time),
      report(report_) {}

void SoakDriver::Step(float dt, unsigned) {
    input.Run();
    if (finished) return;
    if (std::chrono::steady_clock::now() >= deadline + kOvertime) {
        // Whatever holds the run up, it ends: the report says where.
        report << "  stopped " << std::chrono::duration_cast<std::chrono::seconds>(kOvertime).count()
               << " s after the time was up, in state " << state << "\n";
        input.Push(0, ScheduledInput::MakeEvent(ScheduledInput::eAction::Close));
        finished = true;
        return;
    }
    const int32_t current = Game::cGameStateManager::Instance().current_id;
    if (current != state) Enter(current);
    switch (state) {
        case Game::StateMainMenu: MainMenu(); break;
        case Game::StatePrototype1: Play(dt); break;
        case Game::StateWinScreen: Results(); break;
        default: break;
    }
    time_in_state += dt;
}

void SoakDriver::Enter(int32_t new_state) {
    if (state == Game::StatePrototype1 && !level_over) {
        LevelOver(given_up ? "given up" : quitting ? "quit to the menu" : "left");
    }
    state = new_state;
    time_in_state = 0.0f;
    step_in_state = 0;
    if (new_state == Game::StatePrototype1) StartPlan();
}

// ---- The menu and the results -----------------------------------------------------

// Once the screen settles: the pools, the memory, then the level selection
// and the round's next level; or the window's close when the time is up.
void SoakDriver::MainMenu() {
    if (step_in_state == 0 && time_in_state > kSettleSeconds) {
        CheckPools("main menu");
        rounds.MenuVisit(ResidentBytes());
        ReportRoundAtTheMenu();
        if (std::chrono::steady_clock::now() >= deadline || rounds.Empty()) {
            input.Push(0, ScheduledInput::MakeEvent(ScheduledInput::eAction::Close));
            finished = true;
        } else if (input.Click("StartButton")) {
            step_in_state = 1;
        }
    } else if (step_in_state == 1 && time_in_state > 2.0f * kSettleSeconds) {
        if (input.Click("SelectLevelPanel_button_" + std::to_string(rounds.Next().level + 1))) step_in_state = 2;
    }
}

// The memory at the first menu visit after each whole round, the figures the growth bound is about.
void SoakDriver::ReportRoundAtTheMenu() {
    if (rounds.Rounds() == rounds_reported) return;
    rounds_reported = rounds.Rounds();
    char line[160];
    std::snprintf(line, sizeof line, "round %d whole: resident %.1f MB at the main menu, heap in use %.1f MB\n",
                  rounds_reported, static_cast<double>(ResidentBytes()) / 1048576.0,
                  static_cast<double>(HeapInUse()) / 1048576.0);
    report << line << std::flush;
}

void SoakDriver::Results() {
    if (step_in_state == 0 && time_in_state > kSettleSeconds) {
        CheckPools("results screen");
        if (input.Click("NextButton")) step_in_state = 1;
    }
}

// ---- Play ---------------------------------------------------------------------------

void SoakDriver::StartPlan() {
    playing = Game::cLevelManager::Instance().current_number;
    visit = rounds.Next();
    if (visit.level != playing) {
        report << "  Level" << playing << " started where the round expected Level" << visit.level << "\n";
    }
    opening_done = false;
    quitting = false;
    given_up = false;
    plan_step = 0;
    plan_time = 0.0f;
    play_time = 0.0f;
    kid_died = false;
    level_over = false;
    NewBot();
}

// A bot told what this level asks of it (which enemies to hold), as the road's bot is.
void SoakDriver::NewBot() {
    bot = PlaythroughBot{};
    bot.SetPlan(LevelPlan(playing));
}

void SoakDriver::Play(float dt) {
    if (level_over) return;
    const eSubState sub_state = PlaySubState();
    if (sub_state == eSubState::Intro) {
        if (step_in_state == 0) input.Tap(Engine::kVK_ESCAPE);
        step_in_state = 1;
        return;
    }
    play_time += dt;
    if (sub_state == eSubState::Playing || sub_state == eSubState::Dead || plan_step > 0) plan_time += dt;
    kid_died = kid_died || KidDead();
    if (play_time > kGiveUpSeconds && !given_up) {
        report << "  level " << playing << " not won after " << kGiveUpSeconds << " s: quit\n";
        given_up = true;
        QuitSoon();
        plan_time = kPlanActsAt;
    }
    if (PlanStep()) return;
    bot.Step(dt);
    if (bot.KidHasWon()) LevelOver("won");
}

// The plan's own input for this frame; true while it holds the bot back.
bool SoakDriver::PlanStep() {
    if (quitting) return PauseThen("PausePanel_button_5", "QuitConfirmPanel_button_1");
    const bool holding = OpeningStep();
    if (opening_done && !visit.to_win) QuitSoon();
    return holding;
}

// From now on the plan leads to the main menu, kPlanActsAt seconds of play later.
void SoakDriver::QuitSoon() {
    quitting = true;
    plan_step = 0;
    plan_time = 0.0f;
}

// The opening's input; sets opening_done once the kid is back in plain play.
bool SoakDriver::OpeningStep() {
    if (opening_done) return false;
    const bool playing_on = PlaySubState() == eSubState::Playing;
    switch (visit.opening) {
        case SoakRounds::eOpening::Straight: opening_done = true; return false;
        case SoakRounds::eOpening::Die: {
            const float longest = visit.to_win ? kLongestWaitToDie : kLongestBriefWaitToDie;
            if ((kid_died || plan_time > longest) && playing_on && !KidDead()) {
                opening_done = true;
                return false;
            }
            if (plan_step == 0) bot.ReleaseAll();
            plan_step = 1;
            return true;
        }
        case SoakRounds::eOpening::Pause: {
            PauseThen(nullptr, nullptr);
            opening_done = plan_step == 2;
            return plan_step == 1;
        }
        case SoakRounds::eOpening::Restart:
            if (plan_step == 3 && plan_time >= kRestartTime) {
                NewBot();
                plan_step = 4;
                opening_done = true;
            }
            return plan_step < 4 && PauseThen("PausePanel_button_1", "RestartConfirmPanel_button_0");
        case SoakRounds::eOpening::kCount: break;
    }
    opening_done = true;
    return false;
}

// Escape in plain play, then (after a pause) the pause menu's button, then its
// confirmation; without a button the second Escape resumes. True while it
// holds the bot back.
bool SoakDriver::PauseThen(const char* button, const char* confirm) {
    if (plan_step == 0 && plan_time >= kPlanActsAt && PlaySubState() == eSubState::Playing) {
        bot.ReleaseAll();
        input.Tap(Engine::kVK_ESCAPE);
        plan_step = 1;
        plan_time = 0.0f;
    } else if (plan_step == 1 && plan_time >= kMenuPause) {
        if (button == nullptr) input.Tap(Engine::kVK_ESCAPE);
        plan_step = button == nullptr || input.Click(button) ? 2 : 1;
        plan_time = 0.0f;
    } else if (plan_step == 2 && confirm != nullptr && plan_time >= kConfirmPause) {
        plan_step = input.Click(confirm) ? 3 : 2;
        plan_time = 0.0f;
    }
    return plan_step == 1 || (plan_step == 2 && confirm != nullptr) || plan_step == 3;
}

// One line for the level played; whether won, quit or given up, the round moves on.
void SoakDriver::LevelOver(const char* how) {
    level_over = true;
    const bool won = std::string(how) == "won";
    char line[260];
    std::snprintf(line, sizeof line,
                  "round %d, Level%d (%s, then %s): %s after %.1f s of play%s, resident %.1f MB, heap in use %.1f "
                  "MB\n",
                  rounds.Rounds() + 1, playing, kOpeningNames[static_cast<int>(visit.opening)],
                  visit.to_win ? "win" : "quit", how, static_cast<double>(play_time),
                  kid_died ? ", the kid died on the way" : "", static_cast<double>(ResidentBytes()) / 1048576.0,
                  static_cast<double>(HeapInUse()) / 1048576.0);
    report << line << std::flush;
    rounds.VisitOver(won        ? SoakRounds::eOutcome::Won
                     : given_up ? SoakRounds::eOutcome::GivenUp
                                : SoakRounds::eOutcome::Quit);
}

// ---- Pools and memory ----------------------------------------------------------------

SoakDriver::Pools SoakDriver::CountPools() const {
    const Game::PoolCounts c = Game::CountPools();
    Pools pools{{c.entities, c.physics, c.physics_free, c.models, c.particles, c.gui, c.gui_in_use, c.lights,
                 c.lights_on, c.panels, c.collision_groups, 0}};
    if (Engine::iSoundManager* manager = Engine::GetSoundManager()) {
        for (const std::string& name : sounds) pools.sizes.back() += manager->IsPlaying(name) ? 1 : 0;
    }
    return pools;
}

std::string SoakDriver::Describe(const Pools& pools) const {
    std::ostringstream text;
    for (std::size_t i = 0; i < pools.sizes.size(); ++i) {
        text << (i == 0 ? "" : ", ") << kPoolNames[i] << " " << pools.sizes[i];
    }
    return text.str();
}

void SoakDriver::CheckPools(const char* screen) {
    const Pools now = CountPools();
    const auto [first, inserted] = first_pools.emplace(screen, now);
    if (inserted || first->second == now) return;
    ++pool_faults;
    report << "FAULT: the " << screen << " after " << rounds.Visits() << " levels holds " << Describe(now)
           << "; its first visit held " << Describe(first->second) << "\n";
}

std::string SoakDriver::MenuPools() const {
    const auto found = first_pools.find("main menu");
    return found == first_pools.end() ? "(never counted)" : Describe(found->second);
}

std::size_t SoakDriver::HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Freed memory is handed back to the system first, so that what the allocator
// keeps for reuse (AddressSanitizer's quarantine above all, which cycles
// through fresh pages as the game frees) is not counted as the game's.
std::size_t SoakDriver::ResidentBytes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace TestSupport
