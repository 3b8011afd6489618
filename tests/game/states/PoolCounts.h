#pragma once
// PoolCounts: what every pool holds, to compare before and after a state's
// runs: entities taken from the factory, physics objects (live, and free
// ones short of all made), model components, particle systems, named GUI
// elements and GUI elements of any kind in use, lights of the light pool and
// lights the light manager has on, the console's watch panels, and the
// collision groups.

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "engine/particles/cParticleManager.h"
#include "engine/physics/cCollisionManager.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/ui/cDebugConsole.h"
#include "engine/ui/cGUIManager.h"
#include "game/entities/cGameFactory.h"

namespace Game {

struct PoolCounts {
    std::size_t entities;
    std::size_t physics;
    std::size_t physics_free;
    std::size_t models;
    std::size_t particles;
    std::size_t gui;
    std::size_t gui_in_use;
    std::size_t lights;
    std::size_t lights_on;
    std::size_t panels;
    std::size_t collision_groups;
    bool operator==(const PoolCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PoolCounts& c) {
    return out << "entities " << c.entities << ", physics " << c.physics << " (free short " << c.physics_free
               << "), models " << c.models << ", particles " << c.particles << ", GUI " << c.gui << " named / "
               << c.gui_in_use << " in use, lights " << c.lights << " (" << c.lights_on << " on), panels "
               << c.panels << ", collision groups " << c.collision_groups;
}

inline PoolCounts CountPools() {
    PoolCounts counts{};
    const cGameFactory& factory = cGameFactory::Instance();
    for (std::int32_t type = 0; type < static_cast<std::int32_t>(factory.TypeCount()); ++type) {
        if (const auto* pool = factory.GetFactory(EntityTypeId::FromValue(type))) {
            counts.entities += pool->BuiltCount() - pool->FreeCount();
        }
    }
    const Engine::cPhysicsWorld& world = Engine::cPhysicsWorld::Instance();
    counts.physics = world.GetObjects().size();
    counts.physics_free = world.GetPool().All().size() - world.GetPool().Free().Size();
    counts.models = Engine::GetModelPool()->InUse();
    counts.particles = Engine::cParticleManager::Instance().Systems().size();
    counts.gui = Engine::cGUIManager::Instance().Elements().size();
    counts.gui_in_use = Engine::cGUIManager::Instance().ElementsInUse();
    counts.lights = Engine::cLightPool::Instance().Lights().size();
    counts.lights_on = Engine::cLightManager::Instance().ActiveLights().size();
    counts.panels = Engine::cDebugConsole::Instance().Panels().size();
    counts.collision_groups = Engine::cCollisionManager::Instance().GetGroups().size();
    return counts;
}

}  // namespace Game
