/*
 * Runs an arrow trap: Setup places it and reads its interval and damage from the stats table,
 * Update accumulates time and calls Fire, and Fire spawns projectiles from the factory and keeps
 * them oldest first in a fixed array. Each projectile calls Landed when it leaves, which takes it
 * out of the array; Reset unhooks those still flying so they no longer call back.
 */
#include "game/entities/traps/cArrowTrap.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/cLog.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/traps/cProjectile.h"

namespace Game {

namespace {
const char* const kEntityName = "ArrowTrap";
}  // namespace

void cArrowTrap::Reset() {
    // The arrows fly on; they just no longer report to this trap.
    for (std::size_t i = 0; i < in_flight; ++i) arrows[i]->fired_by = nullptr;
    arrows.fill(nullptr);
    in_flight = 0;
    fire_timer = fire_interval = arrow_damage = 0.0f;
    cEntity::Reset();
}

bool cArrowTrap::SetUpFromLevel(const LevelObjectValues& values) {
    return Setup(values.position, values.scale, values.rotation_degrees);
}

bool cArrowTrap::Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees) {
    const std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(kStatsName);
    if (!stats) {
        Engine::LogError(std::string("arrow trap: the enemy stats table has no \"") + kStatsName +
                         "\" record; it is not set up");
        return false;
    }
    NameAndPlace(*this, kEntityName, at, size, angle_degrees);
    RebuildWorld();
    fire_timer = 0.0f;
    fire_interval = stats->interval;
    arrow_damage = stats->attack_power;
    AttachPrefabModel(*this, GetType());
    return true;
}

Engine::Vector3 cArrowTrap::FiringDirection() const {
    // The local x axis turned by the trap's rotation, reduced to its yaw a by atan2, so pitch and
    // roll are dropped and the result has unit length in the XZ plane; an axis pointing straight
    // up gives atan2(0, 0) = 0 and fires along +x.
    const Engine::Vector3 ahead = rotation.Rotate({1.0f, 0.0f, 0.0f});
    const float a = std::atan2(-ahead.z, ahead.x);
    return {std::cos(a), 0.0f, -std::sin(a)};
}

void cArrowTrap::Update(float dt) {
    if (!active) return;
    RebuildWorld();
    fire_timer += dt;
    // Strictly greater: with an interval of 0 any positive dt fires. The timer restarts at 0, so
    // time beyond the interval is not carried over.
    if (fire_timer <= fire_interval) return;
    fire_timer = 0.0f;
    Fire();
}

void cArrowTrap::Fire() {
    // Remove tells this trap through Landed, which shifts the array down by one and lowers
    // in_flight before the new arrow is stored at in_flight.
    if (in_flight == kMaxInFlight) arrows[0]->Remove();  // it reports Landed and leaves the list
    auto* arrow = cGameFactory::Instance().CreateTyped<cProjectile>(GAME_ENT_TYPES::PROJECTILE);
    // With no projectile from the factory the shot is skipped; the timer has already restarted.
    if (arrow == nullptr) return;
    const Engine::Vector3 way = FiringDirection();
    // The aim point lies kRange along a unit direction, so at kArrowSpeed 1 the arrow passes it
    // after about ten seconds.
    arrow->Setup(position, way, position + way * kRange, kArrowSpeed, arrow_damage, this);
    arrows[in_flight++] = arrow;
}

void cArrowTrap::Landed(const cProjectile* arrow) {
    for (std::size_t i = 0; i < in_flight; ++i) {
        if (arrows[i] != arrow) continue;
        // Shifting down keeps the array oldest first, so arrows[0] stays the one Fire removes; an
        // arrow not found is ignored.
        for (std::size_t j = i + 1; j < in_flight; ++j) arrows[j - 1] = arrows[j];
        arrows[--in_flight] = nullptr;
        return;
    }
}

}  // namespace Game
