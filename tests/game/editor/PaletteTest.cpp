// The palette of 34 kinds and the lists the editor's wheel walks through.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/editor/PaletteKinds.h"
#include "game/editor/cPaletteList.h"

namespace Game {
namespace {

// Fills the list with the labels for indices 1 through kPaletteSize in index order, so a list
// position plus one equals the palette index.
cPaletteList KindsList() {
    std::vector<std::string> labels;
    for (int i = 1; i <= kPaletteSize; ++i) labels.emplace_back(PaletteLabel(i));
    return cPaletteList(labels);
}

TEST(PaletteTest, EveryIndexFromOneToThirtyFourHasItsLabelAndKind) {
    struct Case {
        int index;
        const char* label;
        GAME_ENT_TYPES::eGameEntityTypes type;
    };
    // These are sample indices, including both ends, 1 and 34. Each is checked both ways: label
    // and kind from the index, and the index back again from the kind.
    const Case cases[] = {{1, "Kid", GAME_ENT_TYPES::KID},
                          {5, "Spawner", GAME_ENT_TYPES::SPAWN_ENEMY},
                          {7, "MUK (J-I-B)", GAME_ENT_TYPES::JACK_IN_BOX},
                          {20, "Win Point", GAME_ENT_TYPES::WIN_POINT},
                          {21, "Boss Enemy", GAME_ENT_TYPES::BOSS_ENEMY},
                          {33, "Fog on", GAME_ENT_TYPES::FOG_TRIGGER_ON},
                          {34, "Fog off", GAME_ENT_TYPES::FOG_TRIGGER_OFF}};
    for (const Case& c : cases) {
        EXPECT_STREQ(PaletteLabel(c.index), c.label);
        // ASSERT ends the case here so the next line never dereferences an empty optional.
        ASSERT_TRUE(PaletteKind(c.index).has_value()) << c.index;
        EXPECT_EQ(PaletteKind(c.index)->type, c.type) << c.index;
        EXPECT_EQ(PaletteIndexOf(c.type), c.index);
    }
}

TEST(PaletteTest, AnyOtherIndexShowsNameNotFound) {
    // Zero, negative numbers and anything past 34 fall outside the palette. Each gets the same
    // fixed label and no kind.
    for (const int index : {0, -1, 35, 1000}) {
        EXPECT_STREQ(PaletteLabel(index), "name not found");
        EXPECT_FALSE(PaletteKind(index).has_value());
    }
}

TEST(PaletteTest, WheelDownAtTheFirstKindShowsTheLastOneFogOff) {
    cPaletteList palette = KindsList();
    ASSERT_EQ(palette.Index(), 1);
    // Index is 1-based and wraps at both ends. One step down from 1 lands on 34, and one step up
    // from 34 lands back on 1.
    palette.Step(-1);
    EXPECT_EQ(palette.Index(), 34);
    EXPECT_EQ(palette.Current(), "Fog off");
    palette.Step(1);
    EXPECT_EQ(palette.Current(), "Kid");
}

TEST(PaletteTest, TheLabelShowsFiveEntriesCentredOnTheCurrentOneWrappingAround) {
    cPaletteList palette = KindsList();
    // The window is two entries before the current one, the current one, and two after. At index
    // 1, the two before wrap round to 33 and 34.
    const std::array<std::string, 5> at_one{"Fog on", "Fog off", "Kid", "Dumb Enemy", "Dumb Fast Enemy"};
    EXPECT_EQ(palette.Window(), at_one);
    palette.Step(-1);
    const std::array<std::string, 5> at_last{"Rain On", "Fog on", "Fog off", "Kid", "Dumb Enemy"};
    EXPECT_EQ(palette.Window(), at_last);
}

TEST(PaletteTest, AShortListShowsEachEntryOnceAndAnEmptyOneNothing) {
    cPaletteList two({"Rock", "Tree"});
    // The window does not repeat entries to fill its five slots. The current entry, Rock, sits in
    // the middle slot, Tree follows it, and the rest stay empty.
    const std::array<std::string, 5> shown{"", "", "Rock", "Tree", ""};
    EXPECT_EQ(two.Window(), shown);
    // A default-built list sits at index 0 with an empty label. Step leaves it there and Select is
    // refused.
    cPaletteList none;
    none.Step(1);
    EXPECT_EQ(none.Index(), 0);
    EXPECT_EQ(none.Current(), "");
    EXPECT_FALSE(none.Select(1));
}

}  // namespace
}  // namespace Game
