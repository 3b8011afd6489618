// The drag enemy: its seek and roll toward the kid, the stroke that cannot
// hurt it but can carry it, and its only death: two drag enemies that touch
// both die, and one carried into another takes that one with it.

#include "game/entities/enemies/cDragEnemy.h"

#include <algorithm>
#include <string>

#include "game/entities/kid/cStroke.h"
#include "tests/game/entities/enemies/SpecialEnemyFixture.h"

namespace {

using Engine::Vector3;
using Game::cDragEnemy;
using Game::eDragState;
namespace Types = Game::GAME_ENT_TYPES;
// The fairy's own height, whatever the floor's.
constexpr float kFairyHeight = Game::cStroke::kPlaneHeight;

class DragEnemyTest : public EnemyTest::SpecialEnemyFixture {
protected:
    // A drag enemy at at that has risen and seeks.
    cDragEnemy* Seeking(const Vector3& at) {
        cDragEnemy* drag = Special<cDragEnemy>(Types::DRAG_ENEMY, at);
        if (drag == nullptr) return nullptr;
        RunUntil([&] { return drag->State() == eDragState::Seek; });
        return drag;
    }
};

TEST_F(DragEnemyTest, ItTurnsTowardTheKidWhileSeekingThenRollsThatWayFacingBack) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cDragEnemy* drag = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(drag, nullptr);
    drag->Face({1.0f, 0.0f, 0.0f});  // square to the kid
    ASSERT_TRUE(RunUntil([&] { return drag->State() == eDragState::Walk; }, 4.0f));
    EXPECT_GT(drag->move_dir.z, 0.95f) << "it has turned to her";
    EXPECT_NEAR(drag->position.x, 0.0f, 1e-4f) << "it stood while it sought";
    ASSERT_TRUE(RunUntil([&] { return Engine::LengthSquared(drag->physics->GetVelocity()) > 0.0f; }, 1.1f))
        << "rolling after its pause";
    Step();
    EXPECT_NEAR(Engine::Length(drag->physics->GetVelocity()), cDragEnemy::kSpeed, 1e-4f);
    EXPECT_GT(drag->physics->GetVelocity().z, 0.0f);
    EXPECT_LT(drag->Facing().z, -0.95f) << "facing back the way it came";
    ASSERT_TRUE(RunUntil([&] { return drag->State() == eDragState::Seek; }, 2.1f));
    EXPECT_FLOAT_EQ(Engine::LengthSquared(drag->physics->GetVelocity()), 0.0f);
}

TEST_F(DragEnemyTest, TheStrokeCannotHurtIt) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cDragEnemy* drag = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(drag, nullptr);
    SlashAt(*drag, 1.0f);
    EXPECT_FLOAT_EQ(drag->damage, 0.0f);
    EXPECT_EQ(stroke->hits, 0);
    EXPECT_FALSE(drag->queued);
}

TEST_F(DragEnemyTest, TwoDragEnemiesThatTouchBothDie) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cDragEnemy* one = Seeking({0.0f, 0.0f, 0.0f});
    cDragEnemy* other = Seeking({0.2f, 0.0f, 0.0f});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(other, nullptr);
    Step();
    EXPECT_TRUE(one->crashed);
    EXPECT_TRUE(other->crashed);
    ASSERT_TRUE(RunUntil([&] { return one->queued && other->queued; }, 1.0f));
    Run(0.1f);
    EXPECT_EQ(Free(Types::DRAG_ENEMY), Game::cGameFactory::Instance().GetFactory(Types::DRAG_ENEMY)->BuiltCount());
}

// One contact call marks both: the crash does not rest on the pass calling
// each side of the pair in turn.
TEST_F(DragEnemyTest, ItsContactCallbackMarksBothDragEnemiesOfAContact) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cDragEnemy* one = Special<cDragEnemy>(Types::DRAG_ENEMY, {0.0f, 0.0f, 0.0f});
    cDragEnemy* other = Special<cDragEnemy>(Types::DRAG_ENEMY, {10.0f, 0.0f, 0.0f});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(one->physics->GetCallback(), &cDragEnemy::OnCollision);
    cDragEnemy::OnCollision(one->physics, other->physics);
    EXPECT_TRUE(one->crashed);
    EXPECT_TRUE(other->crashed);
    EXPECT_FALSE(one->touched_kid);
    cDragEnemy::OnCollision(one->physics, kid->physics);
    EXPECT_TRUE(one->touched_kid);
}

