#pragma once
// GameFolders: where the game reads its data and writes its logs and reports.
//
// Run from the repository (./play), the game reads ./GameData/ from the
// working directory and writes its logs there, as it always has. Installed
// (cmake --install), the executable sits in <prefix>/bin and the data in
// <prefix>/share/brambleby/GameData/: the game then works inside that data
// folder whatever directory it was started from, and, the install being
// read-only, writes its logs, profile report and crash reports to
// $XDG_STATE_HOME/brambleby/ (~/.local/state/brambleby/ by default). Which of
// the two a run is follows from where the executable lies, never from the
// working directory, so an installed game started from a checkout still plays
// the installed data.

#include <string>

namespace Game {

struct GameFolders {
    bool installed = false;
    // The folder holding GameData/; empty: the working directory as it is.
    std::string data_folder;
    // Logs, the profile report and crash reports; empty: the working directory.
    std::string write_folder;
};

// The installed data folder relative to the executable's folder ("../share/brambleby").
const char* InstalledDataFromExecutable();

// The running executable's path, empty when the system does not tell.
std::string RunningExecutablePath();

// The folders of a game whose executable is at executable_path: installed
// when the data folder lies beside it as an install puts it, with its logs
// under the XDG state folder (the temporary folder when no home is known).
GameFolders FindGameFolders(const std::string& executable_path);

// Makes the folders the game's own: for an installed game, creates the write
// folder, moves the log into it and changes the working directory to the data
// folder. Nothing happens for a game run from its checkout. False with error
// set when the data folder cannot be entered.
bool EnterGameFolders(const GameFolders& folders, std::string& error);

}  // namespace Game
