/*
 * Runs the boss fight. Set-up builds the body, two hammer enemies and a ring of health icons, then
 * starts a state machine that goes Intro, Taunt, Attack, Summon and back to Taunt until the boss
 * dies. Each update passes the kid and stroke to the hammers, steps the machine, frames the boss
 * for the cinematic camera, spins the icon ring and drops icons as boss or hammer health crosses
 * thresholds. Slashes hurt the boss only once both hammers are lost; until then the hammers
 * attack, ordered one side at a time. Finish is guarded, so removal and the music swap happen
 * once.
 */
#include "game/entities/enemies/cBossEnemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMesh.h"
#include "game/data/ContentNames.h"
#include "game/data/PlayTestEvents.h"
#include "game/data/SoundNames.h"
#include "game/entities/cGameFactory.h"
#include "game/entities/cameras/iCinematicCamera.h"
#include "game/entities/effects/cGlobalEffects.h"
#include "game/entities/enemies/GroundTurn.h"
#include "game/entities/enemies/cHealthIcon.h"
#include "game/entities/enemies/cWeaponEnemy.h"
#include "game/entities/iLevelObject.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

namespace {

namespace Types = GAME_ENT_TYPES;

// Degrees-to-radians factor.
constexpr float kRadians = 0.017453292f;
constexpr float kTwoPi = 6.2831853f;
const Engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const Engine::Vector3 kOne{1.0f, 1.0f, 1.0f};

const std::string kLevelMusic(Content::kLevelMusic);
const std::string kBossMusic(Content::kBossMusic);
const std::string kIntroMusic(Content::kBossIntroMusic);
const std::string kLaugh(Content::kBossLaughVoice);
const std::string kLaugh2(Content::kBossLaughVoice2);
const std::string kDeathSound(Content::kGhostBurstSound);

// Summons: the fan's share of the calls, and the kind limits of the random share.
constexpr float kFanShare = 0.75f;
constexpr float kLostHammerShare = 0.1f;
constexpr float kGhostLimit = 0.5f;
constexpr float kFastGhostLimit = 0.7f;
constexpr float kBombLimit = 0.95f;

// A random share in hundredths, from Engine::rnd(100).
float Share() { return static_cast<float>(Engine::rnd(100)) / 100.0f; }

Engine::iSoundManager* Sounds() { return Engine::GetSoundManager(); }

}  // namespace

void cBossEnemy::Reset() {
    // A boss torn down with its level leaves the music to the state's exit.
    finished = true;
    states.Stop();
    // Icons and hammers are separate entities. The icons are queued for deletion, and each
    // hammer's pointer back to this boss is cleared.
    for (cHealthIcon* icon : icons) cGameFactory::Instance().QueueDeletion(static_cast<Engine::cEntity*>(icon));
    icons.clear();
    if (cWeaponEnemy* hammer = LeftHammer()) hammer->boss = nullptr;
    if (cWeaponEnemy* hammer = RightHammer()) hammer->boss = nullptr;
    left_hammer = right_hammer = nullptr;
    heading = {1.0f, 0.0f, 0.0f};
    level_scale = kOne;
    intro_progress = phase_timer = 0.0f;
    phase_time = kPhaseTime;
    left_turn = true;
    left_lost = right_lost = disarmed = false;
    attacking_side = 0;
    last_summoned = nullptr;
    ring_radius = ring_timer = 0.0f;
    boss_threshold = kBossFirstStep;
    left_threshold = right_threshold = 0.0f;
    removed_count = 0;
    finished = false;
    camera = nullptr;
    cBaseEnemy::Reset();
}

bool cBossEnemy::SetUpFromLevel(const LevelObjectValues& values) {
    kid = dynamic_cast<cKid*>(values.kid);
    stroke = dynamic_cast<cStroke*>(values.stroke);
    camera = dynamic_cast<iCinematicCamera*>(values.game_camera);
    Setup(values.position, values.scale, values.rotation_degrees, values.game_state);
    return true;
}

