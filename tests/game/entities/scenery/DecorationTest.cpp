// cDecoration: the set-up from a level's values (catalogue lookup, batch
// record, model, tree yaw, solid box, ghost tilt) and the reset.

#include "game/entities/scenery/cDecoration.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/physics/iPhysicsCmp.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMesh.h"
#include "game/entities/scenery/DecorationPlacement.h"
#include "tests/game/entities/scenery/SceneryFixture.h"

namespace {

using Engine::Vector3;
using Game::cDecoration;
namespace Types = Game::GAME_ENT_TYPES;

// Default game state for Decorate; the batch test expects a record in this state.
constexpr int kGameplayState = 10;

class DecorationTest : public SceneryTest::SceneryFixture {
protected:
    // Fills LevelObjectValues the way the level loader would, with scale fixed at 1, and goes
    // through the fixture's Make. The result is null when set-up refuses the id, and Make then
    // destroys the entity.
    cDecoration* Decorate(const std::string& id, const Vector3& at, float degrees = 0.0f,
                          int state = kGameplayState) {
        Game::LevelObjectValues values;
        // The counter keeps names unique, e.g. "Deco_Rock0" then "Deco_Rock1", so repeated props
        // of one id never share a name.
        values.name = "Deco_" + id + std::to_string(counter++);
        values.catalogue_id = id;
        values.position = at;
        values.scale = {1, 1, 1};
        values.rotation_degrees = degrees;
        values.game_state = state;
        return Make<cDecoration>(Types::DECORATION, values);
    }

    static Engine::cModelGfxCmp* ModelOf(const cDecoration* decoration) {
        // dynamic_cast gives null if the model is some other component type, which is why callers
        // assert on it.
        return dynamic_cast<Engine::cModelGfxCmp*>(decoration->model);
    }

    int counter = 0;
};

TEST_F(DecorationTest, AnOrdinaryPropStandsAsTheLevelSays) {
    cDecoration* rock = Decorate("Rock", {3, 0, 4}, 90.0f);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->GetType(), 9);
    EXPECT_EQ(rock->catalogue_id, "Rock");
    // The catalogue maps "Rock" to "RockMesh". A non-tree passes turn 0, so the level's 90 degrees
    // is the only yaw.
    EXPECT_EQ(rock->world, Game::DecorationWorld("RockMesh", {3, 0, 4}, {1, 1, 1}, 90.0f, 0));
    Engine::cModelGfxCmp* model = ModelOf(rock);
    ASSERT_NE(model, nullptr);
    // The model's transform points at the entity's own world field, so any later change to world
    // is what gets drawn.
    EXPECT_EQ(model->transform, &rock->world);
    EXPECT_EQ(model->Moving(), 1);
    ASSERT_EQ(model->Meshes().size(), 1u);
    EXPECT_EQ(model->Meshes()[0]->Name(), "RockMesh");
    EXPECT_TRUE(model->InTree());

    // The matrix is built once: an update leaves it as it is.
    const Engine::Matrix4x4 before = rock->world;
    // Moving the position and updating must not rebuild world; only Place does that.
    rock->position = {50, 0, 50};
    rock->Update(0.1f);
    EXPECT_EQ(rock->world, before);
}

TEST_F(DecorationTest, TreesTakeARandomWholeDegreeYawWhateverTheLevelSays) {
    std::set<std::vector<float>> yaws;
    for (int i = 0; i < 12; ++i) {
        // Every tree gets level yaw 45, which must be overridden by the random turn.
        cDecoration* tree = Decorate("TreeBare", {0, 0, 0}, 45.0f);
        ASSERT_NE(tree, nullptr);
        // A pure turn about Y: the Y axis stays put.
        EXPECT_FLOAT_EQ(tree->world.m[1][1], 1.0f);
        // Row 0 holds the turn's cosine and sine, so atan2 recovers the yaw in radians, and
        // 57.295776 (180/π) converts it to degrees. For example, a 90° turn gives m[0][0]≈0.
        const float degrees = std::atan2(tree->world.m[0][2], tree->world.m[0][0]) * 57.295776f;
        const float whole = std::round(degrees);
        EXPECT_NEAR(degrees, whole, 1e-3f);
        // The raw matrix entries go into the set rather than the rounded degrees, so any two
        // distinct turns count as different.
        yaws.insert({tree->world.m[0][0], tree->world.m[0][2]});
    }
    EXPECT_GT(yaws.size(), 1u) << "every tree got the same yaw";
}

