// Model and sprite animation sets: frame and interpolant rules, attaching to
// meshes, choosing pairs, and the registry of animated sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cModelAnimationSet.h"
#include "engine/resource/cSpriteAnimationSet.h"
#include "tests/engine/resource/MeshFixture.h"

namespace Engine {
namespace {

using TestSupport::Md2Description;
using TestSupport::NumberedFrames;

// Meshes come from the base fixture's LoadMd2, and the fixture itself is the owner passed when
// attaching, which is why Owner() is compared with this.
class AnimationSetTest : public MeshFixture {
protected:
    // A mesh with run (0, 5) and jump (6, 8): loop pairs jump then run.
    cMesh* RunAndJump() {
        Md2Description d;
        d.frameNames = NumberedFrames("run", 6);
        // Appending the three jump names after the six run names puts jump at frames 6 to 8.
        for (const std::string& name : NumberedFrames("jump", 3)) d.frameNames.push_back(name);
        return LoadMd2("kid", d);
    }

    cModelAnimationSet* Attached(cMesh* mesh) {
        // Attaching also resets the mesh's pair state and enters the set in the registry's
        // animated-model list.
        cModelAnimationSet* set = cAnimationRegistry::Instance().TakeModelSet();
        set->AttachModel(this, mesh);
        return set;
    }
};

// startFrame is reached first, then steps updates of dt follow, after which frame, time and both
// flags must match.
struct ModelStepCase {
    const char* what;
    bool loop;
    uint32_t startFrame;
    float dt;
    int steps;
    uint32_t frame;
    float time;
    bool loopPair;
    bool finished;
};

TEST_F(AnimationSetTest, ModelFramesAdvanceByWholeFramesAndWrapOrStop) {
    // Frames last 1/30 s and time keeps what is left after whole frames are taken out. In case
    // one, 0.11 s is 3.3 frames from frame 4: 5, then a wrap to 0, then 1, with 0.01 s left. In
    // case three, 4 × 0.045 = 0.18 s is 5.4 frames and lands on last frame 5.
    const std::vector<ModelStepCase> cases{
        {"three frames in one step wrap to first + (7 mod 5) - 1", true, 4, 0.11f, 1, 1, 0.11f - 3.0f / 30, false,
         false},
        {"less than a frame only adds time", true, 0, 0.02f, 1, 0, 0.02f, false, false},
        {"reaching last draws the loop pair", true, 0, 0.045f, 4, 5, 4 * 0.045f - 5.0f / 30, true, false},
        {"one past last leaves the loop pair at first", true, 0, 0.045f, 5, 0, 5 * 0.045f - 6.0f / 30, false,
         false},
        {"not looping: stops at last with time 0", false, 3, 0.1f, 1, 5, 0.0f, false, true},
        {"not looping: before last it runs on", false, 0, 0.045f, 3, 4, 3 * 0.045f - 4.0f / 30, false, false},
        {"not looping: nothing after finishing", false, 0, 0.1f, 6, 5, 0.0f, false, true},
    };
    cMesh* mesh = RunAndJump();
    for (const ModelStepCase& c : cases) {
        cModelAnimationSet* set = Attached(mesh);
        ASSERT_TRUE(set->Play("run"));
        set->SetLooping(c.loop);
        // Walk to the start frame one frame at a time, then take back the small remainder.
        for (uint32_t i = 0; i < c.startFrame; ++i) set->Update(1.0f / 30 + 1e-4f);
        // Stepping back by the current time clears the 1e-4 s remainders without moving the frame,
        // so the expected times count from 0.
        set->Update(-(set->Time()));
        ASSERT_EQ(set->Frame(), c.startFrame) << c.what;
        for (int step = 0; step < c.steps; ++step) set->Update(c.dt);
        EXPECT_EQ(set->Frame(), c.frame) << c.what;
        EXPECT_NEAR(set->Time(), c.time, 1e-5f) << c.what;
        EXPECT_EQ(set->HasFlag(cModelAnimationSet::AF_LoopPair), c.loopPair) << c.what;
        EXPECT_EQ(set->HasFlag(cModelAnimationSet::AF_Finished), c.finished) << c.what;
        cAnimationRegistry::Instance().GiveBackModelSet(set);
    }
}

// A model plays one animation after another: one that has finished must not
// keep the next from playing (a witch opens her cloak, then holds, then closes it).
TEST_F(AnimationSetTest, PlayingAfterAFinishedAnimationStartsTheNewOneAfresh) {
    cModelAnimationSet* set = Attached(RunAndJump());
    // Looping is switched off once, before any Play; each later animation finishing shows that the
    // setting outlasts Play.
    set->SetLooping(false);
    ASSERT_TRUE(set->Play("jump"));
    // 0.2 s is six frames, more than the two from 6 to 8, so jump stops on its last frame.
    set->Update(0.2f);
    ASSERT_TRUE(set->HasFlag(cModelAnimationSet::AF_Finished));
    for (const char* next : {"run", "jump"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(set->Play(next));
        EXPECT_FALSE(set->HasFlag(cModelAnimationSet::AF_Finished));
        const uint32_t start = set->Frame();
        // 0.04 s is 1.2 frames, which is exactly one whole frame from wherever Play started it.
        set->Update(0.04f);
        EXPECT_EQ(set->Frame(), start + 1) << "it runs";
        set->Update(1.0f);
        EXPECT_TRUE(set->HasFlag(cModelAnimationSet::AF_Finished)) << "and finishes in its turn";
    }
    EXPECT_FALSE(set->Play("fly")) << "an unknown name changes nothing";
    EXPECT_TRUE(set->HasFlag(cModelAnimationSet::AF_Finished));
    cAnimationRegistry::Instance().GiveBackModelSet(set);
}

TEST_F(AnimationSetTest, SelectPairChoosesTheFramePairOrTheAnimationsLoopPair) {
    cMesh* mesh = RunAndJump();
    cModelAnimationSet* set = Attached(mesh);
    ASSERT_EQ(set->Animations().size(), 2u) << "a mesh with two loop pairs lends its table";
    set->Play("run");
    // From frame 0, 0.11 s is 3.3 frames, giving frame 3 with 0.01 s over, and 0.01 / (1/30) is
    // the interpolant 0.3.
    set->Update(0.11f);
    set->SelectPair();
    EXPECT_EQ(mesh->PairIndex(), 3u);
    EXPECT_FALSE(mesh->UseLoopPair());
    EXPECT_NEAR(set->Interpolant(), 0.3f, 1e-4f) << "0.01 s into a frame of 1/30 s";

    set->Update(0.06f);  // frame 4 -> 5 = last: the loop pair
    // 0.01 + 0.06 s is 2.1 frames, which reaches run's last frame 5; SelectPair then turns the
    // loop pair on and stores the animation's place in name order (jump 0, run 1) instead of the
    // frame.
    set->SelectPair();
    EXPECT_TRUE(mesh->UseLoopPair());
    EXPECT_EQ(mesh->PairIndex(), 1u) << "run is second in name order";
    // With the loop pair on, the draw uses the mesh's loop-pair buffer at that index.
    mesh->Draw(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].vertexBuffer, mesh->LoopPairs()[1]);
}

TEST_F(AnimationSetTest, AttachingSetsThePlayerUpAndEntersTheAnimatedList) {
    cMesh* mesh = RunAndJump();
    // Odd pair state is set first, so the checks below show that attaching puts it back to pair 0
    // without the loop pair.
    mesh->SetPairIndex(7);
    mesh->SetUseLoopPair(true);
    cModelAnimationSet* set = Attached(mesh);
    EXPECT_EQ(set->Owner(), this);
    EXPECT_EQ(set->Mesh(), mesh);
    EXPECT_EQ(set->Flags(), uint32_t(cModelAnimationSet::AF_Loop));
    EXPECT_FLOAT_EQ(set->FrameTime(), 1.0f / 30);
    EXPECT_EQ(set->Speed(), 1.0f);
    EXPECT_TRUE(set->Current().empty());
    EXPECT_EQ(mesh->PairIndex(), 0u);
    EXPECT_FALSE(mesh->UseLoopPair());
    EXPECT_EQ(cAnimationRegistry::Instance().AnimatedModels(), (std::vector<cModelAnimationSet*>{set}));

    // Detaching undoes attaching: the set leaves the animated list, keeps only AF_Stopped, and has
    // no mesh and no lent table.
    set->DetachModel();
    EXPECT_TRUE(cAnimationRegistry::Instance().AnimatedModels().empty());
    EXPECT_EQ(set->Flags(), uint32_t(cModelAnimationSet::AF_Stopped));
    EXPECT_EQ(set->Mesh(), nullptr);
    EXPECT_TRUE(set->Animations().empty());
}

TEST_F(AnimationSetTest, AMeshWithOneAnimationLendsNoTable) {
    Md2Description d;
    d.frameNames = NumberedFrames("spin", 4);
    cModelAnimationSet* set = Attached(LoadMd2("fan", d));
    EXPECT_TRUE(set->Animations().empty());
    // One animation gives the mesh no table to lend, so even its only animation cannot be played.
    EXPECT_FALSE(set->Play("spin"));
}

TEST_F(AnimationSetTest, AnAttachedSetPlaysFromItsMeshsTableAndCopiesItOnlyToAddOneOfItsOwn) {
    cMesh* mesh = RunAndJump();
    cModelAnimationSet* set = Attached(mesh);
    EXPECT_EQ(&set->Animations(), &mesh->Animations()) << "lent, not copied";
    // Adding first copies the lent table into one of the set's own, which then has three entries
    // while the mesh still has two.
    set->AddAnimation("pose", 3, 3);
    EXPECT_EQ(set->Animations().size(), 3u);
    EXPECT_EQ(mesh->Animations().count("pose"), 0u) << "the mesh's table is not the set's to change";
    EXPECT_TRUE(set->Play("run")) << "the mesh's animations came along";
    set->DetachModel();
    EXPECT_TRUE(set->Animations().empty());
    EXPECT_EQ(mesh->Animations().size(), 2u);
}

TEST_F(AnimationSetTest, AnEmptyRangeIsNeverAdvanced) {
    cModelAnimationSet* set = Attached(RunAndJump());
    set->Update(1.0f);  // nothing played: first == last == 0
    EXPECT_EQ(set->Frame(), 0u);
    // An empty range keeps no time either, so the whole second is dropped.
    EXPECT_EQ(set->Time(), 0.0f);
    set->AddAnimation("pose", 3, 3);
    ASSERT_TRUE(set->Play("pose"));
    set->Update(1.0f);
    EXPECT_EQ(set->Frame(), 3u);
    EXPECT_FALSE(set->HasFlag(cModelAnimationSet::AF_FrameAdvanced));
}

TEST_F(AnimationSetTest, AddAnimationKeepsTheFirstRangeAndPlaysALoneEntry) {
    cModelAnimationSet* set = Attached(nullptr);
    set->AddAnimation("idle", 2, 6);
    // The first entry added to an empty table plays at once, starting on its first frame.
    EXPECT_EQ(set->Current(), "idle");
    EXPECT_EQ(set->Frame(), 2u);
    // A repeated name keeps its first range of 2 to 6, and walk, added while idle plays, is not
    // started.
    set->AddAnimation("idle", 9, 12);
    set->AddAnimation("walk", 7, 9);
    EXPECT_EQ(set->Animations().at("idle").last, 6u);
    EXPECT_EQ(set->Current(), "idle") << "a second entry is not played";
    EXPECT_FALSE(set->Play("swim"));
    EXPECT_EQ(set->Current(), "idle");
    // 0.05 s is 1.5 frames of idle, so the zero time and cleared AF_FrameAdvanced after Play come
    // from Play itself.
    set->Update(0.05f);
    set->Play("walk");
    EXPECT_EQ(set->Frame(), 7u);
    EXPECT_EQ(set->Time(), 0.0f);
    EXPECT_FALSE(set->HasFlag(cModelAnimationSet::AF_FrameAdvanced));
    set->SelectPair();  // no mesh: only the interpolant
    EXPECT_EQ(set->Interpolant(), 0.0f);
}

struct SpriteStepCase {
    const char* what;
    bool loop;
    uint32_t first, last;
    float dt;
    int steps;
    uint32_t frame;
    bool finished;
};

TEST_F(AnimationSetTest, SpriteFramesStepByOneAndDropTheRest) {
    // Each sprite step of at least the 0.1 s frame time moves one frame and drops the rest, so
    // four 0.15 s steps on a looping 0 to 3 go 1, 2, 3, then 0.
    const std::vector<SpriteStepCase> cases{
        {"a long step is still one frame", true, 0, 3, 0.25f, 1, 1, false},
        {"too short a step does nothing", true, 0, 3, 0.05f, 1, 0, false},
        {"looping goes back to first after last", true, 0, 3, 0.15f, 4, 0, false},
        {"looping shows last", true, 2, 4, 0.15f, 2, 4, false},
        {"not looping stops on last", false, 0, 3, 0.15f, 3, 3, true},
        {"not looping stays on last", false, 0, 3, 0.15f, 9, 3, true},
        {"one cell stops on it", false, 2, 2, 0.15f, 3, 2, true},
    };
    for (const SpriteStepCase& c : cases) {
        cSpriteAnimationSet* set = cAnimationRegistry::Instance().TakeSpriteSet();
        set->SetFrameTime(0.1f);
        set->AddAnimation("cells", c.first, c.last);
        set->SetLooping(c.loop);
        // A set taken from the registry starts paused.
        set->SetPaused(false);
        for (int step = 0; step < c.steps; ++step) set->Update(c.dt);
        EXPECT_EQ(set->Frame(), c.frame) << c.what;
        EXPECT_EQ(set->Finished(), c.finished) << c.what;
        // Only steps longer than the frame time leave a dropped rest to check.
        if (c.dt > 0.1f) {
            EXPECT_EQ(set->Time(), 0.0f) << c.what;
        }
        cAnimationRegistry::Instance().GiveBackSpriteSet(set);
    }
}

TEST_F(AnimationSetTest, AResetSpriteIsPausedAndEmpty) {
    cAnimationRegistry& registry = cAnimationRegistry::Instance();
    cSpriteAnimationSet* set = registry.TakeSpriteSet();
    EXPECT_TRUE(set->Paused());
    set->SetFrameTime(0.1f);
    set->AddAnimation("hover", 1, 1);
    set->AddAnimation("idle", 0, 0);
    EXPECT_EQ(set->Current(), "hover");
    EXPECT_TRUE(set->Play("idle"));
    EXPECT_EQ(set->Frame(), 0u);
    set->Update(1.0f);
    EXPECT_EQ(set->Frame(), 0u) << "paused: the chosen cell stays";
    registry.AddSprite(set);
    // The set is listed first, so Reset is seen to remove it from the animated sprites as well.
    set->Reset();
    EXPECT_TRUE(registry.AnimatedSprites().empty());
    EXPECT_TRUE(set->Paused());
    EXPECT_TRUE(set->Animations().empty() && set->Current().empty());
    EXPECT_EQ(set->FrameTime(), 0.0f);
    EXPECT_EQ(set->Speed(), 0.0f);
    EXPECT_FALSE(set->Looping() || set->Finished());
}

TEST_F(AnimationSetTest, UpdateAnimationsAdvancesOnlyTheListedSets) {
    cAnimationRegistry& registry = cAnimationRegistry::Instance();
    // Attached to no mesh, this set is still listed and still moves: 0.05 s is 1.5 frames of 1/30
    // s, which is one whole frame.
    cModelAnimationSet* listed = Attached(nullptr);
    listed->AddAnimation("walk", 0, 10);
    cModelAnimationSet* detached = Attached(nullptr);
    detached->AddAnimation("walk", 0, 10);
    detached->DetachModel();
    cSpriteAnimationSet* sprite = registry.TakeSpriteSet();
    // 0.05 s is five of these frame times, yet a sprite moves only one frame per update.
    sprite->SetFrameTime(0.01f);
    sprite->AddAnimation("spin", 0, 10);
    sprite->SetPaused(false);
    registry.AddSprite(sprite);
    // A repeated AddSprite keeps one entry, so the sprite is stepped once.
    registry.AddSprite(sprite);
    EXPECT_EQ(registry.AnimatedSprites().size(), 1u);
    registry.UpdateAnimations(0.05f);
    EXPECT_EQ(listed->Frame(), 1u);
    EXPECT_EQ(detached->Frame(), 0u);
    EXPECT_EQ(sprite->Frame(), 1u);
}

TEST_F(AnimationSetTest, PlayingAFinishedAnimationRunsItAgain) {
    cAnimationRegistry& registry = cAnimationRegistry::Instance();
    cSpriteAnimationSet* set = registry.TakeSpriteSet();
    set->SetFrameTime(0.1f);
    set->SetPaused(false);
    set->AddAnimation("blink", 0, 3);
    // The set does not loop, so four 0.2 s steps move blink through 0, 1, 2 and 3 and finish it.
    for (int step = 0; step < 4; ++step) set->Update(0.2f);
    ASSERT_TRUE(set->Finished());
    ASSERT_TRUE(set->Play("blink"));
    EXPECT_FALSE(set->Finished());
    // Landing on 1 shows that Play restarted blink from its first frame rather than from 3.
    set->Update(0.2f);
    EXPECT_EQ(set->Frame(), 1u);
    registry.GiveBackSpriteSet(set);
}

}  // namespace
}  // namespace Engine
