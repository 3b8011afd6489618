/*
 * Carries out the options buttons. The toggle and cycle functions change the live sound manager,
 * window or renderer where there is one. They then store the new value with cUserSettings, and
 * most then call the matching Show function. A Show function rewrites the button's texture or
 * caption from the stored or live state.
 */
#include "app/OptionActions.h"

#include <cstddef>

#include "app/GraphicsOptions.h"
#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"
#include "game/data/cGameData.h"

namespace Game {

void ShowMuteState(const std::string& button) {
    const Engine::iSoundManager* sound = Engine::GetSoundManager();
    // With no sound manager the button shows the sound-on look.
    const bool muted = sound != nullptr && sound->IsMuted();
    Engine::cGUIManager::Instance().SetElementTexture(button, muted ? kMutedLook : kSoundOnLook);
}

void ToggleMute(const std::string& button) {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    // Without a sound manager nothing changes and nothing is remembered.
    if (sound == nullptr) return;
    sound->SetMute(!sound->IsMuted());
    ShowMuteState(button);
    // Stores what the manager reports after the switch, so the settings follow the sound's real
    // state.
    cUserSettings::Instance().RememberMute(sound->IsMuted());
}

void ToggleFullscreen() {
    Engine::cWindow& window = Engine::cWindow::Instance();
    window.SetFullscreen(!window.IsFullscreen());
    // Remembers the window's own answer after the request rather than the value asked for.
    cUserSettings::Instance().RememberFullscreen(window.IsFullscreen());
}

void ChooseResolution(std::int32_t width, std::int32_t height) {
    Engine::cWindow& window = Engine::cWindow::Instance();
    // Full screen is left before the size is applied, so the chosen size is a window's.
    if (window.IsFullscreen()) window.SetFullscreen(false);
    window.ApplyWindowMode(width, height);
    cUserSettings::Instance().RememberWindowSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
}

void ShowVSyncState(const std::string& button) {
    Engine::cUIButton* shown = Engine::cGUIManager::Instance().FindButton(button);
    if (shown != nullptr) shown->SetText(cUserSettings::Instance().Options().vsync ? kVSyncOnText : kVSyncOffText);
}

void ToggleVSync(const std::string& button) {
    const bool on = !cUserSettings::Instance().Options().vsync;
    // The new state is the opposite of the remembered option, not of the driver's; the engine
    // config is set first and then applied.
    Engine::cEngineSettings::Instance().config.present_mode = on ? Engine::kPresentWithVSync : Engine::kPresentAtOnce;
    const bool applied = Engine::ApplyPresentMode();
    Engine::LogEngine(std::string("Options: vsync ") + (on ? "on" : "off") +
                      (applied ? "" : " (the driver keeps its own swap interval)"));
    cUserSettings::Instance().RememberVSync(on);
    // Called after RememberVSync, since the caption is read from the user settings.
    ShowVSyncState(button);
}

void ShowHintsState(const std::string& button) {
    Engine::cUIButton* shown = Engine::cGUIManager::Instance().FindButton(button);
    if (shown != nullptr) shown->SetText(cUserSettings::Instance().Options().hints ? kHintsOnText : kHintsOffText);
}

void ToggleHints(const std::string& button) {
    const bool on = !cUserSettings::Instance().Options().hints;
    Engine::LogEngine(std::string("Options: first-time hints ") + (on ? "on" : "off"));
    cUserSettings::Instance().RememberHints(on);
    ShowHintsState(button);
}

// Only stores the volume; no sound call is made here.
void ChooseMusicVolume(float volume) { cUserSettings::Instance().RememberMusicVolume(volume); }

void ChooseEffectsVolume(float volume) { cUserSettings::Instance().RememberEffectsVolume(volume); }

namespace {

// A player who never chose gets the default choice, high quality at 100%.
GraphicsChoice GraphicsInEffect() { return cUserSettings::Instance().Options().graphics.value_or(GraphicsChoice{}); }

void ChooseGraphics(const GraphicsChoice& choice, const std::string& quality_button,
                    const std::string& scale_button) {
    ApplyGraphics(choice);
    cUserSettings::Instance().RememberGraphics(choice);
    Engine::LogEngine("Options: " + Describe(choice));
    // Applied, then remembered and logged, then the captions are read back from the user settings.
    ShowGraphicsChoice(quality_button, scale_button);
}

}  // namespace

void ShowGraphicsChoice(const std::string& quality_button, const std::string& scale_button) {
    const GraphicsChoice choice = GraphicsInEffect();
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    if (Engine::cUIButton* quality = gui.FindButton(quality_button)) {
        quality->SetText(std::string(kQualityCaption) + QualityName(choice.quality));
    }
    if (Engine::cUIButton* scale = gui.FindButton(scale_button)) {
        scale->SetText(std::string(kScaleCaption) + std::to_string(choice.render_scale) + "%");
    }
}

void CycleGraphicsQuality(const std::string& quality_button, const std::string& scale_button) {
    GraphicsChoice choice = GraphicsInEffect();
    // High to medium to low, then back to high: the enum's number drops by one, wrapping at Low.
    choice.quality = choice.quality == eGraphicsQuality::Low ? eGraphicsQuality::High
                                                             : static_cast<eGraphicsQuality>(static_cast<int>(choice.quality) - 1);
    ChooseGraphics(choice, quality_button, scale_button);
}

void CycleRenderScale(const std::string& quality_button, const std::string& scale_button) {
    GraphicsChoice choice = GraphicsInEffect();
    // The first step below the scale in effect, else the largest again.
    int next = kRenderScaleSteps[0];
    // The steps run from large to small, so the first smaller one is next: 100 gives 75, 75 gives
    // 50, 50 finds none and keeps 100, and 60 gives 50.
    for (int step : kRenderScaleSteps) {
        if (step < choice.render_scale) {
            next = step;
            break;
        }
    }
    choice.render_scale = next;
    ChooseGraphics(choice, quality_button, scale_button);
}

namespace {

// The step after now, round and round; the first when now is none of them.
template <std::size_t N>
int NextStep(const int (&steps)[N], int now) {
    for (std::size_t i = 0; i < N; ++i) {
        // Steps {100, 75, 50} with now 50: index 2, (2 + 1) % 3 is 0, so 100.
        if (steps[i] == now) return steps[(i + 1) % N];
    }
    // A value not in the list restarts the cycle at the first step.
    return steps[0];
}

// "Damage taken: 75%" on the button.
void ShowPercent(const std::string& button, const char* caption, int percent) {
    // A name with no button changes nothing.
    if (Engine::cUIButton* shown = Engine::cGUIManager::Instance().FindButton(button)) {
        shown->SetText(caption + std::to_string(percent) + "%");
    }
}

}  // namespace

void ShowDamageTaken(const std::string& button) {
    ShowPercent(button, kDamageTakenCaption, cGameData::Instance().damage_taken_percent);
}

void CycleDamageTaken(const std::string& button) {
    // The next step follows the value cGameData holds now, not the user settings.
    const int next = NextStep(cGameData::kDamageTakenSteps, cGameData::Instance().damage_taken_percent);
    cUserSettings::Instance().RememberDamageTaken(next);
    Engine::LogEngine("Options: damage taken " + std::to_string(next) + "%");
    // The caption reads cGameData's value, not next.
    ShowDamageTaken(button);
}

void ShowPointerSpeed(const std::string& button) {
    ShowPercent(button, kPointerSpeedCaption, cGameData::Instance().pointer_speed_percent);
}

void CyclePointerSpeed(const std::string& button) {
    // As with damage taken, the step follows cGameData's current value.
    const int next = NextStep(cGameData::kPointerSpeedSteps, cGameData::Instance().pointer_speed_percent);
    cUserSettings::Instance().RememberPointerSpeed(next);
    Engine::LogEngine("Options: pointer speed " + std::to_string(next) + "%");
    ShowPointerSpeed(button);
}

}  // namespace Game
