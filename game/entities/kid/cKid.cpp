/*
 * Runs the player's kid. Set-up builds its model, physics body, spotlight, particle signs, carried
 * key, path and challenge spawner, then a state machine of intro, stand, walk, death and float.
 * Each frame, Update moves the walk emitter, runs the spawner and the light colour fades, counts
 * down timers, clamps damage, places the light, steps the machine, and then carries the signs and
 * key along. Walking reads the keys, or else the left stick, relative to the camera and rebuilds
 * the body's horizontal velocity. Doors, challenges and chases call public operations that play
 * sounds, switch music and start light fades.
 */
#include "game/entities/kid/cKid.h"

#include <algorithm>  // std::clamp, std::max, std::min
#include <cmath>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/cEngineSettings.h"
#include "engine/particles/cParticleSystem.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/iPhysicsCmp.h"
#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/render/scene/SceneRendererAccess.h"
#include "engine/render/scene/cCameraGfxCmp.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cLightPool.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cModelGfxCmpPool.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cResourceSystem.h"
#include "engine/resource/iGPUProgram.h"
#include "game/data/ContentNames.h"
#include "game/data/SoundNames.h"
#include "game/data/cAchievementStore.h"
#include "game/data/cControls.h"
#include "game/data/cGameData.h"
#include "game/data/cLevelManager.h"
#include "game/data/PlayTestEvents.h"
#include "game/data/cModelCatalogue.h"
#include "game/entities/enemies/cChallengeSpawner.h"
#include "game/entities/effects/cEmitterSpawnOneUpwards.h"
#include "game/entities/effects/cEmitterWalk.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/kid/cKidKey.h"
#include "game/entities/kid/cPath.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.295776f;
constexpr float kRestitution = 0.01f;
constexpr float kBoxHalf = 0.5f;
constexpr float kWalkEmitterInterval = 0.5f;
// The walk turns one fifth of the way toward the motion each frame.
constexpr float kTurnDivisor = 5.0f;
// A direction shorter than this (squared) counts as no direction.
constexpr float kMinDirectionSquared = 0.1f;
// The cone a dying kid's light closes to, in radians.
constexpr float kDeathInnerCone = 0.08f;
constexpr float kDeathOuterCone = 0.2f;
// Achievements the kid unlocks.
constexpr int32_t kAchievementDied = 1;
constexpr int32_t kAchievementDoorOpened = 3;
constexpr int32_t kAchievementNoCheckpoint = 4;
// Levels whose no-checkpoint win earns nothing (they have no checkpoint to skip).
constexpr int32_t kLevelsWithoutCheckpoints[] = {0, 2, 5, 8};
// The three materials whose shaders read the kid's light, in order.
constexpr const char* kLitMaterials[] = {"StandardMat", "ShadowMat", "FairyMat"};
constexpr const char* kShadowMapName = "KidDepthMap";
constexpr const char* kLightName = "gKidLight";

// Seconds of walking since the last footstep, shared by every kid.
float footstep_timer = 0.0f;

// Both sound helpers do nothing when GetSoundManager returns null, so the kid runs without audio.
void Play(std::string_view sound, bool loop) {
    if (Engine::iSoundManager* sounds = Engine::GetSoundManager()) sounds->Play(std::string(sound), loop, 1.0f);
}

void Stop(std::string_view sound) {
    if (Engine::iSoundManager* sounds = Engine::GetSoundManager()) sounds->Stop(std::string(sound));
}

// Linear blend: a t of 0 gives from, 1 gives to, and 0.25 gives three quarters from and one
// quarter to.
Engine::Vector3 Blend(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    return from * (1.0f - t) + to * t;
}

// The rotation about the vertical axis that turns the model's forward (+x) to direction.
Engine::Quaternion Heading(const Engine::Vector3& direction) {
    // The angle is atan2(-z, x), so direction (1,0,0) gives 0 and (0,0,1) gives -90 degrees.
    return Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, std::atan2(-direction.z, direction.x));
}

// The signed angle in degrees, about the vertical axis, that turns from toward to in the ground plane.
float GroundAngle(const Engine::Vector3& from, const Engine::Vector3& to) {
    // A vector with no ground component has no heading, so no turn is asked for.
    if (from.x * from.x + from.z * from.z <= 0.0f || to.x * to.x + to.z * to.z <= 0.0f) return 0.0f;
    const float a_from = std::atan2(-from.z, from.x);
    const float a_to = std::atan2(-to.z, to.x);
    float delta = a_to - a_from;
    // Wraps the difference into [-pi, pi] so the kid turns the short way: going from 170 to -170
    // degrees is +20, not -340.
    if (delta > 3.14159265f) delta -= 6.2831853f;
    if (delta < -3.14159265f) delta += 6.2831853f;
    return delta * kRadToDeg;
}

