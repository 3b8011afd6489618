// cKid: tuning and its defaults, the walk relative to the camera, frame-rate
// independence, the intro, damage and death through the state machine, the
// developer keys, the win, doors and keys, and the light's colour blends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/cLog.h"
#include "engine/physics/iPhysicsCmp.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShaderManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cChallengeSpawner.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "game/entities/effects/cEmitterWalk.h"
#include "game/entities/kid/cKidKey.h"
#include "game/entities/kid/cPath.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/entities/kid/PlayerFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using Engine::Vector3;
using Game::cKid;
using Game::eKidState;

// One frame at 60 frames per second, the step most tests use.
constexpr float kFrame = 1.0f / 60.0f;

// A camera's eye and target. The tests measure walking in the horizontal plane of target - eye.
struct Heading {
    Vector3 eye;
    Vector3 target;
};

class KidTest : public PlayerFixture {
protected:
    // Destroys the gamepad singleton so stick values set in one test do not carry into the next.
    ~KidTest() override { Engine::cGamepadState::Destroy(); }

    // A kid past its intro, standing, with walking speed 4 and health 30.
    cKid* StandingKid(const Vector3& at = {0.0f, 0.0f, 0.0f}) {
        // A walking speed of 4 moves the kid 2 units in the half-second runs below, which is the
        // factor 2.0 in the walk checks.
        WriteTuning("Kid", "MidSpeed=\"4\" Health=\"30\"");
        cKid* kid = MakeKid(at);
        kid->SetCamera(&camera);
        // 1.2 s passes the 1.1 s intro, so the kid can stand and walk.
        Run(1.2f, kFrame);
        EXPECT_EQ(kid->State(), eKidState::Stand);
        return kid;
    }

    static void Hold(int key) { Engine::cKeyboardState::Instance().KeyDown(key); }
    static void Let(int key) { Engine::cKeyboardState::Instance().KeyUp(key); }
    // Drops the height so that only motion along the ground is compared.
    static Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }
};

