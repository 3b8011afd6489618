/*
 * Runs the play camera as a four-state machine that BuildMachine creates. The states follow a
 * tracked entity, or glide to, hold and leave a cinematic shot, and every state's update sets the
 * pose through Pose. StartShot only stores the shot values and a hold time; the triggers read
 * shot_hold and the blend timer to move the machine on. FrameAlso requests feed UpdateLean, which
 * runs before the machine each frame. It eases a lean that both the look-at point and the follow
 * distance use. Update does nothing until Setup has built the machine and follow is set.
 */
#include "game/entities/cameras/cGameCamera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"
#include "game/data/cTuningFile.h"

namespace Game {

namespace {

using Engine::Vector3;

constexpr float kFieldOfView = 10.0f;
constexpr float kNear = 0.1f;
constexpr float kFar = 100.0f;
// Limits of a usable follow angle: straight down or up the view would lie
// along the up vector and have no orientation.
constexpr float kSteepest = 89.0f;
// Azimuth may be up to two full turns either way.
constexpr float kWidestTurn = 720.0f;
constexpr float kFarthest = 10000.0f;

// The attribute's value when it lies within [low, high]; otherwise (or not a
// number) a log line and the default.
float Checked(const cTuningFile& tuning, const char* attribute, float fallback, float low, float high) {
    const float value = tuning.Float(attribute, fallback);
    // E.g. a Latitude of 95 logs an error and gives 0.
    if (std::isfinite(value) && value >= low && value <= high) return value;
    Engine::LogError(std::string("GameCamera.xml: ") + attribute + " of " + std::to_string(value) +
                     " is out of range; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

void cGameCamera::Setup() {
    Initialise({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f, kNear, kFar);
    // Overrides the 90 passed to Initialise.
    fieldOfView = kFieldOfView;
    // Every field is cleared, so an object reused after Reset starts the same as a new one.
    base_azimuth = base_latitude = base_distance = 0.0f;
    shot_azimuth = shot_latitude = 0.0f;
    shot_distance = 1.0f;
    shot_target = {1.0f, 1.0f, 1.0f};
    // A hold of 0 counts as pending, so the first frames walk through all four states while
    // has_shot is still false.
    shot_hold = 0.0f;
    has_control = false;
    has_shot = false;
    blend_time = blend_timer = 0.0f;
    follow = nullptr;
    ForgetFraming();
    ReadTuning();
    BuildMachine();
    has_control = false;
}

// Without the file the camera sits one unit from the look-at point, level with it.
void cGameCamera::ReadTuning() {
    const cTuningFile tuning("GameCamera");
    // On a reread, a file that will not open leaves the previous values as they were.
    if (!tuning.IsOpen()) return;
    base_azimuth = Checked(tuning, "Azimuth", 0.0f, -kWidestTurn, kWidestTurn);
    base_latitude = Checked(tuning, "Latitude", 0.0f, -kSteepest, kSteepest);
    // An out-of-range Distance falls back to 10, unlike a missing file, which leaves 0.
    base_distance = Checked(tuning, "Distance", 10.0f, 0.0f, kFarthest);
}

void cGameCamera::BuildMachine() {
    machine = std::make_unique<Machine>(this);
    auto* s_follow = machine->AddState(&cGameCamera::Nothing, &cGameCamera::Nothing, &cGameCamera::FollowUpdate,
                                       &cGameCamera::Nothing, &cGameCamera::Nothing);
    auto* s_blend_in = machine->AddState(&cGameCamera::Nothing, &cGameCamera::BlendInEnter,
                                         &cGameCamera::BlendInUpdate, &cGameCamera::Nothing, &cGameCamera::Nothing);
    auto* s_hold = machine->AddState(&cGameCamera::Nothing, &cGameCamera::Nothing, &cGameCamera::HoldUpdate,
                                     &cGameCamera::Nothing, &cGameCamera::Nothing);
    auto* s_blend_out = machine->AddState(&cGameCamera::Nothing, &cGameCamera::BlendOutEnter,
                                          &cGameCamera::BlendOutUpdate, &cGameCamera::BlendOutExit,
                                          &cGameCamera::Nothing);
    // The trigger ring Follow → BlendIn → Hold → BlendOut → Follow.
    s_follow->AddTrigger(&cGameCamera::ShotPending, s_blend_in);
    s_blend_in->AddTrigger(&cGameCamera::BlendDone, s_hold);
    s_hold->AddTrigger(&cGameCamera::HoldOver, s_blend_out);
    s_blend_out->AddTrigger(&cGameCamera::BlendDone, s_follow);
    follow_state = s_follow;
    blend_in_state = s_blend_in;
    hold_state = s_hold;
    blend_out_state = s_blend_out;
    machine->Start(s_follow);
}

void cGameCamera::StartShot(const CinematicTarget& shot) {
    shot_azimuth = shot.azimuth;
    shot_latitude = shot.latitude;
    shot_distance = shot.distance;
    shot_target = shot.target;
    // has_shot stays true afterwards, so later blends and holds use the most recent shot.
    shot_hold = kShotHold;
    blend_time = shot.blend_time;
    blend_timer = 0.0f;
    has_shot = true;
}

void cGameCamera::ShowShot(const CinematicTarget& shot) {
    StartShot(shot);
    // The pose is set directly; the stored hold of kShotHold still reads as pending to
    // ShotPending.
    ShotPose();
}

void cGameCamera::FrameAlso(const Vector3& point) {
    framed = point;
    // UpdateLean clears the request every frame, so a caller must ask again each frame.
    framing_asked = true;
}

void cGameCamera::Update(float dt) {
    if (follow == nullptr || !machine) return;
    // The lean moves first so that this frame's poses use it.
    UpdateLean(dt);
    machine->Update(dt);
}

void cGameCamera::Reset() {
    machine.reset();
    // These pointers belong to the destroyed machine; clearing them makes State report None.
    follow_state = blend_in_state = hold_state = blend_out_state = nullptr;
    cCameraEntity::Reset();
    follow = nullptr;
    has_shot = false;
    ForgetFraming();
}

eGameCameraState cGameCamera::State() const {
    const Engine::iState* current = machine ? machine->GetCurrent() : nullptr;
    if (current == nullptr) return eGameCameraState::None;
    if (current == follow_state) return eGameCameraState::Follow;
    if (current == blend_in_state) return eGameCameraState::BlendIn;
    if (current == hold_state) return eGameCameraState::Hold;
    return eGameCameraState::BlendOut;
}

// ---- Poses ---------------------------------------------------------------------

Vector3 cGameCamera::FollowPoint() const {
    // A null followed object, or one that is not a cEntity, gives the origin.
    const auto* entity = follow != nullptr ? dynamic_cast<const Engine::cEntity*>(*follow) : nullptr;
    const Vector3 at = entity != nullptr ? entity->position : Vector3{};
    return at + Vector3{0.0f, kLookHeight, 0.0f};
}

Vector3 cGameCamera::LookPoint() const { return FollowPoint() + lean; }

void cGameCamera::UpdateLean(float dt) {
    Vector3 wanted{};
    if (framing_asked) {
        Vector3 toward = framed - FollowPoint();
        toward.y = 0.0f;
        const float distance = Engine::Length(toward);
        // E.g. 10 units away gives a lean of 5.5, and 12 units gives 6.6, cut to 6; beyond 16
        // units the wanted lean stays zero.
        if (distance <= kFramingReach) {
            wanted = kFramingShare * toward;
            const float length = kFramingShare * distance;
            if (length > kMostLean) wanted = (kMostLean / length) * wanted;
        }
    }
    framing_asked = false;
    // A zero, negative or NaN dt leaves the lean as it is, but the request is already cleared.
    if (!(dt > 0.0f)) return;
    // One step of a critically damped spring, solved closely enough to stay
    // steady at any step: the lean never overshoots what is wanted.
    const float omega = 2.0f / kLeanTime;
    const float x = omega * dt;
    // A cubic approximation of e^−x that stays between 0 and 1 for any positive step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 offset = lean - wanted;
    const Vector3 carried = dt * (lean_speed + omega * offset);
    lean_speed = decay * (lean_speed - omega * carried);
    // With wanted held still, the offset shrinks toward zero and the lean settles on wanted.
    lean = wanted + decay * (offset + carried);
}

// E.g. a base of 10 with a lean of 6 gives 34.
float cGameCamera::FollowDistance() const { return base_distance + kPullBack * Engine::Length(lean); }

void cGameCamera::ForgetFraming() {
    framed = lean = lean_speed = Vector3{};
    framing_asked = false;
}

void cGameCamera::Pose(const Vector3& look_at, const Vector3& eye_start, float at_azimuth, float at_latitude) {
    SetTarget(look_at);
    SetEye(eye_start);
    SetOrbitAzimuth(at_azimuth);
    SetOrbitLatitude(at_latitude);
}

// The eye starts level with the kid's feet, so it ends slightly further
// from the look-at point than the distance: the square root of distance² + 1.
void cGameCamera::FollowPose() {
    const Vector3 look_at = LookPoint();
    Pose(look_at, look_at - Vector3{0.0f, kLookHeight, -FollowDistance()}, base_azimuth, base_latitude);
}

void cGameCamera::ShotPose() {
    // Before any shot has been started, this shows the follow pose instead.
    if (!has_shot) return FollowPose();
    Pose(shot_target, shot_target + Vector3{0.0f, 0.0f, shot_distance}, shot_azimuth, shot_latitude);
}

void cGameCamera::BlendPose(float w) {
    if (!has_shot) return FollowPose();
    const auto mix = [w](float from, float to) { return from + w * (to - from); };
    const Vector3 from = LookPoint();
    // The look-at point moves in a straight line from the leaned follow point to the shot target.
    const Vector3 look_at = from + w * (shot_target - from);
    // The eye's starting height blends too, so that the ends are exactly the follow and shot poses.
    const Vector3 eye_start{0.0f, -kLookHeight * (1.0f - w), mix(FollowDistance(), shot_distance)};
    Pose(look_at, look_at + eye_start, mix(base_azimuth, shot_azimuth), mix(base_latitude, shot_latitude));
}

float cGameCamera::BlendWeight() const {
    if (blend_time <= 0.0f) return 1.0f;
    const float f = std::clamp(blend_timer / blend_time, 0.0f, 1.0f);
    // A quadratic ease in and out, e.g. 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
    const float e = f < 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
    return std::min(e, 1.0f);
}

// ---- States --------------------------------------------------------------------

void cGameCamera::FollowUpdate(float) { FollowPose(); }

void cGameCamera::BlendInEnter() {
    has_control = true;
    blend_timer = 0.0f;
}

void cGameCamera::BlendInUpdate(float dt) {
    // The weight is taken before the timer advances, so the first frame shows the start pose,
    // unless the blend time is 0, which gives weight 1.
    BlendPose(BlendWeight());
    blend_timer += dt;
}

void cGameCamera::HoldUpdate(float dt) {
    ShotPose();
    // The hold goes below 0 after three seconds, which fires HoldOver.
    shot_hold -= dt;
}

void cGameCamera::BlendOutEnter() { blend_timer = 0.0f; }

void cGameCamera::BlendOutUpdate(float dt) {
    // The weight runs from 1 to 0, gliding from the shot back to the follow pose.
    BlendPose(1.0f - BlendWeight());
    blend_timer += dt;
}

// Control is released only when BlendOut hands back to Follow.
void cGameCamera::BlendOutExit() { has_control = false; }

// Once a hold has run out, shot_hold stays negative, so Follow does not start another shot until
// StartShot resets it.
bool cGameCamera::ShotPending() { return shot_hold >= 0.0f; }

// A blend time of 0 is done at once rather than dividing by zero.
bool cGameCamera::BlendDone() { return blend_time <= 0.0f || blend_timer >= blend_time; }

bool cGameCamera::HoldOver() { return shot_hold < 0.0f; }

}  // namespace Game
