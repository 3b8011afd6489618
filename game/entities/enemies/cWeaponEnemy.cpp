/*
 * Runs one of a boss's hammers as an enemy. Setup places it, gives it a shrunken model box and
 * starts its machine in Idle; the transitions run Idle, Aim, Swing, Slam, Return and back to Idle,
 * with a death in Slam leading to Die. Pose turns the swing and side angles into the model's
 * rotation and impact_dir, and HeadPoint reads the head's ground position from them. The hammer
 * can be slashed only in Slam, while guarded is false, and DieExit tells the boss which side was
 * lost.
 */
#include "game/entities/enemies/cWeaponEnemy.h"

#include <cmath>
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMesh.h"
#include "game/data/ContentNames.h"
#include "game/data/cAchievementStore.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

// Degrees to radians, applied to the set-up angle.
constexpr float kRadians = 0.017453292f;
const Engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const std::string kSwingSound = "DumbPossess";
const std::string kSlamSound = "Bomb";

// direction turned by radians about the vertical axis.
Engine::Vector3 TurnAboutUp(const Engine::Vector3& direction, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // This rotates about +y in the ground plane: turning (1,0,0) by a quarter turn gives (0,0,-1).
    return {direction.x * c + direction.z * s, 0.0f, direction.z * c - direction.x * s};
}

// Whether two spheres meet: the squared distance of the centres at most the squared sum of the radii.
bool SpheresMeet(const Engine::Vector3& a, float ra, const Engine::Vector3& b, float rb) {
    // Touching counts as meeting: centres 3 apart with radii 1 and 2 meet.
    return Engine::LengthSquared(a - b) <= (ra + rb) * (ra + rb);
}

}  // namespace

void cWeaponEnemy::Reset() {
    states.Stop();
    boss = nullptr;
    side = 0;
    guarded = true;
    // Timers and swing parameters go to 0, and slam_time goes back to kSlamTime below.
    aim_timer = swing_progress = swing_rate = swing_from = swing_to = slam_timer = 0.0f;
    slam_time = kSlamTime;
    returned = false;
    impact_dir = boss_offset = {};
    swing_angle = side_angle = 0.0f;
    cBaseEnemy::Reset();
}

void cWeaponEnemy::Setup(cBossEnemy* owner, int hammer_side, const Engine::Vector3& at, const Engine::Vector3& size,
                         float angle_degrees) {
    // A fresh entity is initialised; a reused one is only renamed.
    if (name.empty()) {
        Init(kNames.entity_name);
    } else {
        name = kNames.entity_name;
    }
    boss = owner;
    side = hammer_side;
    position = at;
    scale = size;
    setup_scale = size;
    rotation = Engine::Quaternion::FromAxisAngle(kUp, angle_degrees * kRadians);
    RebuildWorld();
    AttachPrefabModel(*this, GAME_ENT_TYPES::SWAT);
    if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) {
        shown->Play(std::string(Content::kHammerSwing));
        shown->SetLooping(true);
    }
    CreateHammerBody();
    slam_time = kSlamTime;
    touched_kid = false;
    health = kHealth;
    damage = 0.0f;
    guarded = true;
    // A hammer is hurt at its head after a slam, never shrunk in the stroke's grip.
    grabbable = false;
    // The machine is built and started here, so the hammer is in Idle as soon as it is set up.
    BuildMachine();
    states.Start(eHammerState::Idle);
}

void cWeaponEnemy::CreateHammerBody() {
    Engine::cCollisionAABB* box = MakeModelBox(*this, {kDefaultHalfSize, kDefaultHalfSize, kDefaultHalfSize});
    const Engine::Vector3 centre = Engine::BoxCentre(*box);
    // The box is scaled by kBoxFactor about its own centre: a box from 0 to 2 with a factor of 0.5
    // becomes 0.5 to 1.5.
    const Engine::Vector3 half = (box->max - box->min) * (0.5f * kBoxFactor);
    box->min = centre - half;
    box->max = centre + half;
    box->UpdatePosition(position);
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kNames.group, box, kNames.body_name, &position);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(kRestitution);
    AttachPhysics();
}

