/*
 * Runs a chaser along the kid's path, one waypoint at a time, as a Rise, Idle, Chase, Caught
 * machine. While it runs, it reports its distance to the shared chase music and growls when close.
 * Every way out of the run goes through StopRunning, so cChaseMusic's runner count follows the
 * chasers.
 */
#include "game/entities/enemies/cChaserEnemy.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/cLog.h"
#include "game/data/SoundNames.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cPath.h"

namespace Game {

namespace {
const std::string kGrowl(Content::kChaserSound);
const std::string kGrowl2(Content::kChaserSound2);
}  // namespace

void cChaserEnemy::Reset() {
    // Leaves the chase music before the machine stops, so the shared runner count does not keep a
    // chaser that is gone.
    if (running) StopRunning(cChaseMusic::eLeave::TornDown);
    states.Stop();
    path = nullptr;
    waypoint = 0;
    need_waypoint = true;
    heading = {1.0f, 0.0f, 0.0f};
    caught = false;
    sound_radius = speed2 = distance_modifier = 0.0f;
    cSpecialEnemy::Reset();
}

void cChaserEnemy::Update(float dt) {
    // The kid's death is checked every frame, so the chase music stops even when the chaser is not
    // the one that caught her.
    if (running && kid != nullptr && kid->IsDead()) StopRunning(cChaseMusic::eLeave::KidDied);
    cSpecialEnemy::Update(dt);
}

void cChaserEnemy::TakeStats(const sEnemyStats& stats) {
    speed2 = stats.speed2;
    distance_modifier = stats.distance_modifier;
    // The stats' death tolerance serves as the growl radius.
    sound_radius = stats.death_tolerance;
    need_waypoint = true;
    waypoint = 0;
    caught = false;
    heading = {1.0f, 0.0f, 0.0f};
    grabbable = false;
    path = FindPath();
}

const cPath* cChaserEnemy::FindPath() const {
    const cPath* kids_path = kid != nullptr ? kid->Path() : nullptr;
    if (kids_path == nullptr || kids_path->points.empty()) {
        Engine::LogError("chaser \"" + name + "\": the level gives the kid no path to follow; it stands still");
        return nullptr;
    }
    return kids_path;
}

void cChaserEnemy::BuildMachine() {
    using C = cChaserEnemy;
    using S = eChaserState;
    states.Build(this);
    states.Add(S::Rise, &C::RiseEnter, &C::RiseUpdate, nullptr);
    states.Add(S::Idle, nullptr, nullptr, nullptr);
    states.Add(S::Chase, &C::ChaseEnter, &C::ChaseUpdate, &C::StopOnExit);
    states.Add(S::Caught, &C::CaughtEnter, nullptr, nullptr);
    // Rise and Idle pass straight on, so a chaser starts chasing on its first updates.
    states.When(S::Rise, &C::Always, S::Idle);
    states.When(S::Idle, &C::Always, S::Chase);
    states.When(S::Chase, &C::Caught, S::Caught);
}

void cChaserEnemy::ChaseEnter() {
    SetAnimationSpeed(1.0f);
    // Without a path the chaser never joins, so it does not count as a runner.
    if (path == nullptr) return;
    running = true;
    cChaseMusic::Instance().Join(this, kid);
}

void cChaserEnemy::ChaseUpdate(float /*dt*/) {
    if (!FollowPath()) {
        if (running) StopRunning(cChaseMusic::eLeave::PathEnded);
        return;
    }
    const float near_squared = DistanceToKidSquared();
    cChaseMusic::Instance().Hear(this, std::sqrt(near_squared));
    // The margin is added to the squared radius, so a radius of 3 growls within the square root of
    // 9 + kGrowlMargin units.
    if (near_squared <= sound_radius * sound_radius + kGrowlMargin) Growl();
}

bool cChaserEnemy::FollowPath() {
    if (path == nullptr || waypoint >= path->points.size()) return false;
    const Engine::Vector3& point = path->points[waypoint];
    if (need_waypoint) {
        // The heading is fixed once per waypoint, so the chaser runs straight and does not steer
        // toward the point as it nears it.
        heading = Engine::Normalise(point - position);
        Face(heading);
        need_waypoint = false;
    }
    if (physics != nullptr) physics->SetVelocity(heading * speed);
    // A non-positive dot means the point is reached or passed. For example, heading (1,0,0), point
    // at x 5 and chaser at x 5.1 give -0.1, so it moves on to the next waypoint.
    if (Engine::Dot(point - position, heading) <= 0.0f) {
        StopBody();
        ++waypoint;
        need_waypoint = true;
    }
    return true;
}

// The coin is tossed whether or not a growl still sounds: playback runs on
// the clock, and the random sequence must not depend on it.
void cChaserEnemy::Growl() {
    const bool first = Engine::rnd(2) == 0;
    if (SoundPlaying(kGrowl) || SoundPlaying(kGrowl2)) return;
    PlaySound(first ? kGrowl : kGrowl2);
}

void cChaserEnemy::CaughtEnter() {
    // Catching the kid marks her dead directly, and the music is dropped the same way as on any
    // death.
    if (kid != nullptr) kid->status |= cKid::kStatusDead;
    if (running) StopRunning(cChaseMusic::eLeave::KidDied);
}

void cChaserEnemy::StopRunning(cChaseMusic::eLeave why) {
    // Running is cleared before leaving, so a repeated stop on this chaser is not counted twice.
    running = false;
    cChaseMusic::Instance().Leave(this, why);
}

}  // namespace Game
