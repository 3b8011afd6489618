// DecorationPlacement: level yaw, random tree yaw and the tilted ghost prop.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "game/entities/scenery/DecorationPlacement.h"

namespace {

using Engine::Vector3;

// Compares each axis within 1e-4 rather than exactly, because the placed points come from sines
// and cosines; the label names the failing case.
void ExpectNear(const Vector3& got, const Vector3& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << label;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << label;
}

// One yaw case: the catalogue id, the level's yaw, the random turn offered, and the yaw expected
// back.
struct sYawCase {
    const char* id;
    float level_degrees;
    int random_turn;
    float yaw;
};

TEST(DecorationPlacement, OnlyIdsBeginningWithTreeTakeTheRandomYaw) {
    // The match is a case-sensitive prefix test. "TreeOak" and "Tree" return the turn (180, 7).
    // "Rock", lowercase "tree", "MyTree" (Tree not at the start) and the empty id return the
    // level's degrees.
    const std::vector<sYawCase> cases = {
        {"TreeOak", 45, 180, 180}, {"Tree", 45, 7, 7},    {"Rock", 45, 180, 45},
        {"tree", 45, 180, 45},     {"MyTree", 30, 180, 30}, {"", 12, 180, 12},
    };
    for (const sYawCase& c : cases) {
        EXPECT_EQ(Game::DecorationYawDegrees(c.id, c.level_degrees, c.random_turn), c.yaw) << c.id;
    }
}

// The mesh name, not the catalogue id, decides the ghost treatment, and turn is the random turn.
struct sWorldCase {
    const char* label;
    const char* mesh;
    Vector3 position;
    Vector3 scale;
    float yaw;
    int turn;
    Vector3 point;
    Vector3 placed;
};

TEST(DecorationPlacement, WorldMatrixPlacesPointsOfTheMesh) {
    // 0.6981317 is 40·π/180, so these are cos 40° and sin 40°.
    const float c40 = std::cos(0.6981317f), s40 = std::sin(0.6981317f);
    // Traces: scale 2 and yaw 90 send (1,0,0) to (2,0,0), then to (0,0,-2), then plus (1,2,3) to
    // (1,2,1). For "Rock" the turn 200 is ignored. For the ghost, a tilt about X sends (0,1,0) to
    // (0,c,s), and a turn of 90 sends (1,0,0) to (0,0,-1), which then tilts to (0,s,-c).
    const std::vector<sWorldCase> cases = {
        {"plain prop, no turn", "Rock", {1, 2, 3}, {1, 1, 1}, 0, 200, {1, 0, 0}, {2, 2, 3}},
        {"scaled and turned a quarter", "Rock", {1, 2, 3}, {2, 2, 2}, 90, 0, {1, 0, 0}, {1, 2, 1}},
        {"scale per axis", "Rock", {0, 0, 0}, {1, 3, 1}, 0, 0, {0, 1, 0}, {0, 3, 0}},
        {"ghost tilts forward", "GhostMesh", {0, 0, 0}, {1, 1, 1}, 0, 0, {0, 1, 0}, {0, c40, s40}},
        {"ghost ignores the level yaw", "GhostMesh", {0, 0, 0}, {1, 1, 1}, 123, 0, {0, 1, 0}, {0, c40, s40}},
        {"ghost turns, then tilts", "GhostMesh", {0, 0, 0}, {1, 1, 1}, 0, 90, {1, 0, 0}, {0, s40, -c40}},
        {"ghost is scaled and moved last", "GhostMesh", {5, 1, 0}, {2, 2, 2}, 0, 0, {0, 1, 0},
         {5, 1 + 2 * c40, 2 * s40}},
    };
    for (const sWorldCase& c : cases) {
        const Engine::Matrix4x4 world = Game::DecorationWorld(c.mesh, c.position, c.scale, c.yaw, c.turn);
        ExpectNear(world.TransformPoint(c.point), c.placed, c.label);
    }
}

// 2000 draws must each lie in 0..359, and together must cover more than 300 distinct values.
TEST(DecorationPlacement, RandomTurnsAreWholeDegreesBelow360) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int turn = Game::RandomTurnDegrees();
        ASSERT_GE(turn, 0);
        ASSERT_LE(turn, 359);
        seen.insert(turn);
    }
    // If draws spread evenly, 2000 of them would hit nearly all 360 values, so 300 is a loose
    // bound that a constant or narrow generator still fails.
    EXPECT_GT(seen.size(), 300u) << "turns should spread over the circle";
}

}  // namespace
