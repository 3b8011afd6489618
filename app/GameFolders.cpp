#include "app/GameFolders.h"

#include <filesystem>
#include <system_error>

#include "engine/core/XdgFolders.h"
#include "engine/core/cLog.h"

namespace Game {

namespace fs = std::filesystem;

// The build names the way from the install's executable folder to its data folder.
const char* InstalledDataFromExecutable() { return BRAMBLEBY_DATA_FROM_BIN; }

std::string RunningExecutablePath() {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

GameFolders FindGameFolders(const std::string& executable_path) {
    GameFolders folders;
    if (executable_path.empty()) return folders;
    std::error_code error;
    const fs::path data = fs::weakly_canonical(
        fs::path(executable_path).parent_path() / InstalledDataFromExecutable(), error);
    if (error || !fs::is_directory(data / "GameData", error)) return folders;

    folders.installed = true;
    folders.data_folder = data.string();
    std::string state_home = Engine::XdgStateHome();
    if (state_home.empty()) state_home = fs::temp_directory_path(error).string();
    folders.write_folder = state_home + "/brambleby";
    return folders;
}

bool EnterGameFolders(const GameFolders& folders, std::string& error) {
    if (!folders.installed) return true;
    std::error_code failure;
    fs::create_directories(folders.write_folder, failure);
    // Without a log folder the game still plays; its lines are lost, as with any unwritable log.
    if (!failure) Engine::cLog::Instance().SetFolder(folders.write_folder);
    fs::current_path(folders.data_folder, failure);
    if (failure) {
        error = "Error: cannot enter the game's data folder " + folders.data_folder + ": " + failure.message();
        return false;
    }
    return true;
}

}  // namespace Game
