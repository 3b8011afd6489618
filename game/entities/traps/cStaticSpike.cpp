/*
 * Sets up a spike bed as an enemy that hurts by contact. SetUpFromLevel keeps the level's kid and
 * stroke, then calls Setup. Setup reads the stats record, names and places the entity, copies
 * attack and health, attaches the model, creates the trap body and finally calls the overridable
 * StartCycle. Each frame UpdateKind stores dt in frame_time. The contact callback routes by the
 * other body's name to OnTouchKid, which scales attack by frame_time, or to OnStrokeHit.
 */
#include "game/entities/traps/cStaticSpike.h"

#include <optional>
#include <string>

#include "engine/core/cLog.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "game/data/ContentNames.h"
#include "game/data/cEnemyStatsTable.h"
#include "game/entities/items/PrefabParts.h"
#include "game/entities/kid/cKid.h"
#include "game/entities/kid/cStroke.h"

namespace Game {

void cStaticSpike::Reset() {
    frame_time = 0.0f;
    cBaseEnemy::Reset();
}

bool cStaticSpike::SetUpFromLevel(const LevelObjectValues& values) {
    // dynamic_cast leaves kid null when the level's object is not a cKid, and OnTouchKid then
    // deals no damage.
    kid = dynamic_cast<cKid*>(values.kid);
    stroke = dynamic_cast<cStroke*>(values.stroke);
    if (Setup(values.position)) return true;
    // On failure both pointers are cleared, so spikes that were never set up keep no level
    // objects.
    kid = nullptr;
    stroke = nullptr;
    return false;
}

bool cStaticSpike::Setup(const Engine::Vector3& at) {
    const std::optional<sEnemyStats> stats = cEnemyStatsTable::Instance().Find(kStatsName);
    if (!stats) {
        Engine::LogError(std::string("spikes \"") + EntityName() + "\": the enemy stats table has no \"" + kStatsName +
                         "\" record; they are not set up");
        return false;
    }
    // A fresh entity goes through Init; one set up before only has its name replaced.
    if (name.empty()) {
        Init(EntityName());
    } else {
        name = EntityName();
    }
    position = at;
    scale = {1.0f, 1.0f, 1.0f};
    rotation = Engine::Quaternion::Identity();
    RebuildWorld();
    attack = stats->attack_power;
    health = stats->health;
    grabbable = false;
    AttachPrefabModel(*this, GetType());
    // The body comes after the transform and model, and is handed position's address.
    CreateSpikeBody();
    // Last, once the body exists, so an override such as cSpikeTrap's can switch it.
    StartCycle();
    return true;
}

void cStaticSpike::CreateSpikeBody() {
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kGroup, MakeHalfBox(*this, kHalfSize), kBodyName,
                                                             &position);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetRestitution(0.0f);
    AttachPhysics();
}

void cStaticSpike::StartCycle() { Animate(std::string(Content::kSpikeUp), true, 1.0f); }

void cStaticSpike::UpdateKind(float dt) {
    // Stored for OnTouchKid: attack 30 with a 1/60 s frame deals 0.5 per frame of contact.
    frame_time = dt;
    SetColourOffset(0.0f);
    if (!flash_done) RunHitFlash();
}

void cStaticSpike::OnTouchKid() {
    if (kid != nullptr) kid->TakeDamage(attack * frame_time);
}

std::int32_t cStaticSpike::OnSpikeContact(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    // The owner of self is cast through cBaseEnemy to the spike bed.
    auto* spikes = static_cast<cStaticSpike*>(static_cast<cBaseEnemy*>(self->GetOwner()));
    if (spikes == nullptr || other == nullptr) return 0;
    const std::string other_name = other->GetName();
    // Names match by prefix, so any body whose name begins with Kid or Stroke counts. Other
    // contacts do nothing, and every path returns 0.
    if (StartsWith(other_name, "Kid")) {
        spikes->OnTouchKid();
    } else if (StartsWith(other_name, "Stroke")) {
        spikes->OnStrokeHit();
    }
    return 0;
}

}  // namespace Game