// The scene editor moves props: Place builds the matrix again where the prop
// now stands, with its own yaw, and a tree keeps the turn it drew at set-up.
TEST_F(DecorationTest, PlaceStandsThePropWhereItNowIsKeepingTheTurnItDrew) {
    cDecoration* rock = Decorate("Rock", {0, 0, 0});
    rock->position = {5, 1, -2};
    rock->scale = {2, 2, 2};
    // A quarter turn (0.5π radians) about Y; Place reads its yaw from this quaternion, not from
    // the level's value.
    rock->rotation = Engine::Quaternion::FromAxisAngle({0, 1, 0}, 0.5f * 3.14159265f);
    rock->Place();
    EXPECT_EQ(rock->world, Game::DecorationWorld("RockMesh", {5, 1, -2}, {2, 2, 2}, rock->rotation.YawDegrees(), 0));

    cDecoration* tree = Decorate("TreeBare", {0, 0, 0});
    const Engine::Matrix4x4 drawn = tree->world;
    tree->position = {3, 0, 0};
    tree->Place();
    // m[0][3] is the x translation, now the new position.
    EXPECT_EQ(tree->world.m[0][3], 3.0f);
    // Exact equality holds because Place feeds the same stored turn into the same arithmetic.
    EXPECT_EQ(tree->world.m[0][0], drawn.m[0][0]) << "the same random turn";
    EXPECT_EQ(tree->world.m[0][2], drawn.m[0][2]);
}

TEST_F(DecorationTest, TheGhostPropIsAlwaysTiltedFortyDegreesAndHoldsItsFirstFrame) {
    for (const float level_degrees : {0.0f, 90.0f, 200.0f}) {
        cDecoration* ghost = Decorate("Ghost", {1, 2, 3}, level_degrees);
        ASSERT_NE(ghost, nullptr);
        // world = T x S x tilt about X x turn about Y: the image of the Y axis
        // is the tilt's alone, (0, cos 40, sin 40), whatever the turn.
        EXPECT_NEAR(ghost->world.m[0][1], 0.0f, 1e-6f);
        EXPECT_NEAR(ghost->world.m[1][1], std::cos(0.6981317f), 1e-6f);
        EXPECT_NEAR(ghost->world.m[2][1], std::sin(0.6981317f), 1e-6f);
        // The translation column still carries the level position (1, _, 3).
        EXPECT_EQ(ghost->world.m[0][3], 1.0f);
        EXPECT_EQ(ghost->world.m[2][3], 3.0f);
        Engine::cModelGfxCmp* model = ModelOf(ghost);
        ASSERT_NE(model, nullptr);
        // GhostMesh is the fixture's two-frame MD2 whose only animation is "idle".
        EXPECT_EQ(model->CurrentAnimation(), "idle");
        ASSERT_EQ(model->AnimationSets().size(), 1u);
    }
}

