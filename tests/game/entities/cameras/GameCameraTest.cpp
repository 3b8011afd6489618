// cGameCamera: the follow angle from "GameCamera.xml" and its defaults, the
// pass through the states that set-up leaves pending, a shot with a blend
// time of 0, a shot replaced during its hold, the shipped angle keeping
// the walking kid in the middle of a 1280 x 720 picture, and the lean toward
// a point asked to be framed that keeps it and the kid in the picture.

#include "game/entities/cameras/cGameCamera.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/platform/VirtualKeys.h"
#include "tests/game/entities/kid/PlayerFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/BuildPaths.h"

namespace {

using Engine::Vector3;
using Game::cGameCamera;
using Game::eGameCameraState;

constexpr float kFrame = 1.0f / 64.0f;
constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Something to follow.
class cMarker : public Engine::cEntity {
public:
    std::int32_t GetType() const override { return Game::GAME_ENT_TYPES::SAMPLE_ENTITY; }
};

class GameCameraTest : public PlayerFixture {
protected:
    // A game camera from the factory, set up, with a 1280 x 720 picture.
    cGameCamera* MakeCamera() {
        auto* made = Game::cGameFactory::Instance().CreateTyped<cGameCamera>(Game::GAME_ENT_TYPES::GAME_CAMERA);
        made->Setup();
        made->aspect = 1280.0f / 720.0f;
        made->viewportWidth = 1280.0f;
        made->viewportHeight = 720.0f;
        made->far = 400.0f;
        return made;
    }

    // A followed entity standing at the point.
    cMarker* Followed(const Vector3& at) {
        entity.position = at;
        followed = &entity;
        return &entity;
    }

    // Where the follow pose puts the eye for the kid at k.
    static Vector3 FollowEye(const Vector3& k, float azimuth, float latitude, float distance) {
        const float a = azimuth * 0.017453292f;
        const float l = latitude * 0.017453292f;
        const float s = std::sqrt(distance * distance + 1.0f);
        return k + Vector3{0, 1, 0} + s * Vector3{std::cos(l) * std::cos(a), std::sin(l), -std::cos(l) * std::sin(a)};
    }