TEST_F(KidTest, MissingTuningFilesGiveTheDefaultsAndALogLine) {
    cKid* kid = MakeKid();
    const Game::KidTuning& t = kid->Tuning();
    EXPECT_FLOAT_EQ(t.mid_speed, 1.0f);
    EXPECT_FLOAT_EQ(t.health, 1.0f);
    EXPECT_FLOAT_EQ(t.stun_duration, 2.0f);
    EXPECT_FLOAT_EQ(t.base_rate_of_spawn, 2.0f);
    EXPECT_FLOAT_EQ(t.rate_of_spawn_increment, 0.5f);
    EXPECT_FLOAT_EQ(t.min_rate_of_spawn, 0.6f);
    EXPECT_FLOAT_EQ(t.max_number_per_spawn, 6.0f);
    EXPECT_FLOAT_EQ(kid->health, 1.0f);
    EXPECT_FLOAT_EQ(kid->walk_speed, 1.0f);
    const std::string log = LogText();
    EXPECT_NE(log.find("Error: Tuning: cannot read the element Kid"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Tuning: cannot read the element KidLight"), std::string::npos) << log;
}

TEST_F(KidTest, TuningFilesAreReadAndMissingAttributesKeepTheirDefaults) {
    // MinRateOfSpawn is written as "0.2f" and is still expected to read as 0.2. HighSpeed and
    // DiffuseB are not given and keep their default of 1.
    WriteTuning("Kid", "MidSpeed=\"3.5\" Health=\"42\" StunDuration=\"0.75\" MinRateOfSpawn=\"0.2f\"");
    WriteTuning("KidLight", "DiffuseR=\"0.5\" DiffuseG=\"0.25\" InnerConeAngle=\"10\" ChaserLightB=\"0.125\"");
    cKid* kid = MakeKid();
    EXPECT_FLOAT_EQ(kid->walk_speed, 3.5f);
    EXPECT_FLOAT_EQ(kid->health, 42.0f);
    EXPECT_FLOAT_EQ(kid->Tuning().stun_duration, 0.75f);
    EXPECT_FLOAT_EQ(kid->Tuning().min_rate_of_spawn, 0.2f);
    EXPECT_FLOAT_EQ(kid->Tuning().high_speed, 1.0f) << "missing attribute";
    EXPECT_FLOAT_EQ(kid->LightTuning().inner_cone_degrees, 10.0f);
    EXPECT_FLOAT_EQ(kid->LightTuning().chaser_colour.z, 0.125f);
    EXPECT_FLOAT_EQ(kid->base_colour.x, 0.5f);
    EXPECT_FLOAT_EQ(kid->base_colour.y, 0.25f);
    EXPECT_FLOAT_EQ(kid->base_colour.z, 1.0f) << "missing attribute";
    ASSERT_NE(kid->Light(), nullptr);
    EXPECT_EQ(kid->Light()->light.type, Engine::LT_Spot);
    // With both files read, no tuning error line is logged.
    EXPECT_EQ(LogText().find("Error: Tuning"), std::string::npos);
}

TEST_F(KidTest, SenselessTuningValuesAreLoggedAndTakeTheirDefaults) {
    // A negative speed, zero health and a zero minimum rate are each rejected and logged. Cone
    // angles of -5 and 400 degrees fall back to 30 and 45.
    WriteTuning("Kid", "MidSpeed=\"-2\" Health=\"0\" MinRateOfSpawn=\"0\" BaseRateOfSpawn=\"nan\"");
    WriteTuning("KidLight", "InnerConeAngle=\"-5\" OuterConeAngle=\"400\"");
    cKid* kid = MakeKid();
    EXPECT_FLOAT_EQ(kid->walk_speed, 1.0f);
    EXPECT_FLOAT_EQ(kid->health, 1.0f);
    EXPECT_FLOAT_EQ(kid->Tuning().min_rate_of_spawn, 0.6f);
    EXPECT_FLOAT_EQ(kid->Tuning().base_rate_of_spawn, 2.0f);
    EXPECT_FLOAT_EQ(kid->LightTuning().inner_cone_degrees, 30.0f);
    EXPECT_FLOAT_EQ(kid->LightTuning().outer_cone_degrees, 45.0f);
    const std::string log = LogText();
    for (const char* attribute : {"Kid.xml: MidSpeed", "Kid.xml: Health", "Kid.xml: MinRateOfSpawn",
                                  "KidLight.xml: InnerConeAngle", "KidLight.xml: OuterConeAngle"}) {
        EXPECT_NE(log.find(std::string("Error: ") + attribute), std::string::npos) << attribute;
    }
    // A kid built from fallback values still finishes its intro and stands.
    Run(1.2f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Stand) << "the kid lives";
}

TEST_F(KidTest, SetupMakesTheKidsBodyLightKeyAndPath) {
    cKid* kid = MakeKid({1.0f, 0.0f, 2.0f});
    ASSERT_NE(kid->physics, nullptr);
    EXPECT_EQ(kid->physics->GetName(), "Kid");
    EXPECT_EQ(kid->physics->GetGroupName(), "Kid");
    EXPECT_FALSE(kid->physics->HasFlag(Engine::ePhysicsFlags::NoResponse));
    ASSERT_NE(kid->Light(), nullptr);
    EXPECT_EQ(kid->Light()->Name(), "gKidLight");
    ASSERT_NE(kid->CarriedKey(), nullptr);
    EXPECT_EQ(kid->CarriedKey()->name, "kidkey");
    EXPECT_FALSE(kid->CarriedKey()->Shown());
    ASSERT_NE(kid->Path(), nullptr);
    // The spawner exists only when cGameData's challenge_spawning is set, as the spawner tests
    // below do.
    EXPECT_EQ(kid->Spawner(), nullptr) << "challenges are off outside a game started from the menu";
    EXPECT_EQ(kid->State(), eKidState::Intro);
    EXPECT_TRUE(kid->IsFrozen());
    EXPECT_EQ(kid->position, (Vector3{1.0f, 0.0f, 2.0f}));
}

// The light's constants go to both stages of the lit materials that have a
// program, in the order StandardMat, ShadowMat, FairyMat; others are skipped.
TEST_F(KidTest, TheSpotlightIsBoundOnTheLitMaterialsShaders) {
    // Both stages declare gKidLightDiffuse, so each program has the light's constant to bind.
    const std::string vs = "uniform vec4 gKidLightDiffuse;\n";
    dir.Write("lit.vs", vs);
    dir.Write("lit.ps", vs);
    Engine::cResourceSystem& resources = Engine::cResourceSystem::Instance();
    Engine::iGPUProgram* programs[2] = {};
    const char* names[2] = {"FairyMat", "StandardMat"};
    // FairyMat gets its program first and StandardMat second. The kid's list is still expected in
    // StandardMat, FairyMat order.
    for (int i = 0; i < 2; ++i) {
        programs[i] = resources.ShaderManager()->CreateShaderProgram("lit.vs", dir.Path().string() + "/", "main",
                                                                     "lit.ps", dir.Path().string() + "/", "main");
        ASSERT_NE(programs[i], nullptr);
        resources.MaterialManager()->GetMaterial(names[i])->SetProgram(programs[i], resources.ShaderManager());
    }
    // OtherMat has no program and must not appear in the light's list.
    resources.MaterialManager()->GetMaterial("OtherMat");
    cKid* kid = MakeKid();
    // StandardMat's stages (programs[1]) come first, then FairyMat's (programs[0]).
    const std::vector<Engine::iShader*> expected{programs[1]->VertexStage(), programs[1]->PixelStage(),
                                                 programs[0]->VertexStage(), programs[0]->PixelStage()};
    EXPECT_EQ(kid->Light()->programs, expected);
    // A slot other than kNoSlot shows the light is enabled in the light manager. It must also be
    // in the shadow-caster list and have a shadow map.
    EXPECT_NE(kid->Light()->light.slot, Engine::LightRecord::kNoSlot) << "enabled in the light manager";
    const auto& casters = Engine::cShadowCasterList::Instance().Casters();
    EXPECT_NE(std::find(casters.begin(), casters.end(), kid->Light()), casters.end()) << "it casts shadows";
    EXPECT_NE(kid->Light()->shadowMap, nullptr);
}

// W walks away from the camera and A to its left, S toward it and D to its
// right, whichever way the camera looks; W wins over S and A over D.
TEST_F(KidTest, KeysWalkRelativeToTheCamera) {
    // One camera behind the origin looking along +z, one on a diagonal from (-6, 8, 6), so the
    // directions cannot come from fixed world axes.
    const Heading headings[] = {{{0.0f, 8.0f, -10.0f}, {0.0f, 0.0f, 0.0f}}, {{-6.0f, 8.0f, 6.0f}, {0.0f, 0.0f, 0.0f}}};
    struct Case {
        std::vector<int> keys;
        float forward;  // expected share of the motion along the view
        float left;     // and to the camera's left
    };
    // With W and A held, the kid is expected to move at the full walking speed, not faster. Each
    // component is then 2 × 0.707 ≈ 1.41 units.
    const float d = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{Engine::kVK_W}, 1.0f, 0.0f},  {{Engine::kVK_A}, 0.0f, 1.0f},
        {{Engine::kVK_S}, -1.0f, 0.0f}, {{Engine::kVK_D}, 0.0f, -1.0f},
        {{Engine::kVK_W, Engine::kVK_S}, 1.0f, 0.0f}, {{Engine::kVK_A, Engine::kVK_D}, 0.0f, 1.0f},
        {{Engine::kVK_W, Engine::kVK_A}, d, d},
    };
    for (const Heading& h : headings) {
        for (const Case& c : cases) {
            Aim(h.eye, h.target);
            cKid* kid = StandingKid();
            const Vector3 start = kid->position;
            for (int key : c.keys) Hold(key);
            Run(0.5f, kFrame);
            for (int key : c.keys) Let(key);
            const Vector3 moved = Flat(kid->position - start);
            const Vector3 forward = Engine::Normalise(Flat(h.target - h.eye));
            // left = up × forward. For forward (0, 0, 1) this gives (1, 0, 0).
            const Vector3 left = Engine::Cross({0.0f, 1.0f, 0.0f}, forward);
            EXPECT_NEAR(Engine::Dot(moved, forward), c.forward * 2.0f, 0.01f) << c.keys.size() << " keys";
            EXPECT_NEAR(Engine::Dot(moved, left), c.left * 2.0f, 0.01f) << c.keys.size() << " keys";
            // Releases all entities, so every case starts a new kid at the origin.
            Game::cGameFactory::Instance().ReleaseAll();
        }
    }
}

