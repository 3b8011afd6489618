// The light component: its defaults, the thirteen constants that follow the
// live record by name on every attached stage, its shadow map and depth
// surface, the shadow target with its viewport, the shadow constants.
#include "engine/render/scene/cLightGfxCmp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/scene/LightShadowMatrices.h"
#include "engine/resource/cNullTexture.h"
#include "engine/resource/eTextureFormat.h"
#include "engine/resource/eTextureType.h"
#include "engine/resource/iTexture.h"
#include "tests/engine/render/scene/LightFixture.h"

namespace Engine {
namespace {

// Each test starts from LightFixture's fresh services and the lantern program in the fixture's
// folder. lantern is a member of this class, so it is destroyed before the fixture's destructor
// resets the services.
class LightGfxCmpTest : public LightFixture {
protected:
    // The light's thirteen constants as the pixel stage last received them.
    std::vector<std::vector<float>> SentRecord() {
        // The order matches the expected lists in the tests, type first and cones last; an entry
        // is empty when that constant was never sent.
        std::vector<std::vector<float>> values;
        for (const char* suffix : {"Type", "Ambient", "Diffuse", "Specular", "Position", "Direction", "Range",
                                   "FallOff", "ConstAttn", "LinAttn", "QuadAttn", "InnerCone", "OuterCone"}) {
            values.push_back(Sent(Pixel(), std::string("gKidLight") + suffix));
        }
        return values;
    }
    // The 16 floats of the matrix in memory order, row m[0] first, for comparing with what a stage
    // received.
    static std::vector<float> Floats(const Matrix4x4& m) { return {&m.m[0][0], &m.m[0][0] + 16}; }

    cLightGfxCmp lantern;
};

TEST_F(LightGfxCmpTest, InitialiseSetsTheDefaultsButKeepsTheType) {
    // Non-default values go in every field Initialise should reset, so each reset shows.
    lantern.light.type = LT_Spot;
    lantern.light.diffuse = {1, 1, 1, 1};
    lantern.light.range = 7;
    lantern.light.innerCone = 3;
    lantern.light.outerCone = 3;
    lantern.light.attenuation1 = 2;
    lantern.light.direction = {1, 0, 0};
    lantern.Initialise("gKidLight");
    const LightRecord& light = lantern.light;
    // Only the type survives Initialise; every other field returns to a default, and the light
    // holds no slot.
    EXPECT_EQ(light.type, LT_Spot);
    EXPECT_EQ(light.diffuse, ColorRGBA(0, 0, 0, 1));
    EXPECT_EQ(light.specular, ColorRGBA(0, 0, 0, 1));
    EXPECT_EQ(light.ambient, ColorRGBA(0, 0, 0, 1));
    EXPECT_EQ(light.position, Vector3(0, 0, 0));
    EXPECT_EQ(light.direction, Vector3(0, 0, 0));
    EXPECT_EQ(light.range, 100.0f);
    EXPECT_EQ(light.falloff, 1.0f);
    EXPECT_EQ(light.attenuation0, 0.0f);
    EXPECT_EQ(light.attenuation1, 0.0f);
    EXPECT_EQ(light.attenuation2, 0.0f);
    // 15 and 30 degrees, in radians.
    EXPECT_NEAR(light.innerCone, 0.2617994f, 1e-6f);
    EXPECT_NEAR(light.outerCone, 0.5235988f, 1e-6f);
    EXPECT_EQ(light.slot, LightRecord::kNoSlot);
    EXPECT_EQ(lantern.Name(), "gKidLight");
    EXPECT_EQ(lantern.OuterCone(), light.outerCone);
}

TEST_F(LightGfxCmpTest, AttachedStagesReceiveTheLiveRecordByName) {
    lantern.Initialise("gKidLight");
    // The vertex stage declares gKidLightPosition, so it receives the position as well as the
    // pixel stage.
    lantern.AttachProgram(Vertex());
    lantern.AttachProgram(Pixel());
    LightRecord& light = lantern.light;
    light.type = LT_Spot;
    light.ambient = {0.1f, 0.2f, 0.3f, 0.4f};
    light.diffuse = {0.5f, 0.6f, 0.7f, 0.8f};
    light.specular = {0.9f, 1.0f, 0.25f, 0.75f};
    // Place sets position and direction together.
    lantern.Place({1, 2, 3}, {0, -1, 0});
    light.range = 40;
    light.falloff = 2;
    light.attenuation0 = 0.125f;
    light.attenuation1 = 0.25f;
    light.attenuation2 = 0.5f;
    light.innerCone = 0.3f;
    light.outerCone = 0.6f;
    // Values go out only at UploadBindings; the type is sent as one float, LT_Spot arriving as 2.
    Program().UploadBindings();
    const std::vector<std::vector<float>> expected = {
        {2}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f}, {0.9f, 1.0f, 0.25f, 0.75f}, {1, 2, 3},
        {0, -1, 0}, {40}, {2}, {0.125f}, {0.25f}, {0.5f}, {0.3f}, {0.6f}};
    EXPECT_EQ(SentRecord(), expected);
    EXPECT_EQ(Sent(Vertex(), "gKidLightPosition"), (std::vector<float>{1, 2, 3})) << "both stages are bound";

