#pragma once
// ePlayerAction: what the player does in play, each bound to an input of
// the keyboard or mouse and to one of the pad (cControls).

namespace Game {

enum class ePlayerAction : int {
    WalkUp,
    WalkDown,
    WalkLeft,
    WalkRight,
    Slash,
    Grab,
    Pause,
    GoOn,  // going on past a screen, trying again at once after a fall
    kCount
};

inline constexpr int kPlayerActionCount = static_cast<int>(ePlayerAction::kCount);

}  // namespace Game
