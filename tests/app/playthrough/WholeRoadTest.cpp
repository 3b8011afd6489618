// The player's whole road, headless, through the real input path only, for a
// player who has never played: the splash screens pass, the main menu offers
// level 1 and keeps level 2 locked, a click on level 1 plays Level0 with the
// playthrough bot, the results screen shows ranks that agree with the level
// time and the candy, the result lands in the player's folder, Next leads to
// the end state (there is no Level1 yet) whose closing cutscene plays, and
// the menu comes back with level 2 open. A second start of the game reads
// the stored result back. A player with only a game controller takes the
// same road.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameStateId.h"
#include "engine/core/Random.h"
#include "engine/core/cXmlFile.h"
#include "game/states/LevelResults.h"
#include "tests/app/playthrough/InProcessRun.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RoadDriver.h"

namespace {

using PlaythroughTests::After;

constexpr unsigned kFrameLimit = 12000;

// The rank letter of a level time against Level0's rank times (60, 90, 120, 150 s).
std::string TimeLetter(float seconds) {
    if (seconds <= 60.0f) return "S";
    if (seconds <= 90.0f) return "A";
    if (seconds <= 120.0f) return "B";
    if (seconds <= 150.0f) return "C";
    return "D";
}

std::string CandyLetter(int taken, unsigned total) {
    const float share = total == 0 ? 0.0f : static_cast<float>(taken) / static_cast<float>(total);
    if (share >= 0.9f) return "S";
    if (share >= 0.7f) return "A";
    if (share >= 0.5f) return "B";
    if (share >= 0.3f) return "C";
    return "D";
}

std::vector<bool> Offered(int levels) {
    std::vector<bool> offered(11, false);
    for (int n = 0; n < levels; ++n) offered[n] = true;
    return offered;
}

// The stored result of the first level in the player's folder; -2 when there is none.
int StoredResult() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home == nullptr) return -2;
    Engine::cXmlFile file(std::string(data_home) + "/Brambleby_PlayerData/PlayerData/levelresult.xml");
    if (!file.IsOpen()) return -2;
    const tinyxml2::XMLElement* root = file.Document().FirstChildElement();
    const tinyxml2::XMLElement* first = root ? root->FirstChildElement("levelStat") : nullptr;
    return first ? first->IntAttribute("result", -2) : -2;
}

// The whole road for a new player, taken with the device given; the checks
// are the same whichever way the player holds the game.
void TakeTheWholeRoad(TestSupport::PlaythroughBot::Device device) {
    ASSERT_EQ(StoredResult(), -2) << "the test starts with no player data";
    TestSupport::GameFolder game;
    TestSupport::RoadDriver road(device);
    const std::vector<std::string> arguments = {"--headless", "--fixed-dt", "0.033",   "--seed",  "11",
                                                "--frames",   std::to_string(kFrameLimit), "--record", "road.txt"};
    ASSERT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments,
                                             [&road](float dt, unsigned frame) { road.Step(dt, frame); }),
              "");
    const std::string log = game.Read("Engine.log");

    using namespace Game;
    // Play of the missing Level1 asks for the end state on its way in, so no frame of it is seen.
    const std::vector<int32_t> road_taken = {StateSplash,    StateTeamSplash, StateMainMenu, StatePrototype1,
                                             StateWinScreen, StateEnd,        StateMainMenu};
    ASSERT_EQ(road.StatesVisited(), road_taken) << log;
    EXPECT_NEAR(road.SecondsInStates()[5], 25.0f, 1.5f) << "the closing story plays whole";
    ASSERT_TRUE(road.Finished()) << log;
    if (device == TestSupport::PlaythroughBot::Device::Pad) {
        // Every event the game received came from the pad, but the window's close at the end and the
        // move of play's own warp of the pointer to the window's middle.
        std::istringstream record(game.Read("road.txt"));
        int pad_events = 0;
        for (std::string line; std::getline(record, line);) {
            if (line.empty() || line[0] == '#' || line.find(" close") != std::string::npos) continue;
            if (line.find(" move 640 360") != std::string::npos) continue;
            EXPECT_NE(line.find(" pad"), std::string::npos) << "not from the pad: " << line;
            ++pad_events;
        }
        EXPECT_GT(pad_events, 100);
    }
    ASSERT_EQ(road.LevelChoices().size(), 2u);
    EXPECT_EQ(road.LevelChoices()[0].offered, Offered(1)) << "only level 1 for a new player";
    EXPECT_EQ(road.LevelChoices()[1].offered, Offered(2)) << "a won level 1 opens level 2";
    ASSERT_TRUE(road.Bot().KidHasWon());

    const LevelResults& results = LastLevelResults();
    const std::string won_after = After(log, "Play: the kid wins after ");
    ASSERT_FALSE(won_after.empty()) << log;
    const float level_time = std::stof(won_after);
    EXPECT_EQ(road.RanksShown().at("Time"), TimeLetter(level_time)) << level_time << " s";
    EXPECT_EQ(road.RanksShown().at("Candy"), CandyLetter(results.candy_taken, results.candy_total))
        << results.candy_taken << " of " << results.candy_total;
    const std::string letters = "DCBAS";
    const auto value = [&letters, &road](const char* group) {
        return static_cast<int>(letters.find(road.RanksShown().at(group)));
    };
    ASSERT_NE(value("Skill"), static_cast<int>(std::string::npos)) << road.RanksShown().at("Skill");
    const std::string overall = road.RanksShown().at("Rank");
    EXPECT_EQ(overall, letters.substr((value("Time") + value("Candy") + value("Skill")) / 3, 1))
        << "the overall rank is the mean of the three";
    EXPECT_EQ(StoredResult(), static_cast<int>(letters.find(overall))) << "the shown rank is the stored one";
    EXPECT_NE(log.find("Level1.xml; the game ends"), std::string::npos) << "there is no Level1: the game ends after Level0";

    // A new start of the game finds the result and offers level 2.
    ASSERT_EQ(game.Run("--headless --state MainMenu --frames 10"), 0) << game.Read("out.txt");
    EXPECT_NE(game.Read("Engine.log").find("Main menu: levels 1 to 2 are offered"), std::string::npos)
        << game.Read("Engine.log");
}

TEST(WholeRoad, APlayerWhoHasNeverPlayedGoesFromTheSplashScreensThroughLevel0AndTheEndBackToTheMenu) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    TakeTheWholeRoad(TestSupport::PlaythroughBot::Device::KeysAndMouse);
}

// The same road with a game controller alone: Start past the splashes, the
// d-pad and A through the menus and the results, the sticks and a trigger in play.
TEST(WholeRoad, APlayerWithOnlyAPadTakesTheSameRoad) {
    if (Engine::IsRandomSeeded()) GTEST_SKIP() << "ctest runs each test in a process of its own";
    TakeTheWholeRoad(TestSupport::PlaythroughBot::Device::Pad);
}

}  // namespace
