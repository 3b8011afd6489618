/*
 * Each command is a static handler handed to the debug console singleton, so no object of this
 * class is needed. Goto only requests a change, through the state manager's next_id or the
 * play_test_requested flag. Watch binds a panel to the fields of the kid that the game master
 * holds at the moment it runs.
 */
#include "app/cConsoleCommands.h"

#include "app/cGameStateManager.h"
#include "engine/core/cLog.h"
#include "engine/platform/MiniDumper.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cUIDebugPanel.h"
#include "game/data/cGameMaster.h"
#include "game/data/cLevelManager.h"
#include "game/entities/kid/cKid.h"

namespace Game {

bool cConsoleCommands::play_test_requested = false;

void cConsoleCommands::RegisterGoto() { Engine::cDebugConsole::Instance().RegisterCommand(kGoto, Goto); }

void cConsoleCommands::RegisterCrash() { Engine::cDebugConsole::Instance().RegisterCommand(kCrash, Crash); }

void cConsoleCommands::RegisterWatch() { Engine::cDebugConsole::Instance().RegisterCommand(kWatch, Watch); }

void cConsoleCommands::Goto(const std::string& place) {
    cGameStateManager& manager = cGameStateManager::Instance();
    if (place == "Editor") {
        // The resume flag is set only when leaving the tester; from any other state the editor
        // opens as it otherwise would.
        if (manager.current_id == StateTester) cLevelManager::Instance().resume_editor_level = true;
        // Setting next_id only asks for the switch; the current state keeps running until the
        // manager acts on it.
        manager.next_id = StateSceneEditor;
    } else if (place == "Game") {
        manager.next_id = StateGame;
    } else if (place == "Test") {
        play_test_requested = true;
    } else {
        // Returning here keeps an unknown place from also logging the success line below.
        Engine::LogEngine("Goto: there is no place called \"" + place + "\"");
        return;
    }
    Engine::LogEngine("Goto: " + place);
}

void cConsoleCommands::Crash(const std::string&) { Engine::MiniDumper::CrashTest(); }

// The kid comes from the game master, which holds her only while a level
// stands: the handler outlives every state that registers it.
void cConsoleCommands::Watch(const std::string&) {
    Engine::cDebugConsole& console = Engine::cDebugConsole::Instance();
    // The cast gives null both when no kid is held and when the held entity is not a cKid, and
    // both cases end in the reply.
    auto* kid = dynamic_cast<cKid*>(cGameMaster::Instance().Kid());
    if (kid == nullptr) {
        console.Reply("watch: there is no kid in play");
        return;
    }
    Engine::cUIDebugPanel* panel = console.OpenPanel({}, kKidPanel, "Kid");
    // The watches take the addresses of the kid's own fields, so the panel reads and edits her
    // live values rather than copies.
    panel->AddWatch("PosX", &kid->position.x);
    panel->AddWatch("PosY", &kid->position.y);
    panel->AddWatch("PosZ", &kid->position.z);
    panel->AddEditableWatch(&kid->health, "health");
    panel->AddEditableWatch(&kid->damage, "damage");
}

}  // namespace Game