TEST_F(DecorationTest, ASolidPropGetsAStaticBoxOfItsMeshInTheDecorationGroup) {
    // "Rock" is marked collision="true" in the fixture catalogue, so it gets a box.
    cDecoration* rock = Decorate("Rock", {10, 0, -4});
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(rock->physics, nullptr);
    EXPECT_EQ(rock->physics->GetGroupName(), "Decoration");
    EXPECT_EQ(rock->physics->GetName(), rock->name);
    EXPECT_EQ(rock->physics->GetOwner(), rock);
    EXPECT_TRUE(rock->physics->HasFlag(Engine::ePhysicsFlags::Static));
    EXPECT_FALSE(rock->physics->HasFlag(Engine::ePhysicsFlags::NoResponse));
    EXPECT_FLOAT_EQ(rock->physics->GetRestitution(), 1.0f);
    const Engine::cCollisionAABB* box = Engine::cCollisionAABB::Of(rock->physics->GetShape());
    ASSERT_NE(box, nullptr);
    // The mesh box (-1, 0, -1)..(1, 2, 1), unscaled, standing at the prop's position.
    EXPECT_EQ(box->min, (Vector3{9, 0, -5}));
    EXPECT_EQ(box->max, (Vector3{11, 2, -3}));

    cDecoration* bush = Decorate("Bush", {0, 0, 0});
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->physics, nullptr) << "a prop that is not solid has no box";
    // Only the rock's box is in the physics world; the bush added nothing.
    EXPECT_EQ(Engine::cPhysicsWorld::Instance().GetObjects().size(), 1u);
}

TEST_F(DecorationTest, AnIdMissingFromTheCatalogueIsRefusedWithALogLine) {
    // A refused id must leave nothing behind: no model taken from the pool and no batch record.
    EXPECT_EQ(Decorate("Statue", {0, 0, 0}), nullptr);
    EXPECT_TRUE(Logged("Error: decoration \"Statue\" is not in the decoration catalogue"));
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_TRUE(Game::cDecorationBatchList::Instance().Empty());
}

TEST_F(DecorationTest, AMeshThatIsNotLoadedStillGivesAPropThatDrawsNothing) {
    // "Lost" names mesh "NoSuchMesh", which the fixture never loads; set-up still succeeds with an
    // empty model.
    cDecoration* lost = Decorate("Lost", {0, 0, 0});
    ASSERT_NE(lost, nullptr);
    ASSERT_NE(ModelOf(lost), nullptr);
    EXPECT_TRUE(ModelOf(lost)->Meshes().empty());
    EXPECT_TRUE(Logged("model mesh \"NoSuchMesh\" is not loaded"));
}

TEST_F(DecorationTest, TheSceneEditorAndTheResultsScreenRecordNoBatches) {
    struct Case {
        int state;
        bool recorded;
    };
    // Only states 5 and 13 are expected to skip the record; states 10 and 4 record one.
    for (const Case c : {Case{kGameplayState, true}, Case{5, false}, Case{13, false}, Case{4, true}}) {
        // Cleared each round so the count below reflects only this round's prop.
        Game::cDecorationBatchList::Instance().Clear();
        cDecoration* rock = Decorate("Rock", {2, 0, 2}, 30.0f, c.state);
        ASSERT_NE(rock, nullptr);
        // Records are keyed by catalogue id ("Rock"), not by mesh name.
        const auto& recorded = Game::cDecorationBatchList::Instance().Instances("Rock");
        ASSERT_EQ(recorded.size(), c.recorded ? 1u : 0u) << "state " << c.state;
        if (c.recorded) {
            EXPECT_EQ(recorded[0], rock->world) << "the batch stands where the prop does";
        }
    }
}

TEST_F(DecorationTest, DestroyHandsBackTheModelAndTheBox) {
    cDecoration* rock = Decorate("Rock", {0, 0, 0});
    ASSERT_NE(rock, nullptr);
    ASSERT_EQ(ModelPool().InUse(), 1u);
    Engine::iBaseEntity* entity = rock;
    // Destroy takes the entity pointer by address; afterwards the model is back in the pool, both
    // components are null, the id is cleared and the physics world is empty.
    Game::cGameFactory::Instance().Destroy(&entity);
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_EQ(rock->model, nullptr);
    EXPECT_EQ(rock->physics, nullptr);
    EXPECT_TRUE(rock->catalogue_id.empty());
    EXPECT_TRUE(Engine::cPhysicsWorld::Instance().GetObjects().empty());
}

}  // namespace
