// The snap marker's grid and the drag box's span.

#include "game/editor/GroundMarks.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(GroundMarksTest, TheSnapMarkerRoundsXAndZDownToEvenWholeNumbersAndKeepsTheHeight) {
    struct Case {
        Engine::Vector3 point;
        Engine::Vector3 snapped;
    };
    const Case cases[] = {
        {{3.7f, -0.9f, 2.2f}, {2.0f, -0.9f, 2.0f}},
        {{4.0f, 1.0f, 5.99f}, {4.0f, 1.0f, 4.0f}},
        {{-0.5f, 0.0f, -3.1f}, {-2.0f, 0.0f, -4.0f}},
        {{0.0f, 0.0f, 1.99f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Engine::Vector3 snapped = SnappedToEvenGrid(c.point);
        EXPECT_EQ(snapped.x, c.snapped.x) << c.point.x;
        EXPECT_EQ(snapped.y, c.snapped.y);
        EXPECT_EQ(snapped.z, c.snapped.z) << c.point.z;
    }
}

// X and z are floored to a multiple of the cell size: 7.9 gives 4 and −7.9 gives −8 at size 4. Y
// ignores the ground height and is height × size − size/2, as in 3 × 4 − 2 = 10 and 0 × 2 − 1 =
// −1.
TEST(GroundMarksTest, TheTileCursorStandsOnTheCellUnderThePointAtTheHeightsStep) {
    struct Case {
        Engine::Vector3 ground;
        int height;
        float size;
        Engine::Vector3 centre;
    };
    const Case cases[] = {
        {{3.7f, -0.9f, 2.2f}, 1, 2.0f, {2.0f, 1.0f, 2.0f}},
        {{-0.5f, -0.9f, 5.0f}, 0, 2.0f, {-2.0f, -1.0f, 4.0f}},
        {{7.9f, 0.0f, -7.9f}, 3, 4.0f, {4.0f, 10.0f, -8.0f}},
    };
    for (const Case& c : cases) {
        const Engine::Vector3 centre = TileCursorAt(c.ground, c.height, c.size);
        EXPECT_EQ(centre.x, c.centre.x) << c.ground.x;
        EXPECT_EQ(centre.y, c.centre.y) << c.height;
        EXPECT_EQ(centre.z, c.centre.z) << c.ground.z;
    }
}

// Corners (1, −0.9, 2) and (5, −0.9, 8) give the midpoint (3, −0.9, 5). The half extent is half
// the absolute difference, (2, 0, 3), and swapping the corners gives the same box.
TEST(GroundMarksTest, TheDragBoxIsCentredBetweenItsCornersWithHalfTheirDifferenceWhicheverWayTheMouseWent) {
    for (const auto& [start, end] : {std::pair<Engine::Vector3, Engine::Vector3>{{1, -0.9f, 2}, {5, -0.9f, 8}},
                                     std::pair<Engine::Vector3, Engine::Vector3>{{5, -0.9f, 8}, {1, -0.9f, 2}}}) {
        const sGroundBox box = SpanBetween(start, end);
        EXPECT_FLOAT_EQ(box.centre.x, 3.0f);
        EXPECT_FLOAT_EQ(box.centre.y, -0.9f);
        EXPECT_FLOAT_EQ(box.centre.z, 5.0f);
        EXPECT_FLOAT_EQ(box.half.x, 2.0f);
        EXPECT_FLOAT_EQ(box.half.y, 0.0f);
        EXPECT_FLOAT_EQ(box.half.z, 3.0f);
    }
}

// Y never differs here, so only x and z decide. A 1 by 1 span covers an area, but a span 0.1 wide
// on either side does not.
TEST(GroundMarksTest, ABoxThinOnEitherSideCoversNoArea) {
    EXPECT_TRUE(CoversArea(SpanBetween({0, 0, 0}, {1, 0, 1})));
    EXPECT_FALSE(CoversArea(SpanBetween({0, 0, 0}, {0.1f, 0, 4})));
    EXPECT_FALSE(CoversArea(SpanBetween({0, 0, 0}, {4, 0, 0.1f})));
}

}  // namespace
}  // namespace Game