void cWeaponEnemy::BuildMachine() {
    using W = cWeaponEnemy;
    using S = eHammerState;
    states.Build(this);
    states.Add(S::Idle, &W::IdleEnter, &W::IdleUpdate, nullptr);
    states.Add(S::Aim, &W::AimEnter, &W::AimUpdate, &W::AimExit);
    states.Add(S::Swing, &W::SwingEnter, &W::SwingUpdate, &W::SwingExit);
    states.Add(S::Slam, &W::SlamEnter, &W::SlamUpdate, nullptr);
    states.Add(S::Return, &W::ReturnEnter, &W::ReturnUpdate, &W::ReturnExit);
    states.Add(S::Die, &W::DieEnter, &W::DieUpdate, &W::DieExit);
    states.When(S::Idle, &W::HasOrder, S::Aim);
    states.When(S::Aim, &W::Aimed, S::Swing);
    states.When(S::Swing, &W::Swung, S::Slam);
    states.When(S::Slam, &W::SlamOver, S::Return);
    states.When(S::Slam, &W::Dead, S::Die);
    states.When(S::Return, &W::Back, S::Idle);
}

void cWeaponEnemy::UpdateKind(float dt) {
    if (!active) return;
    states.Update(dt);
    // The machine runs first, then the hit flash while it is still running.
    if (!flash_done) RunHitFlash();
}

Engine::Vector3 cWeaponEnemy::BossFacing() const {
    // Without a boss, +x counts as ahead and the origin as the boss's place.
    return boss != nullptr ? boss->Facing() : Engine::Vector3{1.0f, 0.0f, 0.0f};
}

Engine::Vector3 cWeaponEnemy::BossPosition() const { return boss != nullptr ? boss->position : Engine::Vector3{}; }

void cWeaponEnemy::Pose(float swing, float turn) {
    swing_angle = swing;
    side_angle = turn;
    // Side 0 turns by +turn and any other side by -turn, so the two hammers mirror each other.
    const float mirror = side == 0 ? 1.0f : -1.0f;
    const Engine::Vector3 ahead = TurnAboutUp(BossFacing(), turn * mirror);
    // The shaft points straight up at a swing of 0 and along ahead at a quarter turn. impact_dir
    // stretches it to kImpactLength times the x scale.
    const Engine::Vector3 shaft = kUp * std::cos(swing) + ahead * std::sin(swing);
    impact_dir = shaft * (kImpactLength * scale.x);
    // The model stands along +y and looks along +x: tilt it forward, then turn it.
    const Engine::Quaternion tilt = Engine::Quaternion::FromAxisAngle({0.0f, 0.0f, 1.0f}, -swing);
    // atan2(-z, x) turns +x onto ahead; for example, an ahead of (0,0,-1) gives a yaw of a quarter
    // turn.
    const Engine::Quaternion yaw = Engine::Quaternion::FromAxisAngle(kUp, std::atan2(-ahead.z, ahead.x));
    rotation = yaw * tilt;
    RebuildWorld();
}

Engine::Vector3 cWeaponEnemy::HeadPoint() const {
    const Engine::Vector3 head = position + impact_dir * kHeadFraction;
    // Dropping y places the head on the ground for the blast and the hit tests.
    return {head.x, 0.0f, head.z};
}

Engine::Vector3 cWeaponEnemy::LandingPoint() const {
    const float mirror = side == 0 ? 1.0f : -1.0f;
    const Engine::Vector3 ahead = TurnAboutUp(BossFacing(), kSideAngle * mirror);
    // This is where the head lands at the full side angle, laid flat along ahead whatever the
    // current pose, so the mark can be shown before the swing.
    const Engine::Vector3 head = position + ahead * (kImpactLength * scale.x * kHeadFraction);
    return {head.x, 0.0f, head.z};
}

void cWeaponEnemy::IdleEnter() {
    touched_kid = false;
    if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) {
        shown->Play(std::string(Content::kHammerSwing));
        shown->SetLooping(true);
    }
}

void cWeaponEnemy::IdleUpdate(float /*dt*/) { RestPose(); }

void cWeaponEnemy::AimEnter() { aim_timer = 0.0f; }

void cWeaponEnemy::AimUpdate(float dt) {
    aim_timer += dt;
    boss_offset = position - BossPosition();
    if (cEmitterBossSpawn* mark = cGlobalEffects::Instance().BossTarget()) {
        // The shared target mark is moved and enabled on every aim frame; AimExit disables it.
        mark->position = LandingPoint();
        mark->enabled = true;
    }
    RestPose();
}

void cWeaponEnemy::AimExit() {
    if (cEmitterBossSpawn* mark = cGlobalEffects::Instance().BossTarget()) mark->enabled = false;
}

