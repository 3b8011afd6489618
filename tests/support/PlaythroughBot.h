#pragma once
// PlaythroughBot: a player for tests that walks the kid through a level and
// fights on the way, through the real input path only. Each frame, before
// the game's input step, it reads the game (the level manager's kid, game
// camera and waypoints, the live enemies) and pushes SDL events: W, A, S, D
// key downs and ups, mouse moves and the left button. It never writes an
// entity, so whatever it does a person could do, and a record of its run
// replays like one.
//
// Walking: the kid heads for the level's waypoints in order; the keys are the
// one of eight directions (relative to the camera, as the kid reads them)
// nearest the way to the next point. A waypoint counts as reached within
// arrive_radius; after the last one the bot keeps heading there until the
// kid has won, then lets go of everything.
//
// Fighting: when a live enemy is within engage_range of the kid, the left
// button is held and the mouse swings to and fro across the nearest one
// (sweep_half_width either side, across the camera's view, one way in
// sweep_period), every frame, so the stroke slashes through it; with no
// enemy near, the button is released and the mouse rests over the kid.
//
// With a pad (Device::Pad) the same play goes through a game controller's
// events instead: the left stick pushed fully the way the keys would walk
// (the analogue direction itself, not one of eight), the right trigger for the
// left button, the left trigger for the right, and the right stick steering the fairy's pointer (the mouse
// state's position, which the right stick carries in play) toward the point
// the mouse would have jumped to: the stick leans toward it as far as the
// distance asks, as a player's thumb would.
//
// Holding (the plan's hold kinds, a level's plan from LevelPlans): an enemy
// of those kinds within engage_range is fought standing still. While its
// guard is up (a witch wrapped in her cloak) it is slashed as above; then the
// left button is let go, the pointer put on it, and once the fairy is over
// it the right button is pressed and held, the pointer kept on it until it
// dies. A grab that caught nothing is let go and tried again. A kind the
// plan grabs again and again is let go once its cloak is open and grabbed
// afresh once it has closed.
//
// Throwing (the plan's throw kinds): an enemy that dies only by crashing into
// another of its kind. When the nearest enemy within engage_range is of those
// kinds and another one stands within throw_range, the kid stands still, the
// fairy grabs the nearer and carries it over to the other a short step a
// frame, so that the carried one touches it on the way, and lets go once they
// have crashed. A lone one is not thrown: the kid walks on, and it follows her
// until another comes near.
//
// The boss (the plan's fights_boss): once a live boss is within
// kBossReach of the kid, she stands where she is, out of its hammers' reach,
// and once both hammers have broken she closes in to kBossCloseIn. She steps
// away only from an armed bomb within its blast's reach, and comes back
// along her path once it is gone. The fairy strikes as a player does, in
// this order: the head of a hammer lying slammed, in its second after the
// slam; a summoned enemy about to touch the kid; while a hammer stands, a
// bomb beyond the blast's reach of the kid (slashed, it goes off where it
// stands and hurts the hammers and summons round it); a summoned enemy come
// close; the boss once both hammers have broken; else the nearest summoned
// enemy. In the boss fight the fairy flies to what it strikes with the button
// up and slashes only there, so it cuts open no witch on its way.
// The boss and its hammers are never the nearest enemy of the ordinary fight,
// nor is a summoned witch while she stands on guard: left alone she never
// moves. The kid keeps clear of the ones left standing wherever she walks;
// once the boss has fallen, one standing in her way on is opened and held
// until she dies.
//
// Holds and setbacks: while the kid is frozen (the camera plays a shot) or
// dead, nothing counts as stuck; after a death the walk resumes from the
// waypoint nearest where she stands again. Unsticking: when the kid, free and
// walking, has moved less than stuck_distance in stuck_seconds, she walks
// across the way (left, then right the next time) for unstick_seconds.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"

namespace Engine {
class cCameraGfxCmp;
}

namespace Game {
class cKid;
class cBaseEnemy;
class cStroke;
class cBossEnemy;
class cBombEnemy;
class cWitchEnemy;
}  // namespace Game

