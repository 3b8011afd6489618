/*
 * Turns the pad buttons bound to Pause and GoOn into Escape and Space presses on the keyboard
 * state, so keyboard-driven screens react to the pad. pressed records which key each held button
 * sent, so its release lifts that same key even if the bindings changed in the meantime.
 */
#include "app/cPadKeys.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"
#include "game/data/cControls.h"

namespace Game {

cPadKeys::cPadKeys() { Engine::cGamepadState::Instance().AddListener(this); }

cPadKeys::~cPadKeys() { Engine::cGamepadState::Instance().RemoveListener(this); }

int cPadKeys::KeyFor(int button) {
    const cControls& controls = cControls::Instance();
    if (button == controls.Binding(ePlayerAction::Pause).pad) return Engine::kVK_ESCAPE;
    if (button == controls.Binding(ePlayerAction::GoOn).pad) return Engine::kVK_SPACE;
    return 0;
}

void cPadKeys::OnPadButtonDown(int button) {
    const int key = KeyFor(button);
    // Unbound buttons send nothing, and the range check keeps the index inside pressed.
    if (key == 0 || button < 0 || button >= Engine::kPadButtonCount) return;
    pressed[button] = key;
    Engine::cKeyboardState::Instance().KeyDown(key);
}

void cPadKeys::OnPadButtonUp(int button) {
    // A release with no recorded key, such as from an unbound button, is ignored.
    if (button < 0 || button >= Engine::kPadButtonCount || pressed[button] == 0) return;
    Engine::cKeyboardState::Instance().KeyUp(pressed[button]);
    pressed[button] = 0;
}

}  // namespace Game
