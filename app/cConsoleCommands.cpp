#include "app/cConsoleCommands.h"

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/platform/MiniDumper.h"
#include "engine/ui/cDebugConsole.h"
#include "game/data/cLevelManager.h"

namespace Game {

bool cConsoleCommands::play_test_requested = false;

void cConsoleCommands::RegisterGoto() { Engine::cDebugConsole::Instance().RegisterCommand(kGoto, Goto); }

void cConsoleCommands::RegisterCrash() { Engine::cDebugConsole::Instance().RegisterCommand(kCrash, Crash); }

void cConsoleCommands::Goto(const std::string& place) {
    cGameStateManager& manager = cGameStateManager::Instance();
    if (place == "Editor") {
        if (manager.current_id == StateTester) cLevelManager::Instance().resume_editor_level = true;
        manager.next_id = StateSceneEditor;
    } else if (place == "Game") {
        manager.next_id = StateGame;
    } else if (place == "Test") {
        play_test_requested = true;
    } else {
        Engine::LogEngine("Goto: there is no place called \"" + place + "\"");
        return;
    }
    Engine::LogEngine("Goto: " + place);
}

void cConsoleCommands::Crash(const std::string&) { Engine::MiniDumper::CrashTest(); }

}  // namespace Game
