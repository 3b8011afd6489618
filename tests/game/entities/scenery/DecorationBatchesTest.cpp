// cDecorationBatches: one baked model per chunk of each partition group of
// each id, each culled by its own bounds, the batch list emptied, the props'
// own models hidden while a batch draws them, and the batches released with
// the level's entities so that a second load reuses the mesh names and
// allocates nothing new.

#include "game/entities/scenery/cDecorationBatches.h"

#include <vector>

#include "engine/render/ProjectionMatrices.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cNormalRenderVisitor.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cTextureSet.h"
#include "game/entities/scenery/cDecoration.h"
#include "tests/game/entities/scenery/SceneryFixture.h"

namespace {

using Engine::Vector3;
using Game::cDecoration;
using Game::cDecorationBatches;
namespace Types = Game::GAME_ENT_TYPES;

class DecorationBatchesTest : public SceneryTest::SceneryFixture {
protected:
    // The running counter gives each prop a distinct name, such as Deco_Rock0. Only props that
    // were built are kept in props.
    cDecoration* Decorate(const std::string& id, const Vector3& at) {
        Game::LevelObjectValues values;
        values.name = "Deco_" + id + std::to_string(counter++);
        values.catalogue_id = id;
        values.position = at;
        values.game_state = 10;
        cDecoration* prop = Make<cDecoration>(Types::DECORATION, values);
        EXPECT_NE(prop, nullptr);
        if (prop != nullptr) props.push_back(prop);
        return prop;
    }

    // Whether each prop made so far shows its own model, in the order made.
    std::vector<bool> PropsShown() const {
        std::vector<bool> shown;
        // A prop with no model counts as not shown.
        for (const cDecoration* prop : props) shown.push_back(prop->GetModel() != nullptr && prop->GetModel()->visible);
        return shown;
    }

    // A small level: rocks in two chunks of cell 0 and far outside, a bush in cell 4.
    void LoadLevel() {
        Decorate("Rock", {5, 0, 5});
        Decorate("Rock", {12, 0, 5});
        Decorate("Rock", {6, 0, 6});
        Decorate("Rock", {100, 0, 0});
        Decorate("Bush", {-20, 0, 5});
        cDecorationBatches::Instance().Bake();
    }

    // The expected order is ids sorted (Bush before Rock), then groups ascending, then chunks. The
    // outside rock's group shows as 16 in its name.
    static const std::vector<std::string>& LevelBatchNames() {
        static const std::vector<std::string> names{"Bushdecorbatch4", "Rockdecorbatch0", "Rockdecorbatch0_1",
                                                    "Rockdecorbatch16"};
        return names;
    }

    static std::vector<std::string> BatchMeshNames() {
        std::vector<std::string> names;
        for (const Engine::cModelGfxCmp* model : cDecorationBatches::Instance().Models())
            names.push_back(model->Meshes().empty() ? "(none)" : model->Meshes()[0]->Name());
        return names;
    }