namespace TestSupport {

class PlaythroughBot {
public:
    struct Tuning {
        float arrive_radius = 0.75f;
        float engage_range = 6.0f;
        float sweep_half_width = 1.5f;
        float sweep_period = 0.2f;  // seconds for one pass across the enemy
        float stuck_seconds = 0.8f;
        float stuck_distance = 0.25f;
        float unstick_seconds = 0.6f;
        float throw_range = 12.0f;  // how far from the kid a thrown enemy's target may stand
        float carry_step = 0.75f;   // the most the fairy moves a carried enemy in a frame
    };

    // The movement keys held.
    struct Keys {
        bool w = false;
        bool a = false;
        bool s = false;
        bool d = false;
        bool operator==(const Keys&) const = default;
    };

    enum class Device { KeysAndMouse, Pad };

    // What the bot is told about a level before it plays it.
    struct Plan {
        // The entity types it kills by holding them.
        std::set<std::int32_t> hold_kinds;
        // Of those, the kinds it lets go as soon as their cloak is open and
        // grabs again: each opening hurts them more than holding on.
        std::set<std::int32_t> regrab_kinds;
        // The kinds it kills by throwing one into another of them.
        std::set<std::int32_t> throw_kinds;
        // The level holds the boss: the kid stops short of it and fights it and its hammers.
        bool fights_boss = false;
    };

    PlaythroughBot() = default;
    explicit PlaythroughBot(Tuning tuning, Device device = Device::KeysAndMouse) : tuning(tuning), device(device) {}

    // A path of the caller's own instead of the level's waypoints (set before the first Step).
    void SetWaypoints(std::vector<Engine::Vector3> path) {
        waypoints = std::move(path);
        own_path = true;
    }

    void SetPlan(Plan level_plan) { plan = std::move(level_plan); }

    // One frame's play; dt is the frame's step. Does nothing while the level
    // has no kid or no game camera.
    void Step(float dt);
    // Pushes the releases of every key and button held.
    void ReleaseAll();
    // One frame of the fight's sweep across point instead of the nearest
    // enemy, the button held, for a caller that chooses its own target (a
    // hammer's head); the kid does not walk. Nothing while the level has no
    // game camera.
    void SlashAcross(const Engine::Vector3& point, float dt);

    // The keys of the one of eight directions nearest direction (on the
    // ground), with the camera looking along camera_look; none for a null
    // direction. Keys in held keep their place a few degrees past the border
    // between two directions.
    static Keys KeysToward(const Engine::Vector3& direction, const Engine::Vector3& camera_look,
                           const Keys& held);
    static Keys KeysToward(const Engine::Vector3& direction, const Engine::Vector3& camera_look) {
        return KeysToward(direction, camera_look, Keys{});
    }

