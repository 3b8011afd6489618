#pragma once
// cSpecialEnemy: the common ground of the enemies with rules of their own
// (the bomb, the chaser, the drag enemy, the shield doll, the teleporter,
// the jack-in-the-box and the witches). Each kind is set up like a ghost
// under its own names (entity, collision group, body tag, stats record),
// copies health, speed and attack power from its record when it spawns, and
// runs its own state machine from UpdateKind together with the hit flash.
//
// The behaviours several kinds share live here: the rise out of the ground,
// the chase step (straight at the kid, on the ground), the seek turn (toward
// the kid with a random jitter of up to 20 degrees either way), and the
// death in two steps: its start reports the death to the playtest events
// and darkens the model, its finish, on the next update, plays the enemy's
// end, splatters, makes the stroke let go and removes the enemy once.

#include "engine/core/Vector3.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/iLevelObject.h"

namespace Game {

class cSpecialEnemy : public cBaseEnemy, public iLevelObject {
public:
    // The seek turn's jitter: a random whole number of degrees from -20 to 19.
    static constexpr int kJitterChoices = 40;
    static constexpr float kJitterOffset = 20.0f;
    // The colour offset of a dying enemy, on every channel.
    static constexpr float kDeathShade = -1.0f;

    // Setup at the level's place and scale, then takes the level's kid and stroke.
    bool SetUpFromLevel(const LevelObjectValues& values) override;
    // Names the enemy, creates its model and body, turns it a random whole
    // number of degrees, builds its machine and spawns it at position. False,
    // logged, with nothing created, when its stats record is missing.
    bool Setup(const Engine::Vector3& at, const Engine::Vector3& size);
    // Fresh numbers from the stats record, the place, and the machine's first state.
    void Spawn(const Engine::Vector3& at) override;
    // While active: the machine, then the hit flash while it runs.
    void UpdateKind(float dt) override;

    const sEnemyNames& Names() const { return names; }

protected:
    explicit cSpecialEnemy(const sEnemyNames& kind_names) : names(kind_names) {}

    // The kind's machine: built at set-up, started by Spawn, stepped by UpdateKind.
    virtual void BuildMachine() = 0;
    virtual void StartMachine() = 0;
    virtual void StepMachine(float dt) = 0;
    // The kind's own numbers from its record (health, speed and attack are copied already).
    virtual void TakeStats(const sEnemyStats& /*stats*/) {}

    // The direction to the kid on the ground, normalised; zero without a kid.
    Engine::Vector3 GroundToKid() const;
    // Squared distance to the kid; without a kid, the largest float.
    float DistanceToKidSquared() const;
    // Runs at the kid at speed; faces the way it runs, or away from it.
    void ChaseStep(bool face_away = false);
    // Turns toward the kid by (the angle to it plus the jitter) * share; the
    // result is the new facing, which is returned.
    Engine::Vector3 SeekTurn(float share);
    // Reports the death and darkens the model.
    void DeathStart();
    // The end: sound, splatter, the stroke lets go, the enemy leaves (once).
    void DeathFinish();

    // Shared state callbacks and conditions.
    void RiseEnter() { BeginRise(); }
    void RiseUpdate(float dt) { UpdateRise(dt); }
    void DeathFinishUpdate(float /*dt*/) { DeathFinish(); }
    void StopOnExit() { StopBody(); }
    bool Risen() { return RiseOver(); }
    bool Always() { return true; }
    bool Dead() { return IsDead(); }
    bool TouchedKid() { return touched_kid; }

    sEnemyNames names;
};

}  // namespace Game
