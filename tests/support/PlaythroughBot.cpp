#include "tests/support/PlaythroughBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/entity/cEntity.h"
#include "engine/entity/cSceneManager.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cInputScript.h"
#include "engine/platform/cMouseState.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "game/data/cGameData.h"
#include "game/data/cLevelManager.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/enemies/cBombEnemy.h"
#include "game/entities/enemies/cBossEnemy.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "game/entities/enemies/cWitchEnemy.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/states/cPadPointer.h"

namespace TestSupport {

using Engine::Vector3;
using eAction = Engine::cInputScript::eAction;

namespace {

// sin 22.5 degrees: beyond it a direction's component presses its key, so
// the eight key combinations each cover 45 degrees. A key held stays held a
// little inside the line and a free one needs a little beyond it, so that a
// way along the line does not press and release the key every frame.
constexpr float kKeyThreshold = 0.38268343f;
constexpr float kKeyHysteresis = 0.05f;
// Below this the kid stands on the point she heads for: no key is needed.
constexpr float kOnThePoint = 0.05f;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
// The fairy counts as over an enemy within this squared distance on the ground:
// well inside its grab reach, so the press catches it.
constexpr float kOverEnemySquared = 0.25f;
// Frames a grab that caught nothing is held before it is let go and tried again.
constexpr unsigned kGrabRetryFrames = 4;
// A stick or trigger pushed all the way, in the pad's own numbers.
constexpr int32_t kFullAxis = 32767;
// The pad's pointer aims to close its distance in this long.
constexpr float kSteerLead = 0.06f;
// The kid stops this far from the boss (on the ground): a hammer's head lands
// three of its lengths ahead of the boss and well to the side, so from here
// no slam reaches her and the fairy reaches every head.
constexpr float kBossReach = 10.0f;
// Once met, the boss is fought until it falls while the kid stays this near:
// stepping back from a bomb does not end the fight.
constexpr float kBossLeash = 20.0f;
// Once both hammers have broken she stands this near it: out of its touch and of the summons rising before it.
constexpr float kBossCloseIn = 6.5f;
// While a hammer stands, a summoned enemy this near the kid is fought before
// anything but a slammed head: a ring of them rises 2.8 units round her, so
// she meets each a step before it reaches her. Once the boss can be hurt,
// only one about to touch her comes before it.
constexpr float kSummonedTooNear = 4.0f;
constexpr float kSummonedTouching = 2.0f;
// The boss fight's sweep: narrow and quick, so that the fairy crosses a
// hammer's head often in its second on the ground and keeps off the summons
// standing before the boss.
constexpr float kBossSweepHalfWidth = 0.8f;
constexpr float kBossSweepPeriod = 0.1f;
// The kid walks round a witch on guard ahead of her closer than this.
constexpr float kWitchBerth = 1.6f;
// How far ahead her way is checked for witches, and in how many turns per half circle a clear way is sought.
constexpr float kWitchLookAhead = 1.5f;
constexpr int kSteerTurns = 8;
constexpr float kPi = 3.14159265f;
// How far beyond its blast the kid keeps from a bomb while she fights the boss.
constexpr float kBombMargin = 1.0f;
// How near a running bomb must come before the fairy goes out to slash it.
constexpr float kBombEngage = 12.0f;
// How near its sweep the fairy must be before the boss fight's slash begins.
constexpr float kSlashOnArrival = 0.7f;

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(const Vector3& a, const Vector3& b) { return Engine::Length(Flat(a - b)); }

// The point over p where the stroke flies: it reads the mouse on its own plane.
Vector3 OnStrokePlane(const Vector3& p) { return {p.x, Game::cStroke::kPlaneHeight, p.z}; }

Vector3 CameraLook(const Engine::cCameraGfxCmp& camera) { return Flat(camera.target - camera.eye); }

// The camera's right on the ground, as the kid reads D.
Vector3 CameraRight(const Engine::cCameraGfxCmp& camera) {
    return Engine::Normalise(Engine::Cross(Engine::Normalise(CameraLook(camera)), {0.0f, 1.0f, 0.0f}));
}

void Push(eAction action, int32_t first, int32_t second = 0) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = first;
    event.second = second;
    Engine::cInputScript::Push(event);
}

void PushKey(int key, bool down) { Push(down ? eAction::KeyDown : eAction::KeyUp, key); }

}  // namespace