// The left stick walks in the keys' directions: up as W, right as D.
TEST_F(KidTest, TheLeftStickWalksWhereTheKeysDo) {
    const Heading headings[] = {{{0.0f, 8.0f, -10.0f}, {0.0f, 0.0f, 0.0f}}, {{-6.0f, 8.0f, 6.0f}, {0.0f, 0.0f, 0.0f}}};
    struct Case {
        float x, y;     // the stick, y down
        float forward;  // expected share of the motion along the view
        float left;     // and to the camera's left
    };
    const float d = 1.0f / std::sqrt(2.0f);
    // Stick y points down, so y = -1 walks forward like W, and x = -1 walks left like A.
    const Case cases[] = {{0.0f, -1.0f, 1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, -1.0f, 0.0f},
                          {1.0f, 0.0f, 0.0f, -1.0f}, {-d, -d, d, d}};
    Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    for (const Heading& h : headings) {
        for (const Case& c : cases) {
            Aim(h.eye, h.target);
            cKid* kid = StandingKid();
            const Vector3 start = kid->position;
            pad.Axis(Engine::PAD_LeftX, c.x);
            pad.Axis(Engine::PAD_LeftY, c.y);
            Run(0.5f, kFrame);
            pad.Clear();
            const Vector3 moved = Flat(kid->position - start);
            const Vector3 forward = Engine::Normalise(Flat(h.target - h.eye));
            const Vector3 left = Engine::Cross({0.0f, 1.0f, 0.0f}, forward);
            EXPECT_NEAR(Engine::Dot(moved, forward), c.forward * 2.0f, 0.01f) << c.x << ", " << c.y;
            EXPECT_NEAR(Engine::Dot(moved, left), c.left * 2.0f, 0.01f) << c.x << ", " << c.y;
            Game::cGameFactory::Instance().ReleaseAll();
        }
    }
}