void cBossEnemy::Setup(const Engine::Vector3& at, const Engine::Vector3& size, float angle_degrees, int game_state) {
    // A fresh boss is initialised; one that already has a name is only renamed and set up again.
    if (name.empty()) {
        Init(kNames.entity_name);
    } else {
        name = kNames.entity_name;
    }
    position = at;
    level_scale = size;
    // Outside the scene editor the boss starts at unit size, and IntroUpdate grows it to the
    // level's scale.
    scale = game_state == kSceneEditorState ? size : kOne;
    setup_scale = scale;
    rotation = Engine::Quaternion::FromAxisAngle(kUp, angle_degrees * kRadians);
    RebuildWorld();
    AttachPrefabModel(*this, GetType());
    CreateBossBody();
    BuildMachine();
    states.Start(eBossState::Intro);
    CreateHammers();
    phase_time = kPhaseTime;
    // The boss keeps updating after the kid dies, and the stroke cannot grab it.
    acts_after_kid_death = true;
    health = kHealth;
    damage = 0.0f;
    grabbable = false;
    boss_threshold = kBossFirstStep;
    removed_count = 0;
    facing = {1.0f, 0.0f, 0.0f};
    heading = facing;
    left_turn = true;
    finished = false;
    Animate(std::string(Content::kBossBody), true, 1.0f);
    PlaySound(kLaugh);
    CreateIcons();
    // Each hammer's first icon threshold is half its health, e.g. 50 for a hammer with health 100.
    // A missing hammer gets 0.
    left_threshold = left_hammer != nullptr ? left_hammer->health * 0.5f : 0.0f;
    right_threshold = right_hammer != nullptr ? right_hammer->health * 0.5f : 0.0f;
}

void cBossEnemy::CreateBossBody() {
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kNames.group, new Engine::cCollisionAABB(),
                                                             kNames.body_name, &position);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(kRestitution);
    AttachPhysics();
    FitBox();
}

void cBossEnemy::FitBox() {
    if (physics == nullptr) return;
    Engine::cCollisionAABB* box = Engine::cCollisionAABB::Of(physics->GetShape());
    if (box == nullptr) return;
    Engine::Vector3 centre;
    // Without a usable first mesh, the box is a cube of half size 0.5 centred on the boss.
    Engine::Vector3 half{kDefaultHalfSize, kDefaultHalfSize, kDefaultHalfSize};
    const auto* shown = dynamic_cast<const Engine::cModelGfxCmp*>(model);
    if (shown != nullptr && !shown->Meshes().empty() && shown->Meshes().front() != nullptr) {
        const Engine::AABB& mesh_box = shown->Meshes().front()->BoundingBox();
        centre = (mesh_box.min + mesh_box.max) * 0.5f;
        half = (mesh_box.max - mesh_box.min) * 0.5f;
    }
    // Example: a mesh box from (-1,0,-1) to (1,4,1) at scale 2 gives centre (0,4,0) and half
    // extents (2,4,2) times kBoxFactor. The offset keeps the box on the model.
    half = {half.x * kBoxFactor * scale.x, half.y * kBoxFactor * scale.y, half.z * kBoxFactor * scale.z};
    centre = {centre.x * scale.x, centre.y * scale.y, centre.z * scale.z};
    box->min = centre - half;
    box->max = centre + half;
    box->offset = centre;
    box->UpdatePosition(position);
}

void cBossEnemy::CreateHammers() {
    cGameFactory& factory = cGameFactory::Instance();
    left_hammer = factory.CreateTyped<cWeaponEnemy>(Types::WEAPON_ENEMY);
    right_hammer = factory.CreateTyped<cWeaponEnemy>(Types::WEAPON_ENEMY);
    // Side 0 is the left hammer and side 1 the right. Each is placed at its offset, at unit scale
    // and 90 degrees.
    if (left_hammer != nullptr) left_hammer->Setup(this, 0, left_offset, kOne, 90.0f);
    if (right_hammer != nullptr) right_hammer->Setup(this, 1, right_offset, kOne, 90.0f);
    // A boss without a hammer of a side fights as if that hammer were lost.
    if (left_hammer == nullptr) left_lost = true;
    if (right_hammer == nullptr) right_lost = true;
    disarmed = left_lost && right_lost;
}

void cBossEnemy::CreateIcons() {
    // Three icons plus one per 100 health, truncated: health 250 gives 5 icons.
    const auto count = static_cast<std::size_t>(3 + static_cast<int>(health * 0.01f));
    icons.reserve(std::max(count, kMaxIcons));
    for (std::size_t i = 0; i < count; ++i) {
        auto* icon = cGameFactory::Instance().CreateTyped<cHealthIcon>(Types::HEALTH_ICON);
        // A failed creation ends the loop, leaving fewer icons.
        if (icon == nullptr) return;
        icon->Setup(position, kOne, 0.0f);
        icons.push_back(icon);
    }
}