    // The bindings point at the record: a moved light needs no new call.
    lantern.Place({-4, 5, 6}, {1, 0, 0});
    Program().UploadBindings();
    EXPECT_EQ(Sent(Pixel(), "gKidLightPosition"), (std::vector<float>{-4, 5, 6}));
    EXPECT_EQ(Sent(Vertex(), "gKidLightPosition"), (std::vector<float>{-4, 5, 6}));
    EXPECT_EQ(Sent(Pixel(), "gKidLightDirection"), (std::vector<float>{1, 0, 0}));
}

TEST_F(LightGfxCmpTest, ALightBindsOnlyConstantsOfItsOwnName) {
    cLightGfxCmp lamp;
    lamp.Initialise("lamp");
    // The lantern shader declares no constant with the prefix lamp, so nothing reaches
    // gKidLightDiffuse.
    lamp.AttachProgram(Pixel());
    lamp.light.diffuse = {1, 1, 1, 1};
    Program().UploadBindings();
    EXPECT_TRUE(Sent(Pixel(), "gKidLightDiffuse").empty());
}

TEST_F(LightGfxCmpTest, DetachingLeavesNoStageWithALightBinding) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Vertex());
    lantern.AttachProgram(Pixel());
    lantern.light.range = 10;
    lantern.light.position = {1, 1, 1};
    Program().UploadBindings();
    // After DetachPrograms the stages keep their last values and take no new ones: the next upload
    // still shows range 10 and position (1, 1, 1).
    lantern.DetachPrograms();
    EXPECT_TRUE(lantern.programs.empty());
    lantern.light.range = 20;
    lantern.light.position = {2, 2, 2};
    Program().UploadBindings();
    EXPECT_EQ(Sent(Pixel(), "gKidLightRange"), std::vector<float>{10});
    EXPECT_EQ(Sent(Vertex(), "gKidLightPosition"), (std::vector<float>{1, 1, 1}));

    // A later light of the same name binds afresh, not the old record.
    cLightGfxCmp other;
    // The new light's binding must read other's record, not the detached lantern's.
    other.Initialise("gKidLight");
    other.AttachProgram(Pixel());
    other.light.range = 30;
    Program().UploadBindings();
    EXPECT_EQ(Sent(Pixel(), "gKidLightRange"), std::vector<float>{30});
}

TEST_F(LightGfxCmpTest, AStageIsAttachedOnceAndANullStageIsRefusedWithALogLine) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Pixel());
    // A repeated attach of the same stage is ignored.
    lantern.AttachProgram(Pixel());
    EXPECT_EQ(lantern.programs.size(), 1u);
    // A null stage is not stored, and the refusal is written to Engine.log in the test's folder.
    lantern.AttachProgram(nullptr);
    EXPECT_EQ(lantern.programs.size(), 1u);
    EXPECT_NE(EngineLog().find("Error: the light gKidLight was given no shader stage"), std::string::npos);
}