// Inside the dead zone (a quarter of the travel) the kid stands; beyond it
// her speed grows evenly to the walking speed at the rim.
TEST_F(KidTest, TheStickWalksFasterTheFurtherPastItsDeadZoneItIsPushed) {
    Aim({0.0f, 8.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    struct Case {
        float push;
        float distance;  // in half a second at walking speed 4
    };
    // The expected distances fit a quarter dead zone. For a push of 0.4: (0.4 - 0.25) / 0.75 = 0.2
    // of full speed, so 0.2 × 2 = 0.4 units. A push of 0.625 gives 0.5 × 2 = 1, and a full push
    // gives 2. Pushes of 0.25 and below stand still.
    const Case cases[] = {{0.2f, 0.0f}, {0.25f, 0.0f}, {0.4f, 0.4f}, {0.625f, 1.0f}, {1.0f, 2.0f}};
    for (const Case& c : cases) {
        cKid* kid = StandingKid();
        const Vector3 start = kid->position;
        Engine::cGamepadState::Instance().Axis(Engine::PAD_LeftY, -c.push);
        // One frame decides the state, then the rest of the half second runs.
        Step(kFrame);
        EXPECT_EQ(kid->State(), c.distance > 0.0f ? eKidState::Walk : eKidState::Stand) << c.push;
        Run(0.5f - kFrame, kFrame);
        EXPECT_NEAR(Engine::Length(Flat(kid->position - start)), c.distance, 0.02f) << c.push;
        Engine::cGamepadState::Instance().Clear();
        Step(kFrame);
        EXPECT_EQ(kid->State(), eKidState::Stand) << "a stick let go stands the kid still";
        Game::cGameFactory::Instance().ReleaseAll();
    }
}

TEST_F(KidTest, HeldKeysWinOverTheStick) {
    Aim({0.0f, 8.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    cKid* kid = StandingKid();
    // A positive y pulls the stick back toward the camera. The kid still covers the full 2 units
    // along +z, so the held W key is what counts.
    Engine::cGamepadState::Instance().Axis(Engine::PAD_LeftY, 0.5f);
    Hold(Engine::kVK_W);
    Run(0.5f, kFrame);
    Let(Engine::kVK_W);
    Engine::cGamepadState::Instance().Clear();
    EXPECT_NEAR(kid->position.z, 2.0f, 0.01f) << "forward at the full walking speed";
}

TEST_F(KidTest, TheSameScriptedSecondEndsAtTheSamePlaceAtThirtyAndSixtyFramesPerSecond) {
    Aim({0.0f, 8.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
    Vector3 ends[2];
    const float rates[2] = {30.0f, 60.0f};
    for (int i = 0; i < 2; ++i) {
        cKid* kid = StandingKid();
        // The same script of held keys (W, then W with D, then D, then none) runs once at 30 and
        // once at 60 frames per second.
        const float dt = 1.0f / rates[i];
        Hold(Engine::kVK_W);
        Run(0.4f, dt);
        Hold(Engine::kVK_D);
        Run(0.3f, dt);
        Let(Engine::kVK_W);
        Run(0.2f, dt);
        Let(Engine::kVK_D);
        Run(0.1f, dt);
        ends[i] = kid->position;
        Game::cGameFactory::Instance().ReleaseAll();
    }
    EXPECT_GT(Engine::Length(ends[1]), 2.0f) << "the kid walked";
    // The two end points may differ by at most 1% of the distance walked at 60 frames per second.
    EXPECT_LE(Engine::Distance(ends[0], ends[1]), 0.01f * Engine::Length(ends[1]))
        << ends[0].x << "," << ends[0].z << " vs " << ends[1].x << "," << ends[1].z;
}

TEST_F(KidTest, TheIntroFreezesTheKidAndOpensTheLightsConeThenItStands) {
    // 0.017453292 converts degrees to radians. During the intro the inner cone must lie between 0
    // and 20 degrees, and it reaches its full angles only afterwards.
    WriteTuning("KidLight", "InnerConeAngle=\"20\" OuterConeAngle=\"40\"");
    cKid* kid = MakeKid();
    Hold(Engine::kVK_W);
    Run(0.5f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Intro);
    EXPECT_EQ(kid->position, (Vector3{0.0f, 0.0f, 0.0f})) << "no walking during the intro";
    const float inner = kid->Light()->light.innerCone;
    EXPECT_GT(inner, 0.0f);
    EXPECT_LT(inner, 20.0f * 0.017453292f);
    // 0.5 + 0.55 = 1.05 s is still inside the 1.1 s intro. The next 0.1 s reaches 1.15 s and ends
    // it.
    Run(0.55f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Intro) << "the intro lasts 1.1 s";
    Run(0.1f, kFrame);
    EXPECT_NE(kid->State(), eKidState::Intro);
    EXPECT_FALSE(kid->IsFrozen());
    EXPECT_NEAR(kid->Light()->light.innerCone, 20.0f * 0.017453292f, 1e-5f);
    EXPECT_NEAR(kid->Light()->light.outerCone, 40.0f * 0.017453292f, 1e-5f);
    // W has been held since the start, so the first frame after the intro walks.
    Step(kFrame);
    EXPECT_EQ(kid->State(), eKidState::Walk) << "W is still held";
}

TEST_F(KidTest, ReleasingTheKeysStandsTheKidStillAtOnceKeepingItsFall) {
    cKid* kid = StandingKid();
    Hold(Engine::kVK_W);
    Step(kFrame);
    EXPECT_EQ(kid->State(), eKidState::Walk);
    // A fall speed is added while walking. On release only the horizontal velocity is cleared, and
    // -3 on y stays.
    kid->physics->SetVelocity({kid->physics->GetVelocity().x, -3.0f, kid->physics->GetVelocity().z});
    Let(Engine::kVK_W);
    Step(kFrame);
    EXPECT_EQ(kid->State(), eKidState::Stand);
    EXPECT_EQ(kid->physics->GetVelocity(), (Vector3{0.0f, -3.0f, 0.0f}));
}

// Health is 30 and each contact deals 10, so the third contact reaches the health and kills. Each
// contact plays the hurt sound once, three in all.
TEST_F(KidTest, TheThirdGhostContactKillsAKidOfHealthThirty) {
    cKid* kid = StandingKid();
    for (int contact = 1; contact <= 3; ++contact) {
        kid->TakeDamage(10.0f);
        Step(kFrame);
        if (contact < 3) {
            EXPECT_EQ(kid->State(), eKidState::Stand) << contact;
            EXPECT_FALSE(kid->status & cKid::kStatusDead);
        }
    }
    EXPECT_EQ(kid->State(), eKidState::Death) << "damage equal to health kills";
    EXPECT_TRUE(kid->status & cKid::kStatusDead);
    EXPECT_TRUE(kid->physics->IsDisabled());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once GirlHurt"), 3);
    Hold(Engine::kVK_W);
    Run(1.0f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Death) << "death is final";
}

// The recorder collects the play-test events. Exactly one kKidDeath is expected, at the kid's
// place, even after a further second of death.
TEST_F(KidTest, ItsDeathIsReportedOnceAsAKidDeathWhereItDied) {
    TestSupport::PlayTestLog played;
    const TestSupport::ScopedPlayTestRecorder recorder(played);
    cKid* kid = StandingKid({4.0f, 0.0f, -7.5f});
    EXPECT_TRUE(played.events.empty()) << "a living kid reports nothing";
    kid->TakeDamage(500.0f);
    Step(kFrame);
    ASSERT_EQ(kid->State(), eKidState::Death);
    Run(1.0f, kFrame);
    ASSERT_EQ(played.events.size(), 1u);
    EXPECT_EQ(played.events[0].kind, Game::iPlayTestEvents::kKidDeath);
    EXPECT_NEAR(played.events[0].at.x, 4.0f, 0.05f);
    EXPECT_NEAR(played.events[0].at.z, -7.5f, 0.05f);
}

// 500 damage is held to the health of 30, and a negative hit brings damage down to 0, not below.
TEST_F(KidTest, DamageBeyondHealthIsClampedAndAWalkingKidDiesToo) {
    cKid* kid = StandingKid();
    Hold(Engine::kVK_D);
    Step(kFrame);
    ASSERT_EQ(kid->State(), eKidState::Walk);
    kid->TakeDamage(500.0f);
    Step(kFrame);
    EXPECT_EQ(kid->State(), eKidState::Death);
    EXPECT_FLOAT_EQ(kid->damage, 30.0f);
    kid->TakeDamage(-100.0f);
    Step(kFrame);
    EXPECT_FLOAT_EQ(kid->damage, 0.0f) << "damage stays within 0..health";
}

TEST_F(KidTest, TheDeathLightClosesToANarrowBeamInThreeSeconds) {
    WriteTuning("KidLight", "InnerConeAngle=\"30\" OuterConeAngle=\"50\"");
    cKid* kid = StandingKid();
    // Setting the dead status directly is enough for the next step to enter Death.
    kid->status |= cKid::kStatusDead;
    Step(kFrame);
    ASSERT_EQ(kid->State(), eKidState::Death);
    Step(kFrame);
    // 30 degrees is about 0.524 rad, so more than 0.4 after one frame means the cone has barely
    // started closing.
    EXPECT_GT(kid->Light()->light.innerCone, 0.4f) << "still nearly open";
    Run(3.0f, kFrame);
    EXPECT_NEAR(kid->Light()->light.innerCone, 0.08f, 1e-3f);
    EXPECT_NEAR(kid->Light()->light.outerCone, 0.2f, 1e-3f);
}

TEST_F(KidTest, DeveloperKeysActOnlyInDeveloperMode) {
    struct Case {
        bool developer;
        int key;
        bool dies;
        float health;
    };
    // In developer mode Q kills the kid and E raises its health to 99999. Outside developer mode
    // neither key does anything.
    const Case cases[] = {
        {false, Engine::kVK_Q, false, 30.0f},
        {false, Engine::kVK_E, false, 30.0f},
        {true, Engine::kVK_Q, true, 30.0f},
        {true, Engine::kVK_E, false, 99999.0f},
    };
    for (const Case& c : cases) {
        // The setting is changed before each kid is made and stays for the rest of the test.
        Engine::cEngineSettings::Instance().developer_mode = c.developer;
        cKid* kid = StandingKid();
        Hold(c.key);
        Step(kFrame);
        Step(kFrame);
        Let(c.key);
        EXPECT_EQ(kid->State() == eKidState::Death, c.dies) << c.developer << " " << c.key;
        EXPECT_FLOAT_EQ(kid->health, c.health) << c.developer << " " << c.key;
        Game::cGameFactory::Instance().ReleaseAll();
    }
}

TEST_F(KidTest, OnlyAWalkingKidFloatsAwayWhenItWins) {
    cKid* kid = StandingKid();
    // The won status has no effect on a standing kid. The next walk turns it into Float, which
    // disables the body and never ends.
    kid->status |= cKid::kStatusWon;
    Run(0.5f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Stand) << "a kid standing still cannot win";
    Hold(Engine::kVK_W);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(kid->State(), eKidState::Float);
    EXPECT_TRUE(kid->physics->IsDisabled());
    Let(Engine::kVK_W);
    Run(0.5f, kFrame);
    EXPECT_EQ(kid->State(), eKidState::Float) << "the float is final";
}

TEST_F(KidTest, ALockedDoorTouchedEveryFrameSoundsOnceEveryThreeSeconds) {
    cKid* kid = StandingKid();
    // Six seconds of touching every frame, with a three-second wait between lock sounds, gives two
    // sounds.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        kid->LockedDoorTouched();
        Step(kFrame);
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once DoorLock"), 2);
}

// UseKey takes one key and hides the carried key only when the count reaches 0. The second opening
// follows within 3 s, so DoorOpen sounds once. A third call with no keys leaves the count at 0.
TEST_F(KidTest, OpeningADoorWithTheLastKeyHidesTheCarriedKey) {
    cKid* kid = StandingKid();
    kid->keys = 2;
    kid->CarriedKey()->Show(true);
    kid->UseKey();
    EXPECT_EQ(kid->keys, 1);
    EXPECT_TRUE(kid->CarriedKey()->Shown());
    kid->UseKey();
    EXPECT_EQ(kid->keys, 0);
    EXPECT_FALSE(kid->CarriedKey()->Shown());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "once DoorOpen"), 1) << "the second opening is within 3 s";
    kid->UseKey();
    EXPECT_EQ(kid->keys, 0) << "no key, no opening";
}

// Reset clears damage, the chase and every status bit except Frozen, and moves the kid. It keeps
// keys and candy and restarts the intro.
TEST_F(KidTest, ResetKeepsKeysAndCandyAndStartsTheIntroAgain) {
    cKid* kid = StandingKid();
    kid->keys = 2;
    kid->candy = 7;
    kid->damage = 12.0f;
    kid->status = cKid::kStatusSlowed | cKid::kStatusWon;
    kid->StartChase();
    kid->Reset(Vector3{3.0f, 0.0f, 4.0f});
    EXPECT_EQ(kid->keys, 2);
    EXPECT_EQ(kid->candy, 7);
    EXPECT_EQ(kid->damage, 0.0f);
    EXPECT_EQ(kid->status, cKid::kStatusFrozen) << "the intro freezes the kid";
    EXPECT_FALSE(kid->chasing);
    EXPECT_EQ(kid->position, (Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(kid->State(), eKidState::Intro);
}

TEST_F(KidTest, AChallengeTurnsTheLightToItsColourAndBackAndResumesTheLevelMusic) {
    // A white base light, a red challenge light and a blue chaser light, so every colour check
    // reads a single channel.
    WriteTuning("KidLight", "DiffuseR=\"1\" DiffuseG=\"1\" DiffuseB=\"1\" ChallengeLightR=\"1\" ChallengeLightG=\"0\" "
                            "ChallengeLightB=\"0\" ChaserLightR=\"0\" ChaserLightG=\"0\" ChaserLightB=\"1\"");
    cKid* kid = StandingKid();
    kid->StartChase();
    Run(1.5f, kFrame);
    EXPECT_NEAR(kid->LightColour().z, 1.0f, 1e-4f);
    EXPECT_NEAR(kid->LightColour().x, 0.0f, 1e-4f) << "the chase colour";
    // A 2 s challenge started after 1.5 s of chase. After 1.5 s more, 0.5 s remain, which
    // ChallengeSeconds reports as 0.
    kid->StartChallenge(2.0f);
    Run(1.5f, kFrame);
    EXPECT_EQ(kid->ChallengeSeconds(), 0) << "half a second left";
    EXPECT_NEAR(kid->LightColour().x, 1.0f, 1e-4f) << "a challenge during a chase shows the challenge colour";
    EXPECT_NEAR(kid->LightColour().z, 0.0f, 1e-4f);
    Run(2.0f, kFrame);
    EXPECT_FALSE(kid->challenge_light_active);
    EXPECT_NEAR(kid->LightColour().z, 1.0f, 1e-4f) << "the chase goes on";
    // Finds the resumed level music, then requires the challenge sound's stop at or after it.
    const auto resumed = std::find(sounds.begin(), sounds.end(), "loop BGSound");
    EXPECT_NE(resumed, sounds.end());
    EXPECT_NE(std::find(resumed, sounds.end(), "stop ChallengeSound"), sounds.end());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "loop ChaserMusic"), 1);
}

TEST_F(KidTest, AnEndedChaseBringsBackTheLevelMusicAndTheLightsOwnColour) {
    WriteTuning("KidLight", "DiffuseR=\"1\" DiffuseG=\"1\" DiffuseB=\"1\" ChaserLightR=\"0\" ChaserLightG=\"0\" "
                            "ChaserLightB=\"1\"");
    cKid* kid = StandingKid();
    // With no chase running, EndChase plays nothing.
    kid->EndChase();
    EXPECT_TRUE(sounds.empty()) << "no chase, nothing to end";
    kid->StartChase();
    Run(1.5f, kFrame);
    kid->EndChase();
    EXPECT_FALSE(kid->chasing);
    // The chase swaps the level music for the chase music, and its end swaps them back, in exactly
    // this order.
    EXPECT_EQ(sounds, (std::vector<std::string>{"loop ChaserMusic", "stop BGSound", "stop ChaserMusic", "loop BGSound"}));
    Run(1.5f, kFrame);
    EXPECT_NEAR(kid->LightColour().x, 1.0f, 1e-4f) << "back to its own colour";
}

// A challenge holds the level music back; its own end brings it back, once.
TEST_F(KidTest, AChaseEndedDuringAChallengeLeavesTheLevelMusicToTheChallengesEnd) {
    cKid* kid = StandingKid();
    kid->StartChase();
    // The chase ends inside a 1 s challenge. The level music must wait for the challenge to end
    // and then resume once.
    kid->StartChallenge(1.0f);
    kid->EndChase();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "loop BGSound"), 0);
    Run(2.5f, kFrame);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "loop BGSound"), 1);
}