Engine::Vector3 RotateAboutVertical(const Engine::Vector3& v, float degrees) {
    return Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, degrees * kDegToRad).Rotate(v);
}

}  // namespace

cKid::cKid()
    : locked_door_effect("LockedDoorPTS", Engine::cParticleSystem::kKind, 3, Engine::cParticleSystem::kAdditiveBlend),
      key_effect("KeyPTS", Engine::cParticleSystem::kKind, 3, Engine::cParticleSystem::kAdditiveBlend),
      walk_effect("WalkPTS", Engine::cParticleSystem::kKind, 100, Engine::cParticleSystem::kAlphaBlend) {}

cKid::~cKid() = default;

// Setup runs first because it zeroes keys and candy, and the level's counts are applied after it.
// Reset inside Setup hid the key, so it is shown again only for a kid that starts with keys.
bool cKid::SetUpFromLevel(const LevelObjectValues& values) {
    Setup(values.position, values.scale);
    keys = values.key_count;
    candy = values.candy_count;
    if (keys > 0 && carried_key != nullptr) carried_key->Show(true);
    // A non-negative checkpoint id marks a restart, which blocks the no-checkpoint achievement in
    // FloatEnter.
    restarted_at_checkpoint = values.checkpoint_id >= 0;
    if (path != nullptr) {
        // Points are appended to the path that CreateCompanions made during Setup.
        for (const Engine::Vector3& point : values.waypoints) path->AddPoint(point);
    }
    return true;
}

// Order matters. Tuning comes before the light and spawner that read it, the model comes before
// the physics box sized from its mesh, and the machine comes before Reset starts it in the intro
// state.
void cKid::Setup(const Engine::Vector3& where, const Engine::Vector3& size) {
    scale = size;
    keys = 0;
    candy = 0;
    ReadTuning();
    CreateModel();
    CreatePhysics();
    CreateLight();
    CreateEffects();
    CreateCompanions();
    BuildMachine();
    Reset(where);
}

void cKid::ReadTuning() {
    // Both readers fall back to defaults and cannot fail. Each call puts health back to the tuned
    // value.
    tuning = ReadKidTuning();
    light_tuning = ReadKidLightTuning();
    health = tuning.health;
    // The light's tuned diffuse colour is the base that the challenge and chase colours blend away
    // from and back to.
    base_colour = {light_tuning.diffuse.r, light_tuning.diffuse.g, light_tuning.diffuse.b};
}

void cKid::CreateModel() {
    Engine::cModelGfxCmpPool* pool = Engine::GetModelPool();
    const auto entry = cModelCatalogue::Instance().FindPrefab(GAME_ENT_TYPES::KID);
    if (pool == nullptr || !entry) return;  // no renderer or no catalogue entry: nothing is drawn
    Engine::cModelGfxCmp* component = pool->Take();
    component->Initialise(entry->mesh, entry->texture_set, entry->material, true);
    // The model holds a pointer to the kid's world matrix, so it uses whatever RebuildWorld last
    // wrote.
    component->transform = &world;
    model = component;
}

// A box of half size 0.5 until the model's mesh gives its own bounds.
void cKid::CreatePhysics() {
    auto* box = new Engine::cCollisionAABB();
    box->min = {-kBoxHalf, -kBoxHalf, -kBoxHalf};
    box->max = {kBoxHalf, kBoxHalf, kBoxHalf};
    // Without a drawable model (no renderer or no catalogue entry) the default box stays.
    const auto* component = dynamic_cast<const Engine::cModelGfxCmp*>(model);
    if (component != nullptr && !component->Meshes().empty()) {
        const Engine::AABB& bounds = component->Meshes().front()->BoundingBox();
        box->min = bounds.min;
        box->max = bounds.max;
        // The offset centres the box on the mesh bounds; bounds from y 0 to 2 give an offset y of
        // 1.
        box->offset = (bounds.min + bounds.max) * 0.5f;
    }
    box->UpdatePosition(position);
    physics = Engine::cPhysicsWorld::Instance().CreateObject("Kid", box, "Kid", &position);
    physics->SetOwner(this);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, false);
    physics->SetFlag(Engine::ePhysicsFlags::Gravity, true);
    physics->SetRestitution(kRestitution);
}

