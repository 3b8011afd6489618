// The category log: one truncated-per-run, line-flushed file per category.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/cLog.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::cLog;
using TestSupport::ReadFile;

// Runs each test in its own folder with a fresh log, and leaves none behind.
class LogTest : public ::testing::Test {
protected:
    // Destroying before each test means the log first opens its files once the working directory
    // is this test's folder, not one left from an earlier test; destroying after leaves no log
    // object or open file behind for the next test.
    void SetUp() override { cLog::Destroy(); }
    void TearDown() override { cLog::Destroy(); }

    // dir is declared before cwd because members are built in declaration order and cwd needs
    // dir.Path(); they are destroyed in the reverse order, so cwd goes first.
    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
};

TEST_F(LogTest, LinesAreAppendedAndFlushedAtOnce) {
    cLog::Instance().Write("Engine", "first line");
    // The file is read straight after each Write with no Close or Destroy, so every Write must
    // already have reached the file.
    EXPECT_EQ(ReadFile("Engine.log"), "first line\n");
    cLog::Instance().Write("Engine", "second line");
    EXPECT_EQ(ReadFile("Engine.log"), "first line\nsecond line\n");
}

TEST_F(LogTest, NewInstanceTruncatesAtItsFirstLine) {
    cLog::Instance().Write("Engine", "last run");
    cLog::Destroy();
    // Instance() alone after Destroy must leave the old file untouched; truncation waits for the
    // first Write of the new instance.
    cLog::Instance();
    EXPECT_EQ(ReadFile("Engine.log"), "last run\n") << "the file is opened at the first line, not at creation";
    cLog::Instance().Write("Engine", "this run");
    EXPECT_EQ(ReadFile("Engine.log"), "this run\n");
}

TEST_F(LogTest, CategoriesGoToSeparateFiles) {
    cLog::Instance().Write("Engine", "engine text");
    cLog::Instance().Write("Render", "render text");
    cLog::Instance().Write("Engine", "more engine text");
    EXPECT_EQ(ReadFile("Engine.log"), "engine text\nmore engine text\n");
    EXPECT_EQ(ReadFile("Render.log"), "render text\n");
}

TEST_F(LogTest, EngineHelpersWriteToEngineCategory) {
    Engine::LogError("Something broke");
    Engine::LogEngine("[cDX9Renderer] Initialised successfully");
    EXPECT_EQ(ReadFile("Engine.log"), "Error: Something broke\n[cDX9Renderer] Initialised successfully\n");
}

TEST_F(LogTest, LineAfterCloseAppendsInsteadOfWipingTheRun) {
    cLog::Instance().Write("Engine", "during the run");
    // After Close, the next Write is expected to reopen the file and add to it, so the lines from
    // before the shut-down survive.
    cLog::Instance().Close();
    cLog::Instance().Write("Engine", "after shut-down");
    EXPECT_EQ(ReadFile("Engine.log"), "during the run\nafter shut-down\n");
}

TEST_F(LogTest, UncreatableFileLosesLinesQuietly) {
    // A category with a slash names a file in a folder that does not exist: the write fails, no
    // folder is created, a second write to it fails the same way, and other categories keep
    // working.
    cLog::Instance().Write("no-such-folder/Broken", "lost");
    cLog::Instance().Write("no-such-folder/Broken", "lost again");
    cLog::Instance().Write("Engine", "still logging");
    EXPECT_FALSE(std::filesystem::exists("no-such-folder"));
    EXPECT_EQ(ReadFile("Engine.log"), "still logging\n");
}

// An installed game logs under its state folder: the move comes before the
// first line, and a category already started starts afresh in the new folder.
TEST_F(LogTest, SetFolderSendsEveryCategoryThereAfresh) {
    cLog::Instance().Write("Engine", "before the move");
    std::filesystem::create_directories("state");
    // Both spellings must give Folder() == "state/", so a trailing slash is added only when
    // missing. In the second pass the folder is already "state/", yet Engine.log again holds only
    // the new line, so SetFolder restarts every category even when the folder is unchanged.
    for (const char* folder : {"state", "state/"}) {
        cLog::Instance().SetFolder(folder);
        EXPECT_EQ(cLog::Instance().Folder(), "state/");
        cLog::Instance().Write("Engine", std::string("in ") + folder);
        cLog::Instance().Write("profileLog", "report");
        EXPECT_EQ(ReadFile("state/Engine.log"), std::string("in ") + folder + "\n") << "truncated, not appended";
    }
    EXPECT_EQ(ReadFile("state/profileLog.log"), "report\n");
    EXPECT_EQ(ReadFile("Engine.log"), "before the move\n") << "the old file is left alone";
    // An empty folder means the working directory again, and that Engine.log is also started
    // afresh: "before the move" is gone and only "back" remains.
    cLog::Instance().SetFolder("");
    cLog::Instance().Write("Engine", "back");
    EXPECT_EQ(ReadFile("Engine.log"), "back\n");
}

}  // namespace