    bool KidHasWon() const { return won; }
    // The index of the waypoint headed for; the waypoint count once all are passed.
    std::size_t NextWaypoint() const { return next_waypoint; }
    std::size_t WaypointCount() const { return waypoints.size(); }
    unsigned Unsticks() const { return unsticks; }
    // Frames spent with the button held over an enemy.
    unsigned SweepFrames() const { return sweep_frames; }
    // Frames spent with an enemy held by the fairy.
    unsigned HoldFrames() const { return hold_frames; }
    // Enemies of the throw kinds that crashed while the fairy carried them.
    unsigned Throws() const { return throws; }

private:
    void Walk(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera, float dt);
    void AdvanceWaypoints(const Engine::Vector3& at);
    Engine::Vector3 WayFrom(const Engine::Vector3& at) const;
    // The stuck rule's clock; true while the bot steps aside.
    bool SteppingAside(const Engine::Vector3& at, float dt);
    void Fight(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera, const Game::cBaseEnemy* enemy, float dt);
    const Game::cBaseEnemy* NearestEnemy(const Engine::Vector3& at, bool with_hold_kinds = true) const;
    bool ThreatNear(const Engine::Vector3& at) const;
    Engine::Vector3 ClearOfStandingWitches(const Engine::Vector3& at, const Engine::Vector3& way) const;
    const Game::cWitchEnemy* WitchInTheWay(const Engine::Vector3& at) const;
    const Game::cBombEnemy* BombToDefuse(const Engine::Vector3& at) const;
    bool ClearOfWitches(const Engine::Vector3& at, const Engine::Vector3& direction) const;
    bool IsHoldKind(const Game::cBaseEnemy& enemy) const;
    const Game::cBaseEnemy* HeldEnemy() const;
    // Slashes the enemy's guard, then grabs and holds it; the kid stands still.
    void HoldFight(const Game::cBaseEnemy& enemy, const Engine::cCameraGfxCmp& camera, float dt);
    // One frame of the triangle wave across point, the button held.
    void Sweep(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point, float dt);
    void Sweep(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point, float dt, float half_width,
               float period, bool slash = true);
    void SweepOnArrival(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point, float dt, float half_width,
                        float period);
    void PointAt(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point);
    void StandStill(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera);
    // The throw, when the plan has one to make: grabs an enemy of the throw
    // kinds and carries it into another. False when there is none to make.
    bool Throw(const Game::cKid& kid, const Engine::cCameraGfxCmp& camera);
    bool IsThrowKind(const Game::cBaseEnemy& enemy) const;
    // Active and not yet beaten, as the bot reads each kind.
    bool StillToFight(const Game::cBaseEnemy& enemy) const;
    // The live enemy of the throw kinds nearest point within range, other than except.
    const Game::cBaseEnemy* NearestThrowable(const Engine::Vector3& point, float range,
                                             const Game::cBaseEnemy* except) const;
    void CarryInto(const Game::cStroke& stroke, const Game::cBaseEnemy& target, const Engine::cCameraGfxCmp& camera);
    void GrabWhenOver(const Game::cStroke& stroke, const Game::cBaseEnemy& enemy,
                      const Engine::cCameraGfxCmp& camera, bool may_grab);
    // The live boss within reach of the kid (dying included: its touch still kills), or null; once
    // met, within a longer leash.
    const Game::cBossEnemy* BossInReach(const Engine::Vector3& at);
    // The kid stands out of the hammers' reach, walks away from a bomb near her and from the boss, or
    // back along her path to the boss.
    void KeepFightingDistance(const Game::cKid& kid, const Game::cBossEnemy& boss, const Engine::cCameraGfxCmp& camera,
                              float dt);
    // One frame of the boss fight.
    void FightBoss(const Game::cBossEnemy& boss, const Game::cKid& kid, const Engine::cCameraGfxCmp& camera,
                   float dt);
    // The boss, its hammers and the witches it summoned while they stand on guard.
    bool LeftToTheBossFight(const Game::cBaseEnemy& enemy) const;
    void ResumeAfterDeath(const Engine::Vector3& at);

    void HoldKeys(const Keys& wanted);
    void HoldButton(bool down);
    void HoldGrabButton(bool down);
    void MoveMouseTo(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point);
    // The pad's ways of doing the same.
    void WalkWithStick(const Engine::Vector3& way, const Engine::cCameraGfxCmp& camera);
    void SteerPointerTo(const Engine::cCameraGfxCmp& camera, const Engine::Vector3& point);
    void HoldAxis(int axis, int32_t value);

    Tuning tuning;
    Device device = Device::KeysAndMouse;
    Plan plan;
    std::vector<Engine::Vector3> waypoints;
    bool own_path = false;
    bool started = false;
    std::size_t next_waypoint = 0;
    bool won = false;
    bool was_dead = false;

    // The stuck rule: armed once the kid has moved; the place and time of the last check.
    bool armed = false;
    Engine::Vector3 armed_from;
    Engine::Vector3 check_point;
    float check_timer = 0.0f;
    float aside_timer = 0.0f;
    float aside_sign = 1.0f;
    unsigned unsticks = 0;

    float sweep_phase = 0.0f;  // 0 to 2: out across the enemy and back
    unsigned sweep_frames = 0;

    unsigned hold_frames = 0;
    // The kid has come within reach of the live boss and fights it.
    bool boss_met = false;
    // Frames the grab button has been down without the fairy holding anything.
    unsigned empty_grab_frames = 0;

    unsigned throws = 0;
    // Whether the enemy carried now has crashed already (counted once).
    bool throw_landed = false;

    Keys held;
    bool button_held = false;
    bool grab_button_held = false;
    int32_t mouse_x = -1;
    int32_t mouse_y = -1;
    // The pad's axes as last pushed.
    int32_t axes[6] = {};
};

}  // namespace TestSupport
