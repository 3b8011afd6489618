#pragma once
// TrapFixture: the enemy play field (EnemyFixture) with the traps' records
// ("SpikeTrap", "AttackTrap"), the spikes' model with its four animations
// (two frames each, so a rise or a fall takes a few frames), the arrow's
// prefab, and the gameplay's trap and projectile groups paired with the kid.
// Step here is the whole gameplay step, model animations included, since the
// spike trap waits for its rise and fall.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/cCollisionManager.h"
#include "engine/resource/cAnimationRegistry.h"
#include "tests/game/entities/enemies/EnemyFixture.h"

namespace TrapTest {

using EnemyTest::kFrame;

inline const char* const kTrapStats = R"(<EnemyStats>
  <EnemyStat Name="SpikeTrap" Health="100" AttPower="60" Interval="2" Interval2="1"/>
  <EnemyStat Name="AttackTrap" Health="100" AttPower="0.3" Interval="2"/>
</EnemyStats>
)";

inline const char* const kTrapPrefabs = R"(<Prefabs>
  <Prefab id="SpikeTrap"><meshData meshName="SpikesMesh" TextureSetName="SpikesTS" materialName="StandardMat"/></Prefab>
  <Prefab id="StaticSpikeTrap"><meshData meshName="SpikesMesh" TextureSetName="SpikesTS" materialName="StandardMat"/></Prefab>
  <Prefab id="Projectile"><meshData meshName="GhostMesh" TextureSetName="GhostTS" materialName="StandardMat"/></Prefab>
</Prefabs>
)";

class TrapFixture : public EnemyTest::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadStats(kTrapStats);
        ASSERT_TRUE(Game::cModelCatalogue::Instance().LoadPrefabs(dir.Write("TrapPrefabs.xml", kTrapPrefabs)));
        LoadMesh("SpikesMesh", {"SpikeDown1", "SpikeDown2", "SpikeGUp1", "SpikeGUp2", "SpikeUp1", "SpikeUp2",
                                "SpikeGDown1", "SpikeGDown2"});
        Engine::cCollisionManager& collisions = Engine::cCollisionManager::Instance();
        collisions.GetGroup("Trap", Engine::eCollisionGroupKind::Singular);
        collisions.GetGroup("Projectile", Engine::eCollisionGroupKind::Singular);
        collisions.AddGroupPair("Projectile", "Kid");
        collisions.AddGroupPair("Trap", "Kid");
        kid->health = 1000.0f;
    }

    // One whole gameplay step: deletions, entities, physics and contacts, model animations.
    static void Step(float dt = kFrame) {
        EnemyFixture::Step(dt);
        Engine::cAnimationRegistry::Instance().UpdateAnimations(dt);
    }

    static void Run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds; t += dt) Step(dt);
    }

    // A trap of the type from the factory, set up as the level loader does; null when refused.
    template <typename T>
    T* Trap(Game::EntityTypeId type, const Engine::Vector3& at, float angle_degrees = 0.0f) {
        Engine::iBaseEntity* created = Game::cGameFactory::Instance().Create(type);
        T* trap = dynamic_cast<T*>(created);
        if (trap == nullptr) return nullptr;
        Game::LevelObjectValues values;
        values.name = "Trap";
        values.position = at;
        values.scale = {1.0f, 1.0f, 1.0f};
        values.rotation_degrees = angle_degrees;
        values.kid = kid.get();
        values.stroke = stroke.get();
        trap->Init(values.name);
        if (trap->SetUpFromLevel(values)) return trap;
        Engine::iBaseEntity* refused = trap;
        Game::cGameFactory::Instance().Destroy(&refused);
        return nullptr;
    }

    // How many objects of the type's pool are out of it.
    static std::size_t Live(Game::EntityTypeId type) {
        const auto* factory = Game::cGameFactory::Instance().GetFactory(type);
        return factory->BuiltCount() - factory->FreeCount();
    }
};

}  // namespace TrapTest
