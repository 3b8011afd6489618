// Fuzz target: the settings files. The input is read as the shipped
// "settings.xml" (the window start-up opens), as "devsettings.xml" (the
// initial state, sound, cursor, developer mode and the play-test reporting)
// and as the player's own settings file (cUserSettings), all three as
// start-up reads them. Then the player's choices are saved as the options
// panels save them, and the saved file must read back whole: the same
// window, the same switches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when a saved file does not read back

#include "app/PlayTestSettings.h"
#include "app/Settings.h"
#include "app/cUserSettings.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "fuzz/FuzzFolder.h"

namespace {

struct Window {
    unsigned width = 0;
    unsigned height = 0;
    bool fullscreen = false;
    bool operator==(const Window&) const = default;
};

// Start-up's reading of the window: the shipped file, then the player's over it.
Engine::WindowDesc StartUpWindow(Game::cUserSettings& player) {
    Window shipped;
    const bool read = Game::ReadSettings(shipped.width, shipped.height, shipped.fullscreen, "settings.xml");
    const bool sized = player.ReadWindowOver(shipped.width, shipped.height, shipped.fullscreen);
    return Game::ResolveWindowDesc(read || sized, shipped.width, shipped.height, shipped.fullscreen);
}

// What a player's file gives the window, over a window of 1 x 1.
Window ReadBack(const Game::cUserSettings& player) {
    Window window{1, 1, false};
    player.ReadWindowOver(window.width, window.height, window.fullscreen);
    return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::FuzzFolder folder("fuzz_settings");
    Engine::cLog::Destroy();
    folder.Write("settings.xml", data, size);
    folder.Write("devsettings.xml", data, size);
    const std::string player_path = folder.Write("player/settings.xml", data, size).string();

    Game::GameStateId state = Game::StateNone;
    Game::ReadDevSettings(state, "devsettings.xml");
    Game::ReadPlayTestSettings("devsettings.xml");
    Engine::cEngineSettings::Instance().developer_mode = false;
    Engine::cWindow::Instance().ShowSystemCursor(true);

    Game::cUserSettings::Destroy();
    Game::cUserSettings& player = Game::cUserSettings::Instance();
    player.Load("settings.xml", player_path);
    const Engine::WindowDesc desc = StartUpWindow(player);
    if (!Game::IsSaneSide(static_cast<unsigned>(desc.width)) || !Game::IsSaneSide(static_cast<unsigned>(desc.height))) {
        std::abort();
    }
    player.StartedWith(static_cast<unsigned>(desc.width), static_cast<unsigned>(desc.height), desc.fullscreen);
    player.RememberVSync(!player.Options().vsync);
    player.RememberMusicVolume(0.5f);
    const Window saved{player.Options().width, player.Options().height, player.Options().fullscreen};
    const bool vsync = player.Options().vsync;

    Game::cUserSettings::Destroy();
    Game::cUserSettings& again = Game::cUserSettings::Instance();
    again.Load("settings.xml", player_path);
    if (!(ReadBack(again) == saved) || again.Options().vsync != vsync) std::abort();
    Game::cUserSettings::Destroy();
    return 0;
}
