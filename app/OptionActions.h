#pragma once
// OptionActions: what the options panels of the pause menu and the main menu
// do when their buttons are clicked, and what the desktop keys share with
// them: the sound on or off (the button shows which), full screen on or off,
// one of the windowed resolutions, vsync on or off (the button says which).
// Every change is remembered in the player's settings (cUserSettings).

#include <cstdint>
#include <string>

namespace Game {

inline constexpr const char* kSoundOnLook = "MuteButtonTS";
inline constexpr const char* kMutedLook = "UnmuteButtonTS";
inline constexpr const char* kVSyncOnText = "VSync: on";
inline constexpr const char* kVSyncOffText = "VSync: off";

// Gives the named button the look of the current mute state.
void ShowMuteState(const std::string& button);
// Mutes or unmutes the sound and updates the named button's look.
void ToggleMute(const std::string& button);
// The renderer sees the window's new wish at the start of its next frame.
void ToggleFullscreen();
// Leaves full screen if need be and resizes the window.
void ChooseResolution(std::int32_t width, std::int32_t height);
// Gives the named button the caption of the current vsync choice.
void ShowVSyncState(const std::string& button);
// Turns vsync on or off at once and updates the named button's caption.
void ToggleVSync(const std::string& button);
// The player let go of the music volume slider at this volume.
void ChooseMusicVolume(float volume);

}  // namespace Game
