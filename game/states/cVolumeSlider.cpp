/*
 * Volume slider behaviour. Build finds the two end markers and the knob, sets the sound group, and
 * installs callbacks: hovering grabs the knob, and the pad's adjust calls Nudge. Each Update takes
 * the share of the player's volume that sounds now. While the knob is held with the button down,
 * Drag sets the sound from the pointer; otherwise the knob is placed from the group's sounding
 * volume. The player's volume is saved through Choose only when a drag ends or a pad step is
 * taken.
 */
#include "game/states/cVolumeSlider.h"

#include <algorithm>

#include "app/OptionActions.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/platform/cMouseState.h"
#include "engine/ui/cGUIManager.h"

namespace Game {

void cVolumeSlider::Build(const std::string& left_end, const std::string& right_end, const std::string& knob_name,
                          Engine::eSoundGroup volume_group) {
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    left_marker = gui.FindButton(left_end);
    right_marker = gui.FindButton(right_end);
    knob = gui.FindButton(knob_name);
    group = volume_group;
    knob_held = false;
    dragged = false;
    gui.SetButtonHoverCallback(knob_name, [this](auto*) { knob_held = true; });
    gui.SetButtonAdjustCallback(knob_name, [this](auto*, int step) { Nudge(step); });
}

// A pad's left or right on the focused knob: one step of the player's volume, remembered at once.
void cVolumeSlider::Nudge(int step) {
    if (Engine::GetSoundManager() == nullptr) return;
    const float sounding = SoundingVolume();
    // Dividing by the share of the last Update gives back the player's volume. A sound of 0.2 at a
    // share of 0.25 is 0.8, and a +1 step makes it 0.85, which sounds at 0.2125 and is saved. A
    // share of 0 takes the sounding volume as it is.
    const float players_volume = last_share > 0.0f ? sounding / last_share : sounding;
    const float volume = std::clamp(players_volume + static_cast<float>(step) * kPadStep, 0.0f, 1.0f);
    SetSoundingVolume(volume * last_share);
    Choose(volume);
}

void cVolumeSlider::Forget() {
    left_marker = right_marker = knob = nullptr;
    knob_held = false;
    dragged = false;
}

void cVolumeSlider::Update(float share) {
    last_share = share;
    // The share is kept before this check, so Nudge has it even when a button is missing.
    if (left_marker == nullptr || right_marker == nullptr || knob == nullptr) return;
    const float left = left_marker->posX;
    const float right = right_marker->posX;
    const bool button_down = Engine::cMouseState::Instance().IsButtonDown(0);
    // A release after a drag saves the dragged volume. This has to happen before the flags are
    // cleared below, or the choice would be lost.
    if (!button_down && knob_held && dragged) Choose(dragged_volume);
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
    // A viewport of zero width would divide by zero, so the frame is skipped.
    if (width <= 0.0f) return;
    const Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    const Engine::UISliderTrack track{left, right};
    // The pointer's x as a fraction of the viewport width, held to the track between the markers.
    const float x = track.Clamp(gui.ToGUIPixels(mouse.X(), mouse.Y()).x / width);
    knob->SetPosition({x, knob->posY});
    dragged = true;
    dragged_volume = track.ValueAt(x);
    // Only the sound follows the drag; the volume is saved on release.
    SetSoundingVolume(dragged_volume * share);
}

void cVolumeSlider::PlaceKnob(float left, float right, float share) {
    const float volume = SoundingVolume();
    // The same share guard as Nudge, so the knob shows the player's volume and not the lowered
    // one.
    const float players_volume = share > 0.0f ? volume / share : volume;
    knob->SetPosition({Engine::UISliderTrack{left, right}.KnobAt(players_volume), knob->posY});
}

float cVolumeSlider::SoundingVolume() const {
    const Engine::iSoundManager* sound = Engine::GetSoundManager();
    // Without a sound manager the volume reads as full.
    return sound != nullptr ? sound->GetGroupVolume(group) : 1.0f;
}

void cVolumeSlider::SetSoundingVolume(float volume) const {
    if (Engine::iSoundManager* sound = Engine::GetSoundManager()) sound->SetGroupVolume(group, volume);
}

void cVolumeSlider::Choose(float volume) const {
    // Any group other than Music is saved as the effects volume.
    if (group == Engine::eSoundGroup::Music) {
        ChooseMusicVolume(volume);
    } else {
        ChooseEffectsVolume(volume);
    }
}

}  // namespace Game
