#pragma once
// cDataReloader: developer mode's hot reload. It watches the data folder and
// puts every edited file into effect while the game runs, so that a designer
// tuning a ghost or a screen sees the change without quitting:
//
//   "XML_Game/Kid.xml", "KidLight.xml",      the live kid, stroke, camera and pad
//   "Stroke.xml", "GameCamera.xml",          read their file again; the level
//   "Gamepad.xml"                            goes on
//   "XML_Game/GameStats/EnemyStats.xml"      the table is read again and every
//                                            live enemy takes its new numbers
//   "Shaders/<file>.shader"                  every stage of the file compiles
//                                            again; a broken one keeps its old
//                                            program and shows why
//   "Textures/<image>"                       a loaded texture takes the new image
//   "XML_Resources/MaterialData.xml",        the current state runs again: its
//   a GUI layout, a level ("Level/...")      screens are built anew and play
//                                            restarts at its checkpoint
//
// A file that does not parse keeps the old data; one line (in the log and on
// the console's reply line) says why, once however often it is saved broken. The scene editor is never restarted
// under a designer's unsaved work: it says so instead. The console command
// "reload" does the same by hand: "reload <file>" for one file (named from
// the data folder), "reload" alone for every kind at once.
//
// The application makes a reloader only in developer mode; nothing is
// watched or reloaded in a player's game.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/cFileWatcher.h"

namespace Game {

class cGameStateManager;

enum class eDataKind { Tuning, EnemyStats, Shader, Texture, Materials, Layout, Level, Other };

class cDataReloader {
public:
    static constexpr const char* kCommand = "reload";

    // Watches data_folder (the game's "GameData") on behalf of the manager's states.
    cDataReloader(const std::string& data_folder, cGameStateManager& manager);

    // Reloads the files changed since the last call; once a frame.
    void Update();
    // Puts one file, named from the data folder, into effect; what happened, in one line.
    std::string Reload(const std::string& relative_path);
    // Every kind at once: the tuning files, the enemy stats, every shader and
    // loaded texture, and the current state run again.
    std::string ReloadAll();
    // Registers "reload" with the debug console.
    void RegisterCommand();

    // What kind of data a path (from the data folder) names.
    static eDataKind KindOf(const std::string& relative_path);

private:
    std::string ReloadTuning(const std::string& relative_path);
    std::string ReloadEnemyStats(const std::string& relative_path);
    std::string ReloadShader(const std::string& relative_path);
    std::string ReloadTexture(const std::string& relative_path);
    std::string ReloadMaterials(const std::string& relative_path);
    std::string RunStateAgain(const std::string& relative_path);
    // The parse error of an XML file, or nothing when it parses whole.
    std::optional<std::string> ParseError(const std::string& relative_path) const;
    std::string Folder() const { return folder + "/"; }
    void Tell(const std::string& line, bool failed);

    std::string folder;
    cGameStateManager& manager;
    Engine::cFileWatcher watcher;
    std::string last_failure;  // the last failure logged, so that it is logged once
};

}  // namespace Game
