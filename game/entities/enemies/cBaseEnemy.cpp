/*
 * Shared enemy behaviour. SetUpBody places the enemy and then builds its model and physics box,
 * and TakeSpawnStats or RefreshStats load figures from the stats table. Update freezes the enemy
 * when the kid is out of play; otherwise it runs the kind's UpdateKind, the hit-flash clock and
 * the hold meter. Helpers drive the hold squash, hit flash, rise from the ground, burst death and
 * possession. OnCollision routes contacts by name prefix to OnStrokeHit or OnTouchKid. Removal
 * goes through the factory's deletion queue.
 */
#include "game/entities/enemies/cBaseEnemy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/cLog.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/resource/cMesh.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/data/PlayTestEvents.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

constexpr float kRadians = 0.017453292f;
// rnd(360) times kRadians gives a heading in whole degrees.
constexpr int kTurnChoices = 360;
// The spawn mark lies just above the ground.
constexpr float kSpawnMarkHeight = 0.1f;
// Only the boss stands frozen on its first frame when the kid is gone.
const char* const kBossName = "BossEnemy";

const std::string kBurstAnimation = "GhostDeath";
const std::string kPossessSound = "DumbPossess";
const std::string kBurstSound = "DumbDeath1";
const std::string kBurstSound2 = "DumbDeath2";

}  // namespace

// rfind starting at 0 can match only at index 0. Example: "StrokeA" matches "Stroke" but "AStroke"
// does not.
bool cBaseEnemy::StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void cBaseEnemy::Init(const std::string& entity_name) {
    cEntity::Init(entity_name);
    ClearEnemyFields();
}

void cBaseEnemy::Reset() {
    cEntity::Reset();
    ClearEnemyFields();
}

// flash_done starts true so a fresh enemy can be slashed at once. health and damage stay 0 until
// TakeSpawnStats.
void cBaseEnemy::ClearEnemyFields() {
    kid = nullptr;
    stroke = nullptr;
    grabbable = true;
    acts_after_kid_death = false;
    spawn_effect_shown = false;
    spawn_sound_played = false;
    held = false;
    dying = false;
    boss_freeze_pending = true;
    hold_rate = kHoldRate;
    hold_max = kHoldMax;
    hold_meter = 0.0f;
    rise_duration = kRiseDuration;
    rise_elapsed = 0.0f;
    rise_from = {};
    rise_to = {};
    risen = false;
    flash_intensity = kFlashIntensity;
    flash_on = true;
    flash_done = true;
    health = 0.0f;
    damage = 0.0f;
    attack = 0.0f;
    speed = 0.0f;
    base_speed = 0.0f;
    flash_time = kFlashTime;
    flash_timer = 0.0f;
    touched_kid = false;
    spawn_stats_name = nullptr;
    setup_scale = {1.0f, 1.0f, 1.0f};
    facing = {1.0f, 0.0f, 0.0f};
    animation_shown = false;
    death_timer = 0.0f;
    death_started = false;
    death_scale = {1.0f, 1.0f, 1.0f};
}

bool cBaseEnemy::KidInPlay() const {
    // A dead kid ends play except for kinds that set acts_after_kid_death; a kid that has won
    // always ends it.
    return kid != nullptr && (!kid->IsDead() || acts_after_kid_death) && !kid->HasWon();
}

void cBaseEnemy::Update(float dt) {
    if (!KidInPlay()) {
        // Frozen means frozen: the body must not drift on with its last velocity.
        if (physics != nullptr) physics->SetVelocity({});
        FreezeBoss();
        return;
    }
    RebuildWorld();
    UpdateKind(dt);
    // The timer stops once past flash_time, so RunHitFlash sees a ratio just above 1 and can
    // finish its phase.
    if (flash_timer <= flash_time) flash_timer += dt;
    if (dying) return;
    UpdateHold(dt);
    // Once damage equals health, health > damage fails and SlashLands turns false.
    if (hold_meter > hold_max) damage = health;
}

void cBaseEnemy::FreezeBoss() {
    // Runs once per setup, because the flag is cleared on first use and reset only by
    // ClearEnemyFields.
    if (!boss_freeze_pending || name != kBossName) return;
    boss_freeze_pending = false;
    if (auto* body = dynamic_cast<Engine::cModelGfxCmp*>(model)) body->HoldFirstFrame(body->CurrentAnimation());
}

// Released, the meter drains back toward 0. The last step can go slightly below 0, after which
// neither branch runs.
void cBaseEnemy::UpdateHold(float dt) {
    if (held) {
        ApplyHeldScale();
        hold_meter += hold_rate * dt;
    } else if (hold_meter > 0.0f) {
        ApplyHeldScale();
        hold_meter -= hold_rate * dt;
    }
}