PlaythroughBot::Keys PlaythroughBot::KeysToward(const Vector3& direction, const Vector3& camera_look,
                                                const Keys& held) {
    Keys keys;
    const Vector3 way = Flat(direction);
    if (Engine::Length(way) < kOnThePoint || Engine::Length(Flat(camera_look)) < kOnThePoint) return keys;
    const Vector3 unit = Engine::Normalise(way);
    const Vector3 forward = Engine::Normalise(Flat(camera_look));
    const Vector3 right = Engine::Normalise(Engine::Cross(forward, {0.0f, 1.0f, 0.0f}));
    const float ahead = Engine::Dot(unit, forward);
    const float across = Engine::Dot(unit, right);
    const auto threshold = [](bool was_held) { return kKeyThreshold + (was_held ? -kKeyHysteresis : kKeyHysteresis); };
    keys.w = ahead > threshold(held.w);
    keys.s = -ahead > threshold(held.s);
    keys.d = across > threshold(held.d);
    keys.a = -across > threshold(held.a);
    return keys;
}

void PlaythroughBot::Step(float dt) {
    Game::cLevelManager& levels = Game::cLevelManager::Instance();
    const auto* kid = dynamic_cast<const Game::cKid*>(levels.kid);
    const auto* camera = dynamic_cast<const Engine::cCameraGfxCmp*>(levels.game_camera);
    if (kid == nullptr || camera == nullptr || won) return;
    if (!started) {
        if (!own_path) waypoints = levels.waypoints;
        armed_from = kid->position;
        started = true;
    }
    if (kid->HasWon()) {
        won = true;
        ReleaseAll();
        return;
    }
    if (kid->IsDead()) {
        was_dead = true;
        ReleaseAll();
        return;
    }
    if (was_dead) ResumeAfterDeath(kid->position);
    if (Throw(*kid, *camera)) return;
    const Game::cBossEnemy* boss = plan.fights_boss ? BossInReach(kid->position) : nullptr;
    const Game::cBaseEnemy* enemy = HeldEnemy();
    if (enemy == nullptr && plan.fights_boss && boss == nullptr) enemy = WitchInTheWay(kid->position);
    if (enemy == nullptr) enemy = NearestEnemy(kid->position);
    if (enemy != nullptr && IsHoldKind(*enemy) && (boss == nullptr || !ThreatNear(kid->position))) {
        StandStill(*kid, *camera);
        HoldFight(*enemy, *camera, dt);
        return;
    }
    HoldGrabButton(false);
    if (boss != nullptr) {
        KeepFightingDistance(*kid, *boss, *camera, dt);
        FightBoss(*boss, *kid, *camera, dt);
        return;
    }
    Walk(*kid, *camera, dt);
    Fight(*kid, *camera, enemy, dt);
}

void PlaythroughBot::ReleaseAll() {
    HoldKeys(Keys{});
    HoldButton(false);
    HoldGrabButton(false);
    for (int axis = Engine::PAD_LeftX; axis <= Engine::PAD_RightY; ++axis) HoldAxis(axis, 0);
}

// ---- Walking ---------------------------------------------------------------------

void PlaythroughBot::Walk(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera, float dt) {
    AdvanceWaypoints(kid.position);
    Vector3 way = WayFrom(kid.position);
    if (plan.fights_boss) way = ClearOfStandingWitches(kid.position, way);
    if (kid.IsFrozen()) {
        check_timer = 0.0f;
        check_point = kid.position;
    } else if (SteppingAside(kid.position, dt)) {
        way = Engine::Cross(Engine::Normalise(way), {0.0f, aside_sign, 0.0f});
    }
    if (device == Device::Pad) {
        WalkWithStick(way, camera);
    } else {
        HoldKeys(KeysToward(way, CameraLook(camera), held));
    }
}

