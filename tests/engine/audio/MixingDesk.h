#pragma once
// MixingDesk: the recording sound manager of the tests with a master volume,
// the music's and the effects' volumes and a mute switch that answer what was
// last set.

#include <string>
#include <vector>

#include "tests/engine/audio/RecordingSounds.h"

// RecordingSounds with volumes and a mute switch that answer what was set;
// the volume handed in is the music's, the one the menus' music slider sets.
// StopAll is written down as "stop all".
class MixingDesk : public RecordingSounds {
public:
    MixingDesk(std::vector<std::string>& log, float& volume_out, bool& muted_out)
        : RecordingSounds(log), events(log), volume(volume_out), muted(muted_out) {}
    void StopAll() override { events.push_back("stop all"); }
    bool SetMute(bool mute) override {
        muted = mute;
        return true;
    }
    bool IsMuted() const override { return muted; }
    void SetVolume(float v) override { master = v; }
    float GetVolume() const override { return master; }
    void SetGroupVolume(Engine::eSoundGroup group, float v) override {
        (group == Engine::eSoundGroup::Music ? volume : effects) = v;
    }
    float GetGroupVolume(Engine::eSoundGroup group) const override {
        return group == Engine::eSoundGroup::Music ? volume : effects;
    }

    float master = 1.0f;
    float effects = 1.0f;

private:
    std::vector<std::string>& events;
    float& volume;
    bool& muted;
};
