/*
 * Turns the right stick into pointer moves each frame, scaled by the tuning, the player's speed
 * setting and the window height. Step reads the stick and grows full_tilt_time while the stick is
 * pushed to full tilt; Boost turns that time into a speed factor. Travel below a whole pixel
 * builds up in carry_x and carry_y from one call to the next. Reset clears all three, and Step
 * calls it whenever the stick rests or the window has no size.
 */
#include "game/states/cPadPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/cGamepadState.h"
#include "engine/platform/cMouseState.h"
#include "game/data/cGameData.h"

namespace Game {

void cPadPointer::Reset() {
    full_tilt_time = 0.0f;
    carry_x = 0.0f;
    carry_y = 0.0f;
}

float cPadPointer::Boost(const PadTuning& tuning) const {
    // A linear ramp: with pointer_boost 2 and pointer_boost_time 0.5, 0.25 seconds at full tilt
    // give 1.5, and from 0.5 seconds on the factor stays at 2.
    return 1.0f + (tuning.pointer_boost - 1.0f) * std::min(1.0f, full_tilt_time / tuning.pointer_boost_time);
}

void cPadPointer::Step(float dt, const PadTuning& tuning, int window_width, int window_height) {
    const Engine::cGamepadState& pad = Engine::cGamepadState::Instance();
    const StickPush stick =
        ReadStick(pad.AxisValue(Engine::PAD_RightX), pad.AxisValue(Engine::PAD_RightY), tuning.dead_zone);
    if (stick.strength <= 0.0f || window_width <= 0 || window_height <= 0) {
        Reset();
        return;
    }
    // Any push under kFullTilt sets the time back to zero, so the boost ends at once.
    full_tilt_time = stick.strength >= kFullTilt ? full_tilt_time + dt : 0.0f;
    const float chosen = static_cast<float>(cGameData::Instance().pointer_speed_percent) / 100.0f;
    // Example: a window 1440 pixels high doubles the speed against 720, so the same share of the
    // height is crossed each second.
    const float speed = tuning.pointer_speed * chosen * (static_cast<float>(window_height) / kReferenceHeight) *
                        stick.strength * Boost(tuning);
    // Whole pixels move; the fractions wait for the next frame, so slow pushes still travel.
    carry_x += stick.x * speed * dt;
    carry_y += stick.y * speed * dt;
    // trunc rounds toward zero, so negative carries behave like positive ones: -1.7 moves one
    // pixel and keeps -0.7.
    const float step_x = std::trunc(carry_x);
    const float step_y = std::trunc(carry_y);
    carry_x -= step_x;
    carry_y -= step_y;
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    // The pointer is clamped to the last pixel of each axis; the carry is not cut back when an
    // edge stops the move.
    const int x = std::clamp(mouse.X() + static_cast<int>(step_x), 0, window_width - 1);
    const int y = std::clamp(mouse.Y() + static_cast<int>(step_y), 0, window_height - 1);
    // Place is called only on a real change, so a push too small to make a whole pixel leaves the
    // mouse untouched.
    if (x != mouse.X() || y != mouse.Y()) mouse.Place(x, y);
}

}  // namespace Game