// On a floor at zero and on the shipped levels' floor below it, the carried
// one rides low enough above its own floor to strike the others.
TEST_F(DragEnemyTest, OneCarriedByTheStrokeIntoAnotherTakesItAlongAndIsPutDownOnItsFloor) {
    for (const float floor : {0.0f, -0.9f}) {
        SCOPED_TRACE(floor);
        Place(*kid, {0.0f, floor, 30.0f});
        cDragEnemy* carried = Seeking({-6.0f, floor, 0.0f});
        cDragEnemy* hit = Seeking({6.0f, floor, 0.0f});
        ASSERT_NE(carried, nullptr);
        ASSERT_NE(hit, nullptr);
        hit->seek_time = carried->seek_time = 100.0f;  // both stand still

        stroke->grabbing = true;
        Place(*stroke, carried->position);
        Step();
        ASSERT_EQ(stroke->grabbed, carried);
        Step();
        ASSERT_EQ(carried->State(), eDragState::Held);
        // The stroke sweeps across to the other one, the carried enemy riding along.
        for (float x = -6.0f; x <= 6.0f && !hit->crashed; x += 0.25f) {
            Place(*stroke, {x, kFairyHeight, 0.0f});
            Step();
            EXPECT_FLOAT_EQ(carried->position.x, x);
            EXPECT_FLOAT_EQ(carried->position.y, floor + cDragEnemy::kHeldLift) << "lifted off its own floor";
        }
        EXPECT_TRUE(hit->crashed);
        EXPECT_TRUE(carried->crashed);
        ASSERT_TRUE(RunUntil([&] { return carried->queued && hit->queued; }, 1.0f));
        EXPECT_EQ(stroke->grabbed, nullptr) << "the stroke lets go of the one that died in its grip";
        EXPECT_FLOAT_EQ(carried->position.y, floor) << "put down on the floor it was taken from";
        stroke->grabbing = false;
    }
}

TEST_F(DragEnemyTest, LetGoItIsPutDownOnTheGroundAndSeeksAgain) {
    Place(*kid, {0.0f, 0.0f, 30.0f});
    cDragEnemy* drag = Seeking({0.0f, 0.0f, 0.0f});
    ASSERT_NE(drag, nullptr);
    stroke->grabbing = true;
    Place(*stroke, drag->position);
    Step();
    Step();
    ASSERT_EQ(drag->State(), eDragState::Held);
    Place(*stroke, {3.0f, 0.5f, 2.0f});
    Step();
    EXPECT_FLOAT_EQ(drag->position.y, 0.5f) << "in the stroke's grip, at its height";
    // The button is let go where the stroke is.
    stroke->grabbed = nullptr;
    drag->SetHeld(false);
    Step();
    EXPECT_EQ(drag->State(), eDragState::Seek);
    EXPECT_FLOAT_EQ(drag->position.x, 3.0f);
    EXPECT_FLOAT_EQ(drag->position.y, 0.0f);
    EXPECT_FLOAT_EQ(drag->position.z, 2.0f);
}

TEST_F(DragEnemyTest, ReachingTheKidPossessesHerLikeAGhost) {
    cDragEnemy* drag = Seeking({4.0f, 0.0f, 0.0f});
    ASSERT_NE(drag, nullptr);
    ASSERT_TRUE(RunUntil([&] { return drag->queued; }, 10.0f));
    EXPECT_EQ(drag->State(), eDragState::Possess);
    EXPECT_FLOAT_EQ(kid->damage, drag->attack) << "no stats record: it has no attack power of its own";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "once DumbPossess"), sounds.end());
}

}  // namespace
