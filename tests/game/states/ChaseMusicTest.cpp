// The chase in play: a level with a chaser on the kid's path, run by the
// gameplay state over the shipped data. The chase music takes over from the
// level music when the chaser sets out, grows louder as it comes, and hands
// the level music back when it stands at the end of the path; a chaser that
// reaches the kid kills her, and the death's music follows the chase's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/enemies/cChaseMusic.h"
#include "game/entities/kid/cKid.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

// The kid stands at the origin; the chaser's path runs straight at her from
// 26 units away, ending at end_x.
std::string ChaseLevel(float end_x) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<LevelRoot>
    <Kid posX="0.0" posY="-0.9" posZ="0.0">
        <waypoint posX="-26.0" posY="-0.9" posZ="0.0" />
        <waypoint posX=")" +
           std::to_string(end_x) + R"(" posY="-0.9" posZ="0.0" />
    </Kid>
    <ChaserEnemy posX="-26.0" posY="-0.9" posZ="0.0" />
    <GlobalAmbientLight Red="0.10" Green="0.13" Blue="0.22" Alpha="1.0" />
</LevelRoot>
)";
}

class ChaseMusicTest : public GameplayFixture {
protected:
    void TearDown() override {
        GameplayFixture::TearDown();
        cChaseMusic::Destroy();
    }

    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), event));
    }
    // Where the last event is in the sounds, or the end.
    std::ptrdiff_t Last(const std::string& event) const {
        const auto found = std::find(sounds.rbegin(), sounds.rend(), event);
        return found == sounds.rend() ? -1 : std::distance(sounds.begin(), found.base()) - 1;
    }
};

TEST_F(ChaseMusicTest, TheChaseMusicTakesOverGrowsAsTheChaserComesAndGivesTheLevelMusicBackAtThePathsEnd) {
    WriteLevel(0, ChaseLevel(-4.0f));
    state.Enter();
    ASSERT_NE(state.Kid(), nullptr);
    EXPECT_EQ(sounds.front(), "loop BGSound");
    Frames(5);
    EXPECT_EQ(Count("loop ChaserMusic"), 1u);
    EXPECT_EQ(Count("stop BGSound"), 1u);
    EXPECT_GT(Last("stop BGSound"), Last("loop BGSound"));
    const float far_volume = cChaseMusic::Instance().Volume();
    EXPECT_LT(far_volume, 0.5f);

    // The chaser climbs out of the ground and runs the 22 units at 3 units a second.
    float peak = far_volume;
    for (int frame = 0; frame < 12 * 50 && Count("stop ChaserMusic") == 0; ++frame) {
        Frame();
        EXPECT_GE(cChaseMusic::Instance().Volume(), peak - 1e-5f) << "it never grows quieter as the chaser comes";
        peak = std::max(peak, cChaseMusic::Instance().Volume());
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u) << "the chaser stood still at the path's end";
    EXPECT_GT(Last("loop BGSound"), Last("stop ChaserMusic")) << "and the level music is back";
    EXPECT_FALSE(state.Kid()->IsDead());
    EXPECT_FALSE(state.Kid()->chasing);
    state.Exit();
}

TEST_F(ChaseMusicTest, AChaserThatReachesTheKidKillsHerAndTheDeathsMusicFollowsTheChase) {
    WriteLevel(0, ChaseLevel(6.0f));
    state.Enter();
    ASSERT_NE(state.Kid(), nullptr);
    const float health = state.Kid()->health;
    for (int frame = 0; frame < 15 * 50 && !state.Kid()->IsDead(); ++frame) Frame();
    ASSERT_TRUE(state.Kid()->IsDead());
    EXPECT_LT(state.Kid()->damage, health) << "killed outright, not worn down";
    Frames(5);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u);
    EXPECT_GT(Last("once DeathMusic"), Last("stop ChaserMusic"));
    EXPECT_LT(Last("loop BGSound"), Last("loop ChaserMusic")) << "no level music comes back over the death";
    state.Exit();
}

}  // namespace
}  // namespace Game
