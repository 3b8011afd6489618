/*
 * Drives the game from its splash screens through the main menu, one level and its results, as a
 * player would, through scheduled input only. Each Step runs the queued input, notices a change of
 * game state and records it, then hands the frame to that state's handler, which advances through
 * numbered steps kept in step_in_state. During play a PlaythroughBot does the walking and
 * fighting; on the menu and results screens buttons are clicked, or reached by the pad's d-pad and
 * pressed. The level buttons offered and the ranks shown are read into choices and ranks for the
 * tests to check.
 */
#include "tests/support/RoadDriver.h"

#include "app/GameStateId.h"
#include "app/cGameStateManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "game/data/cLevelManager.h"
#include "tests/support/LevelPlans.h"

namespace TestSupport {

namespace {

using eAction = Engine::cInputScript::eAction;
using TestSupport::ScheduledInput;

constexpr int kLevelButtons = 11;
// Where the menu parks the level buttons it does not offer.
constexpr float kParkedBelow = -9.0f;
constexpr const char* kRankGroups[] = {"Time", "Candy", "Skill", "Rank"};
constexpr const char* kLetters[] = {"S", "A", "B", "C", "D"};

// Looks a GUI element up by its name; null when the GUI holds none of that name.
const Engine::cUIElementBase* Element(const std::string& name) {
    const auto& elements = Engine::cGUIManager::Instance().Elements();
    const auto found = elements.find(name);
    return found == elements.end() ? nullptr : found->second;
}

}  // namespace

// ---- The road -------------------------------------------------------------------

PlaythroughBot::Tuning RoadDriver::TuningFor(PlaythroughBot::Device device) {
    // The bot's default tuning, except that a pad sweeps over kPadSweepPeriod.
    PlaythroughBot::Tuning tuning;
    if (device == PlaythroughBot::Device::Pad) tuning.sweep_period = kPadSweepPeriod;
    return tuning;
}

void RoadDriver::Step(float dt, unsigned) {
    // The pad is plugged in once, before anything else is pushed, so that its first button events
    // have a controller to come from.
    if (device == PlaythroughBot::Device::Pad && !pad_plugged) {
        input.Push(0, ScheduledInput::MakeEvent(eAction::PadConnect));
        pad_plugged = true;
    }
    input.Run();
    // Counted down before the handlers run, so a PadTap blocks PadChoose for the next two Steps
    // and lets it act again on the third.
    if (pad_wait > 0) --pad_wait;
    if (finished) return;
    const int32_t current = Game::cGameStateManager::Instance().current_id;
    if (current != state) Enter(current);
    switch (state) {
        case Game::StateSplash:
        case Game::StateTeamSplash: Splash(); break;
        case Game::StateMainMenu: MainMenu(); break;
        case Game::StatePrototype1: Play(dt); break;
        case Game::StateWinScreen: Results(); break;
        default: break;
    }
    time_in_state += dt;
    seconds_in.back() += dt;
}

void RoadDriver::Enter(int32_t new_state) {
    // A fresh bot only when play is entered from anywhere but a restart; after a restart the old
    // bot, its plan and its counters carry on.
    if (new_state == Game::StatePrototype1 && state != Game::StateRestart) {
        bot = PlaythroughBot(TuningFor(device), device);
        planned = false;
    }
    state = new_state;
    visited.push_back(new_state);
    seconds_in.push_back(0.0f);
    time_in_state = 0.0f;
    step_in_state = 0;
    if (new_state == Game::StateMainMenu) ++menu_visits;
}

// Escape, or the pad's Start, passes a splash screen at any time.
void RoadDriver::Splash() {
    // One tap a visit, and only after a tenth of a second on the screen.
    if (step_in_state > 0 || time_in_state < 0.1f) return;
    if (device == PlaythroughBot::Device::Pad) {
        PadTap(Engine::PAD_Start);
    } else {
        input.Tap(Engine::kVK_ESCAPE);
    }
    step_in_state = 1;
}

// Open the level selection once the curtains stand open; on the first visit
// choose level 1, on the second only look and leave.
void RoadDriver::MainMenu() {
    if (step_in_state == 0 && time_in_state > kSettleSeconds) {
        if (Choose("StartButton")) step_in_state = 1;
    } else if (step_in_state == 1 && time_in_state > 2.0f * kSettleSeconds) {
        ReadLevelChoice();
        step_in_state = 2;
    } else if (step_in_state == 2) {
        // The second visit to the menu sends Close and ends the drive; every later Step returns at
        // once.
        if (menu_visits == 1) {
            if (Choose("SelectLevelPanel_button_1")) step_in_state = 3;
        } else {
            input.Push(0, ScheduledInput::MakeEvent(eAction::Close));
            finished = true;
        }
    }
}

// The bot is told the level's plan once it is loaded.
void RoadDriver::Play(float dt) {
    // Once for each fresh bot, so a restarted level keeps the plan it was given.
    if (!planned) {
        bot.SetPlan(LevelPlan(Game::cLevelManager::Instance().current_number));
        planned = true;
    }
    bot.Step(dt);
}

// The ranks are read once a visit; Next may take the pad several frames.
void RoadDriver::Results() {
    if (time_in_state <= kSettleSeconds) return;
    if (step_in_state == 0) {
        bot.ReleaseAll();
        ReadRanks();
        step_in_state = 1;
    }
    if (step_in_state == 1 && Choose("NextButton")) step_in_state = 2;
}

// ---- Reading the screens -----------------------------------------------------

void RoadDriver::ReadLevelChoice() {
    sLevelChoice choice;
    for (int n = 1; n <= kLevelButtons; ++n) {
        const Engine::cUIElementBase* button = Element("SelectLevelPanel_button_" + std::to_string(n));
        // A button counts as offered only if it is visible and neither of its coordinates is at or
        // below the parking place.
        choice.offered.push_back(button != nullptr && button->IsVisible() && button->posY > kParkedBelow &&
                                 button->posX > kParkedBelow);
    }
    choices.push_back(choice);
}

void RoadDriver::ReadRanks() {
    std::map<std::string, std::string>& shown_ranks = ranks.emplace_back();
    for (const char* group : kRankGroups) {
        std::string shown;
        for (const char* letter : kLetters) {
            const Engine::cUIElementBase* picture = Element(std::string(group) + "_" + letter);
            if (picture == nullptr || !picture->IsVisible()) continue;
            // The first visible letter is kept; a second visible one turns it into "?", as does
            // none at all, so "A" alone gives "A" and "A" with "C" gives "?".
            shown = shown.empty() ? letter : "?";
        }
        shown_ranks[group] = shown.empty() ? "?" : shown;
    }
}

// ---- Input ----------------------------------------------------------------------

bool RoadDriver::Choose(const std::string& name) {
    return device == PlaythroughBot::Device::Pad ? PadChoose(name) : input.Click(name);
}

// One step a frame toward the button: A when the focus is on it, else the
// d-pad toward its row, then along the row.
bool RoadDriver::PadChoose(const std::string& name) {
    // Nothing is done while the last tap's wait runs.
    if (pad_wait > 0) return false;
    const Engine::cUIElementBase* target = Element(name);
    if (target == nullptr || !target->IsVisible()) return false;
    const Engine::cUIButton* focused = Engine::cGUIManager::Instance().PadFocus().Focused();
    if (focused == target) {
        PadTap(Engine::PAD_A);
        return true;
    }
    if (focused == nullptr) {
        PadTap(Engine::PAD_Down);
        return false;
    }
    const Engine::UIVector2 from = focused->GetScreenPosition();
    const Engine::UIVector2 to = target->GetScreenPosition();
    // Half a button's height of slack: with a height of 40, a target 30 higher gets Up, one 15
    // higher counts as in the same row and is reached with Left or Right.
    const float row = 0.5f * focused->PixelHeight();
    if (to.y > from.y + row) {
        PadTap(Engine::PAD_Up);
    } else if (to.y < from.y - row) {
        PadTap(Engine::PAD_Down);
    } else {
        PadTap(to.x > from.x ? Engine::PAD_Right : Engine::PAD_Left);
    }
    return false;
}

void RoadDriver::PadTap(int button) {
    // The press at offset 0 and the release at offset 1, so the button is down for one step.
    input.Push(0, ScheduledInput::MakeEvent(eAction::PadDown, button));
    input.Push(1, ScheduledInput::MakeEvent(eAction::PadUp, button));
    pad_wait = 3;
}

}  // namespace TestSupport