void cKid::CreateLight() {
    light = Engine::cLightPool::Instance().CreateLight(kLightName);
    Engine::LightRecord& record = light->light;
    record.type = Engine::LT_Spot;
    record.position = light_tuning.position;
    record.direction = light_tuning.direction;
    ApplyLightTuning(record);
    // Cones start closed, and IntroUpdate opens them over the intro.
    record.innerCone = 0.0f;
    record.outerCone = 0.0f;
    Engine::cLightManager::Instance().EnableLight(record, true);
    AttachLightToShaders();
    // Shadow maps are render targets: only a run that draws can make them.
    if (Engine::cResourceSystem::Instance().TextureManager() != nullptr) light->SetCastsShadow(true, kShadowMapName);
}

// Copies only colours, range, falloff and attenuations. Position, direction and cones are set
// elsewhere, so a reload leaves the intro and death cone animations alone.
void cKid::ApplyLightTuning(Engine::LightRecord& record) const {
    record.ambient = light_tuning.ambient;
    record.diffuse = light_tuning.diffuse;
    record.specular = light_tuning.specular;
    record.range = light_tuning.range;
    record.falloff = light_tuning.falloff;
    record.attenuation0 = light_tuning.constant_attenuation;
    record.attenuation1 = light_tuning.linear_attenuation;
    record.attenuation2 = light_tuning.quadratic_attenuation;
}

// Re-reads both files. This also puts health back to the tuned value, undoing the developer health
// key.
void cKid::ReloadTuning() {
    ReadTuning();
    if (light != nullptr) ApplyLightTuning(light->light);
}

void cKid::AttachLightToShaders() {
    const Engine::cMaterialManager* materials = Engine::cResourceSystem::Instance().MaterialManager();
    if (materials == nullptr) return;
    // A missing material or program is skipped, and each program's vertex and pixel stages are
    // attached separately when present.
    for (const char* name : kLitMaterials) {
        const Engine::cMaterial* material = materials->Find(name);
        Engine::iGPUProgram* program = material != nullptr ? material->Program() : nullptr;
        if (program == nullptr) continue;
        if (program->VertexStage() != nullptr) light->AttachProgram(program->VertexStage());
        if (program->PixelStage() != nullptr) light->AttachProgram(program->PixelStage());
    }
}

void cKid::CreateEffects() {
    locked_door_effect.Fill<cEmitterSpawnOneUpwards>();
    key_effect.Fill<cEmitterSpawnOneUpwards>();
    walk_effect.Fill<cEmitterWalk>()->interval = kWalkEmitterInterval;
}

void cKid::CreateCompanions() {
    cGameFactory& factory = cGameFactory::Instance();
    // The key and path are made only when their types are registered with the factory, so either
    // may stay null; each later use checks for null.
    if (factory.GetFactory(GAME_ENT_TYPES::KID_KEY) != nullptr) {
        carried_key = factory.CreateTyped<cKidKey>(GAME_ENT_TYPES::KID_KEY);
        if (carried_key != nullptr) carried_key->Setup();
    }
    if (factory.GetFactory(GAME_ENT_TYPES::PATH) != nullptr) {
        path = factory.CreateTyped<cPath>(GAME_ENT_TYPES::PATH);
        if (path != nullptr) path->Init("path");
    }
    // The spawner copies the stroke known now, and SetStroke keeps that copy in step later.
    if (cGameData::Instance().challenge_spawning) {
        spawner = std::make_unique<cChallengeSpawner>(this, tuning);
        spawner->stroke = stroke;
    }
}

// Transitions: intro goes to stand once the cone has opened; stand and walk swap on movement; both
// can die; only walking can win into float. Death and float have no triggers out, so only
// Reset(where) restarts the machine.
void cKid::BuildMachine() {
    using Machine = Engine::cStateMachine<cKid>;
    machine = std::make_unique<Machine>(this);
    auto* s_intro = machine->AddState(&cKid::Nothing, &cKid::IntroEnter, &cKid::IntroUpdate, &cKid::IntroExit,
                                      &cKid::Nothing);
    auto* s_stand =
        machine->AddState(&cKid::Nothing, &cKid::StandEnter, &cKid::NothingUpdate, &cKid::Nothing, &cKid::Nothing);
    auto* s_walk =
        machine->AddState(&cKid::Nothing, &cKid::WalkEnter, &cKid::WalkUpdate, &cKid::WalkExit, &cKid::Nothing);
    auto* s_death =
        machine->AddState(&cKid::Nothing, &cKid::DeathEnter, &cKid::DeathUpdate, &cKid::Nothing, &cKid::Nothing);
    auto* s_float =
        machine->AddState(&cKid::Nothing, &cKid::FloatEnter, &cKid::NothingUpdate, &cKid::Nothing, &cKid::Nothing);
    s_intro->AddTrigger(&cKid::IntroDone, s_stand);
    s_stand->AddTrigger(&cKid::WantsToWalk, s_walk);
    s_stand->AddTrigger(&cKid::Dead, s_death);
    s_walk->AddTrigger(&cKid::StopsWalking, s_stand);
    s_walk->AddTrigger(&cKid::Dead, s_death);
    s_walk->AddTrigger(&cKid::Won, s_float);
    // The state pointers are kept so State() can name the current state.
    intro = s_intro;
    stand = s_stand;
    walk = s_walk;
    death = s_death;
    floating = s_float;
}

