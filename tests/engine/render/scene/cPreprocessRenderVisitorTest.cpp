// The shadow pass: the light's view and the shadow projection, the shadow
// material instead of the models' own, culling from the light.

#include "engine/render/scene/cPreprocessRenderVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ProjectionMatrices.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/scene/iShadowCaster.h"
#include "tests/engine/render/scene/RenderTreeFixture.h"

using namespace Engine;

namespace {

// A spotlight above the origin looking straight down.
class cTestCaster : public iShadowCaster {
public:
    explicit cTestCaster(std::string light_name) : name(std::move(light_name)) {}
    // The light looks down from 10 above the origin, so a ground point (x, 0, 0) lies atan(x / 10)
    // off the axis. For example, x = 20 gives about 63 degrees.
    Matrix4x4 ViewMatrix() const override { return LookAtRH({0, 10, 0}, {0, 0, 0}, {0, 0, -1}); }
    // A light other than gKidLight takes its projection from this cone of about 30 degrees.
    float OuterCone() const override { return 0.5236f; }
    const std::string& Name() const override { return name; }
    // The pass under test never switches targets: the scene renderer does.
    bool BeginShadowTarget() override { return true; }
    void EndShadowTarget() override {}
    void UploadShadowParameters() override {}
    void SetShadowQuality(int32_t, int32_t) override {}
    // Only the sphere's centre x is judged, so a test can move the light's reach along a single
    // axis.
    bool CouldShadow(const Vector4& sphere) const override { return sphere.x < reach_x; }
    float LitHalfAngle() const override { return lit_half_angle; }
    int32_t ShadowMapSize() const override { return map_size; }
    std::string name;
    // Shines every way unless a test narrows it.
    float lit_half_angle = 2.0f;
    int32_t map_size = 1024;
    // How far along x the light reaches: casters beyond cannot shadow what it lights.
    float reach_x = 1e9f;
};

class PreprocessRenderVisitorTest : public RenderTreeFixture {
protected:
    PreprocessRenderVisitorTest() {
        MakeMaterial("M1", 3);
        MakeMaterial("Shadow", 7);
    }