void cBaseEnemy::ApplyHeldScale() {
    // Example: meter 0 passes t = hold_max, so u is 0 and the factor is 1 (full size). A meter at
    // hold_max passes 0, so u is −1, the eased value is 0, and the factor is kHeldScale.
    const float factor = HeldScale(hold_max - hold_meter);
    scale = setup_scale * factor;
}

float cBaseEnemy::HeldScale(float m) const { return BackOutScale(m, hold_max, kHoldOvershoot); }

float cBaseEnemy::BackOutScale(float t, float duration, float s) {
    // A zero or NaN duration skips the division and gives the fully squashed scale.
    if (!(duration > 0.0f)) return kHeldScale;
    const float u = t / duration - 1.0f;
    const float eased = ((s + 1.0f) * u + s) * u * u + 1.0f;
    return kHeldScale + eased * (1.0f - kHeldScale);
}

void cBaseEnemy::Face(const Engine::Vector3& direction) {
    const Engine::Vector3 flat = Engine::Normalise({direction.x, 0.0f, direction.z});
    // A vertical or zero direction leaves the old facing and rotation as they were.
    if (Engine::LengthSquared(flat) == 0.0f) return;
    facing = flat;
    rotation = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, std::atan2(-flat.z, flat.x));
}

bool cBaseEnemy::SetUpBody(const sEnemyNames& names, const Engine::Vector3& at, const Engine::Vector3& size) {
    // Checked before anything is changed, so a failed setup leaves the entity untouched.
    if (names.stats_name != nullptr && !cEnemyStatsTable::Instance().Find(names.stats_name)) {
        Engine::LogError(std::string("enemy \"") + names.entity_name + "\": the enemy stats table has no \"" +
                         names.stats_name + "\" record; it is not set up");
        return false;
    }
    // The level loader has made the entity live already; others hand over a pooled one.
    if (name.empty()) {
        Init(names.entity_name);
    } else {
        // Only the name is replaced here, so the enemy fields are not cleared on this path.
        name = names.entity_name;
    }
    position = at;
    scale = size;
    setup_scale = size;
    // The model comes first because CreateBody sizes its box from the model's first mesh.
    CreateModel();
    CreateBody(names);
    const float turn = static_cast<float>(Engine::rnd(kTurnChoices)) * kRadians;
    // Face with (cos, 0, −sin) makes rotation use exactly the drawn turn.
    Face({std::cos(turn), 0.0f, -std::sin(turn)});
    return true;
}

void cBaseEnemy::CreateModel() {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    const std::optional<sModelNames> names = cModelCatalogue::Instance().FindPrefab(GetType());
    if (pool == nullptr || !names) return;  // no renderer or no model registered: nothing is drawn
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(names->mesh, names->texture_set, names->material, true);
    // The model is drawn with this entity's world transform, which Update rebuilds each frame.
    component->transform = &world;
    model = component;
}

void cBaseEnemy::CreateBody(const sEnemyNames& names) {
    auto* box = new Engine::cCollisionAABB();
    // This default cube is kept only when no mesh is shown.
    Engine::SetHalfExtents(*box, {kDefaultHalfSize, kDefaultHalfSize, kDefaultHalfSize});
    const auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model);
    if (shown != nullptr && !shown->Meshes().empty()) {
        const Engine::AABB& mesh_box = shown->Meshes().front()->BoundingBox();
        // Example: a mesh spanning −1..1 in y at scale 2 gives a box from −2 to 2.
        box->min = {mesh_box.min.x * scale.x, mesh_box.min.y * scale.y, mesh_box.min.z * scale.z};
        box->max = {mesh_box.max.x * scale.x, mesh_box.max.y * scale.y, mesh_box.max.z * scale.z};
        box->offset = Engine::BoxCentre(*box);
    }
    box->UpdatePosition(position);
    physics = Engine::cPhysicsWorld::Instance().CreateObject(names.group, box, names.body_name, &position);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(kRestitution);
    AttachPhysics();
}

std::optional<sEnemyStats> cBaseEnemy::TakeSpawnStats(const char* stats_name) {
    std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(stats_name);
    if (!stats) {
        Engine::LogError("enemy \"" + name + "\": no \"" + stats_name + "\" record to spawn from; it is removed");
        Remove();
        return std::nullopt;
    }
    health = stats->health;
    // speed and base_speed start equal, so RefreshStats begins from a proportion of 1.
    speed = base_speed = stats->speed;
    attack = stats->attack_power;
    damage = 0.0f;
    touched_kid = false;
    // Only the pointer is kept, so the string must stay alive for as long as RefreshStats may read
    // it.
    spawn_stats_name = stats_name;
    return stats;
}

