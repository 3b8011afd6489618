// soak: the game played headless, in this process, through its real start-up,
// main loop and shut-down, by the soak driver (SoakDriver.h): every shipped
// level (GameData/Level/Level<n>.xml) in turn, round after round, with wins,
// deaths, pauses, restarts and quits (SoakRounds.h), for the time given;
// tools/scripts/soak runs it in the sanitizer build.
//
//   soak [--minutes M] [--growth-bound MB]      defaults: 2 minutes, 48 MB
//
// The player has won every level already, so the menu offers them all. The
// run fails when the pools of a screen differ from its first visit, when the
// resident memory at the end exceeds the baseline (the first menu visit
// after the first whole round) by more than the bound, when no round was
// finished (no baseline), or when no level was won; a sanitizer report ends
// the process with its own failure.

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cApplication.h"
#include "app/cLaunchOptions.h"
#include "game/data/SoundNames.h"
#include "game/data/cPlayerFile.h"
#include "game/data/cPlayerResults.h"
#include "game/states/cGameStateFactory.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SoakDriver.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevelButtons = 11;

struct Options {
    double minutes = 2.0;
    double growth_bound_mb = 48.0;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--minutes") {
            options.minutes = std::atof(argv[i + 1]);
        } else if (name == "--growth-bound") {
            options.growth_bound_mb = std::atof(argv[i + 1]);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.minutes > 0.0;
}

// The numbers n of the shipped GameData/Level/Level<n>.xml, in order.
std::vector<int32_t> ShippedLevels() {
    constexpr std::string_view kPrefix = "Level";
    constexpr std::string_view kSuffix = ".xml";
    std::vector<int32_t> levels;
    for (const auto& entry : fs::directory_iterator(fs::path(TestSupport::SourceDir()) / "GameData" / "Level")) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
            continue;
        }
        const std::string number = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        const bool digits = std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits && number.size() <= 9) levels.push_back(std::stoi(number));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Every level won, so the main menu offers them all.
void WinEveryLevel() {
    std::string text = "<LevelResults>\n";
    for (int level = 0; level < kLevelButtons; ++level) text += "  <levelStat result=\"2\"/>\n";
    text += "</LevelResults>\n";
    const fs::path file = fs::path(Game::cPlayerFile::DefaultPlayerFolder()) / Game::cPlayerResults::kFileName;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

// The last lines of the game's log, which say why a game ended that the soak did not close.
void PrintLogTail(const fs::path& log, std::size_t lines) {
    std::ifstream file(log);
    std::vector<std::string> tail;
    for (std::string line; std::getline(file, line);) {
        tail.push_back(line);
        if (tail.size() > lines) tail.erase(tail.begin());
    }
    for (const std::string& line : tail) std::printf("  log: %s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak [--minutes M] [--growth-bound MB]\n");
        return 2;
    }
    TestSupport::TempDir folder;
    fs::create_directory_symlink(fs::path(TestSupport::SourceDir()) / "GameData", folder.Path() / "GameData");
    TestSupport::ScopedWorkingDirectory here(folder.Path());
    WinEveryLevel();

    const std::vector<int32_t> levels = ShippedLevels();
    const std::vector<std::string> looped_sounds = {
        std::string(Game::Content::kMainMenuMusic), std::string(Game::Content::kLevelMusic),
        std::string(Game::Content::kBossMusic), std::string(Game::Content::kChaseMusic)};
    TestSupport::SoakDriver driver(levels, looped_sounds,
                                   std::chrono::seconds(static_cast<long long>(options.minutes * 60.0)), std::cout);
    std::printf("Soak: %zu levels for %.1f minutes\n", levels.size(), options.minutes);
    std::fflush(stdout);

    Game::cLaunchOptions launch;
    std::string error;
    if (!launch.Parse({"--headless", "--state", "MainMenu", "--fixed-dt", "0.033", "--seed", "7"}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const std::size_t at_start = TestSupport::SoakDriver::ResidentBytes();
    Game::cApplication application(launch, &Game::cGameStateFactory::Create);
    application.SetFrameDriver([&driver](float dt, unsigned frame) { driver.Step(dt, frame); });
    if (!application.StartUp()) {
        std::fprintf(stderr, "the game did not start: %s\n", application.Error().c_str());
        return 1;
    }
    application.Run();
    const std::size_t at_end = TestSupport::SoakDriver::ResidentBytes();
    application.ShutDown();

    const TestSupport::SoakRounds& rounds = driver.Rounds();
    const std::size_t baseline = rounds.Baseline();
    const double growth = rounds.GrowthMb(at_end);
    std::printf("\nSoak: %d levels played, %d won, in %d whole rounds\n", rounds.Visits(), rounds.Wins(),
                rounds.Rounds());
    std::printf("Resident memory: %.1f MB at start, %.1f MB after the first round, %.1f MB at the end: %+.1f MB "
                "(bound %.0f MB)\n",
                Megabytes(at_start), Megabytes(baseline), Megabytes(at_end), growth, options.growth_bound_mb);
    std::printf("Pools at every menu visit: %s\n", driver.MenuPools().c_str());
    int status = 0;
    if (!driver.Finished()) {
        std::printf("FAULT: the game ended before the soak closed it\n");
        PrintLogTail(folder.Path() / "Engine.log", 30);
        status = 1;
    }
    if (rounds.Wins() == 0) {
        std::printf("FAULT: no level was won\n");
        status = 1;
    }
    if (driver.PoolFaults() > 0) {
        std::printf("FAULT: %d screen visits found the pools changed\n", driver.PoolFaults());
        status = 1;
    }
    switch (rounds.CheckMemory(at_end, options.growth_bound_mb)) {
        case TestSupport::SoakRounds::eMemory::NoBaseline:
            std::printf("FAULT: no whole round was played, so the memory's growth was never measured\n");
            status = 1;
            break;
        case TestSupport::SoakRounds::eMemory::BeyondBound:
            std::printf("FAULT: the resident memory grew past its bound\n");
            status = 1;
            break;
        case TestSupport::SoakRounds::eMemory::WithinBound: break;
    }
    std::printf("Soak %s\n", status == 0 ? "passed" : "FAILED");
    return status;
}
