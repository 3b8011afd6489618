#pragma once
// FuzzFolder: the folder a fuzz target works in, and a GameData inside it.
//
// Every target writes its input to a file and lets the game read that file,
// so it works in a folder of its own (named for the target and the process,
// under the temporary folder, which fuzz/run points into memory), entered at
// start and removed with everything in it at exit.
//
// The targets that run game states need the shipped data around the one file
// they fuzz: LinkGameData gives the folder a GameData that sees the shipped
// one through symbolic links, folder by folder, except that the folders named
// are made of links file by file, so that Replace can put the input in place
// of one file without touching the shipped data. The repository is found
// from the target's own path (fuzz/run builds into build-fuzz/ at its root),
// or from BRAMBLEBY_ROOT when that is set.
//
// The user's folders (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME) are
// pointed into the folder too, so that nothing a target does can reach the
// player data or settings of whoever runs it.

#include <stdlib.h>  // setenv
#include <unistd.h>  // getpid names the folder, chdir enters it

#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when the folder cannot be entered, std::getenv
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace FuzzSupport {

inline std::filesystem::path RepositoryRoot() {
    if (const char* root = std::getenv("BRAMBLEBY_ROOT")) return root;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

class FuzzFolder {
public:
    explicit FuzzFolder(const std::string& target)
        : path(std::filesystem::temp_directory_path() / (target + "_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        if (chdir(path.c_str()) != 0) std::abort();
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
            setenv(variable, (path / "home").c_str(), 1);
        }
    }
    ~FuzzFolder() { std::filesystem::remove_all(path); }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Writes bytes to the file at name (inside the folder), creating its folders; its path. A
    // name whose folder is a link out of the folder (into the shipped data) stops the target.
    std::filesystem::path Write(const std::string& name, const uint8_t* data, std::size_t size) const {
        const std::filesystem::path file = path / name;
        std::filesystem::create_directories(file.parent_path());
        const std::string parent = std::filesystem::canonical(file.parent_path()).string();
        if (parent.rfind(std::filesystem::canonical(path).string(), 0) != 0) std::abort();
        std::filesystem::remove(file);  // a link to a shipped file is replaced, never written through
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return file;
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        return Write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

    // GameData seeing the shipped data; each folder of split (relative to GameData, such as
    // "XML_Game" or "XML_Game/GameStats") becomes a folder of links to its files.
    void LinkGameData(const std::vector<std::string>& split) const {
        namespace fs = std::filesystem;
        const fs::path shipped = RepositoryRoot() / "GameData";
        fs::create_directory(path / "GameData");
        LinkChildren(shipped, path / "GameData", "", split);
    }

    std::filesystem::path path;

private:
    // The children of from as links in to; a split folder, and the folders leading to one, as real folders.
    static void LinkChildren(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::string& relative, const std::vector<std::string>& split) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            const std::string child = relative.empty() ? name : relative + "/" + name;
            bool leads_to_split = false;
            for (const std::string& wanted : split) {
                leads_to_split = leads_to_split || wanted == child || wanted.rfind(child + "/", 0) == 0;
            }
            if (entry.is_directory() && leads_to_split) {
                fs::create_directory(to / name);
                LinkChildren(entry.path(), to / name, child, split);
            } else if (entry.is_directory()) {
                fs::create_directory_symlink(entry.path(), to / name);
            } else {
                fs::create_symlink(entry.path(), to / name);
            }
        }
    }
};

}  // namespace FuzzSupport
