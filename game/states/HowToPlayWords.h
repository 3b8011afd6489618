#pragma once
// HowToPlayWords: the how-to-play text for each device, naming the keys,
// mouse buttons and pad buttons the player's actions are bound to now
// (cControls), so that a rebound control is explained as it is.

#include <string>

namespace Game {

// "W A S D walk the kid; the mouse guides the fairy. ..." with the bound inputs.
std::string KeysHowToPlay();
// "The left stick (or the d-pad) walks the kid; ..." with the bound pad buttons.
std::string PadHowToPlay();
// The credits with their second paragraph, the one that tells the controls,
// made the given words; credits without one come back as they are.
std::string CreditsWithControls(const std::string& credits, const std::string& controls);

}  // namespace Game
