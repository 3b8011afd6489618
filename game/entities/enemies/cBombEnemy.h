#pragma once
// cBombEnemy: the walking bomb (type 20). It rises, then runs at the kid
// with its back to her. Touching the kid, being grabbed by the stroke (or
// let go: any grab counts) or being slashed to death arms it: for "Duration"
// seconds it swells to one and a half times its size and glows orange, then
// explodes. The blast hurts every live enemy within "ExplodeRadius" (a flash
// and the bomb's attack power as damage, the boss excepted) and the kid, if
// she stands in it, by the same amount.
//
//   Rise ---risen---> Idle ---always---> Chase ---triggered or dead---> Arm ---armed long enough---> Explode
//
// A slash stops the stroke, throws sparks and counts as a hit, and its
// damage can set the bomb off. A bomb the stroke holds as it explodes is let
// go: the blast takes it out of play exactly once.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

enum class eBombState { None, Rise, Idle, Chase, Arm, Explode, Count };

class cBombEnemy : public cSpecialEnemy {
public:
    static constexpr sEnemyNames kNames{"BombEnemy", "BombEnemy", "Enemy", "BombEnemy"};
    // Fully armed, the bomb is this many times its size and glows this orange.
    static constexpr float kArmedSize = 1.5f;
    static constexpr float kArmedRed = 0.78431374f;
    static constexpr float kArmedGreen = 0.49019608f;

    cBombEnemy() : cSpecialEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::BOMB_ENEMY; }
    void Reset() override;

    // Grabbing or letting go arms the bomb.
    void SetHeld(bool is_held) override;
    void OnTouchKid() override;
    void OnStrokeHit() override;

    eBombState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eBombState which) { states.Start(which); }

    float explode_radius = 0.0f;        // "ExplodeRadius"
    float arm_time = 0.0f;              // "Duration": seconds from arming to the blast
    float self_destruct_radius = 0.0f;  // "SelfDestructRadius", kept for designers
    bool triggered = false;
    float arm_timer = 0.0f;

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eBombState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }
    void TakeStats(const sEnemyStats& stats) override;

    void ChaseUpdate(float dt);
    void ArmEnter();
    void ArmUpdate(float dt);
    void ExplodeEnter();
    // Every live enemy but the boss and the bomb itself, and the kid, within the radius.
    void HurtAround();

    bool Triggered();
    bool ArmedLongEnough();

    cEnemyMachine<cBombEnemy, eBombState> states;
};

}  // namespace Game