    int counter = 0;
    std::vector<cDecoration*> props;
};

TEST_F(DecorationBatchesTest, EachChunkOfEachNonEmptyGroupOfEachIdBecomesOneStaticModel) {
    LoadLevel();
    EXPECT_EQ(BatchMeshNames(), LevelBatchNames());
    const auto& models = cDecorationBatches::Instance().Models();
    ASSERT_EQ(models.size(), 4u);
    // Two rocks of two triangles each in the first chunk of group 0, one in its second.
    EXPECT_EQ(models[1]->Meshes()[0]->PrimitiveCount(), 4u);
    EXPECT_EQ(models[2]->Meshes()[0]->PrimitiveCount(), 2u);
    EXPECT_EQ(models[3]->Meshes()[0]->PrimitiveCount(), 2u);
    // The rocks at (5,5) and (6,6), each ±1 in x and z and 0..2 in y, span (4,0,4)..(7,2,7). The
    // lone rock at (12,5) starts at (11,0,4).
    EXPECT_EQ(models[1]->Meshes()[0]->BoundingBox().min, (Vector3{4, 0, 4}));
    EXPECT_EQ(models[1]->Meshes()[0]->BoundingBox().max, (Vector3{7, 2, 7}));
    EXPECT_EQ(models[2]->Meshes()[0]->BoundingBox().min, (Vector3{11, 0, 4}));
    for (const Engine::cModelGfxCmp* model : models) {
        EXPECT_EQ(model->Moving(), 0);
        ASSERT_NE(model->transform, nullptr) << "a model without a transform is never culled";
        EXPECT_EQ(*model->transform, Engine::Matrix4x4::Identity()) << "the copies are baked in place";
        EXPECT_TRUE(model->InTree());
    }
    // models[0] is the bush, since Bush sorts first.
    EXPECT_EQ(models[0]->TextureSet()->Name(), "BushTS");
    // Baking consumes the recorded instances.
    EXPECT_TRUE(Game::cDecorationBatchList::Instance().Empty());
    // The props keep their own models beside the batches.
    EXPECT_EQ(ModelPool().InUse(), 5u + 4u);
}

// The camera is 6 units above (6, 5.5), looking down with z as up. The frustum comes from
// projection times view, and only the box (4..7, 4..7) passes it.
TEST_F(DecorationBatchesTest, OnlyTheChunksInTheViewPassTheCull) {
    LoadLevel();
    // Looking straight down on the first rocks from 6 units up: a view about 6 units across.
    const Engine::Matrix4x4 view = Engine::LookAtRH({6, 6, 5.5f}, {6, 0, 5.5f}, {0, 0, 1});
    const Engine::Matrix4x4 projection = Engine::PerspectiveFovRH(0.9f, 1.0f, 0.1f, 100.0f);
    const Engine::Frustum frustum = Engine::cNormalRenderVisitor::FrustumOf(projection * view);
    std::vector<std::string> seen;
    for (const Engine::cModelGfxCmp* model : cDecorationBatches::Instance().Models()) {
        if (model->PassesCull(frustum)) seen.push_back(model->Meshes()[0]->Name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Rockdecorbatch0"}));
}

TEST_F(DecorationBatchesTest, APropsOwnModelIsHiddenWhileItsBatchDrawsIt) {
    LoadLevel();
    // All five props are hidden, the outside rock and the bush included, since each is drawn by a
    // batch.
    EXPECT_EQ(PropsShown(), std::vector<bool>(5, false));
    for (const Engine::cModelGfxCmp* model : cDecorationBatches::Instance().Models()) EXPECT_TRUE(model->visible);
}

// Ghost stays shown as the animated prop. Lost stays shown because its id has no loaded mesh (see
// the logged error below). Only the Rock is batched and hidden.
TEST_F(DecorationBatchesTest, AnAnimatedPropAndThePropsOfAnIdThatFailedToBakeStayShown) {
    Decorate("Ghost", {5, 0, 5});
    Decorate("Lost", {6, 0, 6});
    Decorate("Rock", {7, 0, 7});
    cDecorationBatches::Instance().Bake();
    EXPECT_EQ(PropsShown(), (std::vector<bool>{true, true, false}));
}

TEST_F(DecorationBatchesTest, ReleasingTheBatchesShowsTheirPropsAgain) {
    LoadLevel();
    cDecorationBatches::Instance().Release();
    EXPECT_EQ(PropsShown(), std::vector<bool>(5, true));
}

// Destroying the first prop gives its model back to the pool. The pool then hands it out again,
// and its new owner hides it. Release must leave that visibility alone. The prop is erased from
// props so PropsShown never reads it.
TEST_F(DecorationBatchesTest, AModelGivenBackWithItsPropIsLeftAsItsNewOwnerSetsIt) {
    LoadLevel();
    Engine::iGraphicsCmp* old_model = props.front()->GetModel();
    Engine::iBaseEntity* gone = props.front();
    Game::cGameFactory::Instance().Destroy(&gone);
    props.erase(props.begin());
    Engine::cModelGfxCmp* reused = ModelPool().Take();
    ASSERT_EQ(reused, old_model) << "the pool hands the same component out again";
    reused->Initialise("BushMesh", "BushTS", "StandardMat", false);
    reused->visible = false;
    cDecorationBatches::Instance().Release();
    EXPECT_FALSE(reused->visible);
    EXPECT_EQ(PropsShown(), std::vector<bool>(4, true));
    ModelPool().GiveBack(reused);
}

TEST_F(DecorationBatchesTest, AnEmptyListBakesNothing) {
    // Bake returns how many batches it made.
    EXPECT_EQ(cDecorationBatches::Instance().Bake(), 0u);
    EXPECT_TRUE(cDecorationBatches::Instance().Models().empty());
}

TEST_F(DecorationBatchesTest, AnIdWhoseMeshIsNotLoadedIsLoggedAndSkipped) {
    Decorate("Lost", {1, 0, 1});
    Decorate("Rock", {1, 0, 1});
    // Only the Rock batch is made; Lost is logged and skipped. The list is still emptied, the
    // skipped id's instances included.
    EXPECT_EQ(cDecorationBatches::Instance().Bake(), 1u);
    EXPECT_TRUE(Logged("Error: decoration \"Lost\" has no loaded mesh; its instances are not batched"));
    EXPECT_TRUE(Game::cDecorationBatchList::Instance().Empty());
}

// ReleaseAll frees the batches along with the props. The sizes of the mesh pool and the entity
// pool are taken after the first release. A second load and release must leave both sizes
// unchanged, so the second load reuses what the first allocated.
TEST_F(DecorationBatchesTest, ReleasingTheLevelReleasesTheBatchesAndASecondLoadLeaksNothing) {
    const std::size_t meshes_before = Meshes().Registry().size();
    LoadLevel();
    Game::cGameFactory::Instance().ReleaseAll();
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_TRUE(cDecorationBatches::Instance().Models().empty());
    EXPECT_EQ(Meshes().Find("Rockdecorbatch0"), nullptr);
    EXPECT_EQ(Meshes().Registry().size(), meshes_before);
    const std::size_t meshes_built = Meshes().PoolOf().Objects().size();
    const auto entities_built = [] {
        return Game::cGameFactory::Instance().GetTypedFactory<cDecoration>(Types::DECORATION)->GetPool().Objects().size();
    };
    const std::size_t entities_before = entities_built();

    LoadLevel();
    EXPECT_EQ(BatchMeshNames(), LevelBatchNames());
    // Four primitives are the two rocks of two triangles each, rebuilt by this bake.
    EXPECT_EQ(Meshes().Find("Rockdecorbatch0")->PrimitiveCount(), 4u) << "baked afresh, not the old mesh";
    Game::cGameFactory::Instance().ReleaseAll();
    EXPECT_EQ(ModelPool().InUse(), 0u);
    EXPECT_EQ(Meshes().Registry().size(), meshes_before);
    EXPECT_EQ(Meshes().PoolOf().Objects().size(), meshes_built);
    EXPECT_EQ(entities_built(), entities_before);
}

// The first bake emptied the list, so the second bake sees only the new rock at (20, 0, 5), which
// lies in cell 1. The first bake's four batches are released. That leaves 6 props and 1 batch in
// the pool, with only the new rock hidden.
TEST_F(DecorationBatchesTest, ASecondBakeReplacesTheFirstOnesBatches) {
    LoadLevel();
    Decorate("Rock", {20, 0, 5});
    cDecorationBatches::Instance().Bake();
    EXPECT_EQ(BatchMeshNames(), (std::vector<std::string>{"Rockdecorbatch1"}));
    EXPECT_EQ(Meshes().Find("Rockdecorbatch0"), nullptr);
    EXPECT_EQ(ModelPool().InUse(), 6u + 1u);
    EXPECT_EQ(PropsShown(), (std::vector<bool>{true, true, true, true, true, false}))
        << "the first bake's props draw themselves again";
}

}  // namespace
