/*
 * Shares one chase's music among every running chaser: Join counts them in, Hear lets the nearest
 * set the volume, and Leave ends the chase or silences it.
 */
#include "game/entities/enemies/cChaseMusic.h"

#include <algorithm>
#include <string>

#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "game/data/SoundNames.h"
#include "game/entities/kid/cKid.h"

namespace Game {

namespace {
const std::string kChaseMusic(Content::kChaseMusic);
}  // namespace

// For example, at 13 units the nearness is (24 - 13) / 22 = 0.5, giving 0.35 + 0.65 * 0.5 = 0.675.
float cChaseMusic::VolumeAt(float distance) {
    const float nearness = std::clamp((kFar - distance) / (kFar - kNear), 0.0f, 1.0f);
    return kQuietest + (1.0f - kQuietest) * nearness;
}

void cChaseMusic::Join(const void* chaser, cKid* kid) {
    ++runners;
    // Only the first runner, or one joining after the kid was forgotten, starts the kid's chase
    // and resets the lead.
    if (runners == 1 || chased == nullptr) {
        chased = kid;
        leader = chaser;
        leader_distance = kFar;
        volume = 1.0f;
        if (chased != nullptr) chased->StartChase();
    }
}

void cChaseMusic::Hear(const void* chaser, float distance) {
    // A report is ignored when no one runs, or when it comes from another chaser farther than the
    // leader. With no leader, any report takes the lead.
    if (runners == 0 || (leader != nullptr && chaser != leader && distance > leader_distance)) return;
    leader = chaser;
    leader_distance = distance;
    ApplyVolume(VolumeAt(distance));
}

void cChaseMusic::Leave(const void* chaser, eLeave why) {
    if (runners == 0) return;
    // A death silences the music and forgets every runner at once, whatever the count.
    if (why == eLeave::KidDied) {
        if (Engine::iSoundManager* sounds = Engine::GetSoundManager()) sounds->Stop(kChaseMusic);
        Forget();
        return;
    }
    --runners;
    // A leaving leader frees the lead, so the next report from any runner sets the volume.
    if (chaser == leader) {
        leader = nullptr;
        leader_distance = kFar;
    }
    if (runners > 0) return;
    // Only a chase that ended along its path asks the kid to bring back the level music. A
    // teardown just forgets.
    if (why == eLeave::PathEnded && chased != nullptr) chased->EndChase();
    Forget();
}

void cChaseMusic::ApplyVolume(float value) {
    volume = value;
    Engine::iSoundManager* sounds = Engine::GetSoundManager();
    Engine::SoundRecord* record = sounds != nullptr ? sounds->GetSound(kChaseMusic) : nullptr;
    if (record != nullptr) record->channel.SetVolume(value);
}

void cChaseMusic::Forget() {
    runners = 0;
    chased = nullptr;
    leader = nullptr;
    leader_distance = kFar;
}

}  // namespace Game