void cBossEnemy::BuildMachine() {
    using B = cBossEnemy;
    using S = eBossState;
    states.Build(this);
    states.Add(S::Intro, &B::IntroEnter, &B::IntroUpdate, nullptr);
    states.Add(S::Taunt, &B::TauntEnter, &B::TauntUpdate, nullptr);
    states.Add(S::Attack, &B::AttackEnter, nullptr, nullptr);
    states.Add(S::Summon, &B::SummonEnter, nullptr, nullptr);
    states.Add(S::Die, &B::DieEnter, &B::DieUpdate, &B::DieExit);
    states.When(S::Intro, &B::Grown, S::Taunt);
    states.When(S::Taunt, &B::TauntOver, S::Attack);
    // Die is reachable only from Taunt, Attack and Summon, so the boss cannot die during its
    // intro.
    states.When(S::Taunt, &B::Dead, S::Die);
    states.When(S::Attack, &B::AttackOver, S::Summon);
    states.When(S::Attack, &B::Dead, S::Die);
    states.When(S::Summon, &B::SummonRisen, S::Taunt);
    states.When(S::Summon, &B::Dead, S::Die);
}

// The position is ignored; a spawn only restarts the phase timer.
void cBossEnemy::Spawn(const Engine::Vector3& /*at*/) { phase_timer = 0.0f; }

void cBossEnemy::OnTouchKid() {
    if (kid == nullptr) return;
    kid->TakeDamage(kTouchDamage);
    // Touching the boss is fatal: besides the damage, the kid's dead status bit is set.
    kid->status |= cKid::kStatusDead;
}

void cBossEnemy::OnStrokeHit() {
    if (!disarmed || !SlashLands()) return;
    SparksFromSlash();
    damage += stroke->attack_power;
    PlaySound(kSlashSound);
    StartHitFlash();
}

void cBossEnemy::HammerLost(int side) {
    if (side == 0) left_lost = true;
    if (side == 1) right_lost = true;
    if (left_lost && right_lost) disarmed = true;
}

void cBossEnemy::UpdateKind(float dt) {
    if (!active) return;
    // The hammers get the current kid and stroke before the machine runs, so an order given this
    // frame uses them.
    for (cWeaponEnemy* hammer : {LeftHammer(), RightHammer()}) {
        if (hammer == nullptr) continue;
        hammer->kid = kid;
        hammer->stroke = stroke;
    }
    states.Update(dt);
    // Only a disarmed boss runs its hit flash.
    if (disarmed && !flash_done) RunHitFlash();
    if (!active) return;  // the finish has taken the boss out of play
    if (camera != nullptr) camera->FrameAlso(position);
    UpdateRing(dt);
    RemoveIcons();
}

void cBossEnemy::TurnTowardKid() {
    if (kid == nullptr) return;
    const Engine::Vector3 toward =
        Engine::Normalise({kid->position.x - position.x, 0.0f, kid->position.z - position.z});
    if (Engine::LengthSquared(toward) == 0.0f) return;
    // Each call turns 1/kTurnShare of the remaining angle, so the turn slows as the boss nears the
    // kid's bearing.
    Face(TurnToward(facing, toward, AngleBetween(facing, toward) / kTurnShare));
    heading = facing;
}

void cBossEnemy::PlaceHammers(bool with_scale) {
    for (cWeaponEnemy* hammer : {LeftHammer(), RightHammer()}) {
        if (hammer == nullptr) continue;
        const Engine::Vector3& offset = hammer->side == 0 ? left_offset : right_offset;
        // Offsets are scaled per axis and rotated with the boss, so the hammers keep their places
        // on a growing or turning boss.
        const Engine::Vector3 scaled{offset.x * scale.x, offset.y * scale.y, offset.z * scale.z};
        hammer->SetPosition(position + rotation.Rotate(scaled));
        if (with_scale) hammer->scale = scale;
    }
}

void cBossEnemy::OrderHammer() {
    cWeaponEnemy* chosen = nullptr;
    if (left_turn) {
        // A lost side hands its turn to the other hammer.
        chosen = left_lost ? RightHammer() : LeftHammer();
    } else {
        chosen = right_lost ? LeftHammer() : RightHammer();
    }
    if (chosen == nullptr) return;
    chosen->kid = kid;
    chosen->stroke = stroke;
    // The hammer is marked through its touched_kid. attacking_side records which hammer AttackOver
    // waits on.
    chosen->touched_kid = true;
    attacking_side = chosen->side;
}

