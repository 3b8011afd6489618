#pragma once
// iGamepadListener: an object told when a game controller comes or goes and
// when one of its buttons goes down or up.
//
// Buttons are ePadButton values, the triggers among them as they cross their
// thresholds. The gamepad state calls its listeners in registration order
// after it has updated its own fields. The list does not own its listeners:
// remove one before destroying it.

namespace Engine {

class iGamepadListener {
public:
    virtual ~iGamepadListener() = default;
    // A pad was connected (true) or disconnected (false); count is how many are left.
    virtual void OnPadConnection(bool connected, int count) = 0;
    // A button went down.
    virtual void OnPadButtonDown(int button) = 0;
    // A button went up.
    virtual void OnPadButtonUp(int button) = 0;

    // Set while the listener is on the gamepad state's list.
    bool registered = false;
};

}  // namespace Engine
