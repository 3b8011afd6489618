#pragma once
// cSpawnEnemy: a trigger box that holds enemies back until the kid walks into
// it (type 30). The level loader creates the held enemies (and spawners
// nested inside this one) inactive and hands them over in document order;
// when a body named "Kid..." touches the box, the spawner plays "spawn",
// activates every held entity (enemies start their rise two units under the
// ground; a nested spawner is armed and waits for the kid itself) and then
// deactivates itself, so it releases once. An empty spawner still plays its
// sound and switches off.
//
// The held entities stay the factory's: resetting the spawner only forgets
// them. In the scene editor the spawner shows itself and a line from its
// middle to each held entity, half a unit above the ground at both ends
// (EditorUpdate, every editor frame; the lines follow the entities as they
// are moved); in play neither is drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "engine/physics/iPhysicsCmp.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/iLevelObject.h"
#include "game/entities/enemies/iLevelSpawner.h"

namespace Engine {
class cModelGfxCmp;
}

namespace Game {

class cSpawnEnemy : public Engine::cEntity, public iLevelObject, public iLevelSpawner {
public:
    // The collision group of the trigger box.
    static constexpr const char* kCollisionGroup = "Trigger";
    // Released enemies start this far under the ground.
    static constexpr float kReleaseHeight = -2.0f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::SPAWN_ENEMY; }

    // Setup at the level's place and size.
    bool SetUpFromLevel(const LevelObjectValues& values) override;
    // Names the spawner and gives it a trigger box of half extents scale / 2.
    void Setup(const Engine::Vector3& at, const Engine::Vector3& size);
    // Holds entity back until the release.
    void AddSpawn(Engine::iBaseEntity* spawn) override;
    // Lets go of a held entity (the editor deleting it) with its link; false when it is not held.
    virtual bool RemoveSpawn(Engine::iBaseEntity* spawn);
    // Forgets the held entities and gives the link lines back, then tears the spawner down.
    void Reset() override;
    // Flips the editor's flag and shows the spawner's model.
    bool Toggle() override;
    // Shows the model and lays a link line from the spawner to each held entity.
    void EditorUpdate() override;

    // Plays the sound, activates every held entity and switches the spawner off.
    void Release();
    // The trigger box's callback: a live spawner touched by the kid releases.
    static std::int32_t OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other);

    // The held entities in the order they were handed over.
    const std::vector<Engine::iBaseEntity*>& Enemies() const { return enemies; }
    // The link line of each held entity, in the same order; empty until the first EditorUpdate.
    struct Link {
        Engine::iBaseEntity* spawn = nullptr;
        Engine::cModelGfxCmp* line = nullptr;
        Engine::Matrix4x4 transform = Engine::Matrix4x4::Identity();
    };
    const std::vector<std::unique_ptr<Link>>& Links() const { return links; }

    std::int32_t link_count = 1;  // the number the next editor link is named with

protected:
    // Activates one held entity; the entity, or null when it is not one.
    static Engine::cEntity* Activate(Engine::iBaseEntity* spawn);

    std::vector<Engine::iBaseEntity*> enemies;

private:
    // Gives every link line back.
    void DropLinks();

    // Each link is kept at one address, which its line's model points at.
    std::vector<std::unique_ptr<Link>> links;
};

}  // namespace Game
