#include "game/states/cVolumeSlider.h"

#include <algorithm>

#include "app/OptionActions.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/cMouseState.h"
#include "engine/ui/cGUIManager.h"

namespace Game {

void cVolumeSlider::Build(const std::string& left_end, const std::string& right_end, const std::string& knob_name) {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    left_marker = gui.FindButton(left_end);
    right_marker = gui.FindButton(right_end);
    knob = gui.FindButton(knob_name);
    knob_held = false;
    dragged = false;
    gui.SetButtonHoverCallback(knob_name, [this](auto*) { knob_held = true; });
    gui.SetButtonAdjustCallback(knob_name, [this](auto*, int step) { Nudge(step); });
}

// A pad's left or right on the focused knob: one step of the player's volume, remembered at once.
void cVolumeSlider::Nudge(int step) {
    Engine::iSoundManager* sound = Engine::GetSoundManager();
    if (sound == nullptr) return;
    const float players_volume = last_share > 0.0f ? sound->GetVolume() / last_share : sound->GetVolume();
    const float volume = std::clamp(players_volume + static_cast<float>(step) * kPadStep, 0.0f, 1.0f);
    sound->SetVolume(volume * last_share);
    ChooseMusicVolume(volume);
}

void cVolumeSlider::Forget() {
    left_marker = right_marker = knob = nullptr;
    knob_held = false;
    dragged = false;
}

void cVolumeSlider::Update(float share) {
    last_share = share;
    if (left_marker == nullptr || right_marker == nullptr || knob == nullptr) return;
    const float left = left_marker->posX;
    const float right = right_marker->posX;
    const bool button_down = Engine::cMouseState::Instance().IsButtonDown(0);
    if (!button_down && knob_held && dragged) ChooseMusicVolume(dragged_volume);
    if (!button_down) {
        knob_held = false;
        dragged = false;
    }
    if (button_down && knob_held) {
        Drag(left, right, share);
    } else {
        left_marker->SetPosition({left, kParkedMarkerY});
        right_marker->SetPosition({right, kParkedMarkerY});
        PlaceKnob(left, right, share);
    }
    left_marker->SetVisible(false);
    right_marker->SetVisible(false);
}

// The pointer is measured over the viewport, so a letterboxed picture keeps
// the knob under it.
void cVolumeSlider::Drag(float left, float right, float share) {
    const Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    const float width = gui.Viewport().right - gui.Viewport().left;
    if (width <= 0.0f) return;
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    const Engine::UISliderTrack track{left, right};
    const float x = track.Clamp(gui.ToGUIPixels(mouse.X(), mouse.Y()).x / width);
    knob->SetPosition({x, knob->posY});
    dragged = true;
    dragged_volume = track.ValueAt(x);
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->SetVolume(dragged_volume * share);
}

void cVolumeSlider::PlaceKnob(float left, float right, float share) {
    const Engine::iSoundManager* sound = Engine::GetSoundManager();
    const float volume = sound != nullptr ? sound->GetVolume() : 1.0f;
    const float players_volume = share > 0.0f ? volume / share : volume;
    knob->SetPosition({Engine::UISliderTrack{left, right}.KnobAt(players_volume), knob->posY});
}

}  // namespace Game
