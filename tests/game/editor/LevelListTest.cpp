// The open list: the current name, the scrolling window, picking a line, and the empty and unreadable folders.

#include "game/editor/cLevelList.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Builds a listing whose names run L10, L11, and so on, so Names(15) gives L10 to L24, and a
// name's index in the list is its number minus 10. The tests below use that to read indices off
// names.
sLevelFolderListing Names(int count) {
    sLevelFolderListing listing;
    for (int i = 0; i < count; ++i) {
        std::string name = "L";
        name += std::to_string(10 + i);
        listing.names.push_back(name);
    }
    return listing;
}

TEST(LevelListTest, TheKeysMoveTheCurrentNameAndTheWindowFollowsIt) {
    cLevelList list;
    list.Fill(Names(15));
    EXPECT_EQ(list.Current(), "L10");
    // rfind with a start of 0 can only match at position 0, so this checks that the text begins
    // with the marked current line.
    EXPECT_EQ(list.Text().rfind("> L10\n", 0), 0u);
    list.Step(-1);
    EXPECT_EQ(list.Current(), "L10") << "stops at the top";
    // Step moves by the given count from index 0 to index 12, which is L22. With the window
    // starting at index 3, L12 at index 2 is no longer in the text.
    list.Step(12);
    EXPECT_EQ(list.Current(), "L22");
    EXPECT_EQ(list.FirstShown(), 3);
    EXPECT_NE(list.Text().find("> L22\n"), std::string::npos);
    EXPECT_EQ(list.Text().find("L12"), std::string::npos) << "scrolled out of the window";
    // Step clamps and does not wrap: 12 plus 100 is held at the last index, 14, which is L24.
    list.Step(100);
    EXPECT_EQ(list.Current(), "L24") << "stops at the bottom";
}

TEST(LevelListTest, AClickPicksTheLineUnderTheMouseAndABlankLinePicksNothing) {
    cLevelList list;
    list.Fill(Names(3));
    EXPECT_TRUE(list.PickLine(2));
    EXPECT_EQ(list.Current(), "L12");
    EXPECT_FALSE(list.PickLine(3));
    EXPECT_FALSE(list.PickLine(-1));
    EXPECT_EQ(list.Current(), "L12");
}

TEST(LevelListTest, AnEmptyOrUnreadableFolderOffersNothingToOpen) {
    cLevelList list;
    // An empty listing with no message shows a fixed placeholder and has no current name. Step and
    // PickLine on it must do nothing.
    list.Fill({});
    EXPECT_EQ(list.Text(), "(no level files)");
    EXPECT_FALSE(list.Current().has_value());
    list.Step(1);
    EXPECT_FALSE(list.PickLine(0));
    // The listing's second member is a message, and it is shown in place of the names.
    list.Fill({{}, "cannot read ./GameData/Level/: No such file or directory"});
    EXPECT_EQ(list.Text(), "cannot read ./GameData/Level/: No such file or directory");
    EXPECT_FALSE(list.Current().has_value());
}

}  // namespace
}  // namespace Game
