#pragma once
// cGamepadState: the process-wide state of the game controllers.
//
// A single-player game takes every connected pad as one: a button is down
// while it is down on any pad that sent it, and an axis holds the last value
// any pad sent. Buttons keep flag bytes like the mouse buttons (bit 0 down
// now, bit 1 down in the previous frame; Age shifts them once per frame
// before the window messages). The two triggers are axes, and also buttons
// that go down past kTriggerDown and up again below kTriggerUp, so that a
// trigger resting half way never flickers.
//
// Axes run from -1 to 1 (triggers 0 to 1); the sticks' y grows downward, as
// SDL gives it. The button numbers are SDL's game controller buttons, so that
// events map one to one; this header stays free of SDL.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/platform/cListenerList.h"
#include "engine/platform/iGamepadListener.h"

namespace Engine {

enum ePadButton : int {
    PAD_A,
    PAD_B,
    PAD_X,
    PAD_Y,
    PAD_Back,
    PAD_Guide,
    PAD_Start,
    PAD_LeftStick,
    PAD_RightStick,
    PAD_LeftShoulder,
    PAD_RightShoulder,
    PAD_Up,
    PAD_Down,
    PAD_Left,
    PAD_Right,
    PAD_LeftTrigger,   // the left trigger past its threshold
    PAD_RightTrigger,  // the right trigger past its threshold
    kPadButtonCount
};

// The buttons a pad reports itself; the triggers come as axes.
inline constexpr int kPadDeviceButtonCount = PAD_LeftTrigger;

enum ePadAxis : int {
    PAD_LeftX,
    PAD_LeftY,
    PAD_RightX,
    PAD_RightY,
    PAD_LeftTriggerAxis,
    PAD_RightTriggerAxis,
    kPadAxisCount
};

class cGamepadState : public Singleton<cGamepadState> {
public:
    static constexpr uint8_t kDownNow = 1u;
    static constexpr uint8_t kDownBefore = 2u;
    // A trigger is a button down from this far pressed and up again below the lower mark.
    static constexpr float kTriggerDown = 0.5f;
    static constexpr float kTriggerUp = 0.35f;

    // A pad came or went.
    void Connect();
    void Disconnect();
    // A button message; buttons outside the table are refused with a log line.
    void ButtonDown(int button);
    void ButtonUp(int button);
    // An axis message, clamped to the axis's range; a trigger may press or release its button.
    void Axis(int axis, float value);
    // The frame's ageing of the buttons: new = (old & 1) | (old << 1).
    void Age();
    // Zeroes buttons and axes; the connections and the listeners stay.
    void Clear();

    bool IsDown(int button) const;
    // Down now and not in the previous frame.
    bool WasPressed(int button) const;
    // Down in the previous frame and not now.
    bool WasReleased(int button) const;
    // The axis's value; 0 for an axis outside the table.
    float AxisValue(int axis) const;
    // Pads connected now.
    int ConnectedCount() const { return connected; }

    void AddListener(iGamepadListener* listener) { listeners.Add(listener); }
    void RemoveListener(iGamepadListener* listener) { listeners.Remove(listener); }
    const std::vector<iGamepadListener*>& Listeners() const { return listeners.Items(); }

private:
    friend class Singleton<cGamepadState>;
    cGamepadState() = default;

    static bool IsValidButton(int button, const char* operation);
    void Press(int button);
    void Release(int button);
    // The trigger's button follows its axis across the two marks.
    void FollowTrigger(int button, float value);

    std::array<uint8_t, kPadButtonCount> buttons{};
    std::array<float, kPadAxisCount> axes{};
    int connected = 0;
    cListenerList<iGamepadListener> listeners;
};

}  // namespace Engine
