// The store of first-time hints seen: what the player's copy lists is seen,
// a hint marked seen is remembered across starts without touching the
// shipped copy, and a missing file leaves an empty store that still works.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/cLog.h"
#include "game/data/cHintStore.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

using Game::cHintStore;

// The store singleton is destroyed around each test; Restart destroys it again, so each simulated
// start reads the files afresh instead of keeping what is in memory.
class HintStoreTest : public ::testing::Test {
protected:
    void SetUp() override { cHintStore::Destroy(); }
    void TearDown() override {
        cHintStore::Destroy();
        Engine::cLog::Destroy();
    }

    cHintStore& Store() { return cHintStore::Instance(); }
    // Folder paths end in a slash; both the player's copy and the shipped copy sit under
    // PlayerData/hintresult.xml inside them.
    std::string Folder(const std::string& name) const { return dir.File(name) + "/"; }
    void WriteShipped(const std::string& body) {
        // The text is kept so a later test can check that the shipped file is left exactly as
        // written.
        shipped_text = "<HintResults>" + body + "</HintResults>";
        dir.Write("shipped/PlayerData/hintresult.xml", shipped_text);
    }
    // A new start of the game: the store is made afresh and reads the files.
    bool Restart() {
        cHintStore::Destroy();
        // The player folder comes first and the shipped one second; with neither file present Load
        // returns false, as the last test shows.
        return Store().Load(Folder("player"), Folder("shipped"));
    }
    std::string PlayerCopy() const { return TestSupport::ReadFile(dir.File("player/PlayerData/hintresult.xml")); }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    std::string shipped_text;
};

TEST_F(HintStoreTest, TheHintsTheFileListsAreSeenAndNoOthers) {
    // Only Seen elements with a non-empty name count: the empty name, the nameless Seen and the
    // Other element add nothing, so the count is 2; the check on "walk" shows that names match
    // with their case.
    WriteShipped(R"(<Seen name="Walk"/><Seen name=""/><Seen/><Other name="Grab"/><Seen name="Bomb"/>)");
    ASSERT_TRUE(Restart());
    struct Case {
        const char* hint;
        bool seen;
    };
    for (const Case& c : {Case{"Walk", true}, Case{"Bomb", true}, Case{"Grab", false}, Case{"", false},
                          Case{"walk", false}}) {
        EXPECT_EQ(Store().IsSeen(c.hint), c.seen) << c.hint;
    }
    EXPECT_EQ(Store().SeenCount(), 2u);
}

TEST_F(HintStoreTest, AHintMarkedSeenIsRememberedAtTheNextStartAndTheShippedCopyIsKept) {
    WriteShipped("");
    ASSERT_TRUE(Restart());
    // MarkSeen returns true here, and the mark survives the restarts below through the player's
    // copy, while the shipped file stays as written.
    EXPECT_TRUE(Store().MarkSeen("Slash"));
    EXPECT_TRUE(Store().IsSeen("Slash"));
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(Store().IsSeen("Slash"));
    EXPECT_FALSE(Store().IsSeen("Grab"));
    EXPECT_TRUE(Store().MarkSeen("Grab"));
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(Store().IsSeen("Slash"));
    EXPECT_TRUE(Store().IsSeen("Grab"));
    EXPECT_EQ(TestSupport::ReadFile(dir.File("shipped/PlayerData/hintresult.xml")), shipped_text);
}

TEST_F(HintStoreTest, MarkingAHintSeenTwiceWritesItOnce) {
    WriteShipped("");
    ASSERT_TRUE(Restart());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Store().MarkSeen("Key"));
    ASSERT_TRUE(Restart());
    // The entry occurs exactly once when its first and last positions in the player copy are the
    // same.
    const std::string copy = PlayerCopy();
    const std::string entry = R"(name="Key")";
    ASSERT_NE(copy.find(entry), std::string::npos) << copy;
    EXPECT_EQ(copy.find(entry), copy.rfind(entry)) << copy;
}

TEST_F(HintStoreTest, WithoutAnyFileTheStoreIsEmptyAndRemembersForTheRunAlone) {
    // With no file in either folder the load fails, yet MarkSeen still records the hint in memory;
    // it returns false and leaves no player copy on disk.
    EXPECT_FALSE(Restart());
    EXPECT_EQ(Store().SeenCount(), 0u);
    EXPECT_FALSE(Store().MarkSeen("Walk"));
    EXPECT_TRUE(Store().IsSeen("Walk"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("player/PlayerData/hintresult.xml")));
}

}  // namespace
