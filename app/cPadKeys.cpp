#include "app/cPadKeys.h"

#include "engine/platform/VirtualKeys.h"
#include "engine/platform/cGamepadState.h"
#include "engine/platform/cKeyboardState.h"

namespace Game {

cPadKeys::cPadKeys() { Engine::cGamepadState::Instance().AddListener(this); }

cPadKeys::~cPadKeys() { Engine::cGamepadState::Instance().RemoveListener(this); }

int cPadKeys::KeyFor(int button) {
    switch (button) {
        case Engine::PAD_Start: return Engine::kVK_ESCAPE;
        case Engine::PAD_A: return Engine::kVK_SPACE;
        default: return 0;
    }
}

void cPadKeys::OnPadButtonDown(int button) {
    if (const int key = KeyFor(button)) Engine::cKeyboardState::Instance().KeyDown(key);
}

void cPadKeys::OnPadButtonUp(int button) {
    if (const int key = KeyFor(button)) Engine::cKeyboardState::Instance().KeyUp(key);
}

}  // namespace Game
