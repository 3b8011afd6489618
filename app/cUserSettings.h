#pragma once
// cUserSettings: the options the player chose, remembered between runs.
//
// The shipped settings.xml holds the game's defaults and is never written.
// What the player changes in the options panels (the window size, full
// screen, sound on or off, the music and effects volumes, vsync, the graphics quality and
// render scale, the controls of cControls, the damage assist, the pad
// pointer's speed, the first-time hints) is saved at once, and
// atomically, to $XDG_CONFIG_HOME/brambleby/settings.xml
// (~/.config/brambleby/settings.xml by default), and read over the shipped
// values at the next start: an attribute the player's file holds wins, one it
// lacks keeps the shipped value. Both files have the same form, one element
// "Settings" inside any root:
//
//   <Config><Settings width="1280" height="720" fullscreen="false" VSync="true"
//                     Mute="false" MusicVolume="0.8" EffectsVolume="1" GraphicsQuality="high"
//                     RenderScale="100" DamageTaken="100" PointerSpeed="100" Hints="true"><Controls .../></Settings></Config>
//
// The graphics have no shipped value: until the player's file holds them,
// the first run's measurement chooses them (cGraphicsCalibration).
//
// The shipped file also carries the game-wide switches VSync (wait for the
// display's retrace), PauseOnFocusLoss (the pause menu opens when the window
// loses the focus in play) and MuteOnFocusLoss (the sound is muted until the
// focus comes back); a player's file may override them too.
//
// A player's file that cannot be parsed is set aside whole with a log line,
// and the shipped settings are used (the next change the player makes writes
// a good file over it); a single value that makes no sense (a width of 0, a
// volume of "loud") is logged and left out. Saving keeps whatever else the
// player's file holds.

#include <optional>
#include <string>

#include "app/GraphicsOptions.h"
#include "engine/core/Singleton.h"

namespace tinyxml2 {
class XMLElement;
}

namespace Game {

// What the player may choose, after both files were read.
struct PlayerOptions {
    unsigned width = 0;  // 0: the shipped file decides
    unsigned height = 0;
    bool fullscreen = false;
    bool vsync = true;
    bool muted = false;
    float music_volume = 1.0f;
    float effects_volume = 1.0f;
    bool pause_on_focus_loss = true;
    bool mute_on_focus_loss = false;
    bool hints = true;  // the first-time hints of play
    std::optional<GraphicsChoice> graphics;  // nothing until chosen or measured
};

class cUserSettings : public Engine::Singleton<cUserSettings> {
public:
    // $XDG_CONFIG_HOME/brambleby/settings.xml; empty when there is no home to keep it in.
    static std::string DefaultPath();

    // Reads the switches of the shipped file, then the player's file (when
    // there is one) over them. The window and sound values of the player's
    // file are kept apart until start-up asks for them.
    void Load(const std::string& shipped_path, const std::string& player_path);
    // The player's window size and mode over the ones start-up read from the
    // shipped file; untouched where the player's file says nothing. True when
    // the player's file gave the size.
    bool ReadWindowOver(unsigned& width, unsigned& height, bool& fullscreen) const;
    // Start-up's last word on the sound, after the developer settings: the
    // player's mute and volumes where the file holds them. Then remembers the
    // sound as it is.
    void ApplySound();

    // The window start-up opened, the one a save keeps until the player picks another.
    void StartedWith(unsigned width, unsigned height, bool fullscreen);

    // The options panels tell each change; every one saves the file. A
    // window size is chosen for a window: it leaves full screen.
    void RememberWindowSize(unsigned width, unsigned height);
    void RememberFullscreen(bool on);
    void RememberMute(bool muted);
    void RememberMusicVolume(float volume);
    void RememberEffectsVolume(float volume);
    void RememberVSync(bool on);
    // The first-time hints of play on or off.
    void RememberHints(bool on);
    void RememberGraphics(const GraphicsChoice& choice);
    // The bindings and switches of cControls as they are now.
    void RememberControls();
    // The "Damage taken" assist (100, 75 or 50 per cent), in effect at once.
    void RememberDamageTaken(int percent);
    // The pad pointer's speed (50 to 200 per cent), in effect at once.
    void RememberPointerSpeed(int percent);

    // Writes every option to the player's file; false, logged, when it cannot.
    bool Save() const;

    const PlayerOptions& Options() const { return options; }
    const std::string& Path() const { return player_path; }

private:
    friend class Engine::Singleton<cUserSettings>;
    cUserSettings() = default;

    // What a player's file says about the window and the sound, where it says it.
    struct PlayerChoices {
        std::optional<unsigned> width;
        std::optional<unsigned> height;
        std::optional<bool> fullscreen;
        std::optional<bool> muted;
        std::optional<float> music_volume;
        std::optional<float> effects_volume;
    };

    void ReadGraphics(const tinyxml2::XMLElement& settings);

    void ReadSwitches(const tinyxml2::XMLElement& settings, const std::string& file);
    void ReadPlayerFile();
    // Sets the options' attributes on the element, keeping its others.
    void WriteOptions(tinyxml2::XMLElement& settings) const;

    PlayerOptions options;
    PlayerChoices choices;
    std::string player_path;
};

}  // namespace Game