void PlaythroughBot::AdvanceWaypoints(const Vector3& at) {
    while (next_waypoint + 1 < waypoints.size() && FlatDistance(at, waypoints[next_waypoint]) < tuning.arrive_radius) {
        ++next_waypoint;
    }
    if (next_waypoint + 1 == waypoints.size() && FlatDistance(at, waypoints.back()) < tuning.arrive_radius) {
        next_waypoint = waypoints.size();
    }
}

// Toward the next waypoint, or the last one once all are passed.
Vector3 PlaythroughBot::WayFrom(const Vector3& at) const {
    if (waypoints.empty()) return {};
    const std::size_t index = next_waypoint < waypoints.size() ? next_waypoint : waypoints.size() - 1;
    return Flat(waypoints[index] - at);
}

bool PlaythroughBot::SteppingAside(const Vector3& at, float dt) {
    if (!armed) {
        // The kid may stand through an intro first; the rule starts once she walks.
        armed = FlatDistance(at, armed_from) > tuning.stuck_distance;
        check_point = at;
        check_timer = 0.0f;
        return false;
    }
    if (aside_timer > 0.0f) {
        aside_timer -= dt;
        return true;
    }
    check_timer += dt;
    if (check_timer < tuning.stuck_seconds) return false;
    const bool stuck = FlatDistance(at, check_point) < tuning.stuck_distance && next_waypoint < waypoints.size();
    check_timer = 0.0f;
    check_point = at;
    if (!stuck) return false;
    ++unsticks;
    aside_sign = -aside_sign;
    aside_timer = tuning.unstick_seconds;
    return true;
}

void PlaythroughBot::ResumeAfterDeath(const Vector3& at) {
    was_dead = false;
    armed = false;
    armed_from = at;
    aside_timer = 0.0f;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const float distance = FlatDistance(at, waypoints[i]);
        if (distance < nearest) {
            nearest = distance;
            next_waypoint = i;
        }
    }
}

// ---- Fighting --------------------------------------------------------------------

void PlaythroughBot::Fight(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera,
                           const Game::cBaseEnemy* enemy, float dt) {
    if (enemy == nullptr) {
        HoldButton(false);
        PointAt(camera, OnStrokePlane(kid.position));
        return;
    }
    Sweep(camera, enemy->position, dt);
}

void PlaythroughBot::SlashAcross(const Vector3& point, float dt) {
    const auto* camera = dynamic_cast<const Engine::cCameraGfxCmp*>(Game::cLevelManager::Instance().game_camera);
    if (camera != nullptr) Sweep(*camera, point, dt);
}

// A triangle wave across the point: the stroke moves every frame, fast
// enough to slash, and passes through the point twice a period.
void PlaythroughBot::Sweep(const Engine::cCameraGfxCmp& camera, const Vector3& point, float dt) {
    Sweep(camera, point, dt, tuning.sweep_half_width, tuning.sweep_period);
}

void PlaythroughBot::Sweep(const Engine::cCameraGfxCmp& camera, const Vector3& point, float dt, float half_width,
                           float period, bool slash) {
    sweep_phase = std::fmod(sweep_phase + dt / period, 2.0f);
    const float across = sweep_phase < 1.0f ? 2.0f * sweep_phase - 1.0f : 3.0f - 2.0f * sweep_phase;
    const Vector3 side = CameraRight(camera) * (across * half_width);
    PointAt(camera, OnStrokePlane(point) + side);
    HoldButton(slash);
    ++sweep_frames;
}

// The boss fight's sweep: the fairy flies to the point with the button up and
// slashes only once there, so that she does not cut open a witch standing on
// guard on her way (an open witch walks to the kid and takes most of her health).
void PlaythroughBot::SweepOnArrival(const Engine::cCameraGfxCmp& camera, const Vector3& point, float dt,
                                    float half_width, float period) {
    const auto* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
    const bool arrived = stroke == nullptr || FlatDistance(stroke->position, point) <= half_width + kSlashOnArrival;
    Sweep(camera, point, dt, half_width, period, arrived);
}

