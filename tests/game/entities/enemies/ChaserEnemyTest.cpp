// The chaser: it runs the kid's own path point by point and stands at its
// end, kills the kid outright on touch, cannot be hurt or held, growls near
// her, and hands the music over: the chase music in place of the level
// music, louder as the nearest chaser closes in, the level music back when
// the last chaser has stopped, silence for the death's music when she dies.
// The kid here is a real one, made as the level loader makes her, whose path
// holds the level's way points.

#include "game/entities/enemies/cChaserEnemy.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ePhysicsFlags.h"
#include "game/entities/enemies/cChaseMusic.h"
#include "game/entities/kid/cPath.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cChaserEnemy;
using Game::cChaseMusic;
using Game::eChaserState;
namespace Types = Game::GAME_ENT_TYPES;

// Builds a real kid and chasers from the game factory the way the level loader would, then reads
// the fixture's recorded sound events to check what played and in what order.
class ChaserEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    void SetUp() override {
        SpecialEnemyFixture::SetUp();
        Place(*kid, {0.0f, 0.0f, 500.0f});  // the fixture's bare kid stays out of the way
    }

    // The values the level loader hands an object named name at at.
    Game::LevelObjectValues Values(const std::string& name, const Vector3& at) {
        // Fills only the name, position and stroke. The kid and the way points stay at their
        // defaults, so each caller sets whichever of them it needs.
        Game::LevelObjectValues values;
        values.name = name;
        values.position = at;
        values.stroke = stroke.get();
        return values;
    }

    // A kid set up from a level element at at, with the way points, standing weightless.
    Game::cKid* Chased(const Vector3& at, const std::vector<Vector3>& waypoints) {
        // The position is set before SetUpFromLevel, and the way points go in through the level
        // values, so her Path() holds them. Gravity is turned off so she stays at the height she
        // was given. Her health of 1000 lets a test tell a touch kill apart from a death by
        // damage, because her damage then stays far below her health.
        auto* real = Game::cGameFactory::Instance().CreateTyped<Game::cKid>(Types::KID);
        real->Init("Kid");
        real->position = at;
        Game::LevelObjectValues values = Values("Kid", at);
        values.waypoints = waypoints;
        real->SetUpFromLevel(values);
        real->physics->SetFlag(Engine::ePhysicsFlags::Gravity, false);
        real->health = 1000.0f;
        return real;
    }

    // A chaser at at after the given kid, as the level loader hands it over.
    cChaserEnemy* Chaser(Game::cKid* chased, const Vector3& at) {
        // Returns null when SetUpFromLevel refuses the values. Every caller asserts against null
        // before it uses the chaser.
        auto* chaser = Game::cGameFactory::Instance().CreateTyped<cChaserEnemy>(Types::CHASER_ENEMY);
        chaser->Init("ChaserEnemy");
        chaser->position = at;
        Game::LevelObjectValues values = Values("ChaserEnemy", at);
        values.kid = chased;
        return chaser->SetUpFromLevel(values) ? chaser : nullptr;
    }

    // Returns a size_t so the tests can compare it with unsigned literals such as 0u and 1u.
    std::size_t Count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), event));
    }
    // Where event first comes in the sounds, or the end.
    std::size_t First(const std::string& event) const {
        // If the event never sounded, this returns sounds.size(). So First(a) < First(b) still
        // passes when a played and b never did, which is why the order checks are paired with
        // Count checks.
        return static_cast<std::size_t>(std::find(sounds.begin(), sounds.end(), event) - sounds.begin());
    }
};

