/*
 * Turns SDL game-controller events into calls on cGamepadState and keeps the controllers it opens
 * so it can close them. HandleEvent returns true for the controller events it handles and false
 * for all others, leaving those to the caller. Connect and Disconnect reach cGamepadState whether
 * or not SDL could open or find the device.
 */
#include "engine/platform/cPadDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/cLog.h"
#include "engine/platform/cGamepadState.h"

namespace Engine {

namespace {

// An axis this far from rest is the player's hand, not a stick's drift.
constexpr int kDeliberateAxis = 12000;

// Divides by 32767, so 16384 gives about 0.5, and -32768 gives slightly below -1.
float AxisValue(const SDL_ControllerAxisEvent& event) {
    return static_cast<float>(event.value) / 32767.0f;
}

}  // namespace

cPadDevices::~cPadDevices() { CloseAll(); }

bool cPadDevices::HandleEvent(const SDL_Event& event) {
    cGamepadState& pads = cGamepadState::Instance();
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Added(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Removed(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Newer pads' extra buttons (paddles, touchpad) are not game input.
            if (event.cbutton.button >= kPadDeviceButtonCount) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                pads.ButtonDown(event.cbutton.button);
            } else {
                pads.ButtonUp(event.cbutton.button);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis < kPadAxisCount) pads.Axis(event.caxis.axis, AxisValue(event.caxis));
            return true;
        default: return false;
    }
}

// Only a button press, or an axis at least 12000 from rest, counts. A release or a small drift
// does not.
bool cPadDevices::IsDeliberateInput(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERBUTTONDOWN) return true;
    return event.type == SDL_CONTROLLERAXISMOTION && std::abs(static_cast<int>(event.caxis.value)) >= kDeliberateAxis;
}

void cPadDevices::CloseAll() {
    for (const auto& [instance, controller] : opened) SDL_GameControllerClose(controller);
    opened.clear();
}

// Opens the controller by device index and stores its joystick instance id, because removal events
// name the instance rather than the index.
void cPadDevices::Added(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (controller != nullptr) {
        const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        opened.emplace_back(instance, controller);
        const char* name = SDL_GameControllerName(controller);
        LogEngine(std::string("Pad connected: ") + (name != nullptr ? name : "a game controller"));
    } else {
        LogEngine("Pad connected: device " + std::to_string(device_index) + " could not be opened (" +
                  SDL_GetError() + "); its events still count");
    }
    cGamepadState::Instance().Connect();
}

// An unknown instance id closes nothing, but the disconnect is still logged and passed on to
// cGamepadState.
void cPadDevices::Removed(int32_t instance_id) {
    const auto found = std::find_if(opened.begin(), opened.end(),
                                    [instance_id](const auto& entry) { return entry.first == instance_id; });
    if (found != opened.end()) {
        SDL_GameControllerClose(found->second);
        opened.erase(found);
    }
    LogEngine("Pad disconnected");
    cGamepadState::Instance().Disconnect();
}

}  // namespace Engine