void PlaythroughBot::HoldFight(const Game::cBaseEnemy& enemy, const Engine::cCameraGfxCmp& camera, float dt) {
    const auto* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
    if (stroke == nullptr) return;
    const auto* witch = dynamic_cast<const Game::cWitchEnemy*>(&enemy);
    const bool open = witch != nullptr && witch->State() == Game::eWitchState::Held;
    const bool regrab = plan.regrab_kinds.count(enemy.GetType()) != 0;
    if (stroke->grabbed == &enemy) {
        ++hold_frames;
        empty_grab_frames = 0;
        PointAt(camera, OnStrokePlane(enemy.position));
        if (regrab && open) HoldGrabButton(false);
        return;
    }
    if (witch != nullptr && witch->guard) {
        HoldGrabButton(false);
        Sweep(camera, enemy.position, dt);
        return;
    }
    GrabWhenOver(*stroke, enemy, camera, !(regrab && open));
}

// The pointer on the enemy, and the grab pressed once the fairy is over it
// (when may_grab); a grab that caught nothing is let go and tried again.
void PlaythroughBot::GrabWhenOver(const Game::cStroke& stroke, const Game::cBaseEnemy& enemy,
                                  const Engine::cCameraGfxCmp& camera, bool may_grab) {
    HoldButton(false);
    PointAt(camera, OnStrokePlane(enemy.position));
    if (grab_button_held) {
        if (++empty_grab_frames > kGrabRetryFrames) {
            HoldGrabButton(false);
            empty_grab_frames = 0;
        }
        return;
    }
    const bool over = stroke.SquaredReachTo(enemy.position) < kOverEnemySquared;
    if (may_grab && stroke.State() == Game::eStrokeState::Idle && over) HoldGrabButton(true);
}

// ---- Throwing --------------------------------------------------------------------

bool PlaythroughBot::Throw(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera) {
    if (plan.throw_kinds.empty()) return false;
    const auto* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
    if (stroke == nullptr) return false;
    const Game::cBaseEnemy* carried = stroke->grabbed;
    if (carried != nullptr && IsThrowKind(*carried)) {
        if (carried->dying) {
            // Crashed: the fairy lets go of it as it bursts.
            if (!throw_landed) ++throws;
            throw_landed = true;
            StandStill(kid, camera);
            return true;
        }
        throw_landed = false;
        const Game::cBaseEnemy* target = NearestThrowable(kid.position, tuning.throw_range, carried);
        if (target == nullptr) return false;
        StandStill(kid, camera);
        CarryInto(*stroke, *target, camera);
        return true;
    }
    const Game::cBaseEnemy* nearest = NearestEnemy(kid.position);
    if (nearest == nullptr || !IsThrowKind(*nearest)) return false;
    if (NearestThrowable(kid.position, tuning.throw_range, nearest) == nullptr) return false;
    StandStill(kid, camera);
    GrabWhenOver(*stroke, *nearest, camera, true);
    return true;
}

// The pointer a step from the fairy toward the target: the carried enemy
// rides with the fairy and must pass through the target, not jump over it.
void PlaythroughBot::CarryInto(const Game::cStroke& stroke, const Game::cBaseEnemy& target,
                               const Engine::cCameraGfxCmp& camera) {
    HoldButton(false);
    const Vector3 from = Flat(stroke.position);
    Vector3 way = Flat(target.position) - from;
    const float length = Engine::Length(way);
    if (length > tuning.carry_step) way = way * (tuning.carry_step / length);
    PointAt(camera, OnStrokePlane(from + way));
}

bool PlaythroughBot::IsThrowKind(const Game::cBaseEnemy& enemy) const {
    return plan.throw_kinds.count(enemy.GetType()) != 0;
}

