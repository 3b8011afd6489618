// Fuzz target: a GUI layout file through cGUIManager::LoadLayout, on the
// null device with the scene renderer drawing the GUI's layers. The screen
// then lives for a second as a player would use it: the mouse passes over
// the whole window clicking, keys type into whatever box has the focus, the
// pad's focus walks the buttons and clicks, and every frame is drawn; last
// the GUI is cleared, which must give every element back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when elements stay out of their pools

#include "engine/platform/VirtualKeys.h"
#include "fuzz/HeadlessGame.h"

namespace {

constexpr int kFrames = 30;
constexpr int kTyped[] = {'B', '7', Engine::kVK_BACK, Engine::kVK_RETURN, Engine::kVK_TAB, Engine::kVK_SPACE};

// One frame of a player's hands on the screen.
void Use(Engine::cGUIManager& gui, int frame) {
    FuzzSupport::HeadlessGame::SweepHand(frame);
    Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    const int key = kTyped[frame % std::size(kTyped)];
    if (frame % 2 == 0) keys.KeyDown(key);
    if (frame % 2 == 1) keys.KeyUp(kTyped[(frame - 1) % std::size(kTyped)]);
    if (frame % 7 == 3) gui.PadFocus().Move(static_cast<Engine::cPadFocus::eDirection>(frame % 4));
    if (frame % 11 == 5) gui.PadFocus().Click();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame game("fuzz_gui_layout", {});
    Engine::cLog::Destroy();
    Engine::cGUIManager& gui = Engine::cGUIManager::Instance();
    gui.LoadLayout(game.folder.Write("Layout.xml", data, size).string());
    for (int frame = 0; frame < kFrames; ++frame) {
        Engine::cKeyboardState::Instance().Age(FuzzSupport::HeadlessGame::kDt);
        Engine::cMouseState::Instance().Age();
        Use(gui, frame);
        gui.Update(FuzzSupport::HeadlessGame::kDt);
        FuzzSupport::HeadlessGame::DrawFrame();
    }
    gui.Clear();
    Engine::cKeyboardState::Instance().Clear();
    Engine::cMouseState::Instance().Clear();
    if (gui.ElementsInUse() != 0) std::abort();
    return 0;
}
