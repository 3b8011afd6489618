#pragma once
// cTeleportEnemy: the magician (type 21). After rising it vanishes in a puff
// and, unseen, turns toward the kid for two and a half to three and a half
// seconds (the whole angle and a jitter each frame), leaving puffs of smoke
// where it stands; then it reappears in a puff and walks that way for a
// second after a random pause of up to one, and vanishes again.
//
//   Rise ---risen---> Seek ---sought long enough---> Walk ---walked long enough or hit---> Seek
//   Seek, Walk ---dead---> Die         Seek, Walk ---touched the kid---> Possess
//
// The stroke can hit it only while it is visible: a hit flashes it, counts
// for the skill rank and sends it away at once. Reaching the kid possesses
// her as a ghost does, and it dies as a ghost does.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSeekingEnemy.h"

namespace Game {

enum class eTeleportState { None, Rise, Seek, Walk, Possess, Die, Count };

class cTeleportEnemy : public cSeekingEnemy {
public:
    static constexpr sEnemyNames kNames{"TeleportEnemy", "teleportEnemy", "Enemy", "TeleportEnemy"};
    static constexpr float kPuffInterval = 0.1f;

    cTeleportEnemy() : cSeekingEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::TELEPORT_ENEMY; }
    void Reset() override;

    void OnTouchKid() override { touched_kid = true; }
    // Lands only while it is visible.
    void OnStrokeHit() override;

    eTeleportState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eTeleportState which) { states.Start(which); }

    bool hidden = false;
    bool was_hit = false;
    float puff_timer = 0.0f;
    float puff_interval = kPuffInterval;
    float distance_modifier = 0.0f;  // "DistanceModifier", kept for designers

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eTeleportState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }
    void TakeStats(const sEnemyStats& stats) override;

    void SeekEnter();
    void SeekUpdate(float dt);
    void WalkEnter();
    void WalkUpdate(float dt) { WalkStep(dt, move_dir); }
    void PossessEnter() { PossessKid(true); }
    void DieEnter() { BeginBurst(); }
    void DieUpdate(float dt) { UpdateBurst(dt); }
    void Puff();

    bool WalkedOrHit() { return WalkedLongEnough() || was_hit; }

    cEnemyMachine<cTeleportEnemy, eTeleportState> states;
};

}  // namespace Game