TEST_F(KidTest, PlaceOnPathPutsTheKidOnAPointAndHeadsItTowardTheNext) {
    cKid* kid = StandingKid();
    kid->Path()->AddPoint({2.0f, 0.0f, 2.0f});
    kid->Path()->AddPoint({2.0f, 5.0f, 6.0f});
    // The heading points from point 0 toward point 1 with its height dropped: (0, 5, 4) becomes
    // (0, 0, 1).
    kid->PlaceOnPath(0);
    EXPECT_EQ(kid->position, (Vector3{2.0f, 0.0f, 2.0f}));
    EXPECT_NEAR(kid->heading.z, 1.0f, 1e-6f);
    EXPECT_NEAR(kid->heading.y, 0.0f, 1e-6f);
    kid->PlaceOnPath(1);
    EXPECT_EQ(kid->position, (Vector3{2.0f, 5.0f, 6.0f}));
    // Index 2 is past the last point, so the kid stays at point 1.
    kid->PlaceOnPath(2);
    EXPECT_EQ(kid->position, (Vector3{2.0f, 5.0f, 6.0f})) << "no third point";
}

TEST_F(KidTest, ChallengeSpawnerPicksKindsByTheDrawAndSpeedsUpItsWaves) {
    struct Case {
        float r;
        Game::GAME_ENT_TYPES::eGameEntityTypes kind;
    };
    namespace T = Game::GAME_ENT_TYPES;
    // The draws bound the kinds: up to 0.5 a plain ghost, up to 0.7 a fast one, up to 0.9 a sturdy
    // one, up to 0.95 a bomb, and above that a witch.
    const Case cases[] = {{0.0f, T::DUMB_ENEMY},       {0.5f, T::DUMB_ENEMY},    {0.51f, T::DUMB_ENEMY_FAST},
                          {0.7f, T::DUMB_ENEMY_FAST},  {0.71f, T::DUMB_ENEMY_HP}, {0.9f, T::DUMB_ENEMY_HP},
                          {0.91f, T::BOMB_ENEMY},      {0.95f, T::BOMB_ENEMY},   {0.96f, T::WITCH_ENEMY}};
    for (const Case& c : cases) EXPECT_EQ(Game::cChallengeSpawner::KindFor(c.r), c.kind) << c.r;

    Game::cGameData::Instance().challenge_spawning = true;
    cKid* kid = StandingKid();
    Game::cChallengeSpawner* spawner = kid->Spawner();
    ASSERT_NE(spawner, nullptr);
    EXPECT_FALSE(spawner->active);
    kid->StartChallenge(10.0f);
    EXPECT_TRUE(spawner->active);
    // With the default base rate of 2 s, the first wave comes at 2 s. The rate then drops by the
    // 0.5 increment to 1.5, and the timer restarts near 1.5.
    Run(2.05f, kFrame);
    EXPECT_FLOAT_EQ(spawner->rate, 1.5f) << "the first wave came after 2 s";
    EXPECT_GE(spawner->timer, 1.4f);
    // After 10.05 s the 10 s challenge is over. The rate has fallen 2, 1.5, 1.0 and is held at the
    // 0.6 minimum.
    Run(8.0f, kFrame);
    EXPECT_FALSE(spawner->active) << "the challenge ran out";
    EXPECT_FLOAT_EQ(spawner->rate, 0.6f) << "waves come no sooner than the minimum";
}