// Puts a living kid back at where without rebuilding anything. The machine, if built, restarts in
// intro, which freezes the kid and reopens the light cone.
void cKid::Reset(const Engine::Vector3& where) {
    status = 0;
    damage = 0.0f;
    walk_speed = tuning.mid_speed;
    locked_door_cooldown = 0.0f;
    door_open_cooldown = 0.0f;
    challenge_time = 0.0f;
    chasing = false;
    challenge_music_pending = false;
    challenge_light_active = false;
    challenge_fade = 0.0f;
    // chase_fade starts full, so the light shows its base colour rather than fading back from the
    // chase colour.
    chase_fade = 1.0f;
    light_fade_time = kLightFadeTime;
    heading = {0.0f, 0.0f, 1.0f};
    facing = {1.0f, 0.0f, 0.0f};
    // Clearing last_checkpoint lets a win count for the no-checkpoint achievement again;
    // restarted_at_checkpoint is kept.
    last_checkpoint = nullptr;
    light_on = true;
    if (spawner) spawner->active = false;
    if (auto* component = dynamic_cast<Engine::cModelGfxCmp*>(model)) component->SetLooping(true);
    position = where;
    if (physics != nullptr) physics->SetVelocity({0.0f, 0.0f, 0.0f});
    OrientModel({0.0f, 0.0f, 1.0f});
    if (carried_key != nullptr) carried_key->Show(false);
    if (machine) machine->Start(intro);
}

// Full teardown. The key is queued for deletion while the path is destroyed at once, each only
// while the factory is registered.
void cKid::Reset() {
    machine.reset();
    spawner.reset();
    if (light != nullptr) Engine::cLightPool::Instance().ReleaseLight(light);
    cGameFactory& factory = cGameFactory::Instance();
    if (carried_key != nullptr && factory.IsRegistered()) factory.QueueDeletion(carried_key);
    carried_key = nullptr;
    cEntity::Reset();
    if (path != nullptr && factory.IsRegistered()) factory.Destroy(&path);
    path = nullptr;
    stroke = nullptr;
    camera = nullptr;
    status = 0;
    damage = 0.0f;
    keys = 0;
    candy = 0;
    restarted_at_checkpoint = false;
}

// Keeps the spawner's stroke the same as the kid's.
void cKid::SetStroke(cStroke* level_stroke) {
    stroke = level_stroke;
    if (spawner) spawner->stroke = level_stroke;
}

// ---- Per-frame update -------------------------------------------------------

void cKid::Update(float dt) {
    if (cEmitterWalk* walk_emitter = WalkEmitter()) walk_emitter->position = position;
    ApplyDeveloperKeys();
    RebuildWorld();
    // The spawner runs before challenge_time counts down, and it is stopped once the time is used
    // up.
    UpdateSpawner(dt);
    UpdateChallengeLight(dt);
    UpdateChaseLight(dt);
    // Cooldowns keep going negative as they run; LockedDoorTouched and UseKey act only once they
    // are below 0.
    challenge_time -= dt;
    locked_door_cooldown -= dt;
    door_open_cooldown -= dt;
    // Keeps damage within [0, health]. A negative health clamps the top to 0, so clamp never gets
    // a low bound above its high bound.
    damage = std::clamp(damage, 0.0f, std::max(health, 0.0f));
    // Only x and z follow the kid; the light keeps its tuned height.
    PlaceLight();
    if (machine) machine->Update(dt);
    // The signs and key follow after the machine has moved and turned the kid this frame.
    FollowKid();
}

void cKid::ApplyDeveloperKeys() {
    // In developer mode only, Q kills the kid and E sets its health. Both are held-key checks, so
    // they repeat every frame the key is down.
    if (!Engine::cEngineSettings::Instance().developer_mode) return;
    const Engine::cKeyboardState& keyboard = Engine::cKeyboardState::Instance();
    if (keyboard.IsDown(Engine::kVK_Q)) status |= kStatusDead;
    if (keyboard.IsDown(Engine::kVK_E)) health = kDeveloperHealth;
}

