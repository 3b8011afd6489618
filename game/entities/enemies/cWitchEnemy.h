#pragma once
// cWitchEnemy: the witch (type 24), and through its rules the second (25,
// the same in all but its type) and the third witch (26). A witch rises and
// stands on guard, wrapped in her cloak: slashing her does her no harm, the
// first slash (or a grab) only drops her guard. Then she has to be held: she
// opens her cloak, and while the stroke holds her within the square root of
// 2 units her damage grows at "DamageRate" a second and she shrinks with it;
// let go, she closes the cloak and walks at the kid, healing at "RegenRate"
// a second. Held until her damage reaches her health, she dies. Touching the
// kid possesses her (without the ghost's sound).
//
//   Rise ---risen---> Guard ---guard down---> Held ---let go---> Release ---cloak closed---> Walk
//                       \---touched the kid---> Possess      Walk ---held---> GrabStart ---cloak open---> Held
//   Walk, Held ---dead---> Die                                Walk ---touched the kid---> Possess
//
// The first two witches switch the shared hold meter off (their size is
// their own), and glow brighter the more they are hurt. The third goes
// straight from Guard into opening her cloak; while it opens her damage
// follows the time it has been opening, reaching her health after
// "DeathTolerance" seconds; held, she hurts at "RegenRate", walking she
// heals at "DamageRate", and her size is left to the hold meter.
//
// A witch whose guard is down leaves when the kid dies.

#include <cstdint>

#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSpecialEnemy.h"

namespace Game {

enum class eWitchState { None, Rise, Guard, Walk, GrabStart, Held, Release, Possess, Die, Count };

class cWitchEnemy : public cSpecialEnemy {
public:
    static constexpr sEnemyNames kNames{"WitchEnemy", "WitchEnemy", "Enemy", "WitchEnemy"};
    // The glow at full damage.
    static constexpr float kHurtGlow = 0.75f;
    // The stroke holds a witch only within this squared distance on the ground.
    static constexpr float kHoldReachSquared = 2.0f;
    // The back ease-out overshoot of the size while held, and while letting go.
    static constexpr float kHeldOvershoot = 0.85079f;
    static constexpr float kReleaseOvershoot = 1.70158f;

    cWitchEnemy() : cWitchEnemy(false) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::WITCH_ENEMY; }
    void Reset() override;
    // The machine; her leaving at the kid's death with the guard down; a grab
    // drops the guard; the glow of her damage.
    void UpdateKind(float dt) override;

    void OnTouchKid() override { touched_kid = true; }
    // Only while on guard: the slash drops the guard and does no harm.
    void OnStrokeHit() override;

    eWitchState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eWitchState which) { states.Start(which); }
    // The third witch's rules.
    bool IsThird() const { return third; }

    bool guard = true;
    float grab_timer = 0.0f;
    float regen = 0.0f;
    float stats_speed = 0.0f;        // "Speed": she never walks slower
    float regen_rate = 0.0f;         // "RegenRate"
    float damage_rate = 0.0f;        // "DamageRate"
    float death_tolerance = 0.0f;    // "DeathTolerance": the third witch's opening length
    float distance_modifier = 0.0f;  // "DistanceModifier", kept for designers

protected:
    explicit cWitchEnemy(bool third_witch) : cSpecialEnemy(kNames), third(third_witch) {}

private:
    void BuildMachine() override;
    void StartMachine() override { states.Start(eWitchState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }
    void TakeStats(const sEnemyStats& stats) override;

    void GuardEnter();
    void WalkEnter();
    void WalkUpdate(float dt);
    void GrabStartEnter();
    void GrabStartUpdate(float dt);
    void HeldEnter();
    void HeldUpdate(float dt);
    void ReleaseEnter();
    void ReleaseUpdate(float dt);
    void PossessEnter() { PossessKid(false); }
    void DieEnter() { DeathStart(); }

    // Adds change to the damage, kept within 0 and her health.
    void Hurt(float change);
    // Her size from what is left of her health, with overshoot s (not for the third witch).
    void ShrinkWithDamage(float s);

    bool GuardDown() { return !guard; }
    bool IsHeld() { return held; }
    bool LetGo() { return !held; }
    bool AnimationDone() { return AnimationOver(); }

    bool third;
    cEnemyMachine<cWitchEnemy, eWitchState> states;
};

}  // namespace Game