    cMarker entity;
    Engine::iBaseEntity* followed = nullptr;
};

TEST_F(GameCameraTest, SetupReadsTheFollowAngleAndMissingValuesTakeTheirDefaults) {
    struct Case {
        const char* attributes;  // null: no file
        float azimuth, latitude, distance;
    };
    const Case cases[] = {
        {"Azimuth=\"-90\" Latitude=\"55\" Distance=\"70\"", -90.0f, 55.0f, 70.0f},
        {"Latitude=\"20\"", 0.0f, 20.0f, 10.0f},
        {nullptr, 0.0f, 0.0f, 0.0f},
        // Senseless values are logged and take their defaults: a view straight down has no orientation.
        {"Azimuth=\"1e30\" Latitude=\"90\" Distance=\"-5\"", 0.0f, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.File("GameData/XML_Game/GameCamera.xml"));
        if (c.attributes != nullptr) WriteTuning("GameCamera", c.attributes);
        cGameCamera* camera = MakeCamera();
        EXPECT_EQ(camera->base_azimuth, c.azimuth);
        EXPECT_EQ(camera->base_latitude, c.latitude);
        EXPECT_EQ(camera->base_distance, c.distance);
        EXPECT_EQ(camera->fieldOfView, 10.0f);
        EXPECT_EQ(camera->State(), eGameCameraState::Follow);
        EXPECT_FALSE(camera->has_control);
        EXPECT_EQ(camera->GetType(), Game::GAME_ENT_TYPES::GAME_CAMERA);
    }
    const std::string log = LogText();
    for (const char* attribute : {"Azimuth of", "Latitude of 90", "Distance of -5"}) {
        EXPECT_NE(log.find(std::string("Error: GameCamera.xml: ") + attribute), std::string::npos) << attribute;
    }
}

TEST_F(GameCameraTest, FollowPoseSitsAtTheAngleFromAboveTheKid) {
    struct Case {
        float azimuth, latitude, distance;
    };
    const Case cases[] = {{90.0f, 0.0f, 10.0f}, {-90.0f, 55.0f, 70.0f}, {30.0f, 40.0f, 20.0f}};
    for (const Case& c : cases) {
        cGameCamera* camera = MakeCamera();
        camera->base_azimuth = c.azimuth;
        camera->base_latitude = c.latitude;
        camera->base_distance = c.distance;
        const Vector3 k{3.0f, 0.0f, -4.0f};
        camera->follow = &followed;
        Followed(k);
        camera->Update(kFrame);
        ExpectNear(camera->target, k + Vector3{0, 1, 0});
        ExpectNear(camera->eye, FollowEye(k, c.azimuth, c.latitude, c.distance));
    }
    // Azimuth 90, latitude 0, distance 10: the eye is the square root of 101 toward -Z, level with the target.
    cGameCamera* camera = MakeCamera();
    camera->base_azimuth = 90.0f;
    camera->base_distance = 10.0f;
    camera->follow = &followed;
    camera->Update(kFrame);
    ExpectNear(camera->eye, Vector3{3.0f, 1.0f, -4.0f - std::sqrt(101.0f)});
}

TEST_F(GameCameraTest, TheMachineWaitsForFollowThenRunsThePendingPassInFourFramesShowingTheFollowPose) {
    cGameCamera* camera = MakeCamera();
    camera->base_azimuth = 90.0f;
    camera->base_distance = 10.0f;
    camera->Update(kFrame);
    EXPECT_EQ(camera->State(), eGameCameraState::Follow);  // nothing to follow: the machine stands

    const Vector3 k{1.0f, 0.0f, 2.0f};
    Followed(k);
    camera->follow = &followed;
    const eGameCameraState after[] = {eGameCameraState::BlendIn, eGameCameraState::Hold, eGameCameraState::BlendOut,
                                      eGameCameraState::Follow};
    for (eGameCameraState expected : after) {
        camera->Update(kFrame);
        EXPECT_EQ(camera->State(), expected);
        ExpectNear(camera->eye, FollowEye(k, 90.0f, 0.0f, 10.0f));
        ExpectNear(camera->target, k + Vector3{0, 1, 0});
    }
    EXPECT_FALSE(camera->has_control);
    EXPECT_LT(camera->shot_hold, 0.0f);
    EXPECT_TRUE(std::isfinite(camera->eye.x) && std::isfinite(camera->eye.y) && std::isfinite(camera->eye.z));
}

TEST_F(GameCameraTest, AShotWithBlendTimeZeroTakesEachPoseAtOnce) {
    cGameCamera* camera = MakeCamera();
    camera->base_azimuth = -90.0f;
    camera->base_latitude = 55.0f;
    camera->base_distance = 70.0f;
    const Vector3 k{0.0f, 0.0f, 0.0f};
    Followed(k);
    camera->follow = &followed;
    Run(0.25f, kFrame);  // past the pending pass of set-up
    ASSERT_EQ(camera->State(), eGameCameraState::Follow);

    Game::CinematicTarget shot;
    shot.azimuth = 0.0f;
    shot.latitude = 30.0f;
    shot.distance = 20.0f;
    shot.target = {10.0f, 0.0f, -5.0f};
    shot.blend_time = 0.0f;
    camera->StartShot(shot);
    // The shot's eye is its distance from the shot's target: azimuth 0 is +X.
    const Vector3 shot_eye = shot.target + 20.0f * Vector3{std::cos(0.5235988f), 0.5f, 0.0f};

    Step(kFrame);  // Follow sees the shot
    EXPECT_EQ(camera->State(), eGameCameraState::BlendIn);
    EXPECT_TRUE(camera->has_control);
    Step(kFrame);  // the blend's first frame is its last
    EXPECT_EQ(camera->State(), eGameCameraState::Hold);
    ExpectNear(camera->target, shot.target);
    ExpectNear(camera->eye, shot_eye);
    Run(3.0f, kFrame);  // the hold: three seconds, then below 0 in the next frame
    EXPECT_EQ(camera->State(), eGameCameraState::Hold);
    Step(kFrame);
    EXPECT_EQ(camera->State(), eGameCameraState::BlendOut);
    Step(kFrame);
    EXPECT_EQ(camera->State(), eGameCameraState::Follow);
    EXPECT_FALSE(camera->has_control);
    ExpectNear(camera->eye, FollowEye(k, -90.0f, 55.0f, 70.0f));
    EXPECT_TRUE(std::isfinite(camera->blend_timer));
}

TEST_F(GameCameraTest, ASecondShotDuringTheHoldTakesOverAtOnce) {
    cGameCamera* camera = MakeCamera();
    Followed({0.0f, 0.0f, 0.0f});
    camera->follow = &followed;
    Run(0.25f, kFrame);
    Game::CinematicTarget first;
    first.target = {5.0f, 0.0f, 0.0f};
    first.blend_time = 0.0f;
    camera->StartShot(first);
    Run(1.0f, kFrame);
    ASSERT_EQ(camera->State(), eGameCameraState::Hold);

    Game::CinematicTarget second;
    second.target = {-5.0f, 2.0f, 7.0f};
    camera->StartShot(second);
    EXPECT_EQ(camera->shot_hold, cGameCamera::kShotHold);
    Step(kFrame);
    EXPECT_EQ(camera->State(), eGameCameraState::Hold);
    ExpectNear(camera->target, second.target);
}

TEST_F(GameCameraTest, TheShippedAngleKeepsTheWalkingKidInTheMiddleOfThePicture) {
    const std::string shipped = TestSupport::SourceDir() + "/GameData/XML_Game/GameCamera.xml";
    dir.Write("GameData/XML_Game/GameCamera.xml", TestSupport::ReadFile(shipped));
    WriteTuning("Kid", "MidSpeed=\"4\" Health=\"30\"");
    cGameCamera* camera = MakeCamera();
    Game::cKid* kid = MakeKid();
    kid->SetCamera(camera);
    followed = kid;
    camera->follow = &followed;
    Run(1.5f, kFrame);  // the kid's intro
    const Vector3 start = kid->position;

    // W walks away from the camera: up the picture, toward -Z with the eye on +Z.
    Engine::cKeyboardState::Instance().KeyDown(Engine::kVK_W);
    float widest = 0.0f;
    for (int frame = 0; frame < 192; ++frame) {
        Step(kFrame);
        const Vector3 seen = camera->ProjectToScreen(kid->position + Vector3{0, 1, 0});
        widest = std::max({widest, std::fabs(seen.x - 640.0f), std::fabs(seen.y - 360.0f)});
    }
    EXPECT_LT(kid->position.z, start.z - 8.0f);
    // The camera steps before the physics moves the kid, so she is at most one
    // frame's walk (about 4 pixels) off the middle.
    EXPECT_LT(widest, 6.0f);
    EXPECT_GT(camera->eye.z, kid->position.z + 30.0f);
    EXPECT_GT(camera->eye.y, kid->position.y + 50.0f);
}

// Framing: how far the look-at point leans after four seconds of asking
// (five times the lean time: the easing is over) for a point at each offset from the kid.
TEST_F(GameCameraTest, FramingLeansTowardThePointByItsShareAtMostTheMostLeanAndOnlyWithinReach) {
    struct Case {
        Vector3 offset;  // of the framed point from the kid's feet
        Vector3 lean;
    };
    const float most = cGameCamera::kMostLean;
    const float share = cGameCamera::kFramingShare;
    const Case cases[] = {
        {{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, -5.0f * share}},
        {{3.0f, 0.0f, 4.0f}, {3.0f * share, 0.0f, 4.0f * share}},
        {{0.0f, 7.0f, -5.0f}, {0.0f, 0.0f, -5.0f * share}},  // height never tilts the view
        {{-12.0f, 0.0f, 0.0f}, {-most, 0.0f, 0.0f}},
        {{0.0f, 0.0f, -cGameCamera::kFramingReach - 0.5f}, {}},
        {{NAN, 0.0f, 0.0f}, {}},
    };
    const Vector3 k{2.0f, 0.0f, -3.0f};
    for (const Case& c : cases) {
        cGameCamera* camera = MakeCamera();
        Followed(k);
        camera->follow = &followed;
        for (float t = 0.0f; t < 4.0f; t += kFrame) {
            camera->FrameAlso(k + c.offset);
            camera->Update(kFrame);
        }
        ExpectNear(camera->Lean(), c.lean, 0.02f);
        if (camera->State() == eGameCameraState::Follow) ExpectNear(camera->target, k + Vector3{0, 1, 0} + camera->Lean());
    }
}

TEST_F(GameCameraTest, TheLeanEasesThereAndBackWithoutJumpingOrOvershooting) {
    cGameCamera* camera = MakeCamera();
    Followed({});
    camera->follow = &followed;
    const Vector3 boss{0.0f, 0.0f, -10.0f};
    const float full = -10.0f * cGameCamera::kFramingShare;
    float first_step = -1.0f;
    float biggest_step = 0.0f;
    Vector3 before = camera->Lean();
    const auto step = [&](bool asking) {
        if (asking) camera->FrameAlso(boss);
        camera->Update(kFrame);
        const float moved = Engine::Length(camera->Lean() - before);
        if (first_step < 0.0f) first_step = moved;
        biggest_step = std::max(biggest_step, moved);
        before = camera->Lean();
        EXPECT_GE(camera->Lean().z, full - 1e-4f) << "never beyond the full lean";
        EXPECT_LE(camera->Lean().z, 1e-4f) << "never back past the kid";
    };
    for (float t = 0.0f; t < 4.0f; t += kFrame) step(true);
    EXPECT_NEAR(camera->Lean().z, full, 0.02f);
    EXPECT_LT(first_step, 0.1f * biggest_step) << "the picture starts moving gently";
    // The asking stops (the boss has left play): the camera eases back over the kid.
    for (float t = 0.0f; t < 4.0f; t += kFrame) step(false);
    ExpectNear(camera->Lean(), {}, 0.02f);
    EXPECT_LT(biggest_step, 0.1f) << "no frame moves the picture by more than a tenth of a unit";
}

// A long frame (a hitch, or play's largest step) is as steady as many short ones.
TEST_F(GameCameraTest, TheLeanStaysSteadyAtLongSteps) {
    const float full = -10.0f * cGameCamera::kFramingShare;
    for (float dt : {0.1f, 0.5f, 2.0f}) {
        cGameCamera* camera = MakeCamera();
        Followed({});
        camera->follow = &followed;
        for (int frame = 0; frame < 40; ++frame) {
            camera->FrameAlso({0.0f, 0.0f, -10.0f});
            camera->Update(dt);
            EXPECT_GE(camera->Lean().z, full - 1e-4f) << dt;
            EXPECT_LE(camera->Lean().z, 1e-4f) << dt;
        }
        EXPECT_NEAR(camera->Lean().z, full, 0.02f) << dt;
    }
}

TEST_F(GameCameraTest, AResetOrANewSetUpForgetsTheLean) {
    cGameCamera* camera = MakeCamera();
    Followed({});
    camera->follow = &followed;
    for (float t = 0.0f; t < 1.0f; t += kFrame) {
        camera->FrameAlso({0.0f, 0.0f, -10.0f});
        camera->Update(kFrame);
    }
    ASSERT_LT(camera->Lean().z, -1.0f);
    camera->Setup();
    ExpectNear(camera->Lean(), {});
}

// The boss fight as the shipped camera shows it: the kid ten units south of
// the boss, beyond its hammers' reach. The follow pose alone leaves the boss
// off the top of a 1280 x 720 picture; framed, both stand well inside it.
TEST_F(GameCameraTest, FramedAtTheShippedAngleTheBossAndTheKidTenUnitsApartBothShow) {
    const std::string shipped = TestSupport::SourceDir() + "/GameData/XML_Game/GameCamera.xml";
    dir.Write("GameData/XML_Game/GameCamera.xml", TestSupport::ReadFile(shipped));
    const Vector3 kid{0.0f, 0.0f, 10.0f};
    // The boss of the last level stands about four units tall with its ring of icons.
    const Vector3 boss_feet{}, boss_head{0.0f, 4.0f, 0.0f};
    const auto inside = [](const Vector3& pixel, float margin) {
        return pixel.x > margin && pixel.x < 1280.0f - margin && pixel.y > margin && pixel.y < 720.0f - margin;
    };
    for (bool framed : {false, true}) {
        cGameCamera* camera = MakeCamera();
        Followed(kid);
        camera->follow = &followed;
        for (float t = 0.0f; t < 4.0f; t += kFrame) {
            if (framed) camera->FrameAlso(boss_feet);
            camera->Update(kFrame);
        }
        const bool boss_shows = inside(camera->ProjectToScreen(boss_head), 40.0f);
        EXPECT_EQ(boss_shows, framed);
        EXPECT_TRUE(inside(camera->ProjectToScreen(kid), 80.0f)) << "the kid stays well inside, framed or not";
    }
}

}  // namespace

