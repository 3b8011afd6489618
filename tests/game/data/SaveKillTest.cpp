// The player's achievements and candy count, saved in play through the
// background writer, survive the process killed at any moment: a writer that
// saves them over and over (tests/support/SaveWriter.cpp) is killed with
// SIGKILL fifty times, each at a random moment of its run, and after every
// kill the file is whole and is no older than the last kill left it. Last
// the writer runs for a second, time for saves to land, and is killed once
// more: the temporaries of the saves cut short are gone but for at most the
// last one's. The thousand-kill runs of every file the game writes are
// tools/scripts/reliability.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kKills = 50;

std::string Writer() { return TestSupport::BinaryDir() + "/tests/support/save_writer"; }

pid_t StartWriter(const std::string& kind, const std::string& folder) {
    const pid_t child = fork();
    if (child == 0) {
        execl(Writer().c_str(), "save_writer", "write", kind.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The writer's check of the file: its version, or the fault as text.
struct Check {
    bool whole = false;
    long long version = 0;
    std::string said;
};

Check CheckFile(const std::string& kind, const std::string& folder) {
    std::string command = Writer();
    command += " check " + kind + " '" + folder + "'";
    FILE* pipe = popen(command.c_str(), "r");
    Check check;
    char line[256] = {};
    if (pipe == nullptr) return check;
    if (std::fgets(line, sizeof line, pipe) != nullptr) check.said = line;
    check.whole = pclose(pipe) == 0;
    if (check.whole) check.version = std::stoll(check.said);
    return check;
}

int Temporaries(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    }
    return count;
}

// Runs the writer for the time and kills it; false when it had ended by itself.
bool RunAndKill(const std::string& folder, std::chrono::milliseconds time) {
    const pid_t writer = StartWriter("achievements", folder);
    if (writer <= 0) return false;
    std::this_thread::sleep_for(time);
    ::kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    return WIFSIGNALED(status);
}

TEST(SaveKillTest, TheAchievementsFileStaysWholeAndNeverGoesBackThroughFiftyKillsAtRandomMoments) {
    TestSupport::TempDir dir;
    std::filesystem::create_directory_symlink(TestSupport::SourceDir() + "/GameData", dir.Path() / "GameData");
    const std::string folder = dir.Path().string();
    std::mt19937 moments(43);
    std::uniform_int_distribution<int> milliseconds(1, 60);
    long long last = -100;
    for (int kill = 1; kill <= kKills; ++kill) {
        ASSERT_TRUE(RunAndKill(folder, std::chrono::milliseconds(milliseconds(moments)))) << "kill " << kill;
        const Check check = CheckFile("achievements", folder);
        ASSERT_TRUE(check.whole) << "kill " << kill << ": " << check.said;
        EXPECT_GE(check.version, last) << "kill " << kill << ": the file went back";
        last = check.version;
    }
    ASSERT_TRUE(RunAndKill(folder, std::chrono::seconds(1)));
    const Check check = CheckFile("achievements", folder);
    ASSERT_TRUE(check.whole) << check.said;
    EXPECT_GT(check.version, last) << "saves landed in the last second";
    EXPECT_LE(Temporaries(dir.Path()), 1) << "the saves that landed cleared what the kills left";
}

}  // namespace
