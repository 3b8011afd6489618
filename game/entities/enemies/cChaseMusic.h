#pragma once
// cChaseMusic: the music of a chase. When the first chaser sets out, the kid
// starts the chase ("ChaserMusic" loops in place of the level music and her
// light takes the chase colour). While chasers run, the music's volume
// follows the one nearest the kid: quiet while it is a screen away, full as
// it reaches her. When the last chaser stops at the end of its path the
// chase is over and the kid brings the level music back; when the kid dies
// the chase music stops at once, for the death's own music. A chaser torn
// down with its level just leaves: the state's exit silences everything.
//
// The leading chaser is the nearest that reported; a chaser nearer than the
// leader takes the lead at once, so the volume lags the nearest by at most
// one frame whatever the order of the updates.

#include "engine/core/Singleton.h"

namespace Game {

class cKid;

class cChaseMusic : public Engine::Singleton<cChaseMusic> {
    friend class Engine::Singleton<cChaseMusic>;

public:
    // The volume ranges from kQuietest at kFar units and beyond to 1.0 at kNear and nearer.
    static constexpr float kQuietest = 0.35f;
    static constexpr float kNear = 2.0f;
    static constexpr float kFar = 24.0f;

    // Why a chaser stops running.
    enum class eLeave { PathEnded, KidDied, TornDown };

    // The volume for a chaser distance units from the kid.
    static float VolumeAt(float distance);

    // A chaser sets out after kid; the first one starts the kid's chase.
    void Join(const void* chaser, cKid* kid);
    // A running chaser is distance units from the kid; the leader sets the volume.
    void Hear(const void* chaser, float distance);
    // A chaser stops running, for a reason.
    void Leave(const void* chaser, eLeave why);

    int Runners() const { return runners; }
    // The volume last given to the chase music.
    float Volume() const { return volume; }

private:
    cChaseMusic() = default;
    // Sets the chase music's volume on its playing channel.
    void ApplyVolume(float value);
    void Forget();

    int runners = 0;
    cKid* chased = nullptr;
    const void* leader = nullptr;
    float leader_distance = 0.0f;
    float volume = 1.0f;
};

}  // namespace Game
