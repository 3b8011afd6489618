// The harvested play-test file, read from fixture files written here byte by byte.

#include "game/editor/HarvestedEvents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/game/editor/HarvestedRecords.h"
#include "tests/support/TempDir.h"

namespace Game {
namespace {

using TestSupport::HarvestedRecord;

class HarvestedEventsTest : public ::testing::Test {
protected:
    // The bytes are written in binary mode so none are translated. The temporary stream is closed
    // at the end of its statement, before the file is read.
    std::string Fixture(const std::string& bytes) {
        std::ofstream(dir.File("HarvestedInfo.txt"), std::ios::binary) << bytes;
        return dir.File("HarvestedInfo.txt");
    }
    TestSupport::TempDir dir;
};

// Records are filtered by both level and kind. Level 1's kid death and level 0's enemy death are
// left out of the kid list, and the kept records stay in file order.
TEST_F(HarvestedEventsTest, OnlyTheRecordsOfTheLevelAndKindAreReadInFileOrder) {
    const std::string path = Fixture(HarvestedRecord(0, kKidDeathEvent, 1.5f, -2.0f, 3.25f) +
                                     HarvestedRecord(0, kEnemyDeathEvent, 9, 9, 9) + HarvestedRecord(1, kKidDeathEvent, 8, 8, 8) +
                                     HarvestedRecord(0, kKidDeathEvent, -4.0f, 0.5f, 100.0f));
    const std::vector<Engine::Vector3> kid = ReadHarvestedEvents(path, 0, kKidDeathEvent, 1000);
    ASSERT_EQ(kid.size(), 2u);
    EXPECT_EQ(kid[0], (Engine::Vector3{1.5f, -2.0f, 3.25f}));
    EXPECT_EQ(kid[1], (Engine::Vector3{-4.0f, 0.5f, 100.0f}));
    const std::vector<Engine::Vector3> enemies = ReadHarvestedEvents(path, 0, kEnemyDeathEvent, 1000);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0], (Engine::Vector3{9, 9, 9}));
}

// Twelve hundred records carry x values 0 to 1199. A limit of 1000 keeps the first thousand, x 0
// through 999.
TEST_F(HarvestedEventsTest, AtMostTheLimitIsReadTheFirstOnes) {
    std::string bytes;
    for (int i = 0; i < 1200; ++i) bytes += HarvestedRecord(2, kKidDeathEvent, static_cast<float>(i), 0, 0);
    const std::vector<Engine::Vector3> points = ReadHarvestedEvents(Fixture(bytes), 2, kKidDeathEvent, 1000);
    ASSERT_EQ(points.size(), 1000u);
    EXPECT_EQ(points.front().x, 0.0f);
    EXPECT_EQ(points.back().x, 999.0f);
}

// A whole record is 14 bytes: level, kind and three 4-byte floats. The 9 trailing bytes form a
// partial record that is not read. A missing file gives an empty list.
TEST_F(HarvestedEventsTest, APartRecordAtTheEndAndAMissingFileGiveNothingMore) {
    const std::string whole = HarvestedRecord(0, kKidDeathEvent, 1, 2, 3);
    const std::string path = Fixture(whole + whole.substr(0, 9));
    EXPECT_EQ(ReadHarvestedEvents(path, 0, kKidDeathEvent, 1000).size(), 1u);
    EXPECT_TRUE(ReadHarvestedEvents(dir.File("missing.txt"), 0, kKidDeathEvent, 1000).empty());
}

}  // namespace
}  // namespace Game
