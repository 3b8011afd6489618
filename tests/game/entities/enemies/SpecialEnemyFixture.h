#pragma once
// SpecialEnemyFixture: the enemy play field (EnemyFixture) with the special
// kinds added: every kind's stats record with plain numbers, models that know
// the animations the kinds play (two frames each, so a one-shot animation
// ends after a few frames), the drag enemies' own collision group paired with
// itself, the kid and the stroke, and a recorder of the playtest events the
// enemies send. Step here is the whole gameplay step, model animations
// included, since the witch and the jack-in-the-box wait for theirs.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/cCollisionManager.h"
#include "engine/resource/cAnimationRegistry.h"
#include "game/data/PlayTestEvents.h"
#include "game/entities/enemies/cChaseMusic.h"
#include "tests/game/data/RecordingPlayTestEvents.h"
#include "tests/game/entities/enemies/EnemyFixture.h"

namespace EnemyTest {

// Numbers chosen so that hits and seconds add up exactly (the stroke's attack power is 0.1).
inline const char* const kSpecialStats = R"(<EnemyStats>
  <EnemyStat Name="DollEnemy" Health="0.25" Speed="2" AttPower="0.4"/>
  <EnemyStat Name="BombEnemy" Health="0.25" Speed="2" AttPower="0.3" ExplodeRadius="3" SelfDestructRadius="1.5" Duration="2"/>
  <EnemyStat Name="ChaserEnemy" Health="100" Speed="3" Speed2="1.5" AttPower="1" DistanceModifier="2" DeathTolerance="4"/>
  <EnemyStat Name="ShieldEnemy" Health="0.35" Speed="1.5" AttPower="0.2"/>
  <EnemyStat Name="TeleportEnemy" Health="0.15" Speed="2" AttPower="0.25" DistanceModifier="4"/>
  <EnemyStat Name="MukEnemy" Health="0.15" Speed="1"/>
  <EnemyStat Name="WitchEnemy" Health="3" Speed="1" AttPower="0.5" DeathTolerance="3" DamageRate="2" RegenRate="1"/>
</EnemyStats>
)";

// Each kind's prefab, with a mesh of its own where it plays animations.
inline const char* const kSpecialPrefabs = R"(<Prefabs>
  <Prefab id="BombEnemy"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="ChaserEnemy"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="DollEnemy"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="DragEnemy"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="TeleportEnemy"><meshData meshName="MagicianMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="JackInBox"><meshData meshName="JackMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="WitchEnemy"><meshData meshName="WitchMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="WitchEnemy2"><meshData meshName="WitchMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
  <Prefab id="WitchEnemy3"><meshData meshName="WitchMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
</Prefabs>
)";

class SpecialEnemyFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadStats(kSpecialStats);
        ASSERT_TRUE(Game::cModelCatalogue::Instance().LoadPrefabs(dir.Write("SpecialPrefabs.xml", kSpecialPrefabs)));
        LoadMesh("MagicianMesh", {"MagicianWalk1", "MagicianWalk2"});
        LoadMesh("JackMesh", {"MukScareKid1", "MukScareKid2", "MukOnDeath1", "MukOnDeath2"});
        LoadMesh("WitchMesh", {"JackWalk1", "JackWalk2", "JackClkNHolSt1", "JackClkNHolSt2", "JackHolding1",
                               "JackHolding2", "JackRelHolding1", "JackRelHolding2"});
        Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
        collisions.GetGroup("DragEnemy", Engine::eCollisionGroupKind::Singular);
        collisions.AddGroupPair("DragEnemy", "DragEnemy");
        collisions.AddGroupPair("DragEnemy", "Stroke");
        collisions.AddGroupPair("DragEnemy", "Kid");
        Game::InstallPlayTestEvents(std::make_unique<TestSupport::RecordingPlayTestEvents>(played));
        Game::cChaseMusic::Destroy();
    }

    void TearDown() override {
        EnemyFixture::TearDown();
        Game::InstallPlayTestEvents(nullptr);
        Game::cChaseMusic::Destroy();
    }

    // One whole gameplay step: deletions, entities, physics and contacts, model animations.
    static void Step(float dt = kFrame) {
        EnemyFixture::Step(dt);
        Engine::cAnimationRegistry::Instance().UpdateAnimations(dt);
    }

    static void Run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds; t += dt) Step(dt);
    }

    // Steps until done holds, at most seconds; whether it came to hold.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // How many objects of the type's pool are free.
    static std::size_t Free(Game::EntityTypeId type) {
        return Game::cGameFactory::Instance().GetFactory(type)->FreeCount();
    }

    // An enemy of the kind, taken from the factory and set up as the level loader does.
    template <typename T>
    T* Special(Game::EntityTypeId type, const Engine::Vector3& at) {
        return Make<T>(type, at, "Special");
    }

    // Keeps the stroke slashing through the enemy for seconds.
    void SlashAt(const Engine::cEntity& enemy, float seconds = kFrame) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            stroke->slashing = true;
            stroke->physics->SetVelocity({12.0f, 0.0f, 0.0f});
            Place(*stroke, enemy.position);
            Step();
        }
        stroke->slashing = false;
        Place(*stroke, {0.0f, 0.5f, 50.0f});
    }

    TestSupport::PlayTestLog played;
    std::vector<TestSupport::PlayTestLog::Event>& events = played.events;
};

}  // namespace EnemyTest
