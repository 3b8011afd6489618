// Ray, sphere, plane and frustum queries with their exact bounds.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/GeometricQueries.h"

namespace PhysicsTests {
namespace {

using Engine::AABB;
using Engine::Frustum;
using Engine::Ray;
using Engine::Vector3;
using Engine::Vector4;

// Every distance query below starts from this value. A case that expects it therefore checks that
// a miss leaves the out-parameter alone, not merely that some miss value was written.
constexpr float kUntouched = -99;

// The sphere is packed as centre in x, y, z and radius in w. For example, {0, 0, 5, 1} seen from
// the origin along +z is entered at 5 - 1 = 4.
struct RaySphereCase {
    const char* label;
    Vector4 sphere;
    Ray ray;
    bool hit;
    float distance;  // kUntouched when no distance is written
};

const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

const RaySphereCase kRaySphereCases[] = {
    {"straight ahead", {0, 0, 5, 1}, kAlongZ, true, 4},
    {"behind the origin", {0, 0, -5, 1}, kAlongZ, false, kUntouched},
    {"origin inside", {0, 0, 0.5f, 1}, kAlongZ, true, 0},
    {"tangent", {1, 0, 5, 1}, kAlongZ, true, 5},
    {"just missing", {1.01f, 0, 5, 1}, kAlongZ, false, kUntouched},
    {"origin on the surface, pointing in", {0, 0, 1, 1}, kAlongZ, true, 0},
    {"origin on the surface, pointing away", {0, 0, -1, 1}, kAlongZ, false, kUntouched},
};

// Both queries run on each case, so the boolean and the distance forms must agree. Distance is
// reloaded per case so one case's write cannot leak into the next.
TEST(RaySphereTest, BooleanAndDistanceAgree) {
    for (const RaySphereCase& c : kRaySphereCases) {
        EXPECT_EQ(Engine::RayHitsSphere(c.sphere, c.ray), c.hit) << c.label;
        float distance = kUntouched;
        EXPECT_EQ(Engine::RaySphereDistance(c.sphere, c.ray, distance), c.hit) << c.label;
        EXPECT_FLOAT_EQ(distance, c.distance) << c.label;
    }
}

// The plane is stored as normal and offset with n·p + d = 0 on the plane, so {0, 1, 0, -2} is y =
// 2 and reaching it from y = 5 going down takes 3.
struct RayPlaneCase {
    const char* label;
    Vector4 plane;
    Ray ray;
    bool hit;
    float distance;
};

const Vector4 kGround{0, 1, 0, 0};

// The plane is hit from either side. The oblique ray starts at y = 3 and drops 0.6 per unit, so it
// reaches y = 0 after 3 / 0.6 = 5. An origin on the plane gives 0 even when the ray runs parallel
// to it.
const RayPlaneCase kRayPlaneCases[] = {
    {"from above, looking down", kGround, {{0, 5, 0}, {0, -1, 0}}, true, 5},
    {"from above, looking up", kGround, {{0, 5, 0}, {0, 1, 0}}, false, kUntouched},
    {"from below, looking up", kGround, {{0, -3, 0}, {0, 1, 0}}, true, 3},
    {"from below, looking down", kGround, {{0, -3, 0}, {0, -1, 0}}, false, kUntouched},
    {"oblique", kGround, {{0, 3, 0}, {0, -0.6f, 0.8f}}, true, 5},
    {"origin on the plane", kGround, {{4, 0, 4}, {0, 1, 0}}, true, 0},
    {"origin on the plane, parallel", kGround, {{4, 0, 4}, {1, 0, 0}}, true, 0},
    {"parallel above the plane never meets it", kGround, {{0, 5, 0}, {1, 0, 0}}, false, kUntouched},
    {"offset plane y = 2", {0, 1, 0, -2}, {{0, 5, 0}, {0, -1, 0}}, true, 3},
};

TEST(RayPlaneTest, DistanceAlongTheRay) {
    for (const RayPlaneCase& c : kRayPlaneCases) {
        float distance = kUntouched;
        EXPECT_EQ(Engine::RayPlaneDistance(c.plane, c.ray, distance), c.hit) << c.label;
        EXPECT_FLOAT_EQ(distance, c.distance) << c.label;
    }
}

// Distance is to the first point where the ray meets the box, or 0 when it starts inside.
struct RayBoxCase {
    const char* label;
    Ray ray;
    bool hit;
    float distance;
};

// The box from (-1, -1, 4) to (1, 1, 6).
const AABB kBoxAhead{{-1, -1, 4}, {1, 1, 6}};

// Looking back from z = 10, the ray enters at the far face z = 6, 4 away. The oblique ray reaches
// x = -1 at t = 2 / 0.6 = 10/3, where z = 5.67 lies within 4..6. Past the corner, x = -1 comes at
// z = 1.5 and z = 4 at x = 2.33, so it never overlaps both ranges. Touching a face counts as a
// hit.
const RayBoxCase kRayBoxCases[] = {
    {"straight ahead", kAlongZ, true, 4},
    {"pointing away", {{0, 0, 0}, {0, 0, -1}}, false, kUntouched},
    {"from beyond, looking back", {{0, 0, 10}, {0, 0, -1}}, true, 4},
    {"origin inside", {{0, 0, 5}, {0, 0, 1}}, true, 0},
    {"beside the box, parallel", {{1.5f, 0, 0}, {0, 0, 1}}, false, kUntouched},
    {"along a face", {{1, 0, 0}, {0, 0, 1}}, true, 4},
    {"oblique through the side", {{-3, 0, 3}, {0.6f, 0, 0.8f}}, true, 10.0f / 3.0f},
    {"oblique past the corner", {{-3, 0, 0}, {0.8f, 0, 0.6f}}, false, kUntouched},
    {"past the box", {{0, 0, 7}, {0, 0, 1}}, false, kUntouched},
};

TEST(RayBoxTest, DistanceToTheEntryPoint) {
    for (const RayBoxCase& c : kRayBoxCases) {
        float distance = kUntouched;
        EXPECT_EQ(Engine::RayBoxDistance(kBoxAhead, c.ray, distance), c.hit) << c.label;
        // A tolerance is used here because 10/3 has no exact float.
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.label;
    }
}

// The cube |x|, |y|, |z| <= 1, planes in the order +x, -x, +y, -y, +z, -z.
Frustum UnitCube() {
    // Each plane gives n·p - 1, which is positive outside the cube. For example, (2, 0, 0) against
    // +x gives 1 and is outside.
    return Frustum{{{1, 0, 0, -1}, {-1, 0, 0, -1}, {0, 1, 0, -1}, {0, -1, 0, -1}, {0, 0, 1, -1}, {0, 0, -1, -1}}};
}

struct PointCase {
    const char* label;
    Vector3 point;
    bool inside;
};

// A point lying exactly on a plane ends the test as inside at that plane. So (1, 5, 0), which is
// on +x but 4 beyond +y, is reported inside, and later planes are never consulted.
TEST(FrustumTest, PointsWithTheFirstDecidingPlane) {
    const PointCase cases[] = {
        {"centre", {0, 0, 0}, true},
        {"outside the first plane", {2, 0, 0}, false},
        {"outside the fifth plane", {0, 0, 2}, false},
        {"on the first plane", {1, 0, 0}, true},
        {"on the second plane", {-1, 0, 0}, true},
        {"on the first plane, outside the third: the first decides", {1, 5, 0}, true},
    };
    for (const PointCase& c : cases) EXPECT_EQ(Engine::PointInFrustum(UnitCube(), c.point), c.inside) << c.label;
}

struct SphereCase {
    const char* label;
    Vector4 sphere;
    bool visible;
};

// A sphere crossing a plane counts as visible at that plane: (1, 10, 0) straddles +x and so is
// seen, although it lies 9 beyond +y. A sphere exactly touching a plane, from either side, is
// culled. The last case shows all six planes are checked.
TEST(FrustumTest, SpheresCountAsVisibleWhenCrossingAnyPlane) {
    const SphereCase cases[] = {
        {"inside", {0, 0, 0, 0.5f}, true},
        {"outside", {3, 0, 0, 0.5f}, false},
        {"straddling the first plane", {1, 0, 0, 0.5f}, true},
        {"tangent from inside is culled", {0.5f, 0, 0, 0.5f}, false},
        {"tangent from outside", {1.5f, 0, 0, 0.5f}, false},
        {"crossing the first plane, far outside the third", {1, 10, 0, 0.5f}, true},
        {"outside the last plane only", {0, 0, -3, 0.5f}, false},
    };
    for (const SphereCase& c : cases) EXPECT_EQ(Engine::SphereInFrustum(UnitCube(), c.sphere), c.visible) << c.label;
}

struct BoxCase {
    const char* label;
    AABB box;
    bool visible;
};

// Zero-size boxes behave like points, so one lying on a plane is visible. A box whose face reaches
// a plane from inside is also visible.
TEST(FrustumTest, BoxesCountAsVisibleWhenCrossingAnyPlane) {
    const BoxCase cases[] = {
        {"inside", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, true},
        {"straddling the first plane", {{0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}}, true},
        {"touching the first plane from inside", {{0, -0.5f, -0.5f}, {1, 0.5f, 0.5f}}, true},
        {"outside", {{2, -0.5f, -0.5f}, {3, 0.5f, 0.5f}}, false},
        {"crossing the first plane, far outside the third", {{0.5f, 9.5f, -0.5f}, {1.5f, 10.5f, 0.5f}}, true},
        {"zero-size at the centre", {{0, 0, 0}, {0, 0, 0}}, true},
        {"zero-size outside", {{0, 0, 4}, {0, 0, 4}}, false},
        {"zero-size on a plane", {{0, 1, 0}, {0, 1, 0}}, true},
    };
    for (const BoxCase& c : cases) EXPECT_EQ(Engine::BoxInFrustum(UnitCube(), c.box), c.visible) << c.label;
}

}  // namespace
}  // namespace PhysicsTests