void cWeaponEnemy::SwingEnter() {
    swing_from = kSwingFrom;
    swing_to = kSwingTo;
    swing_rate = kSwingRate;
    swing_progress = 0.0f;
    guarded = true;
    if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) {
        shown->HoldFirstFrame(std::string(Content::kHammerSwing));
    }
    boss_offset = position - BossPosition();
    PlaySound(kSwingSound);
}

void cWeaponEnemy::SwingUpdate(float dt) {
    swing_progress += swing_rate * dt;
    FollowBoss();
    // Once progress reaches kSwingEase the last pose stays, and SlamEnter sets the final one.
    if (swing_progress >= kSwingEase) return;
    const float swing =
        swing_to - Engine::EaseBounceOut(kSwingEase - swing_progress, 0.0f, swing_to - swing_from, kSwingEase);
    const float turn = Engine::EaseBounceOut(swing_progress, 0.0f, kSideAngle, kSwingEase);
    Pose(swing, turn);
}

void cWeaponEnemy::SlamEnter() {
    slam_timer = 0.0f;
    // Among these states, only Slam clears guarded, so HitTest, which runs only in SlamUpdate, can
    // land only here.
    guarded = false;
    Pose(kSwingTo, kSideAngle);
    if (cEmitterRingExplode* ring = cGlobalEffects::Instance().Explode()) ring->Burst(HeadPoint(), kBlastRadius);
    // The kid is tested once, on entering the slam, not on every slam frame.
    CheckKid();
    PlaySound(kSlamSound);
}

void cWeaponEnemy::CheckKid() {
    if (kid == nullptr) return;
    float reach = kKidRadius;
    if (const auto* shown = dynamic_cast<const Engine::cModelGfxCmp*>(kid->model)) {
        // When the kid's model has meshes, the radius of its bounding sphere (w) replaces
        // kKidRadius.
        if (!shown->Meshes().empty()) reach = shown->BoundingSphere().w;
    }
    if (!SpheresMeet(kid->position, reach, HeadPoint(), kSlamRadius)) return;
    kid->TakeDamage(kSlamDamage);
    cAchievementStore::Instance().Unlock(kSlamAchievement);
}

void cWeaponEnemy::SlamUpdate(float dt) {
    slam_timer += dt;
    FollowBoss();
    Pose(kSwingTo, kSideAngle);
    HitTest();
}

void cWeaponEnemy::HitTest() {
    if (guarded || !SlashLands()) return;
    // The stroke must be within two head radii of the head's ground point.
    if (!SpheresMeet(stroke->position, kHeadRadius, HeadPoint(), kHeadRadius)) return;
    // A landing hit stops the stroke where it is.
    if (stroke->physics != nullptr) stroke->physics->SetVelocity({});
    if (cEmitterSlashed* sparks = cGlobalEffects::Instance().Slashed()) sparks->Burst(stroke->position, {});
    damage += stroke->attack_power;
    PlaySound(kSlashSound);
    StartHitFlash();
}

bool cWeaponEnemy::SlamOver() {
    // The test is strictly greater. Guarded is set again only on the frame that returns true, just
    // before Return begins.
    if (slam_timer <= slam_time) return false;
    guarded = true;
    return true;
}

void cWeaponEnemy::ReturnEnter() {
    guarded = true;
    swing_from = kSwingTo;
    swing_to = kSwingFrom;
    swing_rate = kReturnRate;
    swing_progress = 0.0f;
    returned = false;
}

void cWeaponEnemy::ReturnUpdate(float dt) {
    // Progress runs at kReturnRate per second and the return is over at 1.
    swing_progress += swing_rate * dt;
    FollowBoss();
    // On finishing, returned is set and the last drawn pose stays.
    if (swing_progress >= 1.0f) {
        returned = true;
        return;
    }
    Pose(Engine::EaseLinear(swing_progress, swing_from, swing_to, 1.0f),
         Engine::EaseLinear(swing_progress, kSideAngle, -kSideAngle, 1.0f));
}

void cWeaponEnemy::DieEnter() {
    if (cEmitterSplatter* splatter = cGlobalEffects::Instance().Splatter()) splatter->Burst(position);
}

// Removal comes on the first Die update, one frame after the splatter.
void cWeaponEnemy::DieUpdate(float /*dt*/) { Remove(); }

void cWeaponEnemy::DieExit() {
    touched_kid = false;
    // The boss is told through DieExit only, with side saying which hammer was lost.
    if (boss != nullptr) boss->HammerLost(side);
}

}  // namespace Game
