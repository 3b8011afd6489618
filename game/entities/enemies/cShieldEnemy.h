#pragma once
// cShieldEnemy: the shield doll (type 19; the level element "DollEnemy").
// It rises and walks straight at the kid, announcing itself ("ShieldChase").
// A slash flashes it and takes the stroke's attack power off it, but it is
// not stunned, does not stop the stroke and counts no hit for the skill
// rank: it keeps coming while it flashes. Reaching the kid possesses her
// (without the ghost's sound). Killing it gives the stroke 50 units of
// energy back, never beyond its maximum.
//
//   Rise ---risen---> Chase ---dead---> Die
//                        \---touched the kid---> Possess

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

enum class eShieldState { None, Rise, Chase, Possess, Die, Count };

class cShieldEnemy : public cSpecialEnemy {
public:
    static constexpr sEnemyNames kNames{"ShieldEnemy", "dollEnemy", "Enemy", "DollEnemy"};
    // Stroke energy a kill gives back.
    static constexpr float kEnergyRefill = 50.0f;

    cShieldEnemy() : cSpecialEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::SHIELD_ENEMY; }
    void Reset() override;

    void OnTouchKid() override { touched_kid = true; }
    void OnStrokeHit() override;

    eShieldState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eShieldState which) { states.Start(which); }

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eShieldState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }

    void ChaseEnter();
    void ChaseUpdate(float /*dt*/) { ChaseStep(); }
    void PossessEnter() { PossessKid(false); }
    void DieEnter();

    cEnemyMachine<cShieldEnemy, eShieldState> states;
};

}  // namespace Game
