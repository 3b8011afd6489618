#pragma once
// cPadDevices: the game controllers SDL has opened, and the window
// procedure's part for their events.
//
// A device-added event opens the pad (SDL's built-in mappings know the common
// ones) and counts it connected; a device-removed event closes it and counts
// it gone, so a pad plugged in before or during the game works at once.
// Button and axis events go to cGamepadState. A pad announced by an event
// that cannot be opened (an injected test event names no real device) still
// counts, and its events still arrive. SDL types appear here only as forward
// declarations.

#include <cstdint>
#include <utility>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class cPadDevices {
public:
    cPadDevices() = default;
    ~cPadDevices();
    cPadDevices(const cPadDevices&) = delete;
    cPadDevices& operator=(const cPadDevices&) = delete;

    // Handles one controller event; false for an event of another kind.
    bool HandleEvent(const SDL_Event& event);
    // True when the event is input from a pad (a button, or an axis moved
    // well away from rest), not the small drift of a resting stick.
    static bool IsDeliberateInput(const SDL_Event& event);
    // Closes every pad SDL opened; the gamepad state keeps its counts.
    void CloseAll();

private:
    void Added(int device_index);
    void Removed(int32_t instance_id);

    // Each opened pad with its joystick instance id.
    std::vector<std::pair<int32_t, _SDL_GameController*>> opened;
};

}  // namespace Engine
