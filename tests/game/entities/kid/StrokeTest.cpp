// cStroke: tuning and its defaults, following the mouse over the ground,
// slashing only at speed with the left button held, frames of no length,
// the right-click grab that catches nothing, the skill rank, and standing
// still in the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/iPhysicsCmp.h"
#include "engine/platform/cGamepadState.h"
#include "game/entities/effects/cEmitterFairy.h"
#include "game/entities/effects/cEmitterRing.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cChallengeSpawner.h"
#include "tests/game/entities/kid/PlayerFixture.h"

namespace {

using Engine::Vector3;
using Game::cStroke;
using Game::eStrokeState;

// Sixty frames a second, so Run(0.2f, kFrame) takes 0.2 * 60 + 0.5 = 12.5, truncated to 12 steps,
// and Run(0.5f, kFrame) takes 30.
constexpr float kFrame = 1.0f / 60.0f;

// Each test sees the field from a camera at height 12, ten units behind the origin and looking at
// it, so points near the origin project onto the 640 x 480 view and mouse pixels cast rays down
// onto the stroke's flying plane at y 0.5.
class StrokeTest : public PlayerFixture {
protected:
    StrokeTest() { Aim({0.0f, 12.0f, -10.0f}, {0.0f, 0.0f, 0.0f}); }

    // Puts the mouse on the pixel where point shows.
    void PointAt(const Vector3& point) {
        // The projected pixel is rounded to the nearest whole pixel, so the ray cast back from it
        // can miss the point by up to half a pixel; this is why the position checks allow 0.1
        // units.
        const Vector3 pixel = camera.ProjectToScreen(point);
        Engine::cMouseState::Instance().Move(static_cast<int32_t>(std::lround(pixel.x)),
                                             static_cast<int32_t>(std::lround(pixel.y)));
    }
    // The tests use button 0 as the left button that slashes and button 1 as the right button that
    // grabs.
    static void Press(int button) { Engine::cMouseState::Instance().ButtonDown(button); }
    static void Release(int button) { Engine::cMouseState::Instance().ButtonUp(button); }

