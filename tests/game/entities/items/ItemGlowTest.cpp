// The glow of candy and keys: the model's glow and the ground halo breathe
// together on a slow cosine pulse, items start at phases of their own, the
// halo lies flat just above the ground under the item and goes with it; candy
// and keys are shown larger than their models and glow, power-ups do not.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/iGraphicsCmp.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cBillBoardGfxCmp.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "game/entities/items/cCollectable.h"
#include "game/entities/items/cItemGlow.h"
#include "game/entities/items/cKey.h"
#include "tests/game/entities/items/ItemFixture.h"

namespace {

using Engine::Vector3;
using Game::cCollectable;
using Game::cItem;
using Game::cItemGlow;
using Game::cKey;
namespace Types = Game::GAME_ENT_TYPES;

// Top of the fixture's ground plane. The glow positions used here sit at y = -0.4, half a unit
// above it, and the halo is expected at this height plus kHaloLift, not at the item's own height.
constexpr float kGroundTop = -0.9f;
// A look with a distinct value in each colour channel (1, 0.5, 0.25), so every channel check below
// would catch a mixed-up channel. The halo's width is checked against its 0.8.
constexpr Game::sGlowLook kLook{{1.0f, 0.5f, 0.25f, 1.0f}, "TestHalo", 0.8f};

class ItemGlowTest : public ItemFields::ItemFixture {
protected:
    // Counts the scene renderer's billboards. Tests compare it with a count taken before, so
    // billboards made by the fixture do not matter.
    static std::size_t Billboards() { return Engine::GetSceneRenderer()->BillboardCount(); }