const Game::cBaseEnemy* PlaythroughBot::NearestThrowable(const Vector3& point, float range,
                                                         const Game::cBaseEnemy* except) const {
    const Game::cBaseEnemy* nearest = nullptr;
    float best = range;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* enemy = dynamic_cast<const Game::cBaseEnemy*>(entity);
        if (enemy == nullptr || enemy == except || !IsThrowKind(*enemy) || !StillToFight(*enemy)) continue;
        const float distance = FlatDistance(point, enemy->position);
        if (distance <= best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

void PlaythroughBot::StandStill(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera) {
    check_timer = 0.0f;
    check_point = kid.position;
    if (device == Device::Pad) {
        WalkWithStick({}, camera);
    } else {
        HoldKeys(Keys{});
    }
}

const Game::cBossEnemy* PlaythroughBot::BossInReach(const Vector3& at) {
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* boss = dynamic_cast<const Game::cBossEnemy*>(entity);
        if (boss == nullptr || !boss->active) continue;
        const float distance = FlatDistance(at, boss->position);
        if (distance <= kBossReach || (boss_met && distance <= kBossLeash)) {
            boss_met = true;
            return boss;
        }
    }
    boss_met = false;
    return nullptr;
}

void PlaythroughBot::FightBoss(const Game::cBossEnemy& boss, const Game::cKid& kid,
                               const Engine::cCameraGfxCmp& camera, float dt) {
    for (const Game::cWeaponEnemy* hammer : {boss.LeftHammer(), boss.RightHammer()}) {
        if (hammer != nullptr && hammer->active && hammer->State() == Game::eHammerState::Slam) {
            SweepOnArrival(camera, hammer->HeadPoint(), dt, kBossSweepHalfWidth, kBossSweepPeriod);
            return;
        }
    }
    const Game::cBaseEnemy* summoned = NearestEnemy(kid.position);
    const float distance = summoned != nullptr ? FlatDistance(kid.position, summoned->position) : kBossLeash;
    if (distance <= kSummonedTouching) {
        SweepOnArrival(camera, summoned->position, dt, tuning.sweep_half_width, tuning.sweep_period);
        return;
    }
    const Game::cBombEnemy* bomb = boss.disarmed ? nullptr : BombToDefuse(kid.position);
    if (bomb != nullptr) {
        SweepOnArrival(camera, bomb->position, dt, tuning.sweep_half_width, tuning.sweep_period);
        return;
    }
    // Once the boss can be hurt, every second it lives brings more summons: only an enemy about to touch the kid
    // comes before it.
    if (!boss.disarmed && distance <= kSummonedTooNear) {
        SweepOnArrival(camera, summoned->position, dt, tuning.sweep_half_width, tuning.sweep_period);
        return;
    }
    if (boss.disarmed && boss.State() != Game::eBossState::Die) {
        SweepOnArrival(camera, boss.position, dt, kBossSweepHalfWidth, kBossSweepPeriod);
        return;
    }
    if (summoned == nullptr) {
        Fight(kid, camera, nullptr, dt);
        return;
    }
    SweepOnArrival(camera, summoned->position, dt, tuning.sweep_half_width, tuning.sweep_period);
}

// A bomb not yet armed, within kBombEngage of the kid and beyond its blast's
// reach: slashed there it stops and goes off where it harms her no more, and
// hurts what stands round it: the summons, and the hammers when it rose
// before the boss. The nearest such bomb, or null.
const Game::cBombEnemy* PlaythroughBot::BombToDefuse(const Vector3& at) const {
    const Game::cBombEnemy* nearest = nullptr;
    float best = kBombEngage;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* bomb = dynamic_cast<const Game::cBombEnemy*>(entity);
        if (bomb == nullptr || !bomb->active || bomb->State() == Game::eBombState::Arm) continue;
        const float distance = FlatDistance(at, bomb->position);
        if (distance <= bomb->explode_radius + kBombMargin || distance > best) continue;
        best = distance;
        nearest = bomb;
    }
    return nearest;
}

