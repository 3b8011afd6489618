#pragma once
// cStaticSpike: a bed of spikes that always stands up (type 50). The kid is
// hurt for as long as she touches it; the stroke passes over it without
// effect (no flash, no damage, no grab). cSpikeTrap builds on it with spikes
// that rise and fall.
//
// Its attack is the "SpikeTrap" record's "AttPower", read as damage per
// second of contact: every frame of contact deals attack * dt, so a kid who
// stands on the spikes for a second loses the same at 30 or at 60 frames a
// second. The body is a small box in the "Trap" group, pushes nothing, and
// routes contacts through its own callback, never the stroke's grab.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/physics/iPhysicsCmp.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cBaseEnemy.h"
#include "game/entities/iLevelObject.h"

namespace Game {

class cStaticSpike : public cBaseEnemy, public iLevelObject {
public:
    static constexpr const char* kStatsName = "SpikeTrap";
    static constexpr const char* kGroup = "Trap";
    static constexpr const char* kBodyName = "SpikeTrap";
    // The half size of the body, whatever the model.
    static constexpr Engine::Vector3 kHalfSize{0.1f, 0.25f, 0.1f};

    std::int32_t GetType() const override { return GAME_ENT_TYPES::STATIC_SPIKE; }
    void Reset() override;

    // Takes the level's kid and stroke and sets up at the level's place.
    bool SetUpFromLevel(const LevelObjectValues& values) override;
    // Names the spikes, places them unturned at scale 1 with the prefab model
    // of their type, their body and their attack. False, logged, with nothing
    // created, when the "SpikeTrap" record is missing.
    bool Setup(const Engine::Vector3& at);

    // Clears the colour offset and runs the hit flash while it runs.
    void UpdateKind(float dt) override;
    // Slashing spikes does nothing.
    void OnStrokeHit() override {}
    // The kid takes the attack for this frame of contact.
    void OnTouchKid() override;

    // The contact callback of every spike body: "Kid..." hurts her, "Stroke..." reaches OnStrokeHit.
    static std::int32_t OnSpikeContact(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other);

protected:
    // The name the entity carries once set up.
    virtual const char* EntityName() const { return "StaticSpikeTrap"; }
    // What the spikes do once their body exists: stand up.
    virtual void StartCycle();
    Engine::PhysicsCallback ContactCallback() const override { return &cStaticSpike::OnSpikeContact; }

    // The length of the frame being played, which a contact's damage is scaled by.
    float frame_time = 0.0f;

private:
    void CreateSpikeBody();
};

}  // namespace Game