bool cBaseEnemy::RefreshStats() {
    if (spawn_stats_name == nullptr) return false;
    const std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(spawn_stats_name);
    if (!stats) return false;
    // Keeps any slow-down or speed-up already applied. Example: speed 3 on base 2 is 1.5; a new
    // base of 4 gives speed 6. A base of 0 gives a proportion of 1.
    const float proportion = base_speed != 0.0f ? speed / base_speed : 1.0f;
    health = stats->health;
    attack = stats->attack_power;
    base_speed = stats->speed;
    speed = base_speed * proportion;
    return true;
}

bool cBaseEnemy::Animate(const std::string& animation, bool loop, float animation_speed) {
    auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model);
    // animation_shown is false when there is no model or Play fails, and AnimationOver then
    // reports the animation as over.
    animation_shown = shown != nullptr && shown->Play(animation);
    if (shown == nullptr) return false;
    shown->SetLooping(loop);
    shown->SetSpeed(animation_speed);
    return animation_shown;
}

bool cBaseEnemy::AnimationOver() const {
    const auto* shown = dynamic_cast<const Engine::cModelGfxCmp*>(model);
    // Any missing piece counts as finished, so code waiting on an animation never stalls.
    return !animation_shown || shown == nullptr || shown->AnimationFinished();
}

void cBaseEnemy::SetAnimationSpeed(float animation_speed) {
    if (auto* shown = dynamic_cast<Engine::cModelGfxCmp*>(model)) shown->SetSpeed(animation_speed);
}

void cBaseEnemy::StopBody() {
    if (physics != nullptr) physics->SetVelocity({});
}

void cBaseEnemy::ShowModel(bool shown) {
    if (model != nullptr) model->visible = shown;
}

bool cBaseEnemy::SlashLands() const {
    // A slash lands only after the previous hit flash has finished and while the enemy still has
    // health above its damage.
    return flash_done && health > damage && stroke != nullptr && stroke->slashing;
}

void cBaseEnemy::SparksFromSlash() {
    if (stroke == nullptr) return;
    // The sparks fly along the cut, so its direction is read before the stroke is stopped.
    const Engine::Vector3 cut = stroke->physics ? stroke->physics->GetVelocity() : Engine::Vector3{};
    if (stroke->physics) stroke->physics->SetVelocity({});
    if (cEmitterSlashed* sparks = cGlobalEffects::Instance().Slashed()) sparks->Burst(position, cut);
}

void cBaseEnemy::PossessKid(bool with_sound) {
    // The stroke lets go before the enemy is queued for deletion, so the stroke no longer holds
    // this enemy.
    LeaveStroke();
    Remove();
    if (kid != nullptr) kid->TakeDamage(attack);
    if (cEmitterPossessSplatter* splatter = cGlobalEffects::Instance().PossessSplatter()) splatter->Burst(position);
    if (with_sound) PlaySoundUnlessPlaying(kPossessSound);
}

void cBaseEnemy::BeginBurst() {
    dying = true;
    PlayTestEvents().SendEvent(iPlayTestEvents::kEnemyDeath, position);
    Animate(kBurstAnimation, false, 1.0f);
    // Drawn whether or not a burst is still sounding: playback runs on the
    // clock, and the random sequence must not depend on it, or a recorded run
    // would not replay.
    const bool first_burst = Engine::rnd(2) == 0;
    // The burst sound is skipped while either burst sound is already playing.
    if (!SoundPlaying(kBurstSound) && !SoundPlaying(kBurstSound2)) PlaySound(first_burst ? kBurstSound : kBurstSound2);
    death_timer = 0.0f;
    death_started = false;
    // The current scale is kept as the starting point of the shrink in UpdateBurst.
    death_scale = scale;
}

void cBaseEnemy::UpdateBurst(float dt) {
    death_timer += dt;
    if (!death_started) {
        death_started = true;
        // The first frame freezes the death animation; the shrink that follows drives the burst.
        SetAnimationSpeed(0.0f);
        PlaySound(kRiseSound);
    }
    const float t = std::min(1.0f, death_timer / kBurstTime);
    // Example: at t = 0.5 the scale is half death_scale plus (0, kBurstHeight/2, 0), ending as a
    // thin vertical line at t = 1.
    scale = Engine::Vector3{0.0f, kBurstHeight, 0.0f} * t + death_scale * (1.0f - t);
    // The splatter, release and removal come only on the frame after the timer passes kBurstTime.
    if (death_timer <= kBurstTime) return;
    if (cEmitterSplatter* splatter = cGlobalEffects::Instance().Splatter()) splatter->Burst(position);
    LeaveStroke();
    Remove();
}

void cBaseEnemy::Spawn(const Engine::Vector3& at) { SetPosition(at); }

void cBaseEnemy::SetHeld(bool is_held) { held = is_held; }

void cBaseEnemy::UpdateKind(float /*dt*/) {}

void cBaseEnemy::OnTouchKid() {}

void cBaseEnemy::OnStrokeHit() {}