// The direction nearest the way that keeps the kid kWitchBerth from every
// witch standing on guard over the next kWitchLookAhead of her walk: such a
// witch never moves, but touching her costs most of the kid's health. Tried in
// widening turns either side of the way; when every turn is blocked she stands.
Vector3 PlaythroughBot::ClearOfStandingWitches(const Vector3& at, const Vector3& way) const {
    if (Engine::Length(way) < kOnThePoint) return way;
    const Vector3 ahead = Engine::Normalise(way);
    for (int turn = 0; turn <= kSteerTurns; ++turn) {
        for (const float sign : {1.0f, -1.0f}) {
            const float angle = sign * static_cast<float>(turn) * kPi / static_cast<float>(kSteerTurns);
            const Vector3 tried{ahead.x * std::cos(angle) - ahead.z * std::sin(angle), 0.0f,
                                ahead.x * std::sin(angle) + ahead.z * std::cos(angle)};
            if (ClearOfWitches(at, tried)) return tried * Engine::Length(way);
            if (turn == 0 || turn == kSteerTurns) break;
        }
    }
    return {};
}

bool PlaythroughBot::ClearOfWitches(const Vector3& at, const Vector3& direction) const {
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* witch = dynamic_cast<const Game::cWitchEnemy*>(entity);
        if (witch == nullptr || !witch->active || !witch->guard) continue;
        const Vector3 to_witch = Flat(witch->position - at);
        const float along = std::clamp(Engine::Dot(to_witch, direction), 0.0f, kWitchLookAhead);
        const float passing = Engine::Length(to_witch - direction * along);
        // A witch the kid already stands too near of is cleared by any way leading away from her.
        if (passing < kWitchBerth && along > 0.0f) return false;
    }
    return true;
}

// Witches left on guard by the boss can stand in the kid's way on, where
// walking round them leads her back and forth: then the nearest is opened and
// held until she dies, as a player would clear the way.
const Game::cWitchEnemy* PlaythroughBot::WitchInTheWay(const Vector3& at) const {
    const Vector3 way = WayFrom(at);
    if (Engine::Length(way) < kOnThePoint || ClearOfWitches(at, Engine::Normalise(way))) return nullptr;
    const Game::cWitchEnemy* nearest = nullptr;
    float best = kWitchBerth + kWitchLookAhead;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* witch = dynamic_cast<const Game::cWitchEnemy*>(entity);
        if (witch == nullptr || !witch->active || !witch->guard) continue;
        const float distance = FlatDistance(at, witch->position);
        if (distance > best) continue;
        best = distance;
        nearest = witch;
    }
    return nearest;
}

// A summoned enemy the kid does not hold within kSummonedTooNear of her: in
// the boss fight it is let go of a held one and fought first.
bool PlaythroughBot::ThreatNear(const Vector3& at) const {
    const Game::cBaseEnemy* nearest = NearestEnemy(at, false);
    return nearest != nullptr && FlatDistance(at, nearest->position) <= kSummonedTooNear;
}

// The kid stands her ground out of the hammers' reach, but for a bomb near
// her, rising, running at her or armed: then she walks away from it and from
// the boss until she is out of its blast's reach (she is the faster; a bomb
// slashed at that distance goes off harmlessly), and comes back along her
// path afterwards.
void PlaythroughBot::KeepFightingDistance(const Game::cKid& kid, const Game::cBossEnemy& boss,
                                          const Engine::cCameraGfxCmp& camera, float dt) {
    // Away from the boss too: bombs summoned in a ring round her pull every way at once.
    Vector3 away = Engine::Normalise(Flat(kid.position - boss.position));
    bool near = false;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* bomb = dynamic_cast<const Game::cBombEnemy*>(entity);
        if (bomb == nullptr || !bomb->active || bomb->State() != Game::eBombState::Arm) continue;
        if (FlatDistance(kid.position, bomb->position) > bomb->explode_radius + kBombMargin) continue;
        away = away + Engine::Normalise(Flat(kid.position - bomb->position));
        near = true;
    }
    if (!near) {
        // Disarmed, the boss has nothing that reaches far: she closes in, so that the fairy is never far from
        // either of them.
        const float reach = boss.disarmed ? kBossCloseIn : kBossReach;
        if (FlatDistance(kid.position, boss.position) > reach) {
            Walk(kid, camera, dt);
        } else {
            StandStill(kid, camera);
        }
        return;
    }
    check_timer = 0.0f;
    check_point = kid.position;
    away = ClearOfStandingWitches(kid.position, away);
    if (device == Device::Pad) {
        WalkWithStick(away, camera);
    } else {
        HoldKeys(KeysToward(away, CameraLook(camera), held));
    }
}

