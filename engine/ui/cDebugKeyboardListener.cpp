/*
 * Turns fresh key presses into cDebugConsole calls, registered with the keyboard state for exactly
 * the listener's lifetime, so the console decides when keys are heard by creating or resetting it.
 */
#include "engine/ui/cDebugKeyboardListener.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cKeyboardState.h"
#include "engine/ui/cDebugConsole.h"

namespace Engine {

cDebugKeyboardListener::cDebugKeyboardListener(cDebugConsole& console_) : console(console_) {
    cKeyboardState::Instance().AddListener(this);
}

cDebugKeyboardListener::~cDebugKeyboardListener() {
    // The keyboard state may already be gone at shutdown.
    if (cKeyboardState::Exists()) cKeyboardState::Instance().RemoveListener(this);
}

void cDebugKeyboardListener::OnKeyDown(int key) {
    const cKeyboardState& keys = cKeyboardState::Instance();
    if (!keys.WasPressed(key)) return;
    // With Ctrl held, every key but D is ignored.
    if (keys.IsDown(kVK_CONTROL)) {
        if (key == kVK_D) console.SetPanelsVisible(!console.PanelsVisible());
        return;
    }
    switch (key) {
        case kVK_RETURN: console.Enter(); break;
        case kVK_TAB: console.ToggleConsole(); break;
        case kVK_UP: console.RecallHistory(-1); break;
        case kVK_DOWN: console.RecallHistory(1); break;
        default: break;
    }
}

}  // namespace Engine