void cKid::UpdateSpawner(float dt) {
    if (!spawner) return;
    spawner->Update(dt, position);
    // Once the challenge time runs out the spawner stops; only StartChallenge makes it active
    // again.
    if (challenge_time <= 0.0f) spawner->active = false;
}

std::int32_t cKid::ChallengeSeconds() const {
    // Truncates toward zero, so 2.9 seconds reads as 2.
    return challenge_time > 0.0f ? static_cast<std::int32_t>(challenge_time) : 0;
}

void cKid::UpdateChallengeLight(float dt) {
    // The colour uses last frame's fade before it advances. For example, with a light_fade_time of
    // 2, a challenge_fade of 0.5 gives t = 0.25, a quarter of the way to the challenge colour.
    const float t = std::min(1.0f, challenge_fade / light_fade_time);
    SetLightColour(Blend(base_colour, light_tuning.challenge_colour, t));
    // While time remains, the fade climbs to full and holds there; after that it falls back at the
    // same rate.
    if (challenge_time > 0.0f) {
        challenge_fade = std::min(challenge_fade + dt, light_fade_time);
        return;
    }
    challenge_fade -= dt;
    if (challenge_fade > 0.0f) return;
    challenge_fade = 0.0f;
    challenge_light_active = false;
    // The music switches back only once, after the colour has fully faded, and only if
    // StartChallenge left it pending.
    if (!challenge_music_pending) return;
    challenge_music_pending = false;
    // The level music loops again; a single play would fall silent when the track ends.
    Play(Content::kLevelMusic, true);
    Stop(Content::kChallengeMusic);
}

// The challenge colour wins while a challenge light shows; otherwise the
// chase colour fades in (chasing) or the light fades back to its own colour.
void cKid::UpdateChaseLight(float dt) {
    // challenge_light_active stays true until the challenge colour has fully faded out.
    if (challenge_light_active) return;
    const float t = std::clamp(chase_fade / light_fade_time, 0.0f, 1.0f);
    if (chasing) {
        SetLightColour(Blend(base_colour, light_tuning.chaser_colour, t));
    } else {
        SetLightColour(Blend(light_tuning.chaser_colour, base_colour, t));
    }
    // chase_fade grows without bound; the clamp above holds t at 1 once the fade is done.
    chase_fade += dt;
}

void cKid::SetLightColour(const Engine::Vector3& colour) {
    if (light == nullptr) return;
    light->light.diffuse.r = colour.x;
    light->light.diffuse.g = colour.y;
    light->light.diffuse.b = colour.z;
}

Engine::Vector3 cKid::LightColour() const {
    if (light == nullptr) return base_colour;
    return {light->light.diffuse.r, light->light.diffuse.g, light->light.diffuse.b};
}

void cKid::PlaceLight() {
    if (light == nullptr) return;
    light->light.position.x = position.x;
    light->light.position.z = position.z;
    // While on, the light is enabled again every frame; SwitchLight(false) stops this and disables
    // it.
    if (light_on) Engine::cLightManager::Instance().EnableLight(light->light, true);
}

void cKid::SwitchLight(bool on) {
    light_on = on;
    if (light != nullptr) Engine::cLightManager::Instance().EnableLight(light->light, on);
}

void cKid::FollowKid() {
    if (auto* sign = static_cast<cEmitterSpawnOneUpwards*>(locked_door_effect.Get())) sign->position = position;
    if (auto* sign = static_cast<cEmitterSpawnOneUpwards*>(key_effect.Get())) sign->position = position;
    if (carried_key == nullptr) return;
    carried_key->position = position;
    // The key turns with the kid's smoothed facing, not its raw velocity.
    carried_key->rotation = Heading(facing);
    carried_key->RebuildWorld();
}

cEmitterWalk* cKid::WalkEmitter() const { return static_cast<cEmitterWalk*>(walk_effect.Get()); }

// ---- Operations other entities call -----------------------------------------

// The damage assist softens hits; a negative amount (health given back) stays whole.
void cKid::TakeDamage(float amount) {
    // damage_taken_percent scales hits: at 50, a hit of 2 adds 1.
    const float share = static_cast<float>(cGameData::Instance().damage_taken_percent) / 100.0f;
    damage += amount > 0.0f ? amount * share : amount;
    Play(Content::kKidHurtVoice, false);
}

