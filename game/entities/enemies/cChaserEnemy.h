#pragma once
// cChaserEnemy: the chaser (type 27), a shadow that runs the kid's own path
// after her. It comes up out of the ground and sets off at once, way point by
// way point: it aims at the next point (climbing or sinking to it as well),
// runs until it has passed it, stops, and aims at the one after. Past the
// last point it stands still. Touching the kid kills her outright, whatever
// her health; the stroke can neither hurt nor grab it.
//
//   Rise ---always---> Idle ---always---> Chase ---touched the kid---> Caught
//
// Setting out starts the chase (cChaseMusic: the chase music and light);
// standing still at the end of the path ends it. Near the kid it growls
// ("ChaserSound" or "ChaserSound2", one at a time). The path is the kid's,
// which the level fills with her way points; a level that gives none leaves
// the chaser standing where it rose, with a log line.

#include <cstddef>
#include <cstdint>

#include "engine/core/Vector3.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cChaseMusic.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

class cPath;

enum class eChaserState { None, Rise, Idle, Chase, Caught, Count };

class cChaserEnemy : public cSpecialEnemy {
public:
    static constexpr sEnemyNames kNames{"ChaserEnemy", "chaserEnemy", "Enemy", "chaserEnemy"};
    // It growls within the square root of (sound_radius squared + kGrowlMargin) of the kid.
    static constexpr float kGrowlMargin = 10.0f;

    cChaserEnemy() : cSpecialEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::CHASER_ENEMY; }
    void Reset() override;
    // Notices the kid's death (the chase music stops), then the shared step.
    void Update(float dt) override;

    void OnTouchKid() override { caught = true; }
    // The stroke passes through it.
    void OnStrokeHit() override {}

    eChaserState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eChaserState which) { states.Start(which); }

    const cPath* path = nullptr;  // the kid's path, or null
    std::size_t waypoint = 0;     // the point it runs to
    bool need_waypoint = true;
    Engine::Vector3 heading{1.0f, 0.0f, 0.0f};
    bool caught = false;
    float sound_radius = 0.0f;       // "DeathTolerance"
    float speed2 = 0.0f;             // "Speed2", kept for designers
    float distance_modifier = 0.0f;  // "DistanceModifier", kept for designers
    bool running = false;            // counted in the chase music

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eChaserState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }
    void TakeStats(const sEnemyStats& stats) override;
    // The kid's path, or null (logged) when the level gives none.
    const cPath* FindPath() const;

    void ChaseEnter();
    void ChaseUpdate(float dt);
    void CaughtEnter();
    // One step along the path; false once it has passed the last point.
    bool FollowPath();
    // Plays one of the two growls near the kid, unless one is sounding.
    void Growl();
    void StopRunning(cChaseMusic::eLeave why);

    bool Caught() { return caught; }

    cEnemyMachine<cChaserEnemy, eChaserState> states;
};

}  // namespace Game