// The attack waits for the hammer that was ordered, then the other side's turn comes.
bool cBossEnemy::AttackOver() {
    if (disarmed) return true;
    const cWeaponEnemy* attacker = attacking_side == 0 ? LeftHammer() : RightHammer();
    if (attacker != nullptr && attacker->Ordered()) return false;
    left_turn = !left_turn;
    return true;
}

bool cBossEnemy::SummonRisen() {
    // Summon ends once the last summoned enemy has risen or left play, or at once when nothing was
    // summoned.
    return last_summoned == nullptr || last_summoned->risen || !last_summoned->active;
}

EntityTypeId cBossEnemy::SummonKind(float r) const {
    // The boss's damage share is added to the random share, so a hurt boss draws kinds further
    // down the list. With r 0.3, an unhurt boss gives DUMB_ENEMY; at half damage h is 0.8, giving
    // BOMB_ENEMY. A boss without health counts as fully damaged.
    const float h = r + (health > 0.0f ? damage / health : 1.0f);
    if (h <= kGhostLimit) return Types::DUMB_ENEMY;
    if (h <= kFastGhostLimit) return Types::DUMB_ENEMY_FAST;
    if (h <= kBombLimit) return Types::BOMB_ENEMY;
    return Types::WITCH_ENEMY;
}

void cBossEnemy::Summon() {
    // A disarmed boss draws its count from a wider range.
    const int count = 1 + (disarmed ? Engine::rnd(5) : Engine::rnd(3));
    const float lost = kLostHammerShare * (left_lost ? 1.0f : 0.0f) + kLostHammerShare * (right_lost ? 1.0f : 0.0f);
    // Each lost hammer adds 0.1, so the fan is chosen only when the share is under 0.75, 0.65 or
    // 0.55.
    const bool fan = Share() + lost < kFanShare;
    for (int i = 0; i < count; ++i) {
        const EntityTypeId kind = SummonKind(Share());
        Engine::Vector3 place;
        if (fan) {
            // Fan slots step by kFanStep degrees starting at -kFanStep: i = 0, 1, 2 give
            // -kFanStep, 0 and +kFanStep around the facing.
            const float turn = (kFanStep * static_cast<float>(i) - kFanStep) * kRadians;
            const float c = std::cos(turn);
            const float s = std::sin(turn);
            // Rotates facing about the vertical axis by turn.
            const Engine::Vector3 way{facing.x * c + facing.z * s, 0.0f, facing.z * c - facing.x * s};
            place = position + way * kFanDistance;
        } else {
            // Ring slots divide the circle evenly around the kid, or around the boss without a
            // kid: four summons sit 90 degrees apart.
            const float a = static_cast<float>(i) * kTwoPi / static_cast<float>(count);
            const Engine::Vector3 centre = kid != nullptr ? kid->position : position;
            place = centre + Engine::Vector3{std::cos(a), 0.0f, -std::sin(a)} * kRingDistance;
        }
        place.y = kSummonHeight;
        // last_summoned keeps the last enemy created, which SummonRisen waits on.
        if (cBaseEnemy* summoned = SummonOne(kind, place)) last_summoned = summoned;
    }
}

cBaseEnemy* cBossEnemy::SummonOne(EntityTypeId kind, const Engine::Vector3& place) {
    cGameFactory& factory = cGameFactory::Instance();
    Engine::iBaseEntity* created = factory.Create(kind);
    auto* enemy = dynamic_cast<cBaseEnemy*>(created);
    auto* level_object = dynamic_cast<iLevelObject*>(created);
    // The product must be both an enemy and a level object. Anything else, or one whose set-up
    // fails, is destroyed and nothing is summoned.
    if (enemy == nullptr || level_object == nullptr) {
        if (created != nullptr) factory.Destroy(&created);
        return nullptr;
    }
    LevelObjectValues values;
    values.name = "Summoned";
    values.position = place;
    values.scale = kOne;
    values.kid = kid;
    values.stroke = stroke;
    enemy->Init(values.name);
    enemy->position = place;
    if (!level_object->SetUpFromLevel(values)) {
        factory.Destroy(&created);
        return nullptr;
    }
    enemy->SetActive(true);
    // After set-up the enemy is moved down to kSummonDepth under its slot; the spawn mark bursts
    // just above the slot.
    enemy->SetPosition({place.x, kSummonDepth, place.z});
    enemy->RebuildWorld();
    if (cEmitterSpawn* mark = cGlobalEffects::Instance().Spawn()) mark->Burst(place + Engine::Vector3{0.0f, 0.1f, 0.0f});
    return enemy;
}

