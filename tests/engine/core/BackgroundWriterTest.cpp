// Saving off the main thread: the background writer replaces files atomically
// in the order they were handed over, keeps only the newest waiting content of
// a path, and reports failures on the main thread; a write that runs out of
// room (a file-size limit standing in for a full disk) leaves the old file.

#include <gtest/gtest.h>
#include <sys/resource.h>  // setrlimit: a file-size limit on the writing child
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/cBackgroundWriter.h"
#include "engine/core/cLog.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::cBackgroundWriter;
using Engine::cLog;
using TestSupport::ReadFile;

std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

class BackgroundWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        cBackgroundWriter::Destroy();
        cLog::Destroy();
    }
    void TearDown() override {
        cBackgroundWriter::Destroy();
        cLog::Destroy();
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
};

TEST_F(BackgroundWriterTest, ASaveReachesTheDiskByTheFlushAndNothingElseIsLeft) {
    cBackgroundWriter& writer = cBackgroundWriter::Instance();
    writer.Save(dir.File("candy.xml"), "<CandyCount count=\"1\"/>");
    writer.Flush();
    EXPECT_EQ(ReadFile(dir.File("candy.xml")), "<CandyCount count=\"1\"/>");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"candy.xml"})) << "no temporary file is left";
    EXPECT_TRUE(writer.ReportFailures().empty());
    EXPECT_EQ(ReadFile("Engine.log"), "");
}

TEST_F(BackgroundWriterTest, ManySavesOfOnePathEndWithTheLastAndOthersAreNotLost) {
    cBackgroundWriter& writer = cBackgroundWriter::Instance();
    for (int count = 1; count <= 500; ++count) {
        writer.Save(dir.File("candy.xml"), std::to_string(count));
        if (count % 100 == 0) writer.Save(dir.File("results" + std::to_string(count) + ".xml"), "won");
    }
    writer.Flush();
    EXPECT_EQ(ReadFile(dir.File("candy.xml")), "500");
    for (int count = 100; count <= 500; count += 100) {
        EXPECT_EQ(ReadFile(dir.File("results" + std::to_string(count) + ".xml")), "won") << count;
    }
    EXPECT_LE(writer.Written(), 505u);
    EXPECT_GE(writer.Written(), 6u) << "waiting saves of one path give way to the newest";
}

TEST_F(BackgroundWriterTest, AFailedSaveIsReportedOnceOnTheMainThreadAndTheWriterGoesOn) {
    cBackgroundWriter& writer = cBackgroundWriter::Instance();
    const std::string lost = dir.File("no-such-folder/results.xml");
    writer.Save(lost, "won");
    writer.Save(dir.File("candy.xml"), "7");
    writer.Flush();
    EXPECT_EQ(writer.ReportFailures(), std::vector<std::string>{lost});
    EXPECT_EQ(ReadFile("Engine.log"), "Error: Failed to save file: " + lost + "\n");
    EXPECT_TRUE(writer.ReportFailures().empty()) << "a failure is reported once";
    EXPECT_EQ(ReadFile(dir.File("candy.xml")), "7");
}

TEST_F(BackgroundWriterTest, SavesHandedOverBeforeShutDownAreWrittenByIt) {
    cBackgroundWriter::Instance().Save(dir.File("candy.xml"), "42");
    cBackgroundWriter::Destroy();
    EXPECT_EQ(ReadFile(dir.File("candy.xml")), "42");
}

// The child writes under a file-size limit, as on a full disk; its exit status
// says what WriteFileAtomically answered (0 for false).
int WriteUnderSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        _exit(Engine::WriteFileAtomically(path, bytes) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(BackgroundWriterTest, AWriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
    const std::string path = dir.Write("achievementresult.xml", "<Old/>");
    EXPECT_EQ(WriteUnderSizeLimit(path, std::string(64 * 1024, 'x'), 4096), 0) << "the write says it failed";
    EXPECT_EQ(ReadFile(path), "<Old/>");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"achievementresult.xml"})) << "the temporary is removed";
    EXPECT_EQ(WriteUnderSizeLimit(path, "<New/>", 4096), 1) << "a write that fits goes through";
    EXPECT_EQ(ReadFile(path), "<New/>");
}

// A save killed between writing its temporary and the rename leaves the
// temporary behind; the next save of that file clears such leftovers, and
// only its own: temporaries of other files, and files that merely look alike,
// stay.
TEST_F(BackgroundWriterTest, ASaveClearsTheTemporariesThatSavesOfItsFileCutShortLeftBehind) {
    const std::string path = dir.Write("levelresult.xml", "<Old/>");
    dir.Write("levelresult.xml.tmp-Ab12Cd", "<Half");
    dir.Write("levelresult.xml.tmp-9zYx8W", "");
    dir.Write("achievementresult.xml.tmp-Ab12Cd", "<Other");
    dir.Write("levelresult.xml.tmp-notes.txt", "kept");
    ASSERT_TRUE(Engine::WriteFileAtomically(path, "<New/>"));
    EXPECT_EQ(ReadFile(path), "<New/>");
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"levelresult.xml", "achievementresult.xml.tmp-Ab12Cd",
                                                          "levelresult.xml.tmp-notes.txt"}));
}

// Leftovers go even when the save itself fails (here the rename, onto a
// folder of the file's name), so a writer killed again and again while its
// saves fail never piles temporaries up.
TEST_F(BackgroundWriterTest, AFailedSaveStillClearsTheTemporariesOfSavesCutShortBefore) {
    std::filesystem::create_directory(dir.Path() / "levelresult.xml");
    dir.Write("levelresult.xml.tmp-Ab12Cd", "<Half");
    EXPECT_FALSE(Engine::WriteFileAtomically(dir.File("levelresult.xml"), "<New/>"));
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"levelresult.xml"}));
}

}  // namespace
