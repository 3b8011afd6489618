// The player's whole road, headless, through the real input path only, for a
// player who has never played: the splash screens pass, the main menu offers
// level 1 and keeps level 2 locked, a click on level 1 plays Level0 with the
// playthrough bot, the results screen shows a time rank that agrees with the
// level time, Next leads into each next level, which the bot wins too, the
// last one's results show ranks that agree with its time and candy, the
// results land in the player's folder, Next after the last level there is
// leads to the end state, whose closing cutscene plays, and the menu comes
// back with the next level open. A second
// start of the game reads the stored results back. A player with only a game controller takes the
// same road.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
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

constexpr unsigned kFrameLimit = 60000;
// The levels the road plays before the game runs out of them.
constexpr int kLevelsPlayed = 11;
// The level selection offers the first ten levels; the last, the boss, is reached only by Next.
constexpr int kLevelsOffered = 10;

// The rank times of the levels played, in seconds, as the shipped table gives them.
constexpr float kRankTimes[kLevelsPlayed][4] = {
    {60, 90, 120, 150},  {55, 80, 110, 150},   {70, 100, 135, 180},  {55, 85, 120, 160},
    {65, 95, 130, 175},  {100, 140, 180, 230}, {60, 90, 125, 170},   {68, 90, 120, 160},
    {80, 105, 135, 175}, {115, 160, 210, 270}, {120, 160, 210, 280}};

// The rank letter of a level time against the level's rank times.
std::string TimeLetter(int level, float seconds) {
    const char* const letters[] = {"S", "A", "B", "C"};
    for (int rank = 0; rank < 4; ++rank) {
        if (seconds <= kRankTimes[level][rank]) return letters[rank];
    }
    return "D";
}

// The level times in the log, one per win, in order.
std::vector<float> LevelTimes(const std::string& log) {
    std::vector<float> times;
    const std::string key = "Play: the kid wins after ";
    for (auto at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) {
        times.push_back(std::stof(log.substr(at + key.size())));
    }
    return times;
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
    for (int n = 0; n < std::min(levels, kLevelsOffered); ++n) offered[n] = true;
    return offered;
}

// The stored result of a level in the player's folder; -2 when there is none.
int StoredResult(int level) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home == nullptr) return -2;
    Engine::cXmlFile file(std::string(data_home) + "/Brambleby_PlayerData/PlayerData/levelresult.xml");
    if (!file.IsOpen()) return -2;
    const tinyxml2::XMLElement* root = file.Document().FirstChildElement();
    const tinyxml2::XMLElement* stat = root ? root->FirstChildElement("levelStat") : nullptr;
    for (int n = 0; n < level && stat != nullptr; ++n) stat = stat->NextSiblingElement("levelStat");
    return stat ? stat->IntAttribute("result", -2) : -2;
}

// The whole road for a new player, taken with the device given; the checks
// are the same whichever way the player holds the game.
void TakeTheWholeRoad(TestSupport::PlaythroughBot::Device device) {
    ASSERT_EQ(StoredResult(0), -2) << "the test starts with no player data";
    TestSupport::GameFolder game;
    TestSupport::RoadDriver road(device);
    const std::vector<std::string> arguments = {"--headless", "--fixed-dt", "0.033",   "--seed",  "11",
                                                "--frames",   std::to_string(kFrameLimit), "--record", "road.txt"};
    ASSERT_EQ(PlaythroughTests::RunInProcess(game.dir, arguments,
                                             [&road](float dt, unsigned frame) { road.Step(dt, frame); }),
              "");
    const std::string log = game.Read("Engine.log");

    using namespace Game;
    // Play of the first missing level asks for the end state on its way in, so no frame of it is seen.
    std::vector<int32_t> road_taken = {StateSplash, StateTeamSplash, StateMainMenu};
    for (int level = 0; level < kLevelsPlayed; ++level) {
        road_taken.push_back(StatePrototype1);
        road_taken.push_back(StateWinScreen);
    }
    road_taken.push_back(StateEnd);
    road_taken.push_back(StateMainMenu);
    ASSERT_EQ(road.StatesVisited(), road_taken) << log;
    EXPECT_NEAR(road.SecondsInStates()[road_taken.size() - 2], 25.0f, 1.5f) << "the closing story plays whole";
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
    EXPECT_EQ(road.LevelChoices()[1].offered, Offered(kLevelsPlayed + 1)) << "each level won opens the next";
    ASSERT_TRUE(road.Bot().KidHasWon());

    const std::vector<float> level_times = LevelTimes(log);
    ASSERT_EQ(level_times.size(), static_cast<std::size_t>(kLevelsPlayed)) << log;
    ASSERT_EQ(road.RanksShown().size(), static_cast<std::size_t>(kLevelsPlayed));
    for (int level = 0; level < kLevelsPlayed; ++level) {
        EXPECT_EQ(road.RanksShown()[level].at("Time"), TimeLetter(level, level_times[level]))
            << "Level" << level << ": " << level_times[level] << " s";
    }
    const std::map<std::string, std::string>& last = road.RanksShown().back();
    const LevelResults& results = LastLevelResults();
    EXPECT_EQ(last.at("Candy"), CandyLetter(results.candy_taken, results.candy_total))
        << results.candy_taken << " of " << results.candy_total;
    const std::string letters = "DCBAS";
    const auto value = [&letters, &last](const char* group) {
        return static_cast<int>(letters.find(last.at(group)));
    };
    ASSERT_NE(value("Skill"), static_cast<int>(std::string::npos)) << last.at("Skill");
    const std::string overall = last.at("Rank");
    EXPECT_EQ(overall, letters.substr((value("Time") + value("Candy") + value("Skill")) / 3, 1))
        << "the overall rank is the mean of the three";
    EXPECT_EQ(StoredResult(kLevelsPlayed - 1), static_cast<int>(letters.find(overall)))
        << "the shown rank is the stored one";
    EXPECT_GE(StoredResult(0), 0) << "the first level's result is stored too";
    const std::string missing = "Level" + std::to_string(kLevelsPlayed) + ".xml; the game ends";
    EXPECT_NE(log.find(missing), std::string::npos) << "the game ends after the last level there is";

    // A new start of the game finds the results and offers every level the selection has.
    ASSERT_EQ(game.Run("--headless --state MainMenu --frames 10"), 0) << game.Read("out.txt");
    const std::string offered =
        "Main menu: levels 1 to " + std::to_string(std::min(kLevelsPlayed + 1, kLevelsOffered)) + " are offered";
    EXPECT_NE(game.Read("Engine.log").find(offered), std::string::npos)
        << game.Read("Engine.log");
}

TEST(WholeRoad, APlayerWhoHasNeverPlayedGoesFromTheSplashScreensThroughTheLevelsAndTheEndBackToTheMenu) {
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
