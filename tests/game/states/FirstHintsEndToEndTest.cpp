// The first-time hints in the real executable, headless, with the player's
// own folders: the walk hint shows in the first run of the game and, being
// remembered in the player's data, not in the next; a player whose settings
// switch the hints off sees none and has nothing recorded, and the switch of
// the options, clicked in the pause menu, takes the hint on show away.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

    // One start of the game: two seconds of play with the input of the script, then the end.
    std::string RunGame(const std::string& script = "") {
        dir.Write("input.txt", script);
        const std::string command = "cd '" + dir.Path().string() + "' && env XDG_DATA_HOME='" + dir.File("data") +
                                    "' XDG_CONFIG_HOME='" + dir.File("config") + "' '" +
                                    TestSupport::GameExecutable() +
                                    "' --headless --state 10 --fixed-dt 0.02 --frames 100 --input input.txt >out.txt 2>&1";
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

// In the 1280 x 720 window the pause page's "Options" is centred at (640, 338)
// and the options panel's hints switch at (855, 381).
TEST_F(FirstHintsEndToEndTest, TheHintsSwitchOfTheOptionsTakesTheHintAwayAndKeepsThemOffAtTheNextStart) {
    const std::string script =
        "10 keydown 0x1B\n11 keyup 0x1B\n"
        "50 move 640 338\n51 buttondown 0\n52 buttonup 0\n"
        "70 move 855 381\n71 buttondown 0\n72 buttonup 0\n";
    const std::string first = RunGame(script);
    EXPECT_NE(first.find(kWalkShown), std::string::npos) << first;
    EXPECT_NE(first.find("Options: first-time hints off\nHints: \"Walk\" goes\n"), std::string::npos) << first;
    std::filesystem::remove(dir.File("data/Brambleby_PlayerData/PlayerData/hintresult.xml"));
    const std::string second = RunGame();
    EXPECT_NE(second.find("Play: the run of Level0 ends"), std::string::npos) << second;
    EXPECT_EQ(second.find("Hints: shows"), std::string::npos) << "no hint, though none is recorded as seen\n" << second;
}

}  // namespace