// The boss and its hammers are fought by FightBoss alone; a witch it summoned
// stands harmless on guard until a slash drops it, so she is left standing.
bool PlaythroughBot::LeftToTheBossFight(const Game::cBaseEnemy& enemy) const {
    if (!plan.fights_boss) return false;
    if (enemy.GetType() == Game::GAME_ENT_TYPES::BOSS_ENEMY || enemy.GetType() == Game::GAME_ENT_TYPES::WEAPON_ENEMY) {
        return true;
    }
    const auto* witch = dynamic_cast<const Game::cWitchEnemy*>(&enemy);
    return witch != nullptr && witch->guard;
}

bool PlaythroughBot::IsHoldKind(const Game::cBaseEnemy& enemy) const {
    return plan.hold_kinds.count(enemy.GetType()) != 0;
}

// The enemy the fairy holds, while the plan asks for it to be held.
const Game::cBaseEnemy* PlaythroughBot::HeldEnemy() const {
    const auto* stroke = dynamic_cast<const Game::cStroke*>(Game::cLevelManager::Instance().stroke);
    if (stroke == nullptr || stroke->grabbed == nullptr || !IsHoldKind(*stroke->grabbed)) return nullptr;
    return stroke->grabbed->active && !stroke->grabbed->IsDead() ? stroke->grabbed : nullptr;
}

// A kind the plan holds may switch the shared hold meter off, which marks it
// dying; a kind it throws has no health to lose, so only its death's start counts.
bool PlaythroughBot::StillToFight(const Game::cBaseEnemy& enemy) const {
    if (!enemy.active) return false;
    if (IsThrowKind(enemy)) return !enemy.dying;
    return !enemy.IsDead() && (!enemy.dying || IsHoldKind(enemy));
}