TEST_F(LightGfxCmpTest, CastingShadowsTwiceListsTheLightOnceAndMakesTheTexturesOnce) {
    lantern.Initialise("gKidLight");
    // The first call makes the map and depth surface and lists the light as a shadow caster.
    lantern.SetCastsShadow(true, "kidshadow");
    iTexture* map = lantern.shadowMap;
    iTexture* depth = lantern.shadowDepth;
    ASSERT_NE(map, nullptr);
    ASSERT_NE(depth, nullptr);
    // A second call with shadows already on must not list the light again or make new textures, as
    // the unchanged pointer and reference count of 1 show.
    lantern.SetCastsShadow(true, "kidshadow");
    EXPECT_EQ(cShadowCasterList::Instance().Casters(), std::vector<iShadowCaster*>{&lantern});
    EXPECT_EQ(lantern.shadowMap, map);
    EXPECT_EQ(map->RefCount(), 1);
    EXPECT_EQ(map->Name(), "kidshadow");
    EXPECT_EQ(map->Type(), TT_RenderTarget);
    EXPECT_EQ(map->Format(), TF_R32F);
    EXPECT_EQ(map->Width(), 1024);
    EXPECT_EQ(map->Height(), 1024);
    // The depth surface's name is the map's name with stencildepthmap appended; both are 1024 on a
    // side by default.
    EXPECT_EQ(depth->Name(), "kidshadowstencildepthmap");
    EXPECT_EQ(depth->Type(), TT_DepthSurface);
    EXPECT_EQ(depth->Width(), 1024);
    EXPECT_EQ(depth->RefCount(), 1);

    // Turning shadows off removes the light from the casters, nulls both pointers and leaves
    // neither texture in the texture manager.
    lantern.SetCastsShadow(false, "");
    EXPECT_TRUE(cShadowCasterList::Instance().Casters().empty());
    EXPECT_EQ(lantern.shadowMap, nullptr);
    EXPECT_EQ(lantern.shadowDepth, nullptr);
    EXPECT_EQ(Textures().FindTexture("kidshadow"), nullptr);
    EXPECT_EQ(Textures().FindTexture("kidshadowstencildepthmap"), nullptr);
}

TEST_F(LightGfxCmpTest, TheShadowTargetDrawsIntoTheMapOverItsWholeSizeAndPutsEverythingBack) {
    lantern.Initialise("gKidLight");
    EXPECT_FALSE(lantern.BeginShadowTarget()) << "no map yet: the shadow pass skips the light";
    lantern.SetCastsShadow(true, "kidshadow");
    // A viewport unlike the map's, so its restoration by EndShadowTarget can be seen.
    renderer.SetViewport(10, 20, 300, 200);
    cNullTextureDevice* device = &static_cast<cNullTextureManager&>(Textures()).GetDevice();

    // Begin sets both render targets and a viewport covering the whole 1024 × 1024 map.
    ASSERT_TRUE(lantern.BeginShadowTarget());
    EXPECT_EQ(device->ColourTarget(), lantern.shadowMap);
    EXPECT_EQ(device->DepthTarget(), lantern.shadowDepth);
    EXPECT_EQ(renderer.GetViewport().x, 0);
    EXPECT_EQ(renderer.GetViewport().y, 0);
    EXPECT_EQ(renderer.GetViewport().width, 1024);
    EXPECT_EQ(renderer.GetViewport().height, 1024);

    // End clears both targets and restores the viewport in force at Begin, (10, 20, 300, 200).
    lantern.EndShadowTarget();
    EXPECT_EQ(device->ColourTarget(), nullptr);
    EXPECT_EQ(device->DepthTarget(), nullptr);
    EXPECT_EQ(renderer.GetViewport().x, 10);
    EXPECT_EQ(renderer.GetViewport().y, 20);
    EXPECT_EQ(renderer.GetViewport().width, 300);
    EXPECT_EQ(renderer.GetViewport().height, 200);
}

TEST_F(LightGfxCmpTest, ShadowMatricesGoToEveryStageUnderTheLightsName) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Vertex());
    lantern.AttachProgram(Pixel());
    lantern.Place({0, 6, 0}, {0, -1, 0});
    // The view and view-projection matrices go under the light's name to every attached stage; the
    // view-projection sent is projection × view, in that order.
    lantern.UploadShadowMatrices();
    const Matrix4x4 view = LightViewMatrix({0, 6, 0}, {0, -1, 0});
    EXPECT_EQ(lantern.ViewMatrix(), view);
    // The projection depends on the light's name and its outer cone.
    const Matrix4x4 projection = LightProjectionMatrix("gKidLight", lantern.light.outerCone);
    EXPECT_EQ(Sent(Vertex(), "gKidLightViewMatrix"), Floats(view));
    EXPECT_EQ(Sent(Vertex(), "gKidLightVPMatrix"), Floats(projection * view));
    EXPECT_NEAR(projection.m[0][0], 1.0f / std::tan(1.2217305f), 1e-6f);
}

