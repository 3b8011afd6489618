#pragma once
// cDragEnemy: the rolling drag enemy (type 29). It has no stats record: it
// runs at 5 units per second. After rising it seeks the kid: it stands and
// turns toward her (a fifth of the angle and a random jitter each frame) for
// two and a half to three and a half seconds, then rolls that way for a
// second after a random pause of up to one, facing back the way it came, and
// seeks again. Touching the kid possesses her as a ghost does.
//
//   Rise ---risen---> Seek <---sought long enough / rolled long enough---> Walk
//   Seek, Walk ---held by the stroke---> Held ---let go---> Seek (put down on the ground)
//   Seek, Walk, Held ---crashed---> Die        Seek, Walk ---touched the kid---> Possess
//
// The stroke cannot hurt it: a drag enemy dies only by crashing into another
// one. Its body is in its own collision group, "DragEnemy", paired with
// itself, the kid and the stroke, and its contact callback marks both drag
// enemies of a contact as crashed. Held, it rides with the stroke, so one
// thrown into another takes that one with it.
//
// It rides under the fairy, lifted kHeldLift above the ground it was taken
// from, and is put down on that ground again: a level's floor need not lie at
// height 0, and one carried at the fairy's own height over a lower floor
// would pass clean over the others' heads.

#include <cstdint>

#include "engine/physics/iPhysicsCmp.h"
#include "game/entities/eGameEntityTypes.h"
#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/enemies/cSeekingEnemy.h"

namespace Game {

enum class eDragState { None, Rise, Seek, Walk, Held, Possess, Die, Count };

class cDragEnemy : public cSeekingEnemy {
public:
    static constexpr sEnemyNames kNames{nullptr, "DDragEnemy", "DragEnemy", "DragEnemy"};
    static constexpr float kSpeed = 5.0f;
    // The share of the angle (and its jitter) a seek turns per frame.
    static constexpr float kSeekShare = 0.2f;
    // How high above its ground a held drag enemy rides: the fairy's height over a floor at 0.
    static constexpr float kHeldLift = 0.5f;

    cDragEnemy() : cSeekingEnemy(kNames) {}

    std::int32_t GetType() const override { return GAME_ENT_TYPES::DRAG_ENEMY; }
    void Reset() override;
    // Its fixed speed, a seek length of its own and its roll, then the shared spawn.
    void Spawn(const Engine::Vector3& at) override;

    void OnTouchKid() override { touched_kid = true; }
    // The stroke cannot hurt it (it may still grab it).
    void OnStrokeHit() override {}

    // The drag enemy's own contact callback: the stroke, the kid, and other drag enemies.
    static std::int32_t OnCollision(Engine::iPhysicsCmp* self, Engine::iPhysicsCmp* other);

    eDragState State() const { return states.Current(); }
    // Puts the machine straight into a state, for tests and the developer views.
    void Enter(eDragState which) { states.Start(which); }

    bool crashed = false;

private:
    Engine::PhysicsCallback ContactCallback() const override { return &cDragEnemy::OnCollision; }
    void BuildMachine() override;
    void StartMachine() override { states.Start(eDragState::Rise); }
    void StepMachine(float dt) override { states.Update(dt); }

    void SeekUpdate(float dt) { SeekStep(dt, kSeekShare); }
    void WalkUpdate(float dt) { WalkStep(dt, move_dir * -1.0f); }
    void HeldEnter() { ground_height = position.y; }
    void HeldUpdate(float dt);
    void HeldExit();
    void PossessEnter() { PossessKid(true); }
    void DieEnter() { BeginBurst(); }
    void DieUpdate(float dt) { UpdateBurst(dt); }

    bool IsHeld() { return held; }
    bool LetGo() { return !held; }
    bool Crashed() { return crashed; }

    cEnemyMachine<cDragEnemy, eDragState> states;
    // The height of the ground it was taken from while held.
    float ground_height = 0.0f;
};

}  // namespace Game