    // Used to catch NaN or infinity after frames of zero or negative length.
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

// A plain ghost set up as the level loader sets one up, with the stroke; null when it is refused.
Game::cBaseEnemy* MakeGhost(cStroke* stroke) {
    // Needs LoadGhostStats to have run first, so the enemy stats table knows the ghost kinds.
    Game::LevelObjectValues values;
    values.name = "BasicEnemy";
    values.stroke = stroke;
    // dynamic_cast gives null if the factory's DUMB_ENEMY is not a cBaseEnemy, and the helper then
    // returns null instead of using it.
    auto* ghost = dynamic_cast<Game::cBaseEnemy*>(Game::cGameFactory::Instance().Create(Game::GAME_ENT_TYPES::DUMB_ENEMY));
    if (ghost == nullptr) return nullptr;
    ghost->Init(values.name);
    // SetUpFromLevel reports refusal with false; that also yields null, so callers can ASSERT_NE
    // on the result.
    return dynamic_cast<Game::iLevelObject*>(ghost)->SetUpFromLevel(values) ? ghost : nullptr;
}

TEST_F(StrokeTest, MissingTuningFileGivesTheDefaultsAndALogLine) {
    // Only the .keep file sits in GameData/XML_Game, so Stroke.xml is missing and every value
    // below is the built-in default.
    cStroke* stroke = MakeStroke();
    const Game::StrokeTuning& t = stroke->Tuning();
    EXPECT_FLOAT_EQ(stroke->attack_power, 0.1f);
    EXPECT_FLOAT_EQ(t.rank_s, 0.5f);
    EXPECT_FLOAT_EQ(t.rank_c, 0.2f);
    EXPECT_FALSE(stroke->right_click_follow);
    EXPECT_FLOAT_EQ(stroke->max_energy, 0.0f);
    EXPECT_FLOAT_EQ(t.spring_const, 0.5f);
    EXPECT_FLOAT_EQ(t.slow_radius, 3.0f);
    EXPECT_FLOAT_EQ(stroke->slash_time, 0.001f);
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle);
    EXPECT_NE(LogText().find("Error: Tuning: cannot read the element Stroke"), std::string::npos);
}

TEST_F(StrokeTest, TuningFileIsReadAndEnergyStartsFull) {
    // Attributes left out of Stroke.xml, such as RankA, keep their defaults, and energy begins at
    // MaxEnergy, here 80.
    WriteTuning("Stroke", "FollowerAttackPower=\"25\" RankS=\"2\" RightClickFollow=\"true\" MaxEnergy=\"80\" "
                          "EnergyRegen=\"5\"");
    cStroke* stroke = MakeStroke();
    EXPECT_FLOAT_EQ(stroke->attack_power, 25.0f);
    EXPECT_FLOAT_EQ(stroke->Tuning().rank_s, 2.0f);
    EXPECT_FLOAT_EQ(stroke->Tuning().rank_a, 0.4f) << "missing attribute";
    EXPECT_TRUE(stroke->right_click_follow);
    EXPECT_FLOAT_EQ(stroke->energy, 80.0f);
    ASSERT_NE(stroke->physics, nullptr);
    EXPECT_EQ(stroke->physics->GetName(), "Stroke");
    EXPECT_EQ(stroke->physics->GetGroupName(), "Stroke");
    EXPECT_TRUE(stroke->physics->HasFlag(Engine::ePhysicsFlags::NoResponse));
}

TEST_F(StrokeTest, TheStrokeReachesTheMousePointOnTheFlyingPlaneInOneStep) {
    cStroke* stroke = MakeStroke();
    // Each point lies on the flying plane y 0.5 and is reached within a single 1/60 s step,
    // however far it is from the last one.
    const Vector3 points[] = {{3.0f, 0.5f, 2.0f}, {-4.0f, 0.5f, -1.0f}, {0.0f, 0.5f, 6.0f}};
    for (const Vector3& point : points) {
        PointAt(point);
        Step(kFrame);
        EXPECT_NEAR(stroke->position.x, point.x, 0.1f);
        EXPECT_NEAR(stroke->position.y, 0.5f, 1e-3f);
        EXPECT_NEAR(stroke->position.z, point.z, 0.1f);
    }
    Step(kFrame);
    // With the mouse unmoved the step has nowhere to go, so the velocity drops to nearly zero
    // instead of carrying on.
    EXPECT_LT(Engine::Length(stroke->physics->GetVelocity()), 1e-3f) << "a still mouse leaves the stroke still";
}

TEST_F(StrokeTest, SlashingCountsOnlyWithTheLeftButtonHeldAndAtSpeed) {
    struct Case {
        const char* what;
        bool held;
        float speed;  // units per second the mouse point moves
        bool slashing;
    };
    // Speeds of 12 units per second slash and 8 do not, so the threshold lies between those two.
    // The state is Slash whenever the button is held, even when the slashing flag stays false.
    const Case cases[] = {
        {"held and fast", true, 12.0f, true},
        {"held and slow", true, 8.0f, false},
        {"held and still", true, 0.0f, false},
        {"not held and fast", false, 12.0f, false},
    };
    for (const Case& c : cases) {
        // ReleaseAll at the end of each case clears the factory, so every case starts from a fresh
        // Idle stroke with slash_time 0.001.
        cStroke* stroke = MakeStroke();
        PointAt({0.0f, 0.5f, 0.0f});
        Step(kFrame);
        if (c.held) Press(0);
        float slashed = 0.0f;
        for (int frame = 1; frame <= 10; ++frame) {
            // The point moves speed * kFrame per frame, for example 12 / 60 = 0.2 units.
            PointAt({c.speed * kFrame * static_cast<float>(frame), 0.5f, 0.0f});
            Step(kFrame);
            // Frame 1 is not checked; frames 2 to 10 are, so a fast held case adds 9 / 60 s and
            // expects slash_time 0.001 + 0.15 = 0.151.
            if (frame > 1) {
                EXPECT_EQ(stroke->slashing, c.slashing) << c.what << " frame " << frame;
                if (stroke->slashing) slashed += kFrame;
            }
        }
        EXPECT_EQ(stroke->State(), c.held ? eStrokeState::Slash : eStrokeState::Idle) << c.what;
        EXPECT_NEAR(stroke->slash_time, 0.001f + slashed, 1e-4f) << c.what;
        if (c.held) Release(0);
        Step(kFrame);
        EXPECT_EQ(stroke->State(), eStrokeState::Idle) << c.what;
        EXPECT_FALSE(stroke->slashing) << c.what;
        Game::cGameFactory::Instance().ReleaseAll();
    }
}

// A pad's right trigger slashes as the left button does, its left trigger grabs as the right one.
TEST_F(StrokeTest, ThePadsTriggersSlashAndGrabLikeTheMouseButtons) {
    // FreshPlay clears only the keyboard and mouse, so this test clears the pad itself at the end
    // to leave no trigger held for later tests.
    Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    cStroke* stroke = MakeStroke();
    PointAt({0.0f, 0.5f, 0.0f});
    Step(kFrame);
    // A trigger at 0.8 counts as held, just as button 0 does.
    pad.Axis(Engine::PAD_RightTriggerAxis, 0.8f);
    for (int frame = 1; frame <= 5; ++frame) {
        PointAt({12.0f * kFrame * static_cast<float>(frame), 0.5f, 0.0f});
        Step(kFrame);
    }
    EXPECT_EQ(stroke->State(), eStrokeState::Slash);
    EXPECT_TRUE(stroke->slashing) << "the trigger held and the fairy fast";
    pad.Axis(Engine::PAD_RightTriggerAxis, 0.0f);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle);