    // Where the halo's quad stands in the world, seen from high above.
    static Vector3 HaloCentre(const Engine::cBillBoardGfxCmp& halo) {
        // The matrix's translation column, m[i][3], is the quad's centre. The halo is read through
        // its position pointer, so the centre follows whatever Vector3 the glow was shown at.
        const Engine::Matrix4x4 m =
            Engine::cBillBoardGfxCmp::FacingMatrix(*halo.position, {0.0f, 70.0f, 40.0f}, halo.flat, halo.heightOffset);
        return {m.m[0][3], m.m[1][3], m.m[2][3]};
    }
};

// The expected levels fit (1 - cos(2π t / period)) / 2. At a quarter period that is (1 - 0) / 2 =
// 0.5, and at half a period (1 + 1) / 2 = 1. The level wraps after a full period, so 1.5 periods
// peak again.
TEST_F(ItemGlowTest, TheModelAndTheHaloBreatheTogetherFromRestToPeakAndBack) {
    struct Case {
        float seconds;
        float level;
    };
    const float period = cItemGlow::kPulsePeriod;
    const Case cases[] = {{0.0f, 0.0f}, {period / 4, 0.5f}, {period / 2, 1.0f}, {period * 3 / 4, 0.5f}, {period, 0.0f},
                          {period * 1.5f, 1.0f}};
    for (const Case& c : cases) {
        const Vector3 at{0.0f, -0.4f, 0.0f};
        // A fresh glow and model for each case, so no pulse time carries over from the case
        // before.
        cItemGlow glow;
        Engine::iGraphicsCmp model;
        // Ordinal 0 starts at phase 0 (the next test checks Time() == 0), so the level depends on
        // the elapsed seconds alone.
        glow.Show(kLook, at, kGroundTop, 0);
        // Two steps reach the time, as play's frames do.
        glow.Update(c.seconds / 2, &model);
        glow.Update(c.seconds / 2, &model);
        EXPECT_NEAR(glow.Level(), c.level, 1e-4f) << c.seconds << " s";
        // The model's emissive is the look's colour scaled linearly between kModelLow and
        // kModelHigh by the level. At level 0.5 the red channel lies halfway between the two.
        const float share = cItemGlow::kModelLow + (cItemGlow::kModelHigh - cItemGlow::kModelLow) * c.level;
        EXPECT_NEAR(model.emissive.r, 1.0f * share, 1e-4f) << c.seconds << " s";
        EXPECT_NEAR(model.emissive.g, 0.5f * share, 1e-4f) << c.seconds << " s";
        EXPECT_NEAR(model.emissive.b, 0.25f * share, 1e-4f) << c.seconds << " s";
        // The halo's alpha moves between kHaloLow and kHaloHigh in the same way. Its green channel
        // is the look's 0.5 times kHaloTint, whatever the level.
        const float alpha = cItemGlow::kHaloLow + (cItemGlow::kHaloHigh - cItemGlow::kHaloLow) * c.level;
        EXPECT_NEAR(glow.Halo().emissive.a, alpha, 1e-4f) << c.seconds << " s";
        EXPECT_FLOAT_EQ(glow.Halo().emissive.g, 0.5f * cItemGlow::kHaloTint);
        // Released in every case, so the halo billboard is removed before the next case adds its
        // own.
        glow.Release();
    }
}

// Each ordinal shifts the start by kPhaseStep: ordinal 1 starts at kPhaseStep. Ordinal 100 must
// still land within one period.
TEST_F(ItemGlowTest, NeighbouringItemsStartAtDifferentPointsOfThePulse) {
    const Vector3 at{0.0f, -0.4f, 0.0f};
    cItemGlow first;
    cItemGlow second;
    cItemGlow far;
    first.Show(kLook, at, kGroundTop, 0);
    second.Show(kLook, at, kGroundTop, 1);
    far.Show(kLook, at, kGroundTop, 100);
    EXPECT_FLOAT_EQ(first.Time(), 0.0f);
    EXPECT_FLOAT_EQ(second.Time(), cItemGlow::kPhaseStep);
    EXPECT_GE(far.Time(), 0.0f);
    EXPECT_LT(far.Time(), cItemGlow::kPulsePeriod) << "a high ordinal wraps into the pulse";
    // Show sets the halo at once, so two different start phases already give different alphas
    // before any Update.
    EXPECT_NE(first.Halo().emissive.a, second.Halo().emissive.a) << "lit from the start, each at its own phase";
    first.Release();
    second.Release();
    far.Release();
}

TEST_F(ItemGlowTest, TheHaloLiesFlatJustAboveTheGroundUnderTheItemFollowsItAndLeavesOnRelease) {
    const std::size_t before = Billboards();
    Vector3 at{3.0f, -0.4f, -2.0f};
    cItemGlow glow;
    glow.Show(kLook, at, kGroundTop, 0);
    EXPECT_TRUE(glow.Shown());
    EXPECT_EQ(Billboards(), before + 1);
    EXPECT_TRUE(glow.Halo().visible);
    EXPECT_TRUE(glow.Halo().flat);
    EXPECT_FLOAT_EQ(glow.Halo().Width(), kLook.halo_size);
    // x and z come from the item; y is the ground's top plus the lift, not the item's -0.4.
    Vector3 centre = HaloCentre(glow.Halo());
    EXPECT_FLOAT_EQ(centre.x, 3.0f);
    EXPECT_NEAR(centre.y, kGroundTop + cItemGlow::kHaloLift, 1e-5f);
    EXPECT_FLOAT_EQ(centre.z, -2.0f);

    // The item's position is changed after Show. The halo moves with it because it reads the same
    // Vector3.
    at.x = -5.0f;
    at.z = 7.0f;
    centre = HaloCentre(glow.Halo());
    EXPECT_FLOAT_EQ(centre.x, -5.0f);
    EXPECT_FLOAT_EQ(centre.z, 7.0f);

    glow.Release();
    EXPECT_FALSE(glow.Shown());
    EXPECT_FALSE(glow.Halo().visible);
    EXPECT_EQ(Billboards(), before);
    // After Release, an Update leaves a fresh model's emissive at all zeros.
    Engine::iGraphicsCmp model;
    glow.Update(1.0f, &model);
    EXPECT_EQ(model.emissive, (Engine::ColorRGBA{0, 0, 0, 0})) << "a released glow lights nothing";
}

TEST_F(ItemGlowTest, CandyAndKeysGlowLargerThanTheirModelsAndPowerUpsDoNot) {
    struct Case {
        Game::EntityTypeId type;
        bool glows;
        float scale;
    };
    // A power-up keeps the level's scale unchanged, so its expected factor is 1.
    const Case cases[] = {{Types::COLLECTABLE, true, cCollectable::kKind.shown_scale},
                          {Types::KEY, true, cKey::kKind.shown_scale},
                          {Types::POWER_UP_ENERGY, false, 1.0f}};
    EXPECT_GT(cCollectable::kKind.shown_scale, 1.0f);
    EXPECT_GT(cKey::kKind.shown_scale, 1.0f);
    for (const Case& c : cases) {
        const std::size_t before = Billboards();
        // The level scale of 2 makes the expected shown scale 2 × shown_scale.
        cItem* item = MakeItem<cItem>(c.type, {1.0f, 0.0f, 1.0f}, 0, {2.0f, 2.0f, 2.0f});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Glow().Shown(), c.glows) << item->name;
        EXPECT_EQ(Billboards(), before + (c.glows ? 1 : 0)) << item->name;
        EXPECT_FLOAT_EQ(item->scale.x, 2.0f * c.scale) << item->name;
        EXPECT_FLOAT_EQ(item->scale.y, 2.0f * c.scale) << item->name;
        // Half a second of play must move the pulse on from its ordinal-0 start at time 0.
        Run(0.5f);
        if (c.glows) {
            EXPECT_GT(item->Glow().Time(), 0.0f) << item->name << ": the pulse runs with play";
        }
        // Destroying the item through the factory must also remove its halo, checked against the
        // count taken before.
        Engine::iBaseEntity* done = item;
        Game::cGameFactory::Instance().Destroy(&done);
        EXPECT_EQ(Billboards(), before) << "a destroyed item leaves no halo behind";
    }
}

TEST_F(ItemGlowTest, APickedUpItemTakesItsHaloWithItAtOnce) {
    const Game::EntityTypeId types[] = {Types::COLLECTABLE, Types::KEY};
    for (Game::EntityTypeId type : types) {
        const std::size_t before = Billboards();
        cItem* item = MakeItem<cItem>(type, {4.0f, 0.0f, 4.0f});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Billboards(), before + 1);
        // The kid stands on the ground's top right under the hovering item, so their bodies meet.
        Place(*kid, {4.0f, kGroundTop, 4.0f});
        // At most three frames are given for the pick-up; the ASSERT after it fails if none came.
        for (int i = 0; i < 3 && !item->queued; ++i) Step();
        ASSERT_TRUE(item->queued) << item->name;
        EXPECT_FALSE(item->Glow().Shown()) << item->name;
        EXPECT_EQ(Billboards(), before) << item->name << ": no halo is left on the ground";
        // Moves the kid away and steps, so the next item in the loop is not picked up the moment
        // it is made.
        Place(*kid, {0.0f, 0.0f, -50.0f});
        Step();
    }
}

}  // namespace