void cBossEnemy::UpdateRing(float dt) {
    ring_clock += dt;
    // The radius grows linearly with ring_timer until it reaches kRingRadius. It is read before
    // the timer advances.
    ring_radius = kRingRadius * std::min(1.0f, ring_timer * kRingGrowth);
    const float step = icons.empty() ? 0.0f : 360.0f / static_cast<float>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Icons are evenly spaced and all offset by ring_clock radians, so the ring spins at one
        // radian a second.
        const float theta = static_cast<float>(i) * step * kRadians + ring_clock;
        icons[i]->SetPosition(position + Engine::Vector3{std::cos(theta), 0.0f, std::sin(theta)} * ring_radius);
    }
    ring_timer += dt;
}

float cBossEnemy::HammerLeft(const cWeaponEnemy* hammer, bool lost) const {
    // A lost or missing hammer counts as having nothing left, so its threshold removes one icon
    // per frame until it is no longer above zero.
    if (lost || hammer == nullptr) return 0.0f;
    return hammer->health - hammer->damage;
}

void cBossEnemy::RemoveIcons() {
    // At most one icon per source goes each frame, and that threshold drops by its step, so a
    // large hit removes icons over several frames.
    if (boss_threshold > health - damage) {
        boss_threshold -= kBossStep;
        RemoveIcon();
    }
    if (left_threshold > HammerLeft(left_hammer, left_lost)) {
        left_threshold -= kHammerStep;
        RemoveIcon();
    }
    if (right_threshold > HammerLeft(right_hammer, right_lost)) {
        right_threshold -= kHammerStep;
        RemoveIcon();
    }
}

void cBossEnemy::RemoveIcon() {
    if (icons.empty()) return;
    cGameFactory::Instance().QueueDeletion(static_cast<Engine::cEntity*>(icons.back()));
    icons.pop_back();
    ++removed_count;
}

void cBossEnemy::IntroEnter() {
    intro_progress = 0.0f;
    if (Engine::iSoundManager* sounds = Sounds()) {
        sounds->Stop(kLevelMusic);
        sounds->Play(kIntroMusic, false, 1.0f);
    }
}

void cBossEnemy::IntroUpdate(float dt) {
    TurnTowardKid();
    intro_progress += kIntroRate * dt;
    // Cubic ease-in: at progress 0.5 the boss has grown an eighth of the way from unit scale to
    // level scale.
    const float grown = intro_progress * intro_progress * intro_progress;
    scale = kOne + (level_scale - kOne) * grown;
    FitBox();
    PlaceHammers(true);
}

void cBossEnemy::TauntEnter() {
    phase_timer = 0.0f;
    Engine::iSoundManager* sounds = Sounds();
    // The boss music starts once and loops; later taunts leave it running.
    if (sounds != nullptr && !sounds->IsPlaying(kBossMusic)) sounds->Play(kBossMusic, true, 1.0f);
}

void cBossEnemy::TauntUpdate(float dt) {
    phase_timer += dt;
    TurnTowardKid();
    PlaceHammers(false);
}

void cBossEnemy::AttackEnter() {
    PlaySound(kLaugh2);
    // A disarmed boss laughs but orders no hammer, and AttackOver then passes at once.
    if (!disarmed) OrderHammer();
}

void cBossEnemy::DieEnter() {
    PlayTestEvents().SendEvent(iPlayTestEvents::kEnemyDeath, position);
    PlaySound(kDeathSound);
    Animate(std::string(Content::kBossDie), false, 1.0f);
    death_timer = 0.0f;
}

void cBossEnemy::DieUpdate(float dt) {
    death_timer += dt;
    const float s = death_timer * 0.5f;
    // Scale moves from level scale toward unit by half per second: after one second it is halfway,
    // so a level scale of 3 becomes 2.
    scale = level_scale * (1.0f - s) + Engine::Vector3{s, s, s};
    FitBox();
    // The finished check makes the splatter and Finish happen once while DieUpdate keeps running.
    if (death_timer <= kDeathTime || finished) return;
    Finish();
    if (cEmitterSplatter* splatter = cGlobalEffects::Instance().Splatter()) splatter->Burst(position);
}

void cBossEnemy::Finish() {
    if (finished) return;
    finished = true;
    // Remove is called only while the boss is still in play.
    if (active) Remove();
    if (Engine::iSoundManager* sounds = Sounds()) {
        sounds->Stop(kBossMusic);
        sounds->Play(kLevelMusic, true, 1.0f);
    }
}

}  // namespace Game
