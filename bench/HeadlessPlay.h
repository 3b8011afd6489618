#pragma once
// HeadlessPlay: what the gameplay benchmarks share. The services a gameplay
// step needs on the null device (scene renderer, particles and the global
// effects, the registered game factory, the physics world with gravity), a
// body for an object that stands outside the scene (the stroke), the step
// itself as the gameplay state runs it, the warm-up of a crowd, the
// measured loop with its counters, and the teardown of all of it.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "engine/particles/cParticleManager.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/cRenderSystem.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cAnimationRegistry.h"
#include "engine/resource/cResourceSystem.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "tests/support/alloc/AllocationCounter.h"

namespace Bench {

// Starts the services of a headless play state.
inline void StartHeadlessPlay() {
    Engine::CreateDeviceLayer(Engine::eDeviceLayer::Null);
    Engine::cRenderSystem& render = Engine::cRenderSystem::Instance();
    Engine::DisplayMode mode;
    mode.windowWidth = 640;
    mode.windowHeight = 480;
    Engine::CreateSceneRenderer(*render.Renderer(), mode);
    Engine::cParticleManager& particles = Engine::cParticleManager::Instance();
    particles.SetDevice(render.Renderer(), render.BufferManager());
    particles.Start();
    Game::cGlobalEffects::Instance().Create();
    Game::cGameFactory::Instance().Register();
    Engine::cPhysicsWorld::Instance().Reset({0.0f, -10.0f, 0.0f});
}

// Tears every service down again, the factory's pools first.
inline void StopHeadlessPlay() {
    Game::cGameFactory::Instance().Shutdown();
    Game::cGameFactory::Destroy();
    Game::cGlobalEffects::Destroy();
    Engine::cParticleManager::Destroy();
    Engine::cSceneManager::Destroy();
    Engine::cCollisionManager::Destroy();
    Engine::cPhysicsWorld::Destroy();
    Engine::cLightPool::Destroy();
    Engine::cLightManager::Destroy();
    Engine::DestroySceneRenderer();
    Engine::cAnimationRegistry::Destroy();
    Engine::cResourceSystem::Destroy();
    Engine::cRenderSystem::Destroy();
    Game::cEnemyStatsTable::Destroy();
    Game::cModelCatalogue::Destroy();
    Engine::cLog::Destroy();
}

// A body of half size 0.5 for an object outside the scene: no response, no gravity.
inline Engine::iPhysicsCmp* OutsideBody(const std::string& tag, Engine::cEntity& owner, const Engine::Vector3& at) {
    owner.position = at;
    auto* box = new Engine::cCollisionAABB();
    Engine::SetHalfExtents(*box, {0.5f, 0.5f, 0.5f});
    box->UpdatePosition(owner.position);
    Engine::iPhysicsCmp* body = Engine::cPhysicsWorld::Instance().CreateObject(tag, box, tag, &owner.position);
    body->SetOwner(&owner);
    body->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    return body;
}

// Warms a crowd up with step: `before` steps (rising, chasing, slashing, so
// that every pool, list and ring is warm), one step with the stroke's body
// reaching everything (it sizes the collision pass's contact lists for the
// worst frame a run can bring), then `after` steps more.
template <typename Step>
void WarmUp(Step step, Engine::iPhysicsCmp& stroke_body, int before, int after) {
    for (int i = 0; i < before; ++i) step();
    Engine::cCollisionAABB* reach = Engine::cCollisionAABB::Of(stroke_body.GetShape());
    Engine::SetHalfExtents(*reach, {1000.0f, 1000.0f, 1000.0f});
    step();
    Engine::SetHalfExtents(*reach, {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < after; ++i) step();
}

// The benchmark's iterations, each crowd.Step(), with the heap allocations
// and the stroke's hits per step as counters (Crowd::Hits() is the stroke's count).
template <typename Crowd>
void MeasureSteps(benchmark::State& state, Crowd& crowd) {
    const std::int32_t hits_before = crowd.Hits();
    const std::size_t before = TestSupport::AllocationCount();
    for (auto _ : state) crowd.Step();
    const std::size_t allocations = TestSupport::AllocationCount() - before;
    const auto per_step = [&state](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["allocs_per_step"] = per_step(static_cast<double>(allocations));
    state.counters["hits_per_step"] = per_step(static_cast<double>(crowd.Hits() - hits_before));
}

// One gameplay step of dt: deletions, entities, physics and contacts, model animations, particles.
inline void GameplayStep(float dt) {
    Game::cGameFactory::Instance().FlushDeletions();
    Engine::cSceneManager::Instance().Update(dt);
    Engine::cPhysicsWorld::Instance().Update(dt);
    Engine::cAnimationRegistry::Instance().UpdateAnimations(dt);
    Engine::cParticleManager::Instance().Update(dt);
}

}  // namespace Bench