    pad.Axis(Engine::PAD_LeftTriggerAxis, 1.0f);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Grab);
    EXPECT_TRUE(stroke->grabbing);
    // Twelve frames after the grab opens, a grab that caught nothing is back to Idle. A further
    // twelve with the trigger still held start no new grab; only a release followed by a press
    // does.
    Run(0.2f, kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle) << "a grab that caught nothing ends while the trigger is held";
    Run(0.2f, kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle) << "a held trigger is no fresh press";
    pad.Axis(Engine::PAD_LeftTriggerAxis, 0.0f);
    Step(kFrame);
    pad.Axis(Engine::PAD_LeftTriggerAxis, 1.0f);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Grab) << "pressed again, it grabs again";
    pad.Clear();
}

TEST_F(StrokeTest, StartingASlashSprinklesAndLightsTheDustTrail) {
    cStroke* stroke = MakeStroke();
    ASSERT_NE(stroke->FairyEmitter(), nullptr);
    EXPECT_FALSE(stroke->FairyEmitter()->enabled);
    // Two steps after the press the stroke is slashing. The dust emitter is on and the sprinkle
    // sound was played exactly once, not once per frame.
    Press(0);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Slash);
    EXPECT_TRUE(stroke->FairyEmitter()->enabled);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once FairySprinkle"), 1);
    Release(0);
    Step(kFrame);
    Step(kFrame);
    EXPECT_FALSE(stroke->FairyEmitter()->enabled);
}

TEST_F(StrokeTest, AFrameOfNoLengthNeverPutsNaNIntoThePosition) {
    cStroke* stroke = MakeStroke();
    PointAt({2.0f, 0.5f, 3.0f});
    Press(0);
    // Zero and negative frame lengths are mixed with a real one, and position, velocity,
    // target_offset and slash_time must stay finite after each.
    for (float dt : {0.0f, kFrame, 0.0f, -kFrame, 0.0f}) {
        Step(dt);
        EXPECT_TRUE(Finite(stroke->position)) << dt;
        EXPECT_TRUE(Finite(stroke->physics->GetVelocity())) << dt;
        EXPECT_TRUE(Finite(stroke->target_offset)) << dt;
        EXPECT_TRUE(std::isfinite(stroke->slash_time)) << dt;
    }
    Step(kFrame);
    EXPECT_NEAR(stroke->position.x, 2.0f, 0.1f) << "the next real frame reaches the mouse";
}

TEST_F(StrokeTest, AMouseRayThatMissesThePlaneLeavesTheStrokeWhereItWas) {
    cStroke* stroke = MakeStroke();
    PointAt({1.0f, 0.5f, 1.0f});
    Step(kFrame);
    const Vector3 reached = stroke->position;
    // From height 2 looking up, pixel row 100 lies above the middle of the view, so its ray rises
    // and never meets y 0.5. Over the 30 frames that follow the stroke keeps the point it reached.
    Aim({0.0f, 2.0f, 0.0f}, {0.0f, 4.0f, 10.0f});  // looking up at the sky
    Engine::cMouseState::Instance().Move(320, 100);
    Run(0.5f, kFrame);
    EXPECT_NEAR(Engine::Distance(stroke->position, reached), 0.0f, 1e-4f);
}

