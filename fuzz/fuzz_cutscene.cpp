// Fuzz target: the cutscene file ("Cutscenes/cutscenes.xml") through
// cCutscene::Read, for the stories the game asks for: a level's intro
// ("Level0") and the closing story ("Final"). Each story read plays on the
// null device, drawn every frame, for up to a minute in steps of a tenth of a
// second: the left button is held for a while (every rest cut short) and a
// skip comes late. Then the story is destroyed and the GUI cleared, which
// must give every picture back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when pictures stay out of their pools

#include "fuzz/HeadlessGame.h"
#include "game/states/cCutscene.h"

namespace {

constexpr float kStep = 0.1f;
constexpr int kLongestFrames = 600;
constexpr int kSkipFrame = 300;
constexpr const char* kStories[] = {"Level0", "Final"};

void Play(Game::cCutscene& story) {
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    for (int frame = 0; frame < kLongestFrames && !story.Finished(); ++frame) {
        mouse.Age();
        if (frame == 20) mouse.ButtonDown(0);
        if (frame == 120) mouse.ButtonUp(0);
        if (frame == kSkipFrame) story.Skip();
        story.Update(kStep);
        FuzzSupport::HeadlessGame::DrawFrame();
    }
    mouse.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame game("fuzz_cutscene", {});
    Engine::cLog::Destroy();
    const std::string path = game.folder.Write("cutscenes.xml", data, size).string();
    for (const char* name : kStories) {
        std::unique_ptr<Game::cCutscene> story = Game::cCutscene::Read(path, name);
        if (story == nullptr) continue;
        Play(*story);
        story->Destroy();
    }
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    gui.Clear();
    if (gui.ElementsInUse() != 0) std::abort();
    return 0;
}