// Over 600 steps, the test keeps each way point's closest approach and the frame it happened on.
// Rising frames prove the points were visited in order. The final waypoint value of 3 (the path's
// size) marks a path run to its end.
TEST_F(ChaserEnemyTest, ItRunsTheKidsPathPointByPointAndStandsAtItsEnd) {
    const std::vector<Vector3> path = {{-6.0f, 0.0f, 0.0f}, {-6.0f, 0.0f, 6.0f}, {4.0f, 0.0f, 6.0f}};
    Game::cKid* chased = Chased({10.0f, 0.0f, -10.0f}, path);
    cChaserEnemy* chaser = Chaser(chased, {-12.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->path, chased->Path());
    // 1e9 starts each minimum above any distance the chaser can reach in this test.
    std::vector<float> closest(path.size(), 1e9f);
    std::vector<int> closest_frame(path.size(), 0);
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        for (std::size_t i = 0; i < path.size(); ++i) {
            const float d = Engine::Length(chaser->position - path[i]);
            if (d < closest[i]) {
                closest[i] = d;
                closest_frame[i] = frame;
            }
        }
    }
    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_LT(closest[i], 0.1f) << "point " << i;
    EXPECT_LT(closest_frame[0], closest_frame[1]);
    EXPECT_LT(closest_frame[1], closest_frame[2]);
    EXPECT_EQ(chaser->waypoint, path.size());
    EXPECT_EQ(chaser->State(), eChaserState::Chase);
    EXPECT_FLOAT_EQ(Engine::LengthSquared(chaser->physics->GetVelocity()), 0.0f) << "it stands at the end";
    const Vector3 stood = chaser->position;
    Run(0.5f);
    EXPECT_FLOAT_EQ(Engine::Length(chaser->position - stood), 0.0f);
}

// Two steps are enough to reach Chase while the chaser is still below y = -4, so it starts under
// the ground. One more step shows a velocity whose length equals its speed and whose y is
// positive, so the heading aims at the way point's height as well.
TEST_F(ChaserEnemyTest, ItRunsAtItsSpeedAndClimbsOutOfTheGroundOnItsWayToTheFirstPoint) {
    Game::cKid* chased = Chased({10.0f, 0.0f, -10.0f}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 8.0f}});
    cChaserEnemy* chaser = Chaser(chased, {-8.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    Step();
    Step();
    ASSERT_EQ(chaser->State(), eChaserState::Chase);
    EXPECT_LT(chaser->position.y, -4.0f) << "one step of rising";
    Step();
    EXPECT_NEAR(Engine::Length(chaser->physics->GetVelocity()), chaser->speed, 1e-4f);
    EXPECT_GT(chaser->physics->GetVelocity().y, 0.0f) << "the heading takes the height too";
}

// Empty way points leave the kid with no path, so the chaser keeps its spawn x and z, never starts
// the chase music, and writes the quoted line to the engine log.
TEST_F(ChaserEnemyTest, ALevelWithoutAPathLeavesItStandingWithALogLine) {
    Game::cKid* chased = Chased({10.0f, 0.0f, -10.0f}, {});
    cChaserEnemy* chaser = Chaser(chased, {-8.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->path, nullptr);
    Run(2.0f);
    EXPECT_EQ(chaser->State(), eChaserState::Chase);
    EXPECT_FLOAT_EQ(chaser->position.x, -8.0f);
    EXPECT_FLOAT_EQ(chaser->position.z, 0.0f);
    EXPECT_EQ(Count("loop ChaserMusic"), 0u) << "no chase without a path";
    EXPECT_NE(EngineLog().find("Error: chaser \"chaserEnemy\": the level gives the kid no path to follow; it stands "
                               "still"),
              std::string::npos);
}

// The path runs from -4 to 2 and passes through the kid at the origin, so the chaser must reach
// her. Her damage stays under her health and her dead status bit is set, which shows the touch
// itself killed her.
TEST_F(ChaserEnemyTest, TouchingTheKidKillsHerWhateverHerHealth) {
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-4.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    cChaserEnemy* chaser = Chaser(chased, {-8.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    ASSERT_TRUE(RunUntil([&] { return chaser->State() == eChaserState::Caught; }, 8.0f));
    EXPECT_TRUE(chased->IsDead());
    EXPECT_LT(chased->damage, chased->health) << "not by damage";
    EXPECT_NE(chased->status & Game::cKid::kStatusDead, 0u);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u) << "the death's own music follows";
    EXPECT_LT(First("loop ChaserMusic"), First("stop ChaserMusic"));
    EXPECT_EQ(Count("loop BGSound"), 0u);
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 0);
}

// Setting damage equal to health kills her without the chaser. The chase must still stop its music
// once, leave the level music off, and drop its runner.
TEST_F(ChaserEnemyTest, WhenTheKidDiesOfSomethingElseTheChaseMusicStopsForTheDeathsOwn) {
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-20.0f, 0.0f, 3.0f}, {-10.0f, 0.0f, 3.0f}});
    ASSERT_NE(Chaser(chased, {-20.0f, 0.0f, 3.0f}), nullptr);
    Run(0.5f);
    ASSERT_EQ(cChaseMusic::Instance().Runners(), 1);
    chased->damage = chased->health;  // a ghost's touch, a trap, a blast
    Run(0.1f);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u);
    EXPECT_EQ(Count("loop BGSound"), 0u);
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 0);
}