TEST_F(StrokeTest, MouseAtTheWindowsEdgesMapsOnePixelInside) {
    cStroke* stroke = MakeStroke();
    struct Case {
        int32_t x, y;
        uint32_t px, py;
    };
    // Each case pairs a raw mouse position with the pixel whose ray the stroke must land on.
    // Positions inside the view, such as 479, are kept, while 0, -5, 700, 20000 and 480 are
    // replaced by the pixel listed.
    const Case cases[] = {{0, 240, 1, 240}, {1, 240, 1, 240}, {700, 240, 638, 240}, {20000, 240, 1, 240},
                          {320, -5, 320, 1}, {320, 479, 320, 479}, {320, 480, 320, 478}};
    for (const Case& c : cases) {
        Engine::cMouseState::Instance().Move(c.x, c.y);
        Step(kFrame);
        const Engine::Ray ray = camera.MouseRay(c.px, c.py);
        // The expected point is where the ray of that pixel crosses the flying plane: distance =
        // (0.5 - origin.y) / direction.y along the ray.
        const float distance = (0.5f - ray.origin.y) / ray.direction.y;
        const Vector3 expected = ray.origin + ray.direction * distance;
        EXPECT_NEAR(stroke->position.x, expected.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(stroke->position.z, expected.z, 1e-3f) << c.x << "," << c.y;
    }
}

TEST_F(StrokeTest, ARightClickThatCatchesNothingEndsAfterTwoUpdates) {
    cStroke* stroke = MakeStroke();
    // A fresh right press opens the grab at once, with the ring emitter on at radius 0.5.
    Press(1);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Grab);
    EXPECT_TRUE(stroke->grabbing);
    ASSERT_NE(stroke->RingEmitter(), nullptr);
    EXPECT_TRUE(stroke->RingEmitter()->enabled);
    EXPECT_FLOAT_EQ(stroke->RingEmitter()->radius, 0.5f);
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Grab);
    // The third update ends an empty grab even though the button is still held, and the ring turns
    // off.
    Step(kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle) << "still holding the button";
    EXPECT_FALSE(stroke->grabbing);
    EXPECT_FALSE(stroke->RingEmitter()->enabled);
    Run(0.5f, kFrame);
    EXPECT_EQ(stroke->State(), eStrokeState::Idle) << "a held button is no fresh press";
    // Counted over the whole run, including the 30 held frames, so a held button plays the pick
    // sound only once.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once PickSound"), 1);
}

// Only the first enemy contact after a right click can grab, and only a
// grabbable enemy within reach on the ground, whatever the height it stands
// at below the fairy; releasing the button lets it go.
TEST_F(StrokeTest, TheFirstContactOfAnOpenGrabTakesAnEnemyWithinReach) {
    LoadGhostStats();
    cStroke* stroke = MakeStroke();
    Game::cBaseEnemy* ghost = MakeGhost(stroke);
    ASSERT_NE(ghost, nullptr);
    struct Case {
        const char* what;
        Vector3 offset;
        bool grabbable;
        bool grabbed;
    };
    // Reach is judged on the ground plane. The first offset is 0.6 * sqrt(2) ≈ 0.85 away and is
    // grabbed, the second ≈ 1.13 away is not, and the drop of 1.4 in y does not count.
    const Case cases[] = {
        {"within reach", {0.6f, 0.0f, 0.6f}, true, true},
        {"out of reach", {0.8f, 0.0f, 0.8f}, true, false},
        {"under the fairy, on a floor below its flight", {0.6f, -1.4f, 0.6f}, true, true},
        {"not grabbable", {0.1f, 0.0f, 0.0f}, false, false},
    };
    for (const Case& c : cases) {
        ghost->grabbable = c.grabbable;
        Press(1);
        Step(kFrame);
        ASSERT_EQ(stroke->State(), eStrokeState::Grab) << c.what;
        ghost->position = stroke->position + c.offset;
        stroke->OnEnemyContact(ghost);
        // The first contact closes the grab window whether or not it took the enemy.
        EXPECT_FALSE(stroke->grabbing) << c.what;
        EXPECT_EQ(stroke->grabbed == ghost, c.grabbed) << c.what;
        EXPECT_EQ(ghost->held, c.grabbed) << c.what;
        // This second contact would qualify on its own, being at distance 0 and grabbable, yet it
        // must change nothing because the window is closed.
        ghost->position = stroke->position;
        ghost->grabbable = true;
        stroke->OnEnemyContact(ghost);
        EXPECT_EQ(stroke->grabbed == ghost, c.grabbed) << c.what << ": a later contact grabs nothing";
        Run(0.2f, kFrame);
        // After 12 frames a held enemy keeps the stroke in Grab, while an empty grab has already
        // fallen back to Idle.
        EXPECT_EQ(stroke->State(), c.grabbed ? eStrokeState::Grab : eStrokeState::Idle) << c.what;
        // Releasing the button frees the enemy: grabbed becomes null and held becomes false.
        Release(1);
        Step(kFrame);
        EXPECT_EQ(stroke->State(), eStrokeState::Idle) << c.what;
        EXPECT_EQ(stroke->grabbed, nullptr) << c.what;
        EXPECT_FALSE(ghost->held) << c.what << ": released";
    }
}