// Every enemy of a wave rises five units from the kid, aimed at the kid and
// knowing the stroke.
TEST_F(KidTest, ChallengeWavesRaiseEnemiesRoundTheKid) {
    // Loads the ghost stats so the spawned enemies can set themselves up.
    LoadGhostStats();
    Game::cGameData::Instance().challenge_spawning = true;
    cKid* kid = StandingKid();
    Game::cStroke* stroke = MakeStroke(kid);
    kid->StartChallenge(8.0f);
    std::vector<Game::cBaseEnemy*> seen;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step(kFrame);
        // Each enemy is checked only in the first frame it appears: 5 units from the kid on the
        // ground plane, aimed at the kid and knowing the stroke.
        for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
            auto* enemy = dynamic_cast<Game::cBaseEnemy*>(entity);
            if (enemy == nullptr || std::find(seen.begin(), seen.end(), enemy) != seen.end()) continue;
            seen.push_back(enemy);
            const Vector3 apart = Flat(enemy->position - kid->position);
            EXPECT_NEAR(Engine::Length(apart), 5.0f, 0.05f);
            EXPECT_EQ(enemy->kid, kid);
            EXPECT_EQ(enemy->stroke, stroke);
            EXPECT_TRUE(enemy->active);
        }
    }
    EXPECT_GE(seen.size(), 2u) << "waves every 2 s or sooner, nine in ten of them ghosts";
    EXPECT_EQ(LogText().find("refused its set-up"), std::string::npos);
}