// Two seconds of running come first so that the slash meets a moving chaser. With grabbing on, a
// hold is also possible, yet damage, hits, the grab and the slash sound all stay empty.
TEST_F(ChaserEnemyTest, TheStrokeNeitherHurtsNorHoldsIt) {
    Game::cKid* chased = Chased({10.0f, 0.0f, -10.0f}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}});
    cChaserEnemy* chaser = Chaser(chased, {-8.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    Run(2.0f);
    EXPECT_FALSE(chaser->grabbable);
    stroke->grabbing = true;
    SlashAt(*chaser, 0.5f);
    EXPECT_FLOAT_EQ(chaser->damage, 0.0f);
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_EQ(stroke->grabbed, nullptr);
    EXPECT_EQ(Count("once SlashMonster"), 0u);
}

// The path passes four units from the kid, so the nearest squared distance is 16. The 27 threshold
// sits a little above the comment's 26 to allow for the step's movement.
TEST_F(ChaserEnemyTest, ItGrowlsOnlyNearTheKid) {
    // Its growl reaches the square root of 4 * 4 + 10, about 5.1 units.
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-12.0f, 0.0f, 4.0f}, {12.0f, 0.0f, 4.0f}});
    cChaserEnemy* chaser = Chaser(chased, {-12.0f, 0.0f, 4.0f});
    ASSERT_NE(chaser, nullptr);
    bool growled_far = false;
    bool growled_near = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        // Comparing the growl counts before and after each step detects exactly the steps on which
        // a growl started.
        const std::size_t before = Count("once ChaserSound") + Count("once ChaserSound2");
        Step();
        if (Count("once ChaserSound") + Count("once ChaserSound2") == before) continue;
        // Measured after the step has moved it on by a twentieth of a unit.
        const float d2 = Engine::LengthSquared(chaser->position - chased->position);
        (d2 <= 27.0f ? growled_near : growled_far) = true;
    }
    EXPECT_TRUE(growled_near);
    EXPECT_FALSE(growled_far);
}

// A sound manager in which the chaser's growls are still sounding.
class GrowlingSounds : public RecordingSounds {
public:
    using RecordingSounds::RecordingSounds;
    // rfind at position 0 is a prefix test, so this reports both ChaserSound and ChaserSound2 as
    // still playing.
    bool IsPlaying(const std::string& name) const override { return name.rfind("ChaserSound", 0) == 0; }
};

TEST_F(ChaserEnemyTest, ItDoesNotGrowlOverAGrowlStillSounding) {
    // The replacement manager still records into the fixture's sounds, so Count works as usual.
    Engine::InstallSoundManager(std::make_unique<GrowlingSounds>(sounds));
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-12.0f, 0.0f, 4.0f}, {12.0f, 0.0f, 4.0f}});
    ASSERT_NE(Chaser(chased, {-12.0f, 0.0f, 4.0f}), nullptr);
    Run(10.0f);
    EXPECT_EQ(Count("once ChaserSound") + Count("once ChaserSound2"), 0u);
}

TEST_F(ChaserEnemyTest, TheChaseMusicTakesOverGrowsLouderAsItClosesInAndGivesBackTheLevelMusicAtThePathsEnd) {
    // The path runs straight at the kid and stops four units short of her.
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-26.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}});
    cChaserEnemy* chaser = Chaser(chased, {-26.0f, 0.0f, 0.0f});
    ASSERT_NE(chaser, nullptr);
    Run(0.2f);
    ASSERT_EQ(Count("loop ChaserMusic"), 1u);
    EXPECT_LT(First("loop ChaserMusic"), First("stop BGSound"));
    EXPECT_TRUE(chased->chasing);
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 1);

    std::vector<float> volumes;
    // The loop samples the volume on every frame until the chaser has passed its second and last
    // way point, with a cap of 600 frames.
    for (int frame = 0; frame < 60 * 10 && chaser->waypoint < 2; ++frame) {
        Step();
        volumes.push_back(cChaseMusic::Instance().Volume());
    }
    // Requiring more than 60 samples makes the sorted check span a real approach rather than a few
    // frames.
    ASSERT_GT(volumes.size(), 60u);
    EXPECT_NEAR(volumes.front(), cChaseMusic::kQuietest, 0.05f) << "quiet while it is far away";
    EXPECT_GT(volumes.back(), 0.9f) << "loud as it comes near";
    // is_sorted accepts equal neighbours, so the volume may hold steady between frames but never
    // fall.
    EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end())) << "rising all the way";
    EXPECT_EQ(Count("stop ChaserMusic"), 0u);

    // After the path's end, the chase music is expected to stop before the level music loops
    // again.
    Run(0.2f);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u);
    EXPECT_EQ(Count("loop BGSound"), 1u);
    EXPECT_LT(First("stop ChaserMusic"), First("loop BGSound"));
    EXPECT_FALSE(chased->chasing) << "the light goes back to its own colour";
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 0);
}