TEST_F(StrokeTest, WithRightClickFollowAHeldEnemyIsDraggedOnTheGroundUnderTheFairy) {
    WriteTuning("Stroke", "RightClickFollow=\"true\"");
    LoadGhostStats();
    cStroke* stroke = MakeStroke();
    Game::cBaseEnemy* ghost = MakeGhost(stroke);
    ASSERT_NE(ghost, nullptr);
    PointAt({0.0f, 0.5f, 0.0f});
    Press(1);
    Step(kFrame);
    ghost->position = stroke->position;
    stroke->OnEnemyContact(ghost);
    ASSERT_EQ(stroke->grabbed, ghost);
    PointAt({4.0f, 0.5f, 3.0f});
    // After two steps the ghost's x and z match the fairy within 0.01, while it stays on the
    // ground at y 0. x above 3 shows it moved along toward the new point at x 4.
    Step(kFrame);
    Step(kFrame);
    EXPECT_NEAR(ghost->position.x, stroke->position.x, 0.01f);
    EXPECT_NEAR(ghost->position.z, stroke->position.z, 0.01f);
    EXPECT_FLOAT_EQ(ghost->position.y, 0.0f);
    EXPECT_GT(ghost->position.x, 3.0f) << "it came along";
}

TEST_F(StrokeTest, SkillRankFollowsHitsPerSecondOfSlashing) {
    cStroke* stroke = MakeStroke();
    struct Case {
        int hits;
        float slash_time;
        int rank;
    };
    // The rank comes from hits / slash_time: 0.2 a second gives 0, 0.3 gives 1, 0.4 gives 2, 0.5
    // gives 3, 0.6 gives 4, and 1 hit in 0.001 s (1000 a second) still gives 4. A slash_time of 0
    // gives -1.
    const Case cases[] = {
        {0, 0.001f, 0},  {2, 10.0f, 0},  {3, 10.0f, 1}, {4, 10.0f, 2},  {5, 10.0f, 3},
        {6, 10.0f, 4},   {1, 0.001f, 4}, {0, 0.0f, -1},
    };
    for (const Case& c : cases) {
        stroke->hits = c.hits;
        stroke->slash_time = c.slash_time;
        EXPECT_EQ(stroke->SkillRank(), c.rank) << c.hits << " in " << c.slash_time;
    }
}

TEST_F(StrokeTest, EnergyRefillsWhileIdleUpToItsMaximum) {
    WriteTuning("Stroke", "MaxEnergy=\"10\" EnergyRegen=\"4\"");
    cStroke* stroke = MakeStroke();
    // A negative energy is first raised to 0 and then refills at 4 per second: about 4 after one
    // second. After three more seconds 4 + 12 = 16 is capped at MaxEnergy 10.
    stroke->energy = -3.0f;
    Run(1.0f, kFrame);
    EXPECT_NEAR(stroke->energy, 4.0f, 0.1f) << "raised to 0, then 4 per second";
    Run(3.0f, kFrame);
    EXPECT_FLOAT_EQ(stroke->energy, 10.0f);
}

TEST_F(StrokeTest, TheStrokeStandsStillInTheMenuAndOnTheWinScreen) {
    // In these two level states the stroke must not move or slash, even with the left button held
    // and the mouse moved. Afterward the state goes back to 10, the value FreshPlay sets.
    for (int state : {3, 13}) {
        cStroke* stroke = MakeStroke();
        Game::cLevelManager::Instance().current_state = [state] { return state; };
        Press(0);
        PointAt({3.0f, 0.5f, 3.0f});
        Run(0.2f, kFrame);
        EXPECT_EQ(stroke->State(), eStrokeState::Idle) << state;
        EXPECT_EQ(stroke->position, (Vector3{0.0f, 0.0f, 0.0f})) << state;
        Release(0);
        Game::cLevelManager::Instance().current_state = [] { return 10; };
        Game::cGameFactory::Instance().ReleaseAll();
    }
}

TEST_F(StrokeTest, TheStrokeTellsTheLevelsKidAboutItself) {
    // With challenge_spawning on, the kid has a spawner. The stroke passed the kid through
    // LevelObjectValues must register itself with that spawner.
    Game::cGameData::Instance().challenge_spawning = true;
    Game::cKid* kid = MakeKid();
    cStroke* stroke = MakeStroke(kid);
    ASSERT_NE(kid->Spawner(), nullptr);
    EXPECT_EQ(kid->Spawner()->stroke, stroke);
}

}  // namespace
