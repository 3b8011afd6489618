#pragma once
// eInputDevice: which kind of device the player used last, so that on-screen
// hints can show its buttons.

namespace Engine {

enum class eInputDevice { KeyboardMouse, Pad };

}  // namespace Engine
