#pragma once
// cPadKeys: the pad's buttons that stand for keys in every state.
//
//   pause (Start)  Escape: the pause menu, skipping a story or a splash screen
//   go on (A)      Space: going on past a splash screen, trying again after a fall
//
// The buttons are the pad bindings of the two actions (cControls), Start and
// A unless the player chose others. A button lets go of the key it pressed,
// even when the bindings changed while it was down.
// Each press and release becomes the key's own press and release in the
// keyboard state, so every screen that reads the key reads the pad too. A in
// the menus also clicks the focused button (cPadFocus); Space does nothing
// there. Listens to the gamepad state while it lives.

#include <array>

#include "engine/platform/cGamepadState.h"
#include "engine/platform/iGamepadListener.h"

namespace Game {

class cPadKeys : public Engine::iGamepadListener {
public:
    cPadKeys();
    ~cPadKeys() override;
    cPadKeys(const cPadKeys&) = delete;
    cPadKeys& operator=(const cPadKeys&) = delete;

    void OnPadConnection(bool, int) override {}
    void OnPadButtonDown(int button) override;
    void OnPadButtonUp(int button) override;

    // The key a pad button stands for, or 0 for none.
    static int KeyFor(int button);

private:
    // The key each pad button pressed and has yet to let go of.
    std::array<int, Engine::kPadButtonCount> pressed{};
};

}  // namespace Game
