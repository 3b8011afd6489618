/*
 * Drives the seek-then-walk rhythm for the seeking kinds. DrawSeekTime picks a seek length.
 * SeekStep turns the enemy and adds to seek_timer until SoughtLongEnough. StartWalk then draws a
 * pause, and WalkStep moves the enemy only once that pause has passed, until walk_timer passes
 * walk_end.
 */
#include "game/entities/enemies/cSeekingEnemy.h"

#include "engine/core/Random.h"

namespace Game {

namespace {
constexpr int kHundredths = 100;

float HundredthsUpToOne() { return static_cast<float>(Engine::rnd(kHundredths)) / 100.0f; }
}  // namespace

void cSeekingEnemy::Reset() {
    seek_time = kSeekBase;
    seek_timer = pause = walk_end = walk_timer = 0.0f;
    move_dir = {1.0f, 0.0f, 0.0f};
    cSpecialEnemy::Reset();
}

void cSeekingEnemy::DrawSeekTime() {
    seek_time = kSeekBase + HundredthsUpToOne();
    seek_timer = walk_timer = 0.0f;
    move_dir = facing;
}

void cSeekingEnemy::SeekStep(float dt, float share) {
    move_dir = SeekTurn(share);
    seek_timer += dt;
}

void cSeekingEnemy::StartWalk() {
    SetAnimationSpeed(1.0f);
    walk_timer = 0.0f;
    pause = HundredthsUpToOne();
    // walk_end counts from the start of the walk, so the moving part always lasts kWalkTime
    // whatever the pause; a pause of 0.37 gives a walk_end of 1.37.
    walk_end = pause + kWalkTime;
}

void cSeekingEnemy::WalkStep(float dt, const Engine::Vector3& face) {
    // During the pause neither the velocity nor the facing is touched, though the timer still
    // runs.
    if (walk_timer > pause) {
        if (physics != nullptr) physics->SetVelocity(move_dir * speed);
        Face(face);
    }
    walk_timer += dt;
}

}  // namespace Game