    uint32_t Walk(const iShadowCaster* caster) {
        renderer.events.clear();
        // The visitor reads its light from the root node. For the walk, the root becomes a light
        // carrying the caster; afterwards it is restored to a plain root.
        tree.Root().type = RNT_Light;
        tree.Root().data = const_cast<iShadowCaster*>(caster);
        cPreprocessRenderVisitor visitor(renderer, materials->Find("Shadow"));
        visitor.Begin();
        tree.Traverse(visitor);
        tree.Root().type = RNT_Root;
        tree.Root().data = nullptr;
        return visitor.Rendered();
    }
};

// Both scale terms are 1 / tan of the given half-angle. The -1 in the last row puts -z into w.
TEST(ShadowProjection, HoldsTheNearAndFarTermsAndTheFieldOfView) {
    const Matrix4x4 projection = cPreprocessRenderVisitor::ShadowProjection(0.5f);
    Matrix4x4 expected;
    expected.m[0][0] = expected.m[1][1] = 1.0f / std::tan(0.5f);
    expected.m[2][2] = -1.006018f;
    expected.m[2][3] = -0.60180545f;
    expected.m[3][2] = -1.0f;
    EXPECT_EQ(projection, expected);
}

// A point's place on the map in texels, through a viewport of the map's.
Vector3 TexelOf(const Matrix4x4& projection_view, const Viewport& viewport, const Vector3& point) {
    // After the perspective divide, x and y map from -1..1 across the viewport, and z keeps the
    // divided depth. For example, x / w = 0 lands at texel 512 of a map 1024 wide.
    const Vector4 clip = projection_view * Vector4{point.x, point.y, point.z, 1.0f};
    return {static_cast<float>(viewport.x) + (clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(viewport.width),
            static_cast<float>(viewport.y) + (clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(viewport.height),
            clip.z / clip.w};
}

TEST(ShadowLitSquare, HoldsTheLitConeAndTheFiltersReachInWholeTexelsEitherSide) {
    struct Case {
        int32_t map_size;
        float lit_half_angle;
        int32_t side;
    };
    // The kid's 70-degree projection; its lantern's 60-degree cone lights 30 degrees round the axis, plus 5.
    const float kid_view = cPreprocessRenderVisitor::kKidLightView;
    for (const Case& c : {Case{1024, 0.6108652f, 270}, Case{512, 0.6108652f, 140}, Case{1023, 0.6108652f, 271},
                          Case{1024, 1.2f, 968}, Case{1024, 1.2217305f, 1024}, Case{1024, 1.5707964f, 1024},
                          Case{1024, 0.0f, 1024}, Case{1024, std::nanf(""), 1024}}) {
        SCOPED_TRACE(std::to_string(c.map_size) + " texels, lit " + std::to_string(c.lit_half_angle));
        EXPECT_EQ(cPreprocessRenderVisitor::LitSquareSide(c.map_size, kid_view, c.lit_half_angle), c.side);
    }
}

TEST_F(PreprocessRenderVisitorTest, ANarrowConeIsDrawnIntoItsSquareOfTheMapOnTheTexelsTheWholeMapWouldUse) {
    cTestCaster caster("gKidLight");
    caster.lit_half_angle = 0.6108652f;
    Walk(&caster);
    // The square is centred on the map: (1024 - 270) / 2 = 377.
    const Viewport square = renderer.GetViewport();
    EXPECT_EQ(square.x, 377);
    EXPECT_EQ(square.y, 377);
    EXPECT_EQ(square.width, 270);
    EXPECT_EQ(square.height, 270);
    Matrix4x4 projection;
    renderer.GetMatrix(MM_Projection, projection);
    const Matrix4x4 whole = cPreprocessRenderVisitor::ShadowProjection(cPreprocessRenderVisitor::kKidLightView);
    const Viewport map{0, 0, 1024, 1024};
    // Points on the ground and on a post under the light, out to the lit cone's edge (tan 35 degrees x 10).
    for (const Vector3& point : {Vector3{0, 0, 0}, Vector3{6.9f, 0, 0}, Vector3{-4.0f, 0, 4.5f}, Vector3{2.5f, 6, -1}}) {
        const Vector3 in_square = TexelOf(projection * caster.ViewMatrix(), square, point);
        const Vector3 in_map = TexelOf(whole * caster.ViewMatrix(), map, point);
        EXPECT_NEAR(in_square.x, in_map.x, 1e-3f);
        EXPECT_NEAR(in_square.y, in_map.y, 1e-3f);
        EXPECT_FLOAT_EQ(in_square.z, in_map.z) << "the depths stay as they were";
        EXPECT_GT(in_square.x, 377.0f);
        EXPECT_LT(in_square.x, 377.0f + 270.0f);
    }
}

TEST_F(PreprocessRenderVisitorTest, ACasterOutsideTheLitSquareIsLeftOutAndOneInsideDrawn) {
    const Vector3 under_the_light{0, 0, 0};
    const Vector3 far_out_in_the_wide_view{20, 0, 0};  // 63 degrees off the axis, inside the 70-degree projection
    AddModel("M1", "T1", &under_the_light);
    AddModel("M1", "T1", &far_out_in_the_wide_view);
    cTestCaster caster("gKidLight");
    const Viewport before = renderer.GetViewport();
    // A lit half-angle of 2.0 is wider than the projection, so both models are drawn. Narrowed to
    // 35 degrees, the model 63 degrees off the axis falls outside the square.
    EXPECT_EQ(Walk(&caster), 2u) << "a light that shines every way draws the whole map";
    EXPECT_EQ(renderer.GetViewport().width, before.width) << "the viewport left as it was";
    caster.lit_half_angle = 0.6108652f;
    EXPECT_EQ(Walk(&caster), 1u);
}

TEST_F(PreprocessRenderVisitorTest, TheLightsViewAndConeMakeTheProjectionAndTheKidsLightSeesSeventyDegrees) {
    struct Case {
        const char* name;
        float view_angle;
    };
    // gSpot's projection follows its OuterCone of 0.5236, while gKidLight's is 70 degrees whatever
    // its cone.
    for (const Case& c : {Case{"gSpot", 0.5236f}, Case{"gKidLight", 1.2217305f}}) {
        SCOPED_TRACE(c.name);
        const cTestCaster caster(c.name);
        Walk(&caster);
        Matrix4x4 view, projection;
        renderer.GetMatrix(MM_View, view);
        renderer.GetMatrix(MM_Projection, projection);
        EXPECT_EQ(view, caster.ViewMatrix());
        EXPECT_EQ(projection, cPreprocessRenderVisitor::ShadowProjection(c.view_angle));
    }
}

// Only the model below is drawn. The one at (50, 0, 0) lies about 79 degrees off a 30-degree cone,
// the one at (0, 20, 0) is behind the light, and the last is hidden.
TEST_F(PreprocessRenderVisitorTest, DrawsWhatTheLightSeesWithTheShadowMaterialOnly) {
    const Vector3 below{0, 0, 0};
    const Vector3 aside{50, 0, 0};
    const Vector3 above_the_light{0, 20, 0};
    AddModel("M1", "T1", &below);
    AddModel("M1", "T1", &aside);
    AddModel("M1", "T2", &above_the_light);
    cModelGfxCmp* hidden = AddModel("M1", "T1", &below);
    hidden->visible = false;
    const cTestCaster caster("gSpot");
    EXPECT_EQ(Walk(&caster), 1u);
    EXPECT_EQ(renderer.Count("draw"), 1u);
    EXPECT_EQ(renderer.Count(MaterialApplied(7)), 1u) << "the shadow material, once, at Begin";
    EXPECT_EQ(renderer.Count(MaterialApplied(3)), 0u) << "the models' own material is never applied";
    EXPECT_EQ(renderer.Count(kSetBound), 0u);
}

TEST_F(PreprocessRenderVisitorTest, ModelsTheLightSeesButCannotShadowFromAreLeftOut) {
    const Vector3 near{0, 0, 0};
    const Vector3 beyond_its_reach{5, 0, 0};
    AddModel("M1", "T1", &near);
    AddModel("M1", "T1", &beyond_its_reach);
    AddModel("M1", "T1", nullptr);  // no transform: everywhere at once
    cTestCaster caster("gSpot");
    EXPECT_EQ(Walk(&caster), 3u);
    caster.reach_x = 2.0f;
    EXPECT_EQ(Walk(&caster), 2u) << "the one beyond the light's reach is left out";
}

TEST_F(PreprocessRenderVisitorTest, AGroupBeyondTheLightsReachIsLeftOutWhole) {
    const Vector3 a{5, 0, 0};
    const Vector3 b{6.5f, 0, 0};
    AddModel("M1", "T1", &a);
    AddModel("M1", "T1", &b);
    tree.Optimise();
    cTestCaster caster("gSpot");
    caster.reach_x = 7.0f;  // the models' centres are in reach, the group's middle too
    EXPECT_EQ(Walk(&caster), 2u);
    // On its own, the model at 5 would pass a reach of 5.5, yet once its group fails it is never
    // visited.
    caster.reach_x = 5.5f;  // the group's middle (5.75) is not: none of it is visited
    EXPECT_EQ(Walk(&caster), 0u);
}

// With a null caster the pass logs an error and keeps the view and projection already set, so the
// fixture's camera still draws the model.
TEST_F(PreprocessRenderVisitorTest, ARootWithoutALightIsLoggedAndKeepsTheCurrentView) {
    const Vector3 ahead{0, 0, 0};
    AddModel("M1", "T1", &ahead);
    EXPECT_EQ(Walk(nullptr), 1u) << "the camera set up by the fixture still sees the model";
    EXPECT_NE(EngineLog().find("Error: shadow pass without a light"), std::string::npos);
}

}  // namespace
