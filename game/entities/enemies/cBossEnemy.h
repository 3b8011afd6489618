#pragma once
// cBossEnemy: the boss of the last level (type 51). It stands where the
// level puts it, grows to the level's size over its intro, turns toward the
// kid and then takes turns: it taunts for two seconds, orders one of its two
// hammers (cWeaponEnemy) to slam the ground near the kid, alternating sides,
// and summons a few small enemies around itself or around the kid:
//
//   Intro ---grown---> Taunt ---2 s---> Attack ---hammer back---> Summon ---last one risen---> Taunt
//                        any of Taunt, Attack, Summon ---dead---> Die
//
// The boss cannot be hurt while either hammer stands; once both are lost it
// is disarmed: its attacks end at once, it summons more at a time, and the
// stroke's slashes hurt it. Touching the boss kills the kid, even during its
// intro. The summons grow harder as its health goes: the kind is picked by
// a random number plus the share of its health already lost.
//
// A ring of spinning icons (cHealthIcon) circles the boss and shows how much
// fight is left: an icon goes as the boss's remaining health falls below
// 500, 400, 300, 200, 100 and 0, and as each hammer's falls below 500 and
// 100. There are nine icons and ten such steps: the last step finds the ring
// empty and takes nothing.
//
// The intro stops the level music for "BossIntro"; the taunt starts the
// looped "BossMusic". The boss keeps fighting (music, icons, hammers) after
// the kid's death. Its death shrinks it for two seconds, splatters, takes it
// out of play and hands the music back to the level ("BGSound", looped, at
// full volume); the finish runs once, however often it is reached.
//
// While in play it asks the level's game camera to frame it beside the kid
// every update, so that the fight, fought from beyond the hammers' reach,
// shows the boss and the kid together.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/iLevelObject.h"

namespace Game {

class cHealthIcon;
class cWeaponEnemy;
class iCinematicCamera;

enum class eBossState { None, Intro, Taunt, Attack, Summon, Die, Count };

class cBossEnemy : public cBaseEnemy, public iLevelObject {
public:
    static constexpr sEnemyNames kNames{nullptr, "BossEnemy", "Enemy", "BossEnemy"};
    static constexpr float kHealth = 600.0f;
    static constexpr float kTouchDamage = 100.0f;
    static constexpr float kPhaseTime = 2.0f;
    static constexpr float kIntroRate = 0.3f;
    static constexpr float kBoxFactor = 0.75f;
    static constexpr float kDeathTime = 2.0f;
    static constexpr float kRestitution = 0.01f;
    // One degree of turn per update for every kTurnShare degrees between the facing and the kid.
    static constexpr float kTurnShare = 30.0f;
    // The icon ring: its full radius, reached in 1 / kRingGrowth seconds.
    static constexpr float kRingRadius = 2.25f;
    static constexpr float kRingGrowth = 0.5f;
    // Each icon step: the boss's remaining health drops by kBossStep, a hammer's by kHammerStep.
    static constexpr float kBossFirstStep = 500.0f;
    static constexpr float kBossStep = 100.0f;
    static constexpr float kHammerStep = 400.0f;
    // Summons: the fan 2.3 units ahead at 27 degree steps, the ring 2.8 units around the kid.
    static constexpr float kFanDistance = 2.3f;
    static constexpr float kFanStep = 27.0f;
    static constexpr float kRingDistance = 2.8f;
    static constexpr float kSummonHeight = 0.1f;
    static constexpr float kSummonDepth = -2.0f;
    static constexpr std::int32_t kSceneEditorState = 5;
    static constexpr std::size_t kMaxIcons = 16;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::BOSS_ENEMY; }
    void Reset() override;
    // The machine (hammers in step), the icon ring and the icons' removal.
    void UpdateKind(float dt) override;
    void Spawn(const Engine::Vector3& at) override;
    // The kid dies at its touch.
    void OnTouchKid() override;
    // Once disarmed, a slash lands like one on a ghost, without its animation or count.
    void OnStrokeHit() override;

