#pragma once
// cArrowTrap: a box on the wall that shoots arrows (type 49). Every
// "Interval" seconds of the "AttackTrap" record it fires a projectile from
// its place along the way it faces (its turn about the vertical axis),
// aimed at the point ten units ahead; the arrow flies at one unit a second
// and hurts the kid it reaches by the record's "AttPower".
//
// A trap keeps at most kMaxInFlight of its arrows in flight. An interval of
// 0 fires one arrow every frame; once that many are flying, the oldest is
// taken out of play for each new one, so a trap can never drain the
// factory's pools however long it fires. The trap has no body of its own.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/entity/cEntity.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/iLevelObject.h"

namespace Game {

class cProjectile;

class cArrowTrap : public Engine::cEntity, public iLevelObject {
public:
    static constexpr const char* kStatsName = "AttackTrap";
    static constexpr std::size_t kMaxInFlight = 16;
    // Arrows aim this far ahead and fly at this speed.
    static constexpr float kRange = 10.0f;
    static constexpr float kArrowSpeed = 1.0f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::ARROW_TRAP; }
    void Reset() override;
    // Counts toward the next shot and fires when its interval has passed.
    void Update(float dt) override;

    // The level's place, scale and turn; the interval and the arrows' damage
    // from the "AttackTrap" record. False, logged, when the record is missing.
    bool SetUpFromLevel(const LevelObjectValues& values) override;
    bool Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees);

    // The way the trap shoots: (cos a, 0, -sin a) for its turn a about the vertical axis.
    Engine::Vector3 FiringDirection() const;
    // Fires one arrow now.
    void Fire();
    // A projectile of this trap has left play.
    void Landed(const cProjectile* arrow);
    // The trap's arrows in flight, oldest first.
    std::size_t InFlight() const { return in_flight; }
    const cProjectile* Arrow(std::size_t i) const { return arrows[i]; }

    float fire_timer = 0.0f;
    float fire_interval = 0.0f;
    float arrow_damage = 0.0f;

private:
    std::array<cProjectile*, kMaxInFlight> arrows{};
    std::size_t in_flight = 0;
};

}  // namespace Game