// Both chasers follow the same path, and the second starts ten units further back. So the first
// stays nearer until it stops, and then the far one alone sets the volume.
TEST_F(ChaserEnemyTest, WithTwoChasersTheNearerSetsTheVolumeAndTheChaseEndsWithTheLast) {
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-20.0f, 0.0f, 3.0f}, {-10.0f, 0.0f, 3.0f}});
    cChaserEnemy* near_one = Chaser(chased, {-20.0f, 0.0f, 3.0f});
    cChaserEnemy* far_one = Chaser(chased, {-30.0f, 0.0f, 3.0f});
    ASSERT_NE(near_one, nullptr);
    ASSERT_NE(far_one, nullptr);
    Run(1.0f);
    // A second chaser joining adds a runner but must not start the music a second time.
    EXPECT_EQ(Count("loop ChaserMusic"), 1u) << "one chase, one start of its music";
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 2);
    EXPECT_NEAR(cChaseMusic::Instance().Volume(),
                cChaseMusic::VolumeAt(Engine::Length(near_one->position - chased->position)), 0.02f);

    ASSERT_TRUE(RunUntil([&] { return near_one->waypoint == 2; }));
    Run(0.2f);
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 1);
    EXPECT_EQ(Count("stop ChaserMusic"), 0u) << "the other one still runs";
    EXPECT_NEAR(cChaseMusic::Instance().Volume(),
                cChaseMusic::VolumeAt(Engine::Length(far_one->position - chased->position)), 0.02f)
        << "the one still running leads";
    ASSERT_TRUE(RunUntil([&] { return far_one->waypoint == 2; }));
    Run(0.2f);
    EXPECT_EQ(Count("stop ChaserMusic"), 1u);
    EXPECT_EQ(Count("loop BGSound"), 1u);
}

// The distance 13 lies halfway from 2 to 24, and its volume 0.675 lies halfway from 1 to 0.35.
// Together with the flat ends at 0 and 100, the cases check a straight ramp between full and
// quietest.
TEST_F(ChaserEnemyTest, TheVolumeRangesFromQuietAScreenAwayToFullBesideTheKid) {
    const struct {
        float distance;
        float volume;
    } cases[] = {{0.0f, 1.0f}, {2.0f, 1.0f}, {13.0f, 0.675f}, {24.0f, 0.35f}, {100.0f, 0.35f}};
    for (const auto& c : cases) EXPECT_NEAR(cChaseMusic::VolumeAt(c.distance), c.volume, 1e-5f) << c.distance;
}

TEST_F(ChaserEnemyTest, AChaserTornDownWithItsLevelJustLeavesTheChase) {
    Game::cKid* chased = Chased({0.0f, 0.0f, 0.0f}, {{-20.0f, 0.0f, 3.0f}, {-10.0f, 0.0f, 3.0f}});
    ASSERT_NE(Chaser(chased, {-20.0f, 0.0f, 3.0f}), nullptr);
    Run(0.5f);
    ASSERT_EQ(cChaseMusic::Instance().Runners(), 1);
    // The count is taken before the release so the test can show that tearing the level down added
    // no sound events.
    const std::size_t played = sounds.size();
    // Releasing every factory object tears down the chaser, and its runner count must fall to zero
    // with it.
    Game::cGameFactory::Instance().ReleaseAll();
    EXPECT_EQ(cChaseMusic::Instance().Runners(), 0);
    EXPECT_EQ(sounds.size(), played) << "the state's exit silences the music, not the chaser";
}

}  // namespace
