#pragma once
// cSeekingEnemy: a special enemy that hunts by turns, the drag enemy and the
// teleporter. It seeks: it stands and turns toward the kid (the seek turn of
// cSpecialEnemy) for kSeekBase seconds plus up to one, its move direction
// following its facing; then it walks that way, after a random pause of up
// to a second, for kWalkTime seconds; then it seeks again. The kinds decide
// how fast it turns, which way it faces while it walks, and what else
// happens on the way.

#include "engine/core/Vector3.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

class cSeekingEnemy : public cSpecialEnemy {
public:
    static constexpr float kSeekBase = 2.5f;
    static constexpr float kWalkTime = 1.0f;

    void Reset() override;

    float seek_time = kSeekBase;
    float seek_timer = 0.0f;
    float pause = 0.0f;
    float walk_end = 0.0f;
    float walk_timer = 0.0f;
    Engine::Vector3 move_dir{1.0f, 0.0f, 0.0f};

protected:
    explicit cSeekingEnemy(const sEnemyNames& kind_names) : cSpecialEnemy(kind_names) {}

    // A new seek length for this enemy, and its move direction from its facing.
    void DrawSeekTime();
    void StartSeek() { seek_timer = 0.0f; }
    // Turns toward the kid by share of the angle and its jitter; the move direction follows.
    void SeekStep(float dt, float share);
    // A walk with a new random pause before it.
    void StartWalk();
    // After the pause, moves along the move direction at speed, facing face.
    void WalkStep(float dt, const Engine::Vector3& face);

    bool SoughtLongEnough() { return seek_timer > seek_time; }
    bool WalkedLongEnough() { return walk_timer > walk_end; }
};

}  // namespace Game