TEST_F(LightGfxCmpTest, TheShadowQualitySizesTheMapAndGoesToTheStagesAsTheFilterWidth) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Pixel());
    lantern.SetCastsShadow(true, "kidshadow");
    // Before any quality is set the filter is 4.
    EXPECT_EQ(lantern.ShadowFilter(), 4) << "the full filter until told otherwise";
    // A new size remakes both map and depth surface under the same name, with one reference each.
    lantern.SetShadowQuality(512, 2);
    ASSERT_NE(lantern.shadowMap, nullptr);
    EXPECT_EQ(lantern.shadowMap->Width(), 512) << "a map of another size is made anew";
    EXPECT_EQ(lantern.shadowDepth->Height(), 512);
    EXPECT_EQ(lantern.shadowMap->Name(), "kidshadow");
    EXPECT_EQ(lantern.shadowMap->RefCount(), 1);
    lantern.UploadShadowMatrices();
    // The filter width goes out as a float along with the shadow matrices.
    EXPECT_EQ(Sent(Pixel(), "gKidLightShadowFilter"), std::vector<float>{2.0f});

    iTexture* kept = lantern.shadowMap;
    // Same size, new filter: the map pointer is kept.
    lantern.SetShadowQuality(512, 4);
    EXPECT_EQ(lantern.shadowMap, kept) << "the same size keeps the map";
    // 10000 is refused as a map size, so size and filter both stay as they were (512, and the 4
    // just set), and a line is logged.
    lantern.SetShadowQuality(10000, 1);
    EXPECT_EQ(lantern.ShadowMapSize(), 512) << "a size no map has is refused";
    EXPECT_EQ(lantern.ShadowFilter(), 4);
    EXPECT_NE(EngineLog().find("keeps its shadow quality"), std::string::npos) << EngineLog();
}

TEST_F(LightGfxCmpTest, ALightJoiningTheCastersTakesTheirQuality) {
    // Quality is set on the caster list before the light joins it.
    cShadowCasterList::Instance().SetQuality(256, 2);
    lantern.Initialise("gKidLight");
    lantern.SetCastsShadow(true, "kidshadow");
    ASSERT_NE(lantern.shadowMap, nullptr);
    EXPECT_EQ(lantern.shadowMap->Width(), 256);
    EXPECT_EQ(lantern.ShadowFilter(), 2);
    // Changing the list's quality resizes the maps of lights already in it.
    cShadowCasterList::Instance().SetQuality(1024, 4);
    EXPECT_EQ(lantern.shadowMap->Width(), 1024) << "and follows it";
}

