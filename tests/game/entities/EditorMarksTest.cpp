// The marks the scene editor shows: way points, the spawner's link lines and
// its toggle, and the plain cutscene trigger, each with the wire shapes and
// models it takes and gives back.

#include <gtest/gtest.h>

#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMesh.h"
#include "game/entities/WireModels.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/enemies/cSpawnEnemy.h"
#include "game/entities/enemies/cTimeSpawnEnemy.h"
#include "game/entities/markers/cCutsceneTrigger.h"
#include "game/entities/markers/cWayPoint.h"
#include "tests/game/entities/scenery/SceneryFixture.h"

namespace {

using Engine::Vector3;
namespace Types = Game::GAME_ENT_TYPES;

// Entities come from the process-wide game factory. The fixture's Meshes() and ModelPool() show
// what the marks take and give back.
class EditorMarksTest : public SceneryTest::SceneryFixture {
protected:
    template <typename T>
    T* Create(Game::EntityTypeId type) {
        return Game::cGameFactory::Instance().CreateTyped<T>(type);
    }
    // Creates a way point, runs Init and puts it at the given place.
    Game::cWayPoint* WayPoint(const Vector3& at) {
        auto* point = Create<Game::cWayPoint>(Types::WAY_POINT);
        point->Init("WayPoint");
        point->SetPosition(at);
        return point;
    }
    // The address taken is that of the by-value parameter, so the caller's own pointer is left
    // unchanged.
    static void Destroy(Engine::iBaseEntity* entity) { Game::cGameFactory::Instance().Destroy(&entity); }
};

TEST_F(EditorMarksTest, AWayPointIsASmallPurpleWireSphereAtItsPlace) {
    Game::cWayPoint* point = WayPoint({3, -0.9f, 4});
    // The raw type value of a way point is pinned to 12.
    EXPECT_EQ(point->GetType(), 12);
    auto* model = dynamic_cast<Engine::cModelGfxCmp*>(point->model);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Meshes().size(), 1u);
    const Engine::cMesh* sphere = model->Meshes()[0];
    EXPECT_EQ(sphere->Name(), "waypointNode");
    EXPECT_FLOAT_EQ(sphere->BoundingSphere().w, 0.2f);
    EXPECT_EQ(model->Material()->Name(), Game::kWireMaterial);
    // The model's transform points at the entity's world matrix, so the mark follows the entity
    // without copying it.
    EXPECT_EQ(model->transform, &point->world);
    // The translation sits in the matrix's last column, so row 2 holds z, which is 4.
    EXPECT_FLOAT_EQ(point->world.m[2][3], 4.0f);

    Game::cWayPoint* second = WayPoint({0, 0, 0});
    EXPECT_EQ(dynamic_cast<Engine::cModelGfxCmp*>(second->model)->Meshes()[0], sphere) << "one shared mesh";
    Destroy(point);
    // The mesh is shared by count: it stays while any way point still uses it, and it goes only
    // with the last one.
    EXPECT_NE(Meshes().Find("waypointNode"), nullptr) << "the second mark still shows it";
    Destroy(second);
    EXPECT_EQ(Meshes().Find("waypointNode"), nullptr);
    // Both way points' models are back in the pool.
    EXPECT_EQ(ModelPool().InUse(), 0u);
}

TEST_F(EditorMarksTest, TheCutsceneTriggerIsAPlainEntityOfType59) {
    auto* trigger = Create<Game::cCutsceneTrigger>(Types::CUTSCENE_TRIGGER);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetType(), 59);
    trigger->Init("Cutscene");
    trigger->position = {1, 2, 3};
    trigger->Update(0.1f);
    // The trigger has no model, yet Update still writes its position into world, with y=2 in row 1
    // of the last column.
    EXPECT_FLOAT_EQ(trigger->world.m[1][3], 2.0f);
    EXPECT_EQ(trigger->model, nullptr);
    EXPECT_EQ(trigger->physics, nullptr);
    Destroy(trigger);
}

