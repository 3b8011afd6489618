// The achievements earned in play, each by the smallest run of the gameplay
// state that earns it, with the player's achievements in this test's own
// folder: a win of the garden (0), the trap garden (2), the long night (9)
// and the boss's stronghold (10) earns its level's achievement on the way to
// the results; a win without a checkpoint earns the "no checkpoint" one
// except on the levels that have none (0, 2, 5, 8); the kid's first death
// and the first door opened with a key earn theirs. The hundredth candy,
// the hammer's slam and the first ten levels at C or better are proved where
// they happen (the candy's, the hammer's and the main menu's tests).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/cBackgroundWriter.h"
#include "engine/platform/VirtualKeys.h"
#include "game/data/cAchievementStore.h"
#include "game/entities/kid/cKid.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

constexpr int kAchievements = 10;
// The play state asks for the results this long after the win.
constexpr float kSecondsToResults = 3.2f;
// The kid's intro (her lantern lit) ends well within this.
constexpr int kIntroFrames = 1000;

class AchievementEarningTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        std::string locked = "<AchievementResults>";
        for (int i = 0; i < kAchievements; ++i) locked += "<AchievementStat result=\"0\"/>";
        locked += "<CandyCount count=\"0\"/></AchievementResults>";
        dir.Write("shipped/PlayerData/achievementresult.xml", locked);
        cAchievementStore::Destroy();
        ASSERT_TRUE(cAchievementStore::Instance().Load(dir.File("player") + "/", dir.File("shipped") + "/"));
    }

    void TearDown() override {
        Engine::cBackgroundWriter::Instance().Flush();
        cAchievementStore::Destroy();
        GameplayFixture::TearDown();
    }

    static std::set<int> Unlocked() {
        std::set<int> unlocked;
        for (int i = 0; i < kAchievements; ++i) {
            if (cAchievementStore::Instance().IsUnlocked(i)) unlocked.insert(i);
        }
        return unlocked;
    }

    // Level number's run (the small level under that number), started and played until the kid's intro is over.
    void Play(int number) {
        WriteLevel(number, kSmallLevel);
        cLevelManager::Instance().current_number = number;
        state.Enter();
        for (int frame = 0; frame < kIntroFrames && state.Kid()->State() == eKidState::Intro; ++frame) Frame();
        ASSERT_EQ(state.Kid()->State(), eKidState::Stand);
    }
};

struct WinCase {
    int level;
    std::set<int> earned;
};

void PrintTo(const WinCase& c, std::ostream* out) { *out << "Level" << c.level; }

class WinAchievementTest : public AchievementEarningTest, public ::testing::WithParamInterface<WinCase> {};

// The small level's checkpoint stands away from the kid, so every win here is one without a checkpoint.
const WinCase kWins[] = {
    {0, {0}}, {1, {4}}, {2, {2}}, {5, {}}, {8, {}}, {9, {6, 4}}, {10, {8, 4}},
};

INSTANTIATE_TEST_SUITE_P(Levels, WinAchievementTest, ::testing::ValuesIn(kWins),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(WinAchievementTest, AWinEarnsItsLevelsAchievementsByTheTimeTheResultsAreAskedFor) {
    Play(GetParam().level);
    // She walks (W held) into the win.
    keys_down.push_back(Engine::kVK_W);
    Frames(2);
    ASSERT_EQ(state.Kid()->State(), eKidState::Walk);
    state.Kid()->status |= cKid::kStatusWon;
    Run(kSecondsToResults);
    EXPECT_EQ(Requested(), StateWinScreen);
    EXPECT_EQ(Unlocked(), GetParam().earned);
    state.Exit();
}

TEST_F(AchievementEarningTest, TheKidsFirstDeathEarnsItsAchievement) {
    Play(1);
    EXPECT_EQ(Unlocked(), std::set<int>{});
    cKid& kid = *state.Kid();
    kid.damage = kid.health;
    Frames(3);
    EXPECT_TRUE(kid.IsDead());
    EXPECT_EQ(Unlocked(), std::set<int>{1});
    state.Exit();
}

TEST_F(AchievementEarningTest, TheFirstDoorOpenedWithAKeyEarnsItsAchievementAndADoorTouchedWithoutOneDoesNot) {
    Play(1);
    cKid& kid = *state.Kid();
    kid.UseKey();
    EXPECT_EQ(Unlocked(), std::set<int>{}) << "no key, no door opened";
    kid.keys = 1;
    kid.UseKey();
    EXPECT_EQ(kid.keys, 0);
    EXPECT_EQ(Unlocked(), std::set<int>{3});
    state.Exit();
}

}  // namespace
}  // namespace Game
