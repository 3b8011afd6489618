/*
 * Builds the smallest working entity. Setup names it, gives it a one-state machine and opens a
 * debug panel that watches its position fields. Update steps the machine, rebuilds the world
 * matrix and turns held arrow keys into extra velocity on the physics body. Reset must remove the
 * panel before the base reset, since the panel keeps pointers into this object's position.
 */
#include "game/entities/cSampleEntity.h"

#include "engine/physics/iPhysicsCmp.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIDebugPanel.h"

namespace Game {

namespace {

constexpr const char* kName = "sample_entity";

}  // namespace

void cSampleEntity::Setup() {
    Init(kName);
    // The machine refers to this entity, so each Setup builds a new one and Reset drops it.
    machine = std::make_unique<Engine::cStateMachine<cSampleEntity>>(this);
    // All five callbacks are empty; the state only gives the machine somewhere to be.
    Engine::iState* idle = machine->AddState(&cSampleEntity::Idle, &cSampleEntity::Idle, &cSampleEntity::IdleUpdate,
                                             &cSampleEntity::Idle, &cSampleEntity::Idle);
    machine->Start(idle);
    // Each panel's own name, so that every sample's panel can be found.
    static unsigned panels_opened = 0;
    // The static counter is shared by every sample entity and never goes back, e.g.
    // "sample_entityDebugInfo0", then "sample_entityDebugInfo1".
    const std::string panel_name = std::string(kName) + "DebugInfo" + std::to_string(panels_opened++);
    Engine::cDebugConsole::Instance().OpenPanel({}, panel_name, kName, &panel);
    panel->AddWatch("PosX", &position.x);
    panel->AddWatch("PosY", &position.y);
    panel->AddWatch("PosZ", &position.z);
}

void cSampleEntity::Update(float dt) {
    if (machine) machine->Update(dt);
    RebuildWorld();
    if (physics == nullptr) return;
    const Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    Engine::Vector3 push;
    // The push is added to the current velocity, so a held key keeps accelerating, e.g. 5 × 0.02 =
    // 0.1 more per frame at dt 0.02; opposite keys cancel.
    if (keys.IsDown(Engine::kVK_LEFT)) push.x -= kPush * dt;
    if (keys.IsDown(Engine::kVK_RIGHT)) push.x += kPush * dt;
    if (keys.IsDown(Engine::kVK_UP)) push.z += kPush * dt;
    if (keys.IsDown(Engine::kVK_DOWN)) push.z -= kPush * dt;
    physics->SetVelocity(physics->GetVelocity() + push);
}

// The panel goes at once: it watches this object, which the pool may hand to another user.
void cSampleEntity::Reset() {
    machine.reset();
    // The pointer is cleared even when the GUI manager no longer exists to destroy the panel.
    if (panel != nullptr && Engine::cGUIManager::Exists()) Engine::cGUIManager::Instance().DestroyElement(panel);
    panel = nullptr;
    cEntity::Reset();
}

}  // namespace Game
