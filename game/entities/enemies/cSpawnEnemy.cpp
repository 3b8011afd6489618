/*
 * Implements the trigger spawner. Setup gives it a box whose callback calls Release when a body
 * whose name starts with "Kid" touches it while the spawner is active. AddSpawn and RemoveSpawn
 * keep the held list. EditorUpdate keeps one heap-held Link per held entity in step with that
 * list, taking and giving back line models. Release activates every held entity and deactivates
 * the spawner, and OnCollision ignores inactive spawners, so the trigger fires once.
 */
#include "game/entities/enemies/cSpawnEnemy.h"

#include <algorithm>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/physics/BoxOperations.h"
#include "engine/physics/cCollisionAABB.h"
#include "engine/physics/cPhysicsWorld.h"
#include "engine/physics/ePhysicsFlags.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "game/entities/WireModels.h"
#include "game/entities/enemies/cBaseEnemy.h"

namespace Game {

namespace {

const std::string kReleaseSound = "spawn";
// The link lines run this far above the spawner and the held entity.
const Engine::Vector3 kLinkLift{0.0f, 0.5f, 0.0f};

}  // namespace

bool cSpawnEnemy::SetUpFromLevel(const LevelObjectValues& values) {
    Setup(values.position, values.scale);
    return true;
}

void cSpawnEnemy::Setup(const Engine::Vector3& at, const Engine::Vector3& size) {
    // A fresh entity is initialised; one that already has a name is only renamed.
    if (name.empty()) {
        Init("SpawnEnemy");
    } else {
        name = "SpawnEnemy";
    }
    position = at;
    scale = size;
    RebuildWorld();
    auto* box = new Engine::cCollisionAABB();
    // The half extents are half the level scale, so a 4 x 2 x 4 scale spans 2, 1 and 2 either side
    // of position.
    Engine::SetHalfExtents(*box, size * 0.5f);
    box->UpdatePosition(position);
    physics = Engine::cPhysicsWorld::Instance().CreateObject(kCollisionGroup, box, "SpawnEnemy", &position);
    // The callback recovers the spawner through this owner, so OnCollision depends on it.
    physics->SetOwner(this);
    physics->SetFlag(Engine::ePhysicsFlags::NoResponse, true);
    physics->SetCallback(&cSpawnEnemy::OnCollision);
    // link_count starts at 1 and rises by one with each non-null AddSpawn.
    link_count = 1;
    SetActive(true);
}

void cSpawnEnemy::AddSpawn(Engine::iBaseEntity* spawn) {
    // A null spawn is ignored and does not raise link_count.
    if (spawn == nullptr) return;
    enemies.push_back(spawn);
    ++link_count;
}

bool cSpawnEnemy::RemoveSpawn(Engine::iBaseEntity* spawn) {
    // Only the first match is removed. The link is searched for separately because links stays
    // empty until EditorUpdate has run.
    const auto held = std::find(enemies.begin(), enemies.end(), spawn);
    if (held == enemies.end()) return false;
    enemies.erase(held);
    const auto link = std::find_if(links.begin(), links.end(), [spawn](const auto& l) { return l->spawn == spawn; });
    if (link != links.end()) {
        GiveBackModel((*link)->line);
        links.erase(link);
    }
    return true;
}

void cSpawnEnemy::Reset() {
    enemies.clear();
    DropLinks();
    // After a reset link_count is 0, not the 1 that Setup gives.
    link_count = 0;
    cEntity::Reset();
}

bool cSpawnEnemy::Toggle() {
    const bool flag = cEntity::Toggle();
    // The model is forced visible whatever flag the base toggle returned.
    if (model != nullptr) model->visible = true;
    return flag;
}

void cSpawnEnemy::EditorUpdate() {
    if (model != nullptr) model->visible = true;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // Links grow one at a time as the loop reaches a held entity without one. Each Link lives
        // on the heap, so the transform address given to TakeLinkLine stays valid when the vector
        // reallocates.
        if (i == links.size()) {
            links.push_back(std::make_unique<Link>());
            links.back()->line = TakeLinkLine(&links.back()->transform);
        }
        Link& link = *links[i];
        link.spawn = enemies[i];
        // A held entity that is not a cEntity gets a zero-length line from the spawner's own
        // lifted position to itself.
        const auto* held = dynamic_cast<const Engine::cEntity*>(enemies[i]);
        link.transform = LinkTransform(position + kLinkLift, (held != nullptr ? held->position : position) + kLinkLift);
        if (link.line != nullptr) link.line->visible = true;
    }
    // Surplus links left by removed entities give their lines back, so links ends up no longer
    // than enemies.
    while (links.size() > enemies.size()) {
        GiveBackModel(links.back()->line);
        links.pop_back();
    }
}

void cSpawnEnemy::DropLinks() {
    for (const auto& link : links) GiveBackModel(link->line);
    links.clear();
}

void cSpawnEnemy::Release() {
    if (Engine::iSoundManager* sounds = Engine::GetSoundManager()) sounds->Play(kReleaseSound, false, 1.0f);
    for (Engine::iBaseEntity* spawn : enemies) {
        // Enemies come up out of the ground; a nested spawner just arms itself.
        if (auto* enemy = dynamic_cast<cBaseEnemy*>(Activate(spawn))) {
            enemy->SetPosition({enemy->position.x, kReleaseHeight, enemy->position.z});
        }
    }
    // Deactivating here makes OnCollision ignore any later touches.
    SetActive(false);
}

Engine::cEntity* cSpawnEnemy::Activate(Engine::iBaseEntity* spawn) {
    auto* entity = dynamic_cast<Engine::cEntity*>(spawn);
    if (entity != nullptr) entity->SetActive(true);
    return entity;
}

std::int32_t cSpawnEnemy::OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other) {
    auto* spawner = static_cast<cSpawnEnemy*>(self->GetOwner());
    if (spawner == nullptr || other == nullptr || !spawner->active) return 0;
    // rfind at position 0 is a prefix test: "Kid" and "KidBody" release, "MyKid" does not. The
    // callback returns 0 in every case.
    if (other->GetName().rfind("Kid", 0) == 0) spawner->Release();
    return 0;
}

}  // namespace Game
