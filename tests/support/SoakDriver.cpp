#include "tests/support/SoakDriver.h"

#include <malloc.h>  // mallinfo2: the heap in use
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
// The heap in use under AddressSanitizer: its runtime exports this, though GCC ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace TestSupport {

namespace {

using eSubState = Game::cGameState_Prototype1::eSubState;

constexpr const char* kPlanNames[] = {"win", "die first", "pause", "restart", "quit"};
constexpr const char* kPoolNames[] = {"entities",   "physics",   "physics free short", "models",
                                      "particles",  "GUI named", "GUI in use",         "lights",
                                      "lights on",  "panels",    "collision groups",   "looped sounds playing"};
// When a plan acts, in seconds of play (the intro not counted).
constexpr float kPlanActsAt = 4.0f;
// The kid is left standing this long at most for the ghosts to catch her.
constexpr float kLongestWaitToDie = 150.0f;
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
    : levels(std::move(levels_)),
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
    if (state == Game::StatePrototype1 && !level_over) LevelOver(plan == ePlan::Quit ? "quit to the menu" : "left");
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
        if (round_done && baseline_resident == 0) baseline_resident = ResidentBytes();
        if (std::chrono::steady_clock::now() >= deadline || levels.empty()) {
            input.Push(0, ScheduledInput::MakeEvent(ScheduledInput::eAction::Close));
            finished = true;
        } else if (input.Click("StartButton")) {
            step_in_state = 1;
        }
    } else if (step_in_state == 1 && time_in_state > 2.0f * kSettleSeconds) {
        if (input.Click("SelectLevelPanel_button_" + std::to_string(levels[next_level] + 1))) step_in_state = 2;
    }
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
    plan = static_cast<ePlan>(levels_played % static_cast<int>(ePlan::kCount));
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
    if (play_time > kGiveUpSeconds && plan != ePlan::Quit) {
        report << "  level " << playing << " not won after " << kGiveUpSeconds << " s: quit\n";
        plan = ePlan::Quit;
        plan_step = 0;
        plan_time = kPlanActsAt;
    }
    if (PlanStep(dt)) return;
    bot.Step(dt);
    if (bot.KidHasWon()) LevelOver("won");
}

// The plan's own input for this frame; true while it holds the bot back.
bool SoakDriver::PlanStep(float) {
    const auto pause_then = [this](const char* button, const char* confirm) {
        if (plan_step == 0 && plan_time >= kPlanActsAt) {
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
    };
    switch (plan) {
        case ePlan::Win: return false;
        case ePlan::Die:
            if (kid_died || plan_time > kLongestWaitToDie) return false;
            if (plan_step == 0) bot.ReleaseAll();
            plan_step = 1;
            return true;
        case ePlan::Pause:
            pause_then(nullptr, nullptr);
            return plan_step == 1;
        case ePlan::Restart:
            if (plan_step == 3 && plan_time >= kRestartTime) {
                NewBot();
                plan_step = 4;
            }
            return plan_step < 4 && pause_then("PausePanel_button_1", "RestartConfirmPanel_button_0");
        case ePlan::Quit: return pause_then("PausePanel_button_5", "QuitConfirmPanel_button_1");
        case ePlan::kCount: break;
    }
    return false;
}

// One line for the level played; a win moves the round on, past its last level to a new round.
void SoakDriver::LevelOver(const char* how) {
    level_over = true;
    ++levels_played;
    const bool won = std::string(how) == "won";
    char line[240];
    std::snprintf(line, sizeof line,
                  "round %d, Level%d (%s): %s after %.1f s of play%s, resident %.1f MB, heap in use %.1f MB\n",
                  rounds + 1, playing, kPlanNames[static_cast<int>(plan)], how, static_cast<double>(play_time),
                  kid_died ? ", the kid died on the way" : "", static_cast<double>(ResidentBytes()) / 1048576.0,
                  static_cast<double>(HeapInUse()) / 1048576.0);
    report << line << std::flush;
    if (!won) return;
    ++levels_won;
    if (++next_level == levels.size()) {
        next_level = 0;
        ++rounds;
        round_done = true;
    }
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
    report << "FAULT: the " << screen << " after " << levels_played << " levels holds " << Describe(now)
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

std::size_t SoakDriver::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace TestSupport
