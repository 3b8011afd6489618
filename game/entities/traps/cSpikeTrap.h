#pragma once
// cSpikeTrap: spikes that rise and fall (type 47). They lie down for "Interval"
// seconds of the "SpikeTrap" record, shoot up (a quick animation), stand for
// "Interval2" seconds, and sink again:
//
//   Begin ---always---> Down ---down_time passed---> Rising ---animation over---> Up
//     Up ---up_time passed---> Lowering ---animation over---> Down
//
// The body follows the spikes: it is switched off while they are down, so
// the kid walks over lowered spikes unhurt, and on while they stand, when it
// hurts her as the static spikes do (attack per second of contact).

#include <cstdint>

#include "game/entities/enemies/cEnemyMachine.h"
#include "game/entities/traps/cStaticSpike.h"

namespace Game {

enum class eSpikeState { None, Begin, Down, Rising, Up, Lowering, Count };

class cSpikeTrap : public cStaticSpike {
public:
    // The rise and the fall play this many times faster than the standing animations.
    static constexpr float kMoveAnimationSpeed = 8.0f;

    std::int32_t GetType() const override { return GAME_ENT_TYPES::SPIKE_TRAP; }
    void Reset() override;

    // The machine, then what the static spikes do each frame.
    void UpdateKind(float dt) override;

    eSpikeState State() const { return states.Current(); }

    float down_time = 0.0f;  // "Interval": seconds down
    float up_time = 0.0f;    // "Interval2": seconds up
    float phase_timer = 0.0f;
    bool raised = false;

protected:
    const char* EntityName() const override { return "SpikeTrap"; }
    // Reads the two intervals, builds the machine and starts it in Begin.
    void StartCycle() override;

private:
    void BuildMachine();

    void BeginEnter();
    void DownEnter();
    void CountUpdate(float dt) { phase_timer += dt; }
    void RisingEnter();
    void UpEnter();
    void LoweringEnter();
    // Switches the body on (spikes up) or off.
    void SwitchBody(bool on);

    bool Always() { return true; }
    bool DownLongEnough() { return phase_timer > down_time; }
    bool UpLongEnough() { return phase_timer > up_time; }
    bool MoveOver() { return AnimationOver(); }

    cEnemyMachine<cSpikeTrap, eSpikeState> states;
};

}  // namespace Game
