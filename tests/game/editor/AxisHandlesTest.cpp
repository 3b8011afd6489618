// The axis handles' arithmetic: where they stand and what a drag does.

#include "game/editor/AxisHandles.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(AxisHandlesTest, TheRedHandleDraggedAHundredPixelsInAFrameOfTwoHundredthsAddsTwoToTheXScale) {
    const Engine::Vector3 scaled = DraggedScale({1, 1, 1}, eAxis::X, 100.0f, 0.02f);
    EXPECT_FLOAT_EQ(scaled.x, 3.0f);
    EXPECT_EQ(scaled.y, 1.0f);
    EXPECT_EQ(scaled.z, 1.0f);
}

TEST(AxisHandlesTest, RotatingTurnsTwentyDegreesPerUnitOfDrag) {
    EXPECT_FLOAT_EQ(DraggedYaw(10.0f, 50.0f, 0.02f), 30.0f);
}

TEST(AxisHandlesTest, HandlesStandOutsideTheSelectionAlongTheirAxis) {
    EXPECT_EQ(HandlePosition({1, 2, 3}, {1, 1, 1}, eAxis::X), (Engine::Vector3{2.25f, 2, 3}));
    EXPECT_EQ(HandlePosition({1, 2, 3}, {1, 8, 1}, eAxis::Y), (Engine::Vector3{1, 4.5f, 3}));
    EXPECT_EQ(HandlePosition({0, 0, 0}, {1, 1, 2}, eAxis::Z), (Engine::Vector3{0, 0, 1.25f}));
}

TEST(AxisHandlesTest, MovingFollowsTheMouseRayAlongTheHandlesAxisOnly) {
    // A ray straight down through (4, ?, 7) meets the x axis through (1, 2, 3) nearest at x = 4.
    const Engine::Vector3 moved = DraggedPosition({1, 2, 3}, eAxis::X, {{4, 10, 7}, {0, -1, 0}});
    EXPECT_NEAR(moved.x, 4.0f, 1e-5f);
    EXPECT_EQ(moved.y, 2.0f);
    EXPECT_EQ(moved.z, 3.0f);
    const Engine::Vector3 parallel = DraggedPosition({1, 2, 3}, eAxis::Y, {{4, 10, 7}, {0, -1, 0}});
    EXPECT_EQ(parallel, (Engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace Game
