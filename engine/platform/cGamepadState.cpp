#include "engine/platform/cGamepadState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/cLog.h"

namespace Engine {

void cGamepadState::Connect() {
    ++connected;
    listeners.Notify([this](iGamepadListener& listener) { listener.OnPadConnection(true, connected); });
}

// An unmatched disconnect (a pad that left before the game counted it) never goes below none.
void cGamepadState::Disconnect() {
    connected = std::max(0, connected - 1);
    if (connected == 0) {
        // Whatever the last pad held is let go, or the kid would walk on by herself.
        for (int button = 0; button < kPadButtonCount; ++button) {
            if (IsDown(button)) Release(button);
        }
        axes.fill(0.0f);
    }
    listeners.Notify([this](iGamepadListener& listener) { listener.OnPadConnection(false, connected); });
}

void cGamepadState::ButtonDown(int button) {
    if (IsValidButton(button, "down") && !IsDown(button)) Press(button);
}

void cGamepadState::ButtonUp(int button) {
    if (IsValidButton(button, "up") && IsDown(button)) Release(button);
}

void cGamepadState::Axis(int axis, float value) {
    if (axis < 0 || axis >= kPadAxisCount) {
        LogError("pad axis " + std::to_string(axis) + " does not exist; the message is ignored");
        return;
    }
    if (std::isnan(value)) return;
    const bool trigger = axis == PAD_LeftTriggerAxis || axis == PAD_RightTriggerAxis;
    axes[axis] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    if (axis == PAD_LeftTriggerAxis) FollowTrigger(PAD_LeftTrigger, axes[axis]);
    if (axis == PAD_RightTriggerAxis) FollowTrigger(PAD_RightTrigger, axes[axis]);
}

void cGamepadState::FollowTrigger(int button, float value) {
    if (!IsDown(button) && value >= kTriggerDown) Press(button);
    if (IsDown(button) && value < kTriggerUp) Release(button);
}

void cGamepadState::Age() {
    for (uint8_t& flags : buttons) flags = static_cast<uint8_t>((flags & kDownNow) | (flags << 1));
}

void cGamepadState::Clear() {
    buttons.fill(0);
    axes.fill(0.0f);
}

bool cGamepadState::IsDown(int button) const {
    return button >= 0 && button < kPadButtonCount && (buttons[button] & kDownNow) != 0;
}

bool cGamepadState::WasPressed(int button) const {
    return IsDown(button) && (buttons[button] & kDownBefore) == 0;
}

bool cGamepadState::WasReleased(int button) const {
    return button >= 0 && button < kPadButtonCount && !IsDown(button) && (buttons[button] & kDownBefore) != 0;
}

float cGamepadState::AxisValue(int axis) const { return axis >= 0 && axis < kPadAxisCount ? axes[axis] : 0.0f; }

bool cGamepadState::IsValidButton(int button, const char* operation) {
    if (button >= 0 && button < kPadButtonCount) return true;
    LogError(std::string("pad button ") + std::to_string(button) + " " + operation +
             " does not exist; the message is ignored");
    return false;
}

void cGamepadState::Press(int button) {
    buttons[button] |= kDownNow;
    listeners.Notify([button](iGamepadListener& listener) { listener.OnPadButtonDown(button); });
}

void cGamepadState::Release(int button) {
    buttons[button] &= static_cast<uint8_t>(~kDownNow);
    listeners.Notify([button](iGamepadListener& listener) { listener.OnPadButtonUp(button); });
}

}  // namespace Engine
