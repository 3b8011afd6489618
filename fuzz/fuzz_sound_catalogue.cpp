// Fuzz target: the sound catalogue ("SoundData.xml") through the OpenAL
// sound manager with OpenAL Soft's null output (the sound logic runs, nothing
// is heard). The target's folder sees the shipped GameData, so the shipped
// catalogue (the seed) opens the real sound files; any other name is part of
// the test. Each input: the catalogue is read into a manager emptied first,
// a few of the game's sounds and the catalogue's default name are played in
// 2D, in 3D and looped, the streams are pumped, and everything is stopped and
// released.
#include <stdlib.h>  // setenv: OpenAL Soft reads its driver from the environment

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/SoundCatalogue.h"
#include "engine/audio/SoundManagerAccess.h"
#include "engine/audio/iSoundManager.h"
#include "engine/core/cLog.h"
#include "fuzz/FuzzFolder.h"
#include "game/data/SoundNames.h"

namespace {

constexpr std::string_view kPlayed[] = {Game::Content::kMainMenuMusic, Game::Content::kSlashHitSound,
                                        Game::Content::kGhostHitSound, "noname"};
constexpr int kPumps = 3;

struct Speakers {
    Speakers() : folder("fuzz_sound_catalogue") {
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_LOGLEVEL", "0", 1);
        folder.LinkGameData({});
        Engine::CreateSoundManager();
    }
    ~Speakers() { Engine::DestroySoundManager(); }

    FuzzSupport::FuzzFolder folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Speakers speakers;
    Engine::cLog::Destroy();
    Engine::iSoundManager& sounds = *Engine::GetSoundManager();
    sounds.ReleaseAll();
    Engine::ReadSoundCatalogue(speakers.folder.Write("SoundData.xml", data, size).string(), sounds);
    for (std::string_view name : kPlayed) {
        sounds.Play(std::string(name), false, 1.0f);
        sounds.Play3D(std::string(name), {1.0f, 0.0f, -2.0f}, true, 0.5f);
    }
    for (int pump = 0; pump < kPumps; ++pump) sounds.Update();
    sounds.StopAll();
    sounds.ReleaseAll();
    return 0;
}