// Challenge music plays once, not looped; UpdateChallengeLight brings back the level music after
// the time and the fade run out.
void cKid::StartChallenge(float duration) {
    Play(Content::kChallengeMusic, false);
    Stop(Content::kLevelMusic);
    if (spawner) spawner->active = true;
    challenge_time = duration;
    challenge_music_pending = true;
    challenge_light_active = true;
    // The fade restarts from 0, so the colour eases in again even if a challenge colour was still
    // showing.
    challenge_fade = 0.0f;
}

void cKid::StartChase() {
    chase_fade = 0.0f;
    chasing = true;
    Play(Content::kChaseMusic, true);
    Stop(Content::kLevelMusic);
}

void cKid::EndChase() {
    // Ending a chase that is not running does nothing, so the level music is not started again.
    if (!chasing) return;
    chasing = false;
    // Restarting chase_fade makes the light ease from the chase colour back to its base colour.
    chase_fade = 0.0f;
    Stop(Content::kChaseMusic);
    // A running challenge brings the level music back itself when it ends.
    if (!challenge_music_pending) Play(Content::kLevelMusic, true);
}

void cKid::LockedDoorTouched() {
    // Gives at most one sign and sound every kDoorCooldown seconds while the kid keeps pushing a
    // locked door.
    if (locked_door_cooldown >= 0.0f) return;
    locked_door_cooldown = kDoorCooldown;
    if (auto* sign = static_cast<cEmitterSpawnOneUpwards*>(locked_door_effect.Get())) {
        sign->position = position;
        sign->Burst();
    }
    Play(Content::kDoorLockedSound, false);
}

void cKid::UseKey() {
    // Without keys nothing happens, so keys never goes negative.
    if (keys <= 0) return;
    --keys;
    // The achievement unlocks on every key use; only the sign and sound are limited by their
    // cooldown.
    cAchievementStore::Instance().Unlock(kAchievementDoorOpened);
    if (door_open_cooldown < 0.0f) {
        if (auto* sign = static_cast<cEmitterSpawnOneUpwards*>(key_effect.Get())) {
            sign->position = position;
            sign->Burst();
        }
        Play(Content::kDoorOpenSound, false);
        door_open_cooldown = kDoorCooldown;
    }
    // The carried key hides once the last key is spent.
    if (keys == 0 && carried_key != nullptr) carried_key->Show(false);
}

void cKid::PlaceOnPath(std::size_t index) {
    // An index past the end of the path is ignored.
    if (path == nullptr || path->points.size() <= index) return;
    SetPosition(path->points[index]);
    // Only the first point sets a heading, toward the second point on the ground. Points (0,0,0)
    // and (3,5,4) give (0.6, 0, 0.8).
    if (index != 0 || path->points.size() < 2) return;
    const Engine::Vector3 toward = path->points[1] - path->points[0];
    heading = Engine::Normalise(Engine::Vector3{toward.x, 0.0f, toward.z});
}

eKidState cKid::State() const {
    // No machine or no current state reads as None; any state not matched above falls through to
    // Float.
    const Engine::iState* current = machine ? machine->GetCurrent() : nullptr;
    if (current == nullptr) return eKidState::None;
    if (current == intro) return eKidState::Intro;
    if (current == stand) return eKidState::Stand;
    if (current == walk) return eKidState::Walk;
    if (current == death) return eKidState::Death;
    return eKidState::Float;
}

// ---- States -------------------------------------------------------------------

void cKid::PlayAnimation(std::string_view animation, bool loop, float speed) {
    auto* component = dynamic_cast<Engine::cModelGfxCmp*>(model);
    if (component == nullptr) return;
    component->Play(std::string(animation));
    component->SetLooping(loop);
    component->SetSpeed(speed);
}

void cKid::OrientModel(const Engine::Vector3& direction) {
    rotation = Heading(direction);
    RebuildWorld();
}

void cKid::SetCones(float inner, float outer) {
    if (light == nullptr) return;
    light->light.innerCone = inner;
    light->light.outerCone = outer;
}

void cKid::IntroEnter() {
    status |= kStatusFrozen;
    if (physics != nullptr) physics->SetDisabled(false);
    PlayAnimation(Content::kMirelIdle, true, 1.0f);
    // Starting at -0.1 keeps the cone shut for a tenth of a second before it opens.
    intro_timer = -0.1f;
    intro_cone_done = false;
    intro_light_done = false;
}