// The kid's lantern: ten units above the origin, looking straight down with
// a 60 degree cone (30 either side of its axis) and a range of 40.
TEST_F(LightGfxCmpTest, OnlyWhatLiesWithinASpotlightsConeAndRangeCouldShadowWhatItLights) {
    lantern.Initialise("gKidLight");
    lantern.light.type = LT_Spot;
    lantern.light.outerCone = 1.0471976f;
    lantern.light.range = 40.0f;
    lantern.Place({0, 10, 0}, {0, -1, 0});
    struct Case {
        const char* what;
        Vector4 sphere;
        bool could;
    };
    // With the lamp at height 10, the cone's radius at the floor is 10 × tan 30° ≈ 5.77. The
    // sphere at x = 7 is 1.23 beyond that edge, about 1.23 × cos 30° ≈ 1.07 from the cone's
    // surface, within its radius 1.5; at x = 15 the distance is about 8. (3, 11) lies above the
    // apex, 3.16 from it; (0.5, 10) contains the apex; y = -35 is 45 below, 44 at its nearest,
    // beyond range 40.
    const Case cases[] = {
        {"on the floor under the lamp", {0, 0, 0, 1}, true},
        {"inside the cone's edge", {5, 0, 0, 0.5f}, true},
        {"touching the cone from outside", {7, 0, 0, 1.5f}, true},
        {"well outside the cone", {15, 0, 0, 1}, false},
        {"beside the lamp, above the cone", {3, 11, 0, 1}, false},
        {"round the lamp itself", {0.5f, 10, 0, 1}, true},
        {"straight down beyond the range", {0, -35, 0, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(lantern.CouldShadow(c.sphere), c.could) << c.what;
    // For a point light the sphere at x = 15, outside the old cone, now passes, while (0, 60, 0)
    // is 50 from the lamp and 49 at its nearest, beyond range 40.
    lantern.light.type = LT_Point;
    EXPECT_TRUE(lantern.CouldShadow({15, 0, 0, 1})) << "a point light shines every way";
    EXPECT_FALSE(lantern.CouldShadow({0, 60, 0, 1})) << "but not beyond its range";
    lantern.light.type = LT_Directional;
    EXPECT_TRUE(lantern.CouldShadow({0, 1000, 0, 1})) << "a directional light reaches everywhere";
}

TEST_F(LightGfxCmpTest, ASpotlightShinesHalfItsConeAndAMarginRoundItsAxisAndOtherLightsEveryWay) {
    lantern.Initialise("gKidLight");
    lantern.Place({0, 10, 0}, {0, -1, 0});
    struct Case {
        const char* what;
        eLightType type;
        float outer_cone;
        float half_angle;
    };
    // 60 degrees gives 30 + 5 = 35 degrees, 0.6108652 rad. The 3.0 rad cone would give 1.5 + 0.087
    // ≈ 1.587, which is capped at a quarter turn, 1.5707964, the same value point and directional
    // lights get.
    const Case cases[] = {
        {"the lantern's 60 degrees: 30 and 5 of margin", LT_Spot, 1.0471976f, 0.6108652f},
        {"a cone wider than a half turn", LT_Spot, 3.0f, 1.5707964f},
        {"a point light", LT_Point, 1.0471976f, 1.5707964f},
        {"a directional light", LT_Directional, 1.0471976f, 1.5707964f},
    };
    for (const Case& c : cases) {
        lantern.light.type = c.type;
        lantern.light.outerCone = c.outer_cone;
        EXPECT_FLOAT_EQ(lantern.LitHalfAngle(), c.half_angle) << c.what;
    }
}

TEST_F(LightGfxCmpTest, TheShadowMapBindsToTheSamplerStageOfTheFirstStageThatReadsIt) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Vertex());  // reads no shadow map: passed over
    lantern.AttachProgram(Pixel());
    // With no map, binding does nothing and sampler stage 6 stays 0.
    lantern.BindShadowMap();
    EXPECT_EQ(renderer.Texture(6), 0u) << "no map: nothing bound";
    lantern.SetCastsShadow(true, "kidshadow");
    // The map takes its stage from the pixel stage's declaration, binding = 6 in the lantern
    // shader, and the renderer holds the texture's device name at that stage.
    lantern.BindShadowMap();
    EXPECT_EQ(lantern.shadowMap->Stage(), 6);
    EXPECT_EQ(renderer.Texture(6), static_cast<cNullTexture*>(lantern.shadowMap)->DeviceName());
    EXPECT_NE(renderer.Texture(6), 0u);
}

TEST_F(LightGfxCmpTest, ReleaseGivesBackSlotShadowStagesTexturesAndName) {
    lantern.Initialise("gKidLight");
    lantern.AttachProgram(Pixel());
    cLightManager::Instance().EnableLight(lantern.light, true);
    lantern.SetCastsShadow(true, "kidshadow");
    lantern.light.range = 10;
    Program().UploadBindings();

    // Release undoes what the setup made: the light manager slot, the caster entry, the stage
    // bindings, the shadow textures and the name.
    lantern.Release();
    EXPECT_EQ(lantern.light.slot, LightRecord::kNoSlot);
    EXPECT_TRUE(cLightManager::Instance().ActiveLights().empty());
    // 8 free slots means the slot EnableLight took has gone back.
    EXPECT_EQ(cLightManager::Instance().FreeSlots().size(), 8u);
    EXPECT_TRUE(cShadowCasterList::Instance().Casters().empty());
    EXPECT_TRUE(lantern.programs.empty());
    EXPECT_EQ(lantern.shadowMap, nullptr);
    EXPECT_EQ(Textures().FindTexture("kidshadow"), nullptr);
    EXPECT_TRUE(lantern.Name().empty());
    // A still-bound stage would now receive 20; it still shows 10.
    lantern.light.range = 20;
    Program().UploadBindings();
    EXPECT_EQ(Sent(Pixel(), "gKidLightRange"), std::vector<float>{10}) << "unbound on release";
}

TEST_F(LightGfxCmpTest, ADestroyedLightLeavesNoPointerBehind) {
    {
        // The light is released, re-initialised, re-enabled and re-added, then left to leave scope
        // while still registered.
        cLightGfxCmp temporary;
        temporary.Initialise("lamp");
        cLightManager::Instance().EnableLight(temporary.light, true);
        temporary.SetCastsShadow(true, "lampshadow");
        temporary.Release();
        temporary.Initialise("lamp");
        cLightManager::Instance().EnableLight(temporary.light, true);
        cShadowCasterList::Instance().Add(&temporary);
    }
    // Its destructor must take it out of the light manager and the caster list, or both would keep
    // a pointer to a destroyed object.
    EXPECT_TRUE(cLightManager::Instance().ActiveLights().empty());
    EXPECT_TRUE(cShadowCasterList::Instance().Casters().empty());
}

}  // namespace
}  // namespace Engine
