#include "app/OptionActions.h"

#include "app/cUserSettings.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/gl/DeviceLayer.h"
#include "engine/ui/cGUIManager.h"
#include "engine/ui/cUIButton.h"

namespace Game {

void ShowMuteState(const std::string& button) {
    const Engine::iSoundManager* sound = Engine::GetSoundManager();
    const bool muted = sound != nullptr && sound->IsMuted();
    Engine::cGUIManager::Instance().SetElementTexture(button, muted ? kMutedLook : kSoundOnLook);
}

void ToggleMute(const std::string& button) {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    if (sound == nullptr) return;
    sound->SetMute(!sound->IsMuted());
    ShowMuteState(button);
    cUserSettings::Instance().RememberMute(sound->IsMuted());
}

void ToggleFullscreen() {
    Engine::cWindow& window = Engine::cWindow::Instance();
    window.SetFullscreen(!window.IsFullscreen());
    cUserSettings::Instance().RememberFullscreen(window.IsFullscreen());
}

void ChooseResolution(std::int32_t width, std::int32_t height) {
    Engine::cWindow& window = Engine::cWindow::Instance();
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
    Engine::cEngineSettings::Instance().config.present_mode = on ? Engine::kPresentWithVSync : Engine::kPresentAtOnce;
    const bool applied = Engine::ApplyPresentMode();
    Engine::LogEngine(std::string("Options: vsync ") + (on ? "on" : "off") +
                      (applied ? "" : " (the driver keeps its own swap interval)"));
    cUserSettings::Instance().RememberVSync(on);
    ShowVSyncState(button);
}

void ChooseMusicVolume(float volume) { cUserSettings::Instance().RememberMusicVolume(volume); }

}  // namespace Game
