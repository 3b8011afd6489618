#pragma once
// cPadPointer: the right stick moves the pointer the fairy follows, as a
// mouse would, while play runs.
//
// The pointer is the mouse state's position: the stick only carries it on,
// and a mouse that moves takes it where it is. Past the stick's dead zone the
// pointer travels at PointerSpeed pixels a second times the push (a picture
// taller than 720 pixels is crossed in the same time), times the player's
// pointer speed (cGameData, 50 to 200 per cent); held at full tilt it
// speeds up to PointerBoost times that over PointerBoostTime, and slows again
// as soon as the stick eases off. It stays inside the window. Nothing moves
// while the stick rests, so a resting pad leaves the mouse alone.

#include "game/entities/kid/PadTuning.h"

namespace Game {

class cPadPointer {
public:
    // The push counted as full tilt for the boost.
    static constexpr float kFullTilt = 0.95f;
    static constexpr float kReferenceHeight = 720.0f;

    // Forgets the boost and the fractions of a pixel carried over.
    void Reset();
    // Moves the pointer for dt seconds of the right stick in a window of the size.
    void Step(float dt, const PadTuning& tuning, int window_width, int window_height);

    // The speed factor the boost has reached (1 without boost).
    float Boost(const PadTuning& tuning) const;

private:
    float full_tilt_time = 0.0f;
    float carry_x = 0.0f;
    float carry_y = 0.0f;
};

}  // namespace Game
