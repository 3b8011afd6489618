// The level folder as the editor sees it: safe names, the open list and the autosaves.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "game/editor/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

// Surrounding spaces are trimmed and a trailing .xml is dropped. Every slash, backslash and dot
// left becomes an underscore, so "../../" turns into six underscores. A tab becomes a space, and a
// 200-character name is cut to kMaxLevelNameLength.
TEST(LevelFilesTest, ATypedNameNeverLeavesTheLevelFolder) {
    struct Case {
        const char* typed;
        const char* safe;
    };
    const Case cases[] = {{"Level3", "Level3"},
                          {"  My level.xml ", "My level"},
                          {"../../etc/passwd", "______etc_passwd"},
                          {"a/b\\c", "a_b_c"},
                          {"..", "__"},
                          {".hidden", "_hidden"},
                          {"tab\there", "tab here"}};
    for (const Case& c : cases) {
        const std::optional<std::string> safe = SanitiseLevelName(c.typed);
        ASSERT_TRUE(safe.has_value()) << c.typed;
        EXPECT_EQ(*safe, c.safe) << c.typed;
        EXPECT_EQ(safe->find('/'), std::string::npos);
        EXPECT_EQ(safe->find(".."), std::string::npos);
    }
    EXPECT_EQ(SanitiseLevelName(std::string(200, 'x'))->size(), kMaxLevelNameLength);
}

TEST(LevelFilesTest, AnEmptyNameIsRefused) {
    // Each of these names is empty once spaces are trimmed and .xml is dropped, so each is
    // refused.
    for (const char* typed : {"", "   ", ".xml", " .xml "}) EXPECT_FALSE(SanitiseLevelName(typed).has_value()) << typed;
}

// Only .xml files directly in the folder are listed, without their extension and sorted by name.
// notes.txt and the file under Autosave are left out, and a successful listing has an empty error.
TEST(LevelFilesTest, TheOpenListHoldsTheLevelFilesInNameOrder) {
    TestSupport::TempDir dir;
    dir.Write("Level1.xml", "<LevelRoot/>");
    dir.Write("Alpha.xml", "<LevelRoot/>");
    dir.Write("notes.txt", "not a level");
    dir.Write("Autosave/Alpha.xml", "<LevelRoot/>");
    const sLevelFolderListing listing = ListLevelFiles(dir.Path().string() + "/");
    EXPECT_TRUE(listing.error.empty());
    EXPECT_EQ(listing.names, (std::vector<std::string>{"Alpha", "Level1"}));
}

// An existing empty folder gives no names and no error. A missing folder gives no names and an
// error containing "cannot read".
TEST(LevelFilesTest, AnEmptyOrMissingFolderListsNothingAndAMissingOneSaysWhy) {
    TestSupport::TempDir dir;
    const sLevelFolderListing empty = ListLevelFiles(dir.Path().string() + "/");
    EXPECT_TRUE(empty.names.empty());
    EXPECT_TRUE(empty.error.empty());
    const sLevelFolderListing missing = ListLevelFiles(dir.File("nowhere/"));
    EXPECT_TRUE(missing.names.empty());
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

// The steps are: no autosave gives false, and an autosave with no level file gives true. Identical
// bytes give false. Different bytes with the level file 10 seconds older than the autosave give
// true, and 10 seconds newer give false.
TEST(LevelFilesTest, AnAutosaveIsWorthRecoveringOnlyWhenItHoldsWorkTheLevelFileDoesNot) {
    TestSupport::TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    EXPECT_FALSE(AutosaveWorthRecovering(folder, "Mine")) << "no autosave";
    dir.Write("Autosave/Mine.xml", "<LevelRoot><Kid/></LevelRoot>");
    EXPECT_TRUE(AutosaveWorthRecovering(folder, "Mine")) << "no level file";
    dir.Write("Mine.xml", "<LevelRoot><Kid/></LevelRoot>");
    EXPECT_FALSE(AutosaveWorthRecovering(folder, "Mine")) << "the same bytes";
    dir.Write("Mine.xml", "<LevelRoot/>");
    std::filesystem::last_write_time(dir.File("Mine.xml"),
                                     std::filesystem::last_write_time(dir.File("Autosave/Mine.xml")) -
                                         std::chrono::seconds(10));
    EXPECT_TRUE(AutosaveWorthRecovering(folder, "Mine")) << "an older level file";
    std::filesystem::last_write_time(dir.File("Mine.xml"),
                                     std::filesystem::last_write_time(dir.File("Autosave/Mine.xml")) +
                                         std::chrono::seconds(10));
    EXPECT_FALSE(AutosaveWorthRecovering(folder, "Mine")) << "saved since";
}

// With no autosave, SetAutosaveAside returns false. Otherwise the autosave replaces the existing
// .declined file and is removed from its own name, so it is no longer offered for recovery.
TEST(LevelFilesTest, ADeclinedAutosaveIsSetAsideInPlaceOfTheOneDeclinedBefore) {
    TestSupport::TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    EXPECT_FALSE(SetAutosaveAside(folder, "Mine")) << "no autosave";
    dir.Write("Autosave/Mine.xml.declined", "<LevelRoot/>");
    dir.Write("Autosave/Mine.xml", "<LevelRoot><Kid/></LevelRoot>");
    ASSERT_TRUE(SetAutosaveAside(folder, "Mine"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("Autosave/Mine.xml")));
    EXPECT_FALSE(AutosaveWorthRecovering(folder, "Mine"));
    EXPECT_EQ(TestSupport::ReadFile(dir.File("Autosave/Mine.xml.declined")), "<LevelRoot><Kid/></LevelRoot>");
}

}  // namespace
}  // namespace Game
