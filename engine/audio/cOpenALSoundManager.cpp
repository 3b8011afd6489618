/*
 * Implements the sound manager on an OpenAL device and a voice pool: Init opens the device and
 * creates the pool, catalogue loading fills the name-to-record map, and Play or Play3D hands a
 * record's sound to the pool and keeps the returned channel in that record. Master volume and mute
 * both become the listener gain through ApplyMasterGain. Group volumes are stored here and pushed
 * to the pool whenever it exists, so values set before Init take effect once it succeeds. Without
 * a pool every start is ignored, while loading and lookups still work.
 */
#include "engine/audio/cOpenALSoundManager.h"

#include <cstdio>  // the one terminal line of a silent start

#include "engine/audio/SoundCatalogue.h"
#include "engine/core/cLog.h"
#include "engine/entity/cEntity.h"

namespace Engine {
namespace {

constexpr float kDopplerScale = 1.0f;
constexpr float kDefaultDistanceFactor = 2.0f;

}  // namespace

void cOpenALSoundManager::Init() {
    // A second Init on an open device returns at once, so the pool is not created again.
    if (device.IsOpen()) return;
    if (!device.Open()) {
        LogError("No sound device could be opened; the game runs silent");
        // Printed as well as logged, so a silent start shows on the terminal too.
        std::fputs("brambleby: no sound device could be opened; the game runs silent\n", stderr);
        return;
    }
    pool = std::make_unique<cVoicePool>();
    if (!pool->Create(kVoiceCount)) {
        LogError("The sound device gives no voices; the game runs silent");
        // The device is closed again, so a pool failure ends like a failed open: IsOpen is false
        // and Update does nothing.
        pool.reset();
        device.Close();
        return;
    }
    // Settings made while there was no output are applied now: the listener gain from volume and
    // mute, and each group's stored volume.
    device.Set3DSettings(kDopplerScale, kDefaultDistanceFactor);
    ApplyMasterGain();
    for (eSoundGroup group : {eSoundGroup::Effects, eSoundGroup::Music}) {
        pool->SetGroupVolume(group, group_volumes[GroupIndex(group)]);
    }
}

void cOpenALSoundManager::SetDistanceFactor(float factor) {
    // The negated test rejects NaN as well as zero and negative factors.
    if (!(factor > 0.0f)) {
        LogError("Sound distance factor " + std::to_string(factor) + " ignored: it must be above 0");
        return;
    }
    device.Set3DSettings(kDopplerScale, factor);
}

bool cOpenALSoundManager::LoadCatalogue(const std::string& file_name, const std::string& folder) {
    return ReadSoundCatalogue(folder + file_name, *this);
}

void cOpenALSoundManager::Load2D(const std::string& name, const std::string& file_name, const std::string& folder) {
    Load(name, file_name, folder, false, kRolloffLogarithmic);
}

void cOpenALSoundManager::Load3D(const std::string& name, const std::string& file_name, const std::string& folder,
                                 int32_t rolloff_model) {
    Load(name, file_name, folder, true, rolloff_model);
}

void cOpenALSoundManager::Load(const std::string& name, const std::string& file_name, const std::string& folder,
                               bool is_3d, int32_t rolloff_model) {
    // The first load of a name wins; later loads of it, such as a Sound3D entry after a Sound2D
    // one, are ignored.
    if (sounds.contains(name)) return;
    SoundRecord record;
    // No record is kept for a file that cannot be opened, so GetSound returns null for the name
    // and every start of it is silent.
    if (!record.sound.Open(folder + file_name, is_3d)) {
        LogError("Sound \"" + name + "\" skipped: " + record.sound.path + " cannot be streamed (" +
                 record.sound.Error() + ")");
        return;
    }
    // Only a 3D load applies the given roll-off, and only a valid model replaces the one the
    // opened sound already has.
    if (is_3d && cStreamedSound::IsRolloffModel(rolloff_model)) record.sound.rolloff = rolloff_model;
    record.file_name = file_name;
    sounds.emplace(name, std::move(record));
}

void cOpenALSoundManager::ReleaseAll() {
    // Channels are stopped before the records holding them are dropped; then the failures the pool
    // gathered are logged.
    StopAll();
    sounds.clear();
    WriteStreamFailures();
}

void cOpenALSoundManager::Play(const std::string& name, bool loop, float volume_) {
    if (enabled) Start(name, loop, volume_, Vector3());
}

void cOpenALSoundManager::Play3D(const std::string& name, const Vector3& position, bool loop, float volume_) {
    if (enabled) Start(name, loop, volume_, position);
}

// One voice per sound: a start that still plays gives way to the new one.
void cOpenALSoundManager::Start(const std::string& name, bool loop, float volume_, const Vector3& position) {
    auto found = sounds.find(name);
    // Unknown names and a missing pool both make the start a silent no-op.
    if (found == sounds.end() || !pool) return;
    SoundRecord& record = found->second;
    // The old channel is stopped before the record's handle is replaced, since afterwards Stop and
    // IsPlaying could no longer reach it.
    record.channel.Stop();
    record.channel = pool->Start(record.sound, loop, volume_, position);
}

void cOpenALSoundManager::Stop(const std::string& name) {
    if (const SoundRecord* record = Find(name)) record->channel.Stop();
}

void cOpenALSoundManager::StopAll() {
    for (const auto& [name, record] : sounds) record.channel.Stop();
}

bool cOpenALSoundManager::IsPlaying(const std::string& name) const {
    const SoundRecord* record = Find(name);
    return record != nullptr && record->channel.IsPlaying();
}

void cOpenALSoundManager::SetRolloff(const std::string& name, int32_t rolloff_model) {
    SoundRecord* record = GetSound(name);
    // An invalid model is ignored without a log line, unlike bad distances; this also sets the
    // model on 2D sounds.
    if (record != nullptr && cStreamedSound::IsRolloffModel(rolloff_model)) record->sound.rolloff = rolloff_model;
}

void cOpenALSoundManager::SetMinMaxDistance(const std::string& name, float minimum, float maximum) {
    SoundRecord* record = GetSound(name);
    if (record == nullptr) return;
    // Negated tests reject NaN too: 0 to 10 is refused because the minimum must be above 0, while
    // 5 to 5 is accepted.
    if (!(minimum > 0.0f) || !(maximum >= minimum)) {
        LogError("Sound \"" + name + "\": distances " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                 " ignored: the minimum must be above 0 and at most the maximum");
        return;
    }
    record->sound.min_distance = minimum;
    record->sound.max_distance = maximum;
}

SoundRecord* cOpenALSoundManager::GetSound(const std::string& name) {
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

const SoundRecord* cOpenALSoundManager::Find(const std::string& name) const {
    auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

void cOpenALSoundManager::Update() {
    if (!device.IsOpen()) return;
    // Without a listener the last position given stays in effect.
    if (listener != nullptr) device.SetListenerPosition(listener->position);
    WriteStreamFailures();
}

bool cOpenALSoundManager::SetMute(bool mute) {
    muted = mute;
    ApplyMasterGain();
    // Muting disables starts and unmuting enables them again, overriding an earlier
    // SetEnabled(false); the result is the new enabled state.
    enabled = !mute;
    return enabled;
}

bool cOpenALSoundManager::IsMuted() const {
    return muted;
}

void cOpenALSoundManager::SetVolume(float volume_) {
    volume = volume_;
    ApplyMasterGain();
}

void cOpenALSoundManager::SetEnabled(bool enabled_) {
    enabled = enabled_;
}

float cOpenALSoundManager::GetVolume() const {
    return volume;
}

void cOpenALSoundManager::SetListener(const cEntity* entity) {
    listener = entity;
}

void cOpenALSoundManager::SetGroup(const std::string& name, eSoundGroup group) {
    if (SoundRecord* record = GetSound(name)) record->sound.group = group;
}

void cOpenALSoundManager::SetGroupVolume(eSoundGroup group, float volume_) {
    // Stored even without a pool, so Init can apply it later.
    group_volumes[GroupIndex(group)] = volume_;
    if (pool) pool->SetGroupVolume(group, volume_);
}

float cOpenALSoundManager::GetGroupVolume(eSoundGroup group) const {
    return group_volumes[GroupIndex(group)];
}

cOpenALSoundManager::~cOpenALSoundManager() {
    // Records and their channels go first, then the pool, and the device is closed last.
    ReleaseAll();
    pool.reset();
    device.Close();
}

void cOpenALSoundManager::ApplyMasterGain() {
    // Mute zeroes the gain without touching volume: at volume 0.7 a muted gain is 0, and unmuting
    // restores 0.7.
    device.SetListenerGain(muted ? 0.0f : volume);
}

void cOpenALSoundManager::WriteStreamFailures() {
    if (!pool) return;
    for (const std::string& line : pool->TakeFailures()) LogEngine(line);
}

}  // namespace Engine