std::int32_t cBaseEnemy::OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    // The owner was set to this enemy type in AttachPhysics. The function always returns 0.
    auto* enemy = static_cast<cBaseEnemy*>(self->GetOwner());
    if (enemy == nullptr || other == nullptr) return 0;
    const std::string other_name = other->GetName();
    if (StartsWith(other_name, "Stroke")) {
        enemy->OnStrokeHit();
        // The enemy's own hook runs before the stroke is told of the contact.
        if (enemy->stroke != nullptr) enemy->stroke->OnEnemyContact(enemy);
    } else if (StartsWith(other_name, "Kid")) {
        enemy->OnTouchKid();
    }
    return 0;
}

void cBaseEnemy::AttachPhysics() {
    if (physics == nullptr) return;
    // Setting the owner lets OnCollision recover the enemy from its physics component.
    physics->SetOwner(static_cast<cBaseEnemy*>(this));
    physics->SetCallback(ContactCallback());
}

void cBaseEnemy::RunHitFlash() {
    // There are two phases. With flash_on, the offset rises to flash_intensity as the ratio
    // reaches 1; then the timer restarts and the offset falls back to 0, after which flash_done is
    // set. Example: a ratio of 0.5 gives half intensity in either phase.
    const float ratio = flash_timer / flash_time;
    const float rising = std::min(1.0f, ratio);
    if (flash_on) {
        SetColourOffset(flash_intensity * rising);
        if (ratio > 1.0f) {
            flash_on = false;
            flash_timer = 0.0f;
        }
        return;
    }
    SetColourOffset(flash_intensity * (1.0f - rising));
    if (ratio > 1.0f) flash_done = true;
}

void cBaseEnemy::StartHitFlash() {
    // flash_done false blocks SlashLands until both phases have run.
    flash_timer = 0.0f;
    flash_on = true;
    flash_done = false;
}

void cBaseEnemy::SetColourOffset(float value) { SetColourOffset(value, value, value, value); }

void cBaseEnemy::SetColourOffset(float red, float green, float blue, float alpha) {
    if (model != nullptr) model->emissive = Engine::ColorRGBA{red, green, blue, alpha};
}

void cBaseEnemy::BeginRise() {
    rise_duration = kRiseDuration;
    rise_elapsed = 0.0f;
    rise_to = position;
    // The enemy starts at kRiseDepth under its spot and is lifted back to its placed position.
    rise_from = {position.x, kRiseDepth, position.z};
    spawn_effect_shown = false;
    spawn_sound_played = false;
    risen = false;
}

void cBaseEnemy::UpdateRise(float dt) {
    // The spawn mark and the sound each fire only on the first UpdateRise after BeginRise.
    if (!spawn_effect_shown) {
        spawn_effect_shown = true;
        if (cEmitterSpawn* mark = cGlobalEffects::Instance().Spawn()) {
            mark->Burst({position.x, kSpawnMarkHeight, position.z});
        }
    }
    rise_elapsed += dt;
    // Example: a quarter of the way through, the position is a quarter of the way from the depth
    // to the placed spot.
    const float t = std::min(1.0f, rise_elapsed / rise_duration);
    SetPosition(rise_to * t + rise_from * (1.0f - t));
    // risen is set only once elapsed exceeds the duration, one step after the position has reached
    // rise_to.
    if (rise_elapsed > rise_duration) risen = true;
    if (!spawn_sound_played) {
        spawn_sound_played = true;
        PlaySound(kRiseSound);
    }
}

void cBaseEnemy::Remove() {
    // A queued enemy is not queued again, so the bursting and possession paths can both call
    // Remove.
    if (queued) return;
    cGameFactory::Instance().QueueDeletion(static_cast<Engine::cEntity*>(this));
}

void cBaseEnemy::LeaveStroke() {
    if (!held) return;
    // The stroke's grab is cleared only if it still points at this enemy.
    if (stroke != nullptr && stroke->grabbed == this) stroke->grabbed = nullptr;
    held = false;
}

void cBaseEnemy::PlaySound(const std::string& sound) {
    // With no sound manager these helpers play nothing, and SoundPlaying returns false.
    if (Engine::iSoundManager* sounds = Engine::GetSoundManager()) sounds->Play(sound, false, 1.0f);
}

void cBaseEnemy::PlaySoundUnlessPlaying(const std::string& sound) {
    Engine::iSoundManager* sounds = Engine::GetSoundManager();
    if (sounds != nullptr && !sounds->IsPlaying(sound)) sounds->Play(sound, false, 1.0f);
}

bool cBaseEnemy::SoundPlaying(const std::string& sound) {
    Engine::iSoundManager* sounds = Engine::GetSoundManager();
    return sounds != nullptr && sounds->IsPlaying(sound);
}

}  // namespace Game
