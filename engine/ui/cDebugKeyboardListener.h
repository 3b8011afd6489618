#pragma once
// cDebugKeyboardListener: the debug console's keys, heard for one run of a
// state while the console listens (developer mode). Only a key pressed this
// frame counts, never the platform's auto-repeat:
//   Ctrl+D   shows or hides every watch panel
//   Tab      opens or closes the console
//   Enter    runs the typed command, or ends an edit elsewhere
//   Up/Down  the previous or next command typed
// Typing itself reaches the focused box through the GUI keyboard listener.

#include "engine/platform/iKeyboardListener.h"

namespace Engine {

class cDebugConsole;

class cDebugKeyboardListener : public iKeyboardListener {
public:
    // Registers with the keyboard state.
    explicit cDebugKeyboardListener(cDebugConsole& console);
    // Unregisters.
    ~cDebugKeyboardListener() override;
    cDebugKeyboardListener(const cDebugKeyboardListener&) = delete;
    cDebugKeyboardListener& operator=(const cDebugKeyboardListener&) = delete;

    void OnKeyUp(int) override {}
    void OnKeyDown(int key) override;

private:
    cDebugConsole& console;
};

}  // namespace Engine
