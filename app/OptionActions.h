#pragma once
// OptionActions: what the options panels of the pause menu and the main menu
// do when their buttons are clicked, and what the desktop keys share with
// them: the sound on or off (the button shows which), full screen on or off,
// one of the windowed resolutions, vsync on or off (the button says which),
// the first-time hints on or off (the same),
// the graphics quality, the render scale, the "Damage taken" assist and the
// pad pointer's speed in the controls panel (each
// button says which, and a click takes the next, round and round). Every change is remembered in the
// player's settings (cUserSettings).

#include <cstdint>
#include <string>

namespace Game {

inline constexpr const char* kSoundOnLook = "MuteButtonTS";
inline constexpr const char* kMutedLook = "UnmuteButtonTS";
inline constexpr const char* kVSyncOnText = "VSync: on";
inline constexpr const char* kVSyncOffText = "VSync: off";
inline constexpr const char* kHintsOnText = "Hints: on";
inline constexpr const char* kHintsOffText = "Hints: off";
inline constexpr const char* kQualityCaption = "Quality: ";
inline constexpr const char* kScaleCaption = "Scale: ";
inline constexpr const char* kDamageTakenCaption = "Damage taken: ";
inline constexpr const char* kPointerSpeedCaption = "Pointer: ";
// The render scales a click steps through, in per cent.
inline constexpr int kRenderScaleSteps[] = {100, 75, 50};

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
// Gives the named button the caption of the first-time hints' switch.
void ShowHintsState(const std::string& button);
// Turns the first-time hints of play on or off and updates the named button's caption.
void ToggleHints(const std::string& button);
// The player let go of the music volume slider at this volume.
void ChooseMusicVolume(float volume);
// The player let go of the effects volume slider at this volume.
void ChooseEffectsVolume(float volume);
// Gives the two buttons the captions of the graphics in effect ("Quality: high", "Scale: 100%").
void ShowGraphicsChoice(const std::string& quality_button, const std::string& scale_button);
// The next lower quality (after low, high again), in effect at once.
void CycleGraphicsQuality(const std::string& quality_button, const std::string& scale_button);
// The next smaller step of render scale (after the smallest, 100% again), in effect at once.
void CycleRenderScale(const std::string& quality_button, const std::string& scale_button);

// Gives the button the caption of the damage assist ("Damage taken: 75%").
void ShowDamageTaken(const std::string& button);
// The next smaller share of damage taken (after 50%, 100% again), in effect at once.
void CycleDamageTaken(const std::string& button);
// Gives the button the caption of the pad pointer's speed ("Pointer: 150%").
void ShowPointerSpeed(const std::string& button);
// The next pad pointer speed (100, 150, 200, 50, 75 per cent, round and round), in effect at once.
void CyclePointerSpeed(const std::string& button);

}  // namespace Game
