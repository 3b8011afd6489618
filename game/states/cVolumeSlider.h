#pragma once
// cVolumeSlider: a volume slider of an options panel, for the music or for
// the effects (one sound group's volume), three buttons
// of the layout: two end markers that mark the track and stay hidden, and
// the knob. The knob is grabbed when the pointer passes over it (the
// layout's hover callback) and follows the pointer along the track while the
// left button stays down, setting the volume; otherwise it stands where the
// current volume puts it.
//
// The group may play at a share of the player's volume (the pause menu
// lowers the music): the knob always shows and sets the player's volume, the sound
// gets that share of it. Ends that coincide give a knob that cannot move
// and a volume of 0 while dragged, never a division by zero. The volume the
// knob is let go at is the player's choice, remembered for the next run. With
// a pad, left and right on the focused knob step the volume by kPadStep.

#include <string>

#include "engine/audio/eSoundGroup.h"

namespace Engine {
class cUIButton;
}

namespace Game {

class cVolumeSlider {
public:
    // Where the end markers wait while nobody drags the knob: below the picture.
    static constexpr float kParkedMarkerY = 10.0f;
    static constexpr float kPadStep = 0.05f;

    // Finds the three buttons of the loaded layout (a missing one is logged
    // and leaves the slider inert) and installs the knob's hover callback;
    // the slider then sets the group's volume.
    void Build(const std::string& left_end, const std::string& right_end, const std::string& knob_name,
               Engine::eSoundGroup volume_group);
    void Forget();
    // One frame of the slider; share is the part of the player's volume that sounds now.
    void Update(float share);

    // The knob is grabbed.
    bool knob_held = false;

    // One pad step of the player's volume up (+1) or down (-1).
    void Nudge(int step);

private:
    void Drag(float left, float right, float share);
    void PlaceKnob(float left, float right, float share);
    // The volume the group sounds at now, and setting it.
    float SoundingVolume() const;
    void SetSoundingVolume(float volume) const;
    // Remembers the player's volume for the next run.
    void Choose(float volume) const;

    Engine::cUIButton* left_marker = nullptr;
    Engine::cUIButton* right_marker = nullptr;
    Engine::cUIButton* knob = nullptr;
    Engine::eSoundGroup group = Engine::eSoundGroup::Music;
    // The knob moved in this drag, to the player's volume below.
    bool dragged = false;
    float dragged_volume = 1.0f;
    // The share of the player's volume that sounds now, as the last update gave it.
    float last_share = 1.0f;
};

}  // namespace Game
