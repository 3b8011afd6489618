#pragma once
// cProjectile: the arrow an arrow trap shoots (type 18). It flies in a
// straight line at its speed, pointing the way it flies, until it has passed
// the point it was aimed at, then leaves play. A projectile that reaches the
// kid first hurts her by its damage and leaves; one that meets the stroke
// is stopped by it and leaves. A projectile given no direction (its target
// is where it starts) would never pass its target: it leaves at its first
// update instead of hanging in the air for ever.
//
// The trap that fired it hears when it leaves, so that a trap can keep
// count of its arrows in flight.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "engine/physics/iPhysicsCmp.h"
#include "game/entities/eGameEntityTypes.h"

namespace Game {

class cArrowTrap;

class cProjectile : public Engine::cEntity {
public:
    static constexpr float kRestitution = 0.01f;
    // A body without a loaded mesh is a cube of this half size.
    static constexpr float kDefaultHalfSize = 0.2f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::PROJECTILE; }
    void Reset() override;
    // Flies on; leaves once past the target, or at once without a direction.
    void Update(float dt) override;

    // Starts at position and flies along direction at speed toward target;
    // hurts the kid by damage. launcher (may be null) hears when it leaves.
    void Setup(const Engine::Vector3& at, const Engine::Vector3& way, const Engine::Vector3& aim, float how_fast,
               float how_hard, cArrowTrap* launcher);
    // Deactivates the projectile and queues it for deletion, once; tells its trap.
    void Remove();

    // The projectile's contact callback: "Kid..." is hurt, "Stroke..." stops it.
    static std::int32_t OnContact(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other);

    float speed = 0.0f;
    float damage = 0.0f;
    Engine::Vector3 direction;
    Engine::Vector3 target;
    cArrowTrap* fired_by = nullptr;

private:
    void CreateBody();
    // Tells the trap that fired it (if any) that it has left, once.
    void LeaveLauncher();
    // Turns the model to point along the flight (its mesh points along -x).
    void PointAlongFlight();
};

}  // namespace Game
