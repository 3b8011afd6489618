#pragma once
// cJackInBox: the jack-in-the-box (type 23). It lies hidden under the ground
// until the kid comes within two units, then springs up out of it and
// scares her: while she stays that close she is slowed. When she has moved
// away it sinks back out of sight and waits again.
//
//   Dormant ---kid near---> Rise ---risen---> Scare ---kid gone---> Idle ---always---> Dormant
//                             \---dead---> Die    \---dead---> Die
//
// Each time it springs up its head pops out of the box ("MukScareKid").
// The stroke can hurt it only while it shows: a slash flashes it and takes
// the stroke's attack power off it, silently and without counting a hit. It
// dies with its own animation, and is gone when that has played.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

enum class eJackState { None, Dormant, Rise, Scare, Idle, Die, Count };

class cJackInBox : public cSpecialEnemy {
public:
    static constexpr sEnemyNames kNames{"MukEnemy", "JackInBox", "Enemy", "JackInBox"};
    static constexpr float kScareRadius = 2.0f;
    static constexpr float kScareLength = 2.0f;
    // The body is kept barely moving, so that the collision pass never rests it.
    static constexpr float kDrift = 0.001f;

    cJackInBox() : cSpecialEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::JACK_IN_BOX; }
    void Reset() override;
    // The machine, the drift, and the hit flash only while it shows.
    void UpdateKind(float dt) override;

    // Lands only while it shows.
    void OnStrokeHit() override;

    eJackState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eJackState which) { states.Start(which); }

    bool hidden = false;
    float scare_radius = kScareRadius;
    float scare_timer = 0.0f;
    float scare_length = kScareLength;

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eJackState::Dormant); }
    void StepMachine(float dt) override { states.Update(dt); }
    void TakeStats(const sEnemyStats& stats) override;

    void DormantEnter();
    void RiseEnter();
    void ScareEnter();
    void ScareUpdate(float dt);
    void ScareExit();
    void DieEnter();
    void DieUpdate(float dt);

    bool KidNear() { return DistanceToKidSquared() <= scare_radius * scare_radius; }
    bool KidGone() { return !KidNear(); }

    cEnemyMachine<cJackInBox, eJackState> states;
};

}  // namespace Game