// Each held entity gets a line from half a unit above the spawner to half a
// unit above the entity, laid again every editor frame as the entity moves.
TEST_F(EditorMarksTest, EditorUpdateLaysALinkLineToEachHeldEntityAndFollowsItsMoves) {
    auto* spawner = Create<Game::cSpawnEnemy>(Types::SPAWN_ENEMY);
    spawner->Setup({2, 0, 2}, {4, 2, 4});
    Game::cWayPoint* near = WayPoint({6, 0, 2});
    Game::cWayPoint* far = WayPoint({2, 0, -8});
    // AddSpawn only records the entity. Lines are made later, by EditorUpdate.
    spawner->AddSpawn(near);
    spawner->AddSpawn(far);
    EXPECT_TRUE(spawner->Links().empty()) << "no lines until the editor asks for them";

    spawner->EditorUpdate();
    ASSERT_EQ(spawner->Links().size(), 2u);
    // Links follow the order of AddSpawn, so index 1 is far.
    const Game::cSpawnEnemy::Link& link = *spawner->Links()[1];
    EXPECT_EQ(link.spawn, far);
    ASSERT_NE(link.line, nullptr);
    EXPECT_TRUE(link.line->visible);
    EXPECT_EQ(link.line->transform, &link.transform);
    EXPECT_EQ(link.line->Meshes()[0]->Name(), Game::kLinkLineMesh);
    // The unit diagonal's ends land on the spawner and the entity, both lifted by 0.5.
    const Vector3 start = link.transform.TransformPoint({-0.5f, -0.5f, -0.5f});
    const Vector3 end = link.transform.TransformPoint({0.5f, 0.5f, 0.5f});
    // These are spawner {2,0,2} and far {2,0,-8}, each with 0.5 added to y.
    EXPECT_EQ(start, (Vector3{2, 0.5f, 2}));
    EXPECT_EQ(end, (Vector3{2, 0.5f, -8}));

    far->SetPosition({-4, 0, -8});
    // The line is relaid from the entity's new place, so its end moves to x=-4.
    spawner->EditorUpdate();
    EXPECT_EQ(spawner->Links()[1]->transform.TransformPoint({0.5f, 0.5f, 0.5f}), (Vector3{-4, 0.5f, -8}));

    // RemoveSpawn drops the entity and its line together. A second call for the same entity finds
    // nothing and returns false.
    EXPECT_TRUE(spawner->RemoveSpawn(near));
    EXPECT_FALSE(spawner->RemoveSpawn(near));
    ASSERT_EQ(spawner->Enemies().size(), 1u);
    ASSERT_EQ(spawner->Links().size(), 1u);
    EXPECT_EQ(spawner->Links()[0]->spawn, far);

    const std::size_t models_before_reset = ModelPool().InUse();
    Destroy(spawner);
    // Destroying the spawner gives back its one remaining line model. The way points still hold
    // theirs until they are destroyed below.
    EXPECT_EQ(ModelPool().InUse(), models_before_reset - 1) << "the last line went back";
    Destroy(near);
    Destroy(far);
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_EQ(Meshes().Find(Game::kLinkLineMesh), nullptr);
}

TEST_F(EditorMarksTest, ToggleFlipsTheFlagAndShowsTheSpawnersModel) {
    auto* spawner = Create<Game::cSpawnEnemy>(Types::SPAWN_ENEMY);
    spawner->Setup({0, 0, 0}, {1, 1, 1});
    Game::AttachWireBox(*spawner, "SpawnerBox", {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, {1, 0, 0, 1});
    ASSERT_NE(spawner->model, nullptr);
    spawner->model->visible = false;
    // Toggle returns the flipped flag, true and then false. Each call shows the model either way,
    // as EditorUpdate does too.
    EXPECT_TRUE(spawner->Toggle());
    EXPECT_TRUE(spawner->model->visible);
    spawner->model->visible = false;
    EXPECT_FALSE(spawner->Toggle());
    EXPECT_TRUE(spawner->model->visible);
    spawner->model->visible = false;
    spawner->EditorUpdate();
    EXPECT_TRUE(spawner->model->visible);
    Destroy(spawner);
}

TEST_F(EditorMarksTest, ATimeSpawnerSharesItsWavesOutAnewWhenTheEditorTakesAnEnemyAway) {
    auto* spawner = Create<Game::cTimeSpawnEnemy>(Types::TIME_SPAWN_ENEMY);
    spawner->waves = 2;
    spawner->Setup({0, 0, 0});
    Game::cWayPoint* held[4] = {WayPoint({1, 0, 0}), WayPoint({2, 0, 0}), WayPoint({3, 0, 0}), WayPoint({4, 0, 0})};
    for (Game::cWayPoint* h : held) spawner->AddSpawn(h);
    // The four held entities are shared over 2 waves, 4 / 2 = 2 per wave.
    EXPECT_EQ(spawner->per_wave, 2u);
    spawner->RemoveSpawn(held[0]);
    spawner->RemoveSpawn(held[1]);
    // After two are removed, 2 held over 2 waves gives 1 per wave.
    EXPECT_EQ(spawner->per_wave, 1u);
    Destroy(spawner);
    for (Game::cWayPoint* h : held) Destroy(h);
}

}  // namespace