// The cone opens from nothing with a quadratic ease-out over one second.
void cKid::IntroUpdate(float dt) {
    intro_timer += dt;
    const float inner = light_tuning.inner_cone_degrees * kDegToRad;
    const float outer = light_tuning.outer_cone_degrees * kDegToRad;
    if (intro_timer <= kIntroLength) {
        const float t = std::max(0.0f, intro_timer);
        // 2t - t*t is 0 at t = 0, 0.75 at t = 0.5 and 1 at t = 1.
        const float opened = 2.0f * t - t * t;
        SetCones(opened * inner, opened * outer);
        return;
    }
    // Past kIntroLength the cones snap to their full tuned width, and both flags let IntroDone
    // fire.
    SetCones(inner, outer);
    intro_cone_done = true;
    intro_light_done = true;
}

// Leaving the intro unfreezes the kid, so WantsToWalk can fire from the stand state.
void cKid::IntroExit() { status &= ~kStatusFrozen; }

void cKid::StandEnter() { PlayAnimation(Content::kMirelIdle, true, 1.0f); }

// The walk takes hold in the frame the key goes down, so a step of the same
// length moves the kid as far at any frame rate.
void cKid::WalkEnter() {
    PlayAnimation(Content::kMirelWalk, true, kWalkAnimationSpeed);
    if (cEmitterWalk* walk_emitter = WalkEmitter()) walk_emitter->enabled = true;
    Steer();
}

void cKid::WalkUpdate(float dt) {
    footstep_timer += dt;
    if (footstep_timer >= kFootstepInterval) {
        // The timer is set to 0 rather than reduced by the interval, so any time past the interval
        // is dropped.
        footstep_timer = 0.0f;
        // The low bit of the random number picks one of the two footstep sounds.
        Play((Engine::Rand() & 1) != 0 ? Content::kFootstepSound2 : Content::kFootstepSound, false);
    }
    Steer();
}

// The body keeps its vertical velocity and moves at walk_speed along the
// keys' direction, or along the left stick's at its strength's share of it;
// the kid turns a fifth of the way toward its motion.
void cKid::Steer() {
    if (physics == nullptr) return;
    // Horizontal velocity is cleared on every step and rebuilt below, so the kid stops at once
    // with no input while keeping its fall.
    physics->SetVelocity({0.0f, physics->GetVelocity().y, 0.0f});
    Engine::Vector3 direction = WalkDirection();
    float speed = walk_speed;
    // Keys win: the stick is read only when the keys give no direction.
    if (Engine::LengthSquared(direction) <= kMinDirectionSquared) {
        const StickPush stick = LeftStick();
        direction = StickDirection(stick);
        speed = walk_speed * stick.strength;
    }
    if (Engine::LengthSquared(direction) > kMinDirectionSquared) {
        direction = Engine::Normalise(direction);
    } else {
        // With no usable direction the model keeps its current facing.
        OrientModel(facing);
    }
    physics->AddVelocity(direction * speed);
    // The turn follows the resulting velocity. Facing (1,0,0) while moving along -z gives an angle
    // of 90, so the kid turns 18 degrees this frame; standing still gives 0.
    const float angle = GroundAngle(facing, physics->GetVelocity());
    facing = Engine::Normalise(RotateAboutVertical(facing, angle / kTurnDivisor));
    OrientModel(facing);
}

void cKid::WalkExit() {
    if (auto* component = dynamic_cast<Engine::cModelGfxCmp*>(model)) component->SetSpeed(1.0f);
    // Horizontal motion stops on leaving the walk, whether the kid is stopping, frozen or dead;
    // vertical velocity is kept.
    if (physics != nullptr) physics->SetVelocity({0.0f, physics->GetVelocity().y, 0.0f});
    if (cEmitterWalk* walk_emitter = WalkEmitter()) walk_emitter->enabled = false;
}

void cKid::DeathEnter() {
    PlayAnimation(Content::kMirelDeath, false, kDeathAnimationSpeed);
    status |= kStatusDead;
    PlayTestEvents().SendEvent(iPlayTestEvents::kKidDeath, position);
    if (physics != nullptr) physics->SetDisabled(true);
    death_timer = kDeathLength;
    cAchievementStore::Instance().Unlock(kAchievementDied);
}

// The cone closes to a narrow beam with an exponential ease over three seconds.
void cKid::DeathUpdate(float dt) {
    death_timer = std::max(0.0f, death_timer - dt);
    const float inner = light_tuning.inner_cone_degrees * kDegToRad;
    const float outer = light_tuning.outer_cone_degrees * kDegToRad;
    // EaseExpoIn runs on the remaining death_timer. At the start it adds the full difference, so
    // the cones stay at their tuned widths; as the timer reaches 0 they settle at 0.08 and 0.2
    // radians.
    SetCones(kDeathInnerCone + Engine::EaseExpoIn(death_timer, 0.0f, inner - kDeathInnerCone, kDeathLength),
             kDeathOuterCone + Engine::EaseExpoIn(death_timer, 0.0f, outer - kDeathOuterCone, kDeathLength));
}