// One draw in twenty is a bomb and one a witch: a long challenge brings both,
// set up like the ghosts, which are never refused.
TEST_F(KidTest, ChallengeWavesReleaseBombsAndWitchesToo) {
    LoadGhostStats();
    Game::cGameData::Instance().challenge_spawning = true;
    cKid* kid = StandingKid();
    kid->health = 1e9f;  // the waves must not end the run
    Game::cStroke* stroke = MakeStroke(kid);
    kid->StartChallenge(200.0f);
    std::set<std::int32_t> kinds;
    // Double-length frames for up to 200 s, stopping as soon as all five kinds have been seen.
    for (int frame = 0; frame < 200 * 30 && kinds.size() < 5; ++frame) {
        Step(2.0f * kFrame);
        for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
            auto* enemy = dynamic_cast<Game::cBaseEnemy*>(entity);
            if (enemy == nullptr || kinds.count(enemy->GetType()) != 0) continue;
            kinds.insert(enemy->GetType());
            EXPECT_EQ(enemy->kid, kid);
            EXPECT_EQ(enemy->stroke, stroke);
            EXPECT_TRUE(enemy->active);
        }
    }
    namespace T = Game::GAME_ENT_TYPES;
    EXPECT_EQ(kinds, (std::set<std::int32_t>{T::DUMB_ENEMY, T::DUMB_ENEMY_HP, T::DUMB_ENEMY_FAST, T::BOMB_ENEMY,
                                             T::WITCH_ENEMY}));
    EXPECT_EQ(LogText().find("refused its set-up"), std::string::npos);
}