    // Takes the level's kid, stroke and game camera and sets up at the level's place, size and turn.
    bool SetUpFromLevel(const LevelObjectValues& values) override;
    // The boss at position, growing to size (at once in the scene editor), turned by angle_degrees,
    // with its hammers and its ring of icons.
    void Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees, int game_state);
    // A hammer has left play (side 0 left, 1 right); with both gone the boss is disarmed.
    void HammerLost(int side);

    eBossState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eBossState which) { states.Start(which); }
    cWeaponEnemy* LeftHammer() const { return left_lost ? nullptr : left_hammer; }
    cWeaponEnemy* RightHammer() const { return right_lost ? nullptr : right_hammer; }
    const std::vector<cHealthIcon*>& Icons() const { return icons; }
    // The kind of enemy a summons brings for the random share r (0 to 0.99).
    EntityTypeId SummonKind(float r) const;
    // The clock the icon ring turns by, shared by every boss.
    static float RingClock() { return ring_clock; }

    cWeaponEnemy* left_hammer = nullptr;
    cWeaponEnemy* right_hammer = nullptr;
    Engine::Vector3 left_offset{-0.3f, 0.3f, 0.0f};
    Engine::Vector3 right_offset{0.3f, 0.3f, 0.0f};
    Engine::Vector3 heading{1.0f, 0.0f, 0.0f};
    Engine::Vector3 level_scale{1.0f, 1.0f, 1.0f};
    float intro_progress = 0.0f;
    float phase_timer = 0.0f;
    float phase_time = kPhaseTime;
    bool left_turn = true;
    bool left_lost = false;
    bool right_lost = false;
    bool disarmed = false;
    int attacking_side = 0;  // the hammer the last attack ordered
    cBaseEnemy* last_summoned = nullptr;
    float ring_radius = 0.0f;
    float ring_timer = 0.0f;
    float boss_threshold = kBossFirstStep;
    float left_threshold = 0.0f;
    float right_threshold = 0.0f;
    std::int32_t removed_count = 0;
    bool finished = false;
    // The camera asked to frame the boss; none in the scene editor or a test without one.
    iCinematicCamera* camera = nullptr;

private:
    void CreateBossBody();
    void CreateHammers();
    void CreateIcons();
    void BuildMachine();
    // The box follows the model at the current scale.
    void FitBox();
    void TurnTowardKid();
    // Hangs the hammers at their offsets in the boss's frame; with_scale also sizes them.
    void PlaceHammers(bool with_scale);
    void OrderHammer();
    void Summon();
    // The summoned enemy of kind at place, risen out of the ground; null when the factory has none.
    cBaseEnemy* SummonOne(EntityTypeId kind, const Engine::Vector3& place);
    void UpdateRing(float dt);
    void RemoveIcons();
    // Takes the last icon off the ring; nothing when the ring is empty.
    void RemoveIcon();
    // The remaining health of a hammer, 0 once it is lost.
    float HammerLeft(const cWeaponEnemy* hammer, bool lost) const;
    // Out of play, the boss music stopped and the level music back, once.
    void Finish();

    void IntroEnter();
    void IntroUpdate(float dt);
    void TauntEnter();
    void TauntUpdate(float dt);
    void AttackEnter();
    void SummonEnter() { Summon(); }
    void DieEnter();
    void DieUpdate(float dt);
    void DieExit() { Finish(); }

    bool Grown() { return intro_progress > 1.0f; }
    bool TauntOver() { return phase_timer > phase_time; }
    bool AttackOver();
    bool SummonRisen();
    bool Dead() { return IsDead(); }

    inline static float ring_clock = 0.0f;

    std::vector<cHealthIcon*> icons;
    cEnemyMachine<cBossEnemy, eBossState> states;
};

}  // namespace Game
