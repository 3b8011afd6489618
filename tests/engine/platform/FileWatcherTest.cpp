// The file watcher over a temporary folder: which writes it reports, once,
// relative to the folder, and what it does with a folder it cannot watch.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/cFileWatcher.h"
#include "tests/support/TempDir.h"

namespace {

using Paths = std::vector<std::string>;

// Each test gets its own temporary folder, so no test sees another's files.
class FileWatcherTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
};

// Files written before the watcher starts are not reported.
TEST_F(FileWatcherTest, ReportsNothingWhileNothingChanges) {
    dir.Write("Tuning.xml", "<Kid/>");
    Engine::cFileWatcher watcher(dir.Path().string());
    ASSERT_TRUE(watcher.IsOpen());
    EXPECT_EQ(watcher.Poll(), Paths{});
}

// Several writes to one file give a single report. Poll consumes what it returns, so the next poll
// is empty.
TEST_F(FileWatcherTest, ReportsAFileWrittenAndClosedOnceHoweverOftenItWasWritten) {
    dir.Write("Kid.xml", "<Kid/>");
    Engine::cFileWatcher watcher(dir.Path().string());
    dir.Write("Kid.xml", "<Kid Speed=\"5\"/>");
    dir.Write("Kid.xml", "<Kid Speed=\"6\"/>");
    EXPECT_EQ(watcher.Poll(), Paths{"Kid.xml"});
    EXPECT_EQ(watcher.Poll(), Paths{});
}

// Subfolders are watched too. Paths are relative to the watched folder, with forward slashes, in
// the order the files were written.
TEST_F(FileWatcherTest, ReportsFilesInFoldersBelowRelativeToTheWatchedFolder) {
    dir.Write("XML_Game/GameStats/EnemyStats.xml", "<Stats/>");
    Engine::cFileWatcher watcher(dir.Path().string());
    dir.Write("XML_Game/GameStats/EnemyStats.xml", "<Stats Changed=\"1\"/>");
    dir.Write("Shaders/standard.shader", "void main() {}");
    EXPECT_EQ(watcher.Poll(), (Paths{"XML_Game/GameStats/EnemyStats.xml", "Shaders/standard.shader"}));
}

// Both names are reported, the temporary file first, so a save done by rename still shows the
// target file.
TEST_F(FileWatcherTest, ReportsAFileRenamedOverTheOldOneAsAnAtomicSaveDoes) {
    dir.Write("Menu.xml", "<GUI/>");
    Engine::cFileWatcher watcher(dir.Path().string());
    dir.Write("Menu.xml.tmp", "<GUI New=\"1\"/>");
    std::filesystem::rename(dir.File("Menu.xml.tmp"), dir.File("Menu.xml"));
    EXPECT_EQ(watcher.Poll(), (Paths{"Menu.xml.tmp", "Menu.xml"}));
}

// Creating the folder itself reports nothing, but files written into it afterwards are reported.
TEST_F(FileWatcherTest, WatchesAFolderMadeAfterItStarted) {
    Engine::cFileWatcher watcher(dir.Path().string());
    std::filesystem::create_directory(dir.Path() / "Level");
    EXPECT_EQ(watcher.Poll(), Paths{});
    dir.Write("Level/Level1.xml", "<Level/>");
    EXPECT_EQ(watcher.Poll(), Paths{"Level/Level1.xml"});
}

// A folder that cannot be opened leaves the watcher closed, and polling it gives an empty list
// rather than failing.
TEST_F(FileWatcherTest, AMissingFolderLeavesItClosedAndPollingGivesNothing) {
    Engine::cFileWatcher watcher(dir.File("NoSuchFolder"));
    EXPECT_FALSE(watcher.IsOpen());
    EXPECT_EQ(watcher.Poll(), Paths{});
}

}  // namespace
