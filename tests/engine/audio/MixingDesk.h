#pragma once
// MixingDesk: the recording sound manager of the tests with a master volume
// and a mute switch that answer what was last set.

#include <string>
#include <vector>

#include "tests/engine/audio/RecordingSounds.h"

// RecordingSounds with a volume and a mute switch that answer what was set;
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
    void SetVolume(float v) override { volume = v; }
    float GetVolume() const override { return volume; }

private:
    std::vector<std::string>& events;
    float& volume;
    bool& muted;
};
