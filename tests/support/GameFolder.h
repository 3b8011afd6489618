#pragma once
// GameFolder: a temporary folder that sees the shipped GameData, where the
// real executable is started the way a test tool starts it; in developer mode
// when a test asks for it.

#include <sys/wait.h>  // WIFEXITED, WEXITSTATUS of std::system's status

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace TestSupport {

class GameFolder {
public:
    GameFolder() {
        std::filesystem::create_directory_symlink(TestSupport::SourceDir() + "/GameData",
                                                  dir.Path() / "GameData");
    }

    // Runs the game in the folder with the arguments, after the environment
    // words (such as "env SDL_VIDEODRIVER=offscreen"), its output sent where
    // redirect says; the exit status, or -1 when it did not exit.
    int Run(const std::string& arguments, const std::string& environment = "",
            const std::string& redirect = ">out.txt 2>&1") const {
        const std::string command = "cd '" + dir.Path().string() + "' && " + environment + " '" + TestSupport::GameExecutable() +
                                    "' " + arguments + " " + redirect;
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The developer settings of the folder's GameData turn developer mode on:
    // GameData becomes a folder of links to the shipped data in which only
    // "devsettings.xml" is the test's own.
    void UseDeveloperMode() const {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(TestSupport::SourceDir()) / "GameData";
        const fs::path data = dir.Path() / "GameData";
        fs::remove(data);
        fs::create_directory(data);
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "XML_Game") fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        }
        fs::create_directory(data / "XML_Game");
        for (const auto& entry : fs::directory_iterator(shipped / "XML_Game")) {
            const fs::path link = data / "XML_Game" / entry.path().filename();
            if (entry.path().filename() == "devsettings.xml") continue;
            if (entry.is_directory()) {
                fs::create_directory_symlink(entry.path(), link);
            } else {
                fs::create_symlink(entry.path(), link);
            }
        }
        dir.Write("GameData/XML_Game/devsettings.xml",
                  R"(<DevSettings InitialState="Splash" Sound="1" MouseCursor="1" DeveloperMode="true"/>)");
    }

    // The text of a file in the folder ("" when there is none).
    std::string Read(const std::string& name) const { return ReadFile(dir.File(name)); }

    TempDir dir;
};

}  // namespace TestSupport
