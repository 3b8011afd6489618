// Fuzz target: the tuning files ("Kid.xml", "KidLight.xml", "Stroke.xml",
// "GameCamera.xml", "Gamepad.xml") as play reads them. The input is written
// in place of all five; each reader takes only the element named like its
// file, so an input tunes whichever of them its root names (the seeds are
// the shipped files). Then the play level runs for eight seconds of a fixed
// hand walking, slashing, grabbing, pausing and pushing a pad's sticks (see
// HeadlessGame), so that every value is used the way the game uses it.
#include <cstddef>
#include <cstdint>

#include "fuzz/HeadlessGame.h"

namespace {

constexpr const char* kTuningFiles[] = {"Kid.xml", "KidLight.xml", "Stroke.xml", "GameCamera.xml", "Gamepad.xml"};
constexpr int kFrames = 240;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame play("fuzz_tuning", {"XML_Game"});
    for (const char* file : kTuningFiles) play.folder.Write(std::string("GameData/XML_Game/") + file, data, size);
    play.Play(kFrames);
    return 0;
}
