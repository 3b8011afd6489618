#pragma once
// cWeaponEnemy: one of the boss's two hammers (type 53, the "Swat" model). It
// hangs at the boss's side and waits for the boss's order (the base's
// touched_kid serves as the order: the boss sets it, the hammer clears it
// once it is back at rest). Then it aims for a second, marking with the
// target burst where its head will land, swings down in half a second with a
// bouncing ease, slams, holds for a second, and swings back in a third:
//
//   Idle ---ordered---> Aim ---1 s---> Swing ---swung---> Slam ---1 s---> Return ---back---> Idle
//                                                           \---dead---> Die
//
// The slam bursts a ring at the head, sounds the blast and hurts the kid by
// kSlamDamage if she stands within a unit of the head (with the achievement
// for meeting it). The hammer can be hurt only while it lies slammed, by a
// slash at its head; everywhere else it is guarded. It dies only there, at
// the end of a slam that took it past its health, tells its boss it is lost,
// and leaves play. The stroke can neither grab it nor hurt it by its body.
//
// Poses: the hammer's shaft turns about the vertical axis by the side angle
// (mirrored for the right hammer) away from the boss's facing, and tilts from
// upright (swing angle 0) to lying flat ahead (pi/2). impact_dir runs along
// the shaft, kImpactLength units per unit of scale; the head lies
// kHeadFraction of the way along it, on the ground.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cEnemyMachine.h"

namespace Game {

class cBossEnemy;

enum class eHammerState { None, Idle, Aim, Swing, Slam, Return, Die, Count };

class cWeaponEnemy : public cBaseEnemy {
public:
    static constexpr sEnemyNames kNames{nullptr, "WeaponEnemy", "Enemy", "WeaponEnemy"};
    static constexpr float kHealth = 1000.0f;
    static constexpr float kSlamDamage = 100.0f;
    static constexpr std::int32_t kSlamAchievement = 7;
    static constexpr float kAimTime = 1.0f;
    static constexpr float kSlamTime = 1.0f;
    static constexpr float kSwingFrom = 3.14159265f / 6.0f;
    static constexpr float kSwingTo = 3.14159265f / 2.0f;
    static constexpr float kSideAngle = 3.14159265f / 5.0f;
    static constexpr float kRestTilt = -3.14159265f / 4.0f;
    static constexpr float kSwingRate = 2.0f;
    static constexpr float kReturnRate = 3.0f;
    // The swing's ease runs this long, though the slam comes at progress 1.
    static constexpr float kSwingEase = 1.2f;
    static constexpr float kImpactLength = 10.0f;
    static constexpr float kHeadFraction = 0.3f;
    // Radii of the kid check and of the slash at the head.
    static constexpr float kSlamRadius = 1.0f;
    static constexpr float kHeadRadius = 0.5f;
    static constexpr float kBlastRadius = 2.5f;
    static constexpr float kBoxFactor = 1.5f;
    static constexpr float kRestitution = 0.01f;
    // The kid's body when her model has no mesh to measure.
    static constexpr float kKidRadius = 0.5f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::WEAPON_ENEMY; }
    void Reset() override;
    // The machine, then the hit flash while it runs.
    void UpdateKind(float dt) override;
    // The hammer reacts to neither touch: its hits are decided at its head.
    void OnTouchKid() override {}
    void OnStrokeHit() override {}

    // Hangs the hammer of the side (0 left, 1 right) for boss at position
    // with its model, body and machine, at rest in Idle.
    void Setup(cBossEnemy* owner, int hammer_side, const Engine::Vector3& at, const Engine::Vector3& size,
               float angle_degrees);

    eHammerState State() const { return states.Current(); }
    // Where the head lies on the ground in the current pose.
    Engine::Vector3 HeadPoint() const;
    // Where the head of a full swing from the current place lands.
    Engine::Vector3 LandingPoint() const;
    // The boss ordered a swing and it is not over.
    bool Ordered() const { return touched_kid; }

    cBossEnemy* boss = nullptr;
    int side = 0;
    bool guarded = true;
    float aim_timer = 0.0f;
    float swing_progress = 0.0f;
    float swing_rate = 0.0f;
    float swing_from = 0.0f;
    float swing_to = 0.0f;
    float slam_timer = 0.0f;
    float slam_time = kSlamTime;
    bool returned = false;
    Engine::Vector3 impact_dir;
    Engine::Vector3 boss_offset;
    float swing_angle = 0.0f;   // the pose's tilt
    float side_angle = 0.0f;    // the pose's turn

private:
    void CreateHammerBody();
    void BuildMachine();
    // Sets the pose from the two angles: the shaft, the model's turn, impact_dir.
    void Pose(float swing, float turn);
    void RestPose() { Pose(kRestTilt, 0.0f); }
    // The boss's facing, or +x without a boss.
    Engine::Vector3 BossFacing() const;
    Engine::Vector3 BossPosition() const;
    void FollowBoss() { position = BossPosition() + boss_offset; }

    void IdleEnter();
    void IdleUpdate(float dt);
    void AimEnter();
    void AimUpdate(float dt);
    void AimExit();
    void SwingEnter();
    void SwingUpdate(float dt);
    void SlamEnter();
    void SlamUpdate(float dt);
    void ReturnEnter();
    void ReturnUpdate(float dt);
    void ReturnExit() { StopBody(); }
    void SwingExit() { StopBody(); }
    void DieEnter();
    void DieUpdate(float dt);
    void DieExit();
    // The kid within reach of the landing head is hurt, once per slam.
    void CheckKid();
    // A slash at the head while it lies slammed.
    void HitTest();

    bool HasOrder() { return touched_kid; }
    bool Aimed() { return aim_timer > kAimTime; }
    bool Swung() { return swing_progress >= 1.0f; }
    bool SlamOver();
    bool Dead() { return IsDead(); }
    bool Back() { return returned; }

    cEnemyMachine<cWeaponEnemy, eHammerState> states;
};

}  // namespace Game
