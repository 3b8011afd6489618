// The first-time hints in the real executable, headless, with the player's
// own folders: the walk hint shows in the first run of the game and, being
// remembered in the player's data, not in the next; a player whose settings
// switch the hints off sees none and has nothing recorded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/game/states/PlayFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kLevel = R"(<LevelRoot>
    <Kid posX="0.0" posY="-0.9" posZ="0.0" />
</LevelRoot>
)";
constexpr const char* kWalkShown = "Hints: shows \"Walk\"\n";

class FirstHintsEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        StateTests::BuildPlayFolder(dir.Path());
        dir.Write("GameData/Level/Level0.xml", kLevel);
        StateTests::WriteCutscenes(dir.Path(), "<Cutscenes/>");
    }

    // One start of the game: a second of play, then the end.
    std::string RunGame() {
        const std::string command = "cd '" + dir.Path().string() + "' && env XDG_DATA_HOME='" + dir.File("data") +
                                    "' XDG_CONFIG_HOME='" + dir.File("config") + "' '" +
                                    TestSupport::GameExecutable() +
                                    "' --headless --state 10 --fixed-dt 0.05 --frames 40 >out.txt 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << TestSupport::ReadFile(dir.File("out.txt"));
        return TestSupport::ReadFile(dir.File("Engine.log"));
    }
    std::string Record() const {
        return TestSupport::ReadFile(dir.File("data/Brambleby_PlayerData/PlayerData/hintresult.xml"));
    }

    TestSupport::TempDir dir;
};

TEST_F(FirstHintsEndToEndTest, TheWalkHintShowsInTheFirstRunAndNotAfterTheGameStartsAgain) {
    const std::string first = RunGame();
    EXPECT_NE(first.find(kWalkShown), std::string::npos) << first;
    EXPECT_NE(Record().find("name=\"Walk\""), std::string::npos) << Record();
    const std::string second = RunGame();
    EXPECT_NE(second.find("Play: the run of Level0 ends"), std::string::npos) << second;
    EXPECT_EQ(second.find("Hints: shows"), std::string::npos) << second;
}

TEST_F(FirstHintsEndToEndTest, APlayerWhoSwitchedTheHintsOffSeesNoneAndNothingIsRecorded) {
    dir.Write("config/brambleby/settings.xml", R"(<Config><Settings Hints="false"/></Config>)");
    const std::string log = RunGame();
    EXPECT_NE(log.find("Play: the run of Level0 ends"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hints: shows"), std::string::npos) << log;
    EXPECT_EQ(Record(), "");
}

}  // namespace