const Game::cBaseEnemy* PlaythroughBot::NearestEnemy(const Vector3& at, bool with_hold_kinds) const {
    const Game::cBaseEnemy* nearest = nullptr;
    float best = tuning.engage_range;
    for (Engine::cEntity* entity : Engine::cSceneManager::Instance().GetEntities()) {
        const auto* enemy = dynamic_cast<const Game::cBaseEnemy*>(entity);
        if (enemy == nullptr || !StillToFight(*enemy)) continue;
        if (LeftToTheBossFight(*enemy) || (!with_hold_kinds && IsHoldKind(*enemy))) continue;
        const float distance = FlatDistance(at, enemy->position);
        if (distance <= best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

// ---- Input -----------------------------------------------------------------------

void PlaythroughBot::HoldKeys(const Keys& wanted) {
    const struct {
        bool Keys::*key;
        int code;
    } kKeys[] = {{&Keys::w, Engine::kVK_W}, {&Keys::a, Engine::kVK_A}, {&Keys::s, Engine::kVK_S}, {&Keys::d, Engine::kVK_D}};
    for (const auto& entry : kKeys) {
        if (held.*entry.key != wanted.*entry.key) PushKey(entry.code, wanted.*entry.key);
    }
    held = wanted;
}

// The grab: the right button, or a pad's left trigger.
void PlaythroughBot::HoldGrabButton(bool down) {
    if (grab_button_held == down) return;
    if (device == Device::Pad) {
        HoldAxis(Engine::PAD_LeftTriggerAxis, down ? kFullAxis : 0);
    } else {
        Push(down ? eAction::ButtonDown : eAction::ButtonUp, kRightButton);
    }
    grab_button_held = down;
}

void PlaythroughBot::HoldButton(bool down) {
    if (button_held == down) return;
    if (device == Device::Pad) {
        HoldAxis(Engine::PAD_RightTriggerAxis, down ? kFullAxis : 0);
    } else {
        Push(down ? eAction::ButtonDown : eAction::ButtonUp, kLeftButton);
    }
    button_held = down;
}

// The stick pushed to its rim along the way, in the camera's frame as the kid reads it.
void PlaythroughBot::WalkWithStick(const Vector3& way, const Engine::cCameraGfxCmp& camera) {
    const Vector3 flat = Flat(way);
    if (Engine::Length(flat) < kOnThePoint) {
        HoldAxis(Engine::PAD_LeftX, 0);
        HoldAxis(Engine::PAD_LeftY, 0);
        return;
    }
    const Vector3 unit = Engine::Normalise(flat);
    const Vector3 forward = Engine::Normalise(CameraLook(camera));
    HoldAxis(Engine::PAD_LeftX, static_cast<int32_t>(std::lround(Engine::Dot(unit, CameraRight(camera)) * kFullAxis)));
    HoldAxis(Engine::PAD_LeftY, static_cast<int32_t>(std::lround(-Engine::Dot(unit, forward) * kFullAxis)));
}

// The pointer is where the right stick has carried it; the stick leans toward
// the point as far as reaching it in kSteerLead seconds asks, never beyond the rim.
void PlaythroughBot::SteerPointerTo(const Engine::cCameraGfxCmp& camera, const Vector3& point) {
    const Vector3 pixel = camera.ProjectToScreen(point);
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return;
    const Game::PadTuning& pad = Game::cGameData::Instance().pad;
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    const float dx = pixel.x - static_cast<float>(mouse.X());
    const float dy = pixel.y - static_cast<float>(mouse.Y());
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float full_speed = pad.pointer_speed * camera.viewportHeight / Game::cPadPointer::kReferenceHeight;
    const float strength = std::min(1.0f, distance / kSteerLead / full_speed);
    if (distance < 1.0f || strength <= 0.0f) {
        HoldAxis(Engine::PAD_RightX, 0);
        HoldAxis(Engine::PAD_RightY, 0);
        return;
    }
    const float push = pad.dead_zone + strength * (1.0f - pad.dead_zone);
    HoldAxis(Engine::PAD_RightX, static_cast<int32_t>(std::lround(dx / distance * push * kFullAxis)));
    HoldAxis(Engine::PAD_RightY, static_cast<int32_t>(std::lround(dy / distance * push * kFullAxis)));
}

void PlaythroughBot::HoldAxis(int axis, int32_t value) {
    if (axes[axis] == value) return;
    Push(eAction::PadAxis, axis, value);
    axes[axis] = value;
}

// The fairy's pointer over the point: the mouse jumps there, a pad's stick steers toward it.
void PlaythroughBot::PointAt(const Engine::cCameraGfxCmp& camera, const Vector3& point) {
    if (device == Device::Pad) {
        SteerPointerTo(camera, point);
    } else {
        MoveMouseTo(camera, point);
    }
}

// The point's pixel, as the stroke reads the mouse: from the viewport's top left.
void PlaythroughBot::MoveMouseTo(const Engine::cCameraGfxCmp& camera, const Vector3& point) {
    const Vector3 pixel = camera.ProjectToScreen(point);
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return;
    const auto x = static_cast<int32_t>(std::lround(pixel.x));
    const auto y = static_cast<int32_t>(std::lround(pixel.y));
    if (x == mouse_x && y == mouse_y) return;
    Push(eAction::Move, x, y);
    mouse_x = x;
    mouse_y = y;
}

}  // namespace TestSupport