void cKid::FloatEnter() {
    PlayAnimation(Content::kMirelFloat, false, 1.0f);
    float_timer = kFloatLength;
    if (physics != nullptr) physics->SetDisabled(true);
    // The achievement needs a win with no checkpoint touched since the last Reset and a level not
    // started from a checkpoint.
    if (last_checkpoint != nullptr || restarted_at_checkpoint) return;
    const std::int32_t level = cLevelManager::Instance().current_number;
    for (std::int32_t excluded : kLevelsWithoutCheckpoints) {
        if (level == excluded) return;
    }
    cAchievementStore::Instance().Unlock(kAchievementNoCheckpoint);
}

// ---- Triggers and input -------------------------------------------------------

bool cKid::IntroDone() { return intro_cone_done && intro_light_done; }

bool cKid::WantsToWalk() { return !IsFrozen() && MovementWanted(); }

bool cKid::Dead() { return IsDead(); }

bool cKid::StopsWalking() { return IsFrozen() || !MovementWanted(); }

bool cKid::Won() { return HasWon(); }

bool cKid::MovementWanted() const {
    const cControls& controls = cControls::Instance();
    // A stick counts only beyond the dead zone, where ReadStick gives a strength above 0.
    return controls.Held(ePlayerAction::WalkUp) || controls.Held(ePlayerAction::WalkDown) ||
           controls.Held(ePlayerAction::WalkLeft) || controls.Held(ePlayerAction::WalkRight) ||
           LeftStick().strength > 0.0f;
}

StickPush cKid::LeftStick() const {
    const Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    // The dead zone comes from the game data's pad tuning.
    const float dead_zone = cGameData::Instance().pad.dead_zone;
    return ReadStick(pad.AxisValue(Engine::PAD_LeftX), pad.AxisValue(Engine::PAD_LeftY), dead_zone);
}

const Engine::cCameraGfxCmp* cKid::WalkCamera() const {
    // A camera set on the kid wins; otherwise the scene's active camera is used, or null without a
    // renderer.
    if (camera != nullptr) return camera;
    const Engine::cSceneRenderer* scene = Engine::GetSceneRenderer();
    return scene != nullptr ? scene->ActiveCamera() : nullptr;
}

// The camera's view on the ground, and across it to the right.
void cKid::CameraAxes(Engine::Vector3& forward, Engine::Vector3& right) const {
    // Without a camera, forward is +z.
    forward = {0.0f, 0.0f, 1.0f};
    if (const Engine::cCameraGfxCmp* view = WalkCamera()) {
        const Engine::Vector3 look = view->target - view->eye;
        forward = Engine::Normalise(Engine::Vector3{look.x, 0.0f, look.z});
    }
    // Forward (0,0,1) gives a right of (-1,0,0).
    right = Engine::Normalise(Engine::Cross(forward, {0.0f, 1.0f, 0.0f}));
}

// A stick pushed up walks where W does, to the right where D does.
Engine::Vector3 cKid::StickDirection(const StickPush& stick) const {
    if (stick.strength <= 0.0f) return {};
    Engine::Vector3 forward;
    Engine::Vector3 right;
    CameraAxes(forward, right);
    // Stick y grows downward, so it is negated: pushed fully up (y = -1), the kid walks along
    // forward.
    return forward * -stick.y + right * stick.x;
}

// Up and down along the camera's view on the ground, left and right across
// it; up wins over down, left over right.
Engine::Vector3 cKid::WalkDirection() const {
    Engine::Vector3 forward;
    Engine::Vector3 right;
    CameraAxes(forward, right);
    const cControls& controls = cControls::Instance();
    Engine::Vector3 direction;
    // Because of the else-if, holding up and down together moves up only.
    if (controls.Held(ePlayerAction::WalkUp)) {
        direction += forward;
    } else if (controls.Held(ePlayerAction::WalkDown)) {
        direction -= forward;
    }
    if (controls.Held(ePlayerAction::WalkLeft)) {
        direction -= right;
    } else if (controls.Held(ePlayerAction::WalkRight)) {
        direction += right;
    }
    // The result is not normalised: a diagonal has length about 1.41, and Steer normalises it.
    return direction;
}

}  // namespace Game