// The shipped numbers make a fair game: the kid outlasts two plain ghosts and
// falls to the third, outwalks them, survives a hammer slam by a sliver, and
// the stroke fells a ghost in a few hits.
TEST_F(KidTest, ShippedTuningMakesAFairGame) {
    // Reads the game's data files from the source tree, not from the test's folder.
    const std::string game_folder = TestSupport::SourceDir() + "/GameData/XML_Game/";
    Game::cEnemyStatsTable& stats = Game::cEnemyStatsTable::Instance();
    ASSERT_TRUE(stats.Load(game_folder + "GameStats/", "EnemyStats.xml"));
    const auto ghost = stats.Find("DollEnemy");
    ASSERT_TRUE(ghost.has_value());
    const Game::KidTuning kid = Game::ReadKidTuning(game_folder.c_str());
    // The kid's health must lie above two ghost hits and at most three, so the third contact
    // kills.
    EXPECT_GT(kid.health, 2.0f * ghost->attack_power);
    EXPECT_LE(kid.health, 3.0f * ghost->attack_power);
    // A slam must be survivable and take at least four fifths of the kid's health.
    EXPECT_GT(kid.health, Game::cWeaponEnemy::kSlamDamage) << "a slam is nearly fatal";
    EXPECT_LE(kid.health, 1.25f * Game::cWeaponEnemy::kSlamDamage);
    EXPECT_GT(kid.mid_speed, ghost->speed);
    const Game::KidLightTuning light = Game::ReadKidLightTuning(game_folder.c_str());
    EXPECT_GT(light.inner_cone_degrees, 0.0f);
    EXPECT_GE(light.outer_cone_degrees, light.inner_cone_degrees);
    const std::string stroke_file = TestSupport::ReadFile(game_folder + "Stroke.xml");
    // The shipped stroke file is copied into the test's folder so that MakeStroke reads the
    // shipped numbers.
    dir.Write("GameData/XML_Game/Stroke.xml", stroke_file);
    Game::cStroke* stroke = MakeStroke();
    // A ghost's health divided by the stroke's attack gives the number of hits to fell it, which
    // must lie between 2 and 6.
    const float hits_to_fell = ghost->health / stroke->attack_power;
    EXPECT_GE(hits_to_fell, 2.0f);
    EXPECT_LE(hits_to_fell, 6.0f);
    EXPECT_EQ(LogText().find("Error: Tuning: cannot read the element Stroke"), std::string::npos);
    Game::cEnemyStatsTable::Destroy();
}

}  // namespace
