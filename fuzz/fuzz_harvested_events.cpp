// Fuzz target: the harvested play-test file ("GameData/PlayTestInfo/
// HarvestedInfo.txt"), the run of 14-byte death records the play-test server
// collects. The reader must give, for every level and kind, exactly the
// records of the file that are whole and of that level and kind, in order
// and at most as many as asked for (counted here from the bytes themselves).
// Then the scene editor opens Level0, goes into its deaths view (the button
// clicked as a user clicks it), shows the kid's and the enemies' clouds made
// from the file, draws them for a while and takes them away, as a user does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when the reader disagrees with the bytes
#include <cstring>

#include "engine/platform/VirtualKeys.h"
#include "engine/ui/cUIElementBase.h"
#include "fuzz/HeadlessGame.h"
#include "game/editor/HarvestedEvents.h"
#include "game/states/cGameState_SceneEditor.h"

namespace {

constexpr const char* kHarvestedName = "GameData/PlayTestInfo/HarvestedInfo.txt";
constexpr const char* kDeathsButton = "LeftPanel_button_12";
constexpr int kEditorFrames = 24;
constexpr std::size_t kSmallLimit = 3;

// Released 1 toggles the kid's cloud, released 2 the enemies': each shown, drawn for a while, hidden.
struct KeyStep {
    int frame;
    int key;
    bool down;
};
constexpr KeyStep kKeySteps[] = {{4, Engine::kVK_1, true},   {5, Engine::kVK_1, false},  {8, Engine::kVK_2, true},
                                 {9, Engine::kVK_2, false},  {16, Engine::kVK_1, true},  {17, Engine::kVK_1, false},
                                 {20, Engine::kVK_2, true},  {21, Engine::kVK_2, false}};

// The count of whole records of level and kind in the bytes, at most limit.
std::size_t CountRecords(const uint8_t* data, std::size_t size, uint8_t level, uint8_t kind, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t at = 0; at + Game::kHarvestedRecordSize <= size && count < limit; at += Game::kHarvestedRecordSize) {
        if (data[at] == level && data[at + 1] == kind) ++count;
    }
    return count;
}

// The first record's x (bit for bit) of level and kind in the bytes; false when there is none.
bool FirstX(const uint8_t* data, std::size_t size, uint8_t level, uint8_t kind, uint32_t& bits) {
    for (std::size_t at = 0; at + Game::kHarvestedRecordSize <= size; at += Game::kHarvestedRecordSize) {
        if (data[at] != level || data[at + 1] != kind) continue;
        bits = uint32_t(data[at + 2]) | uint32_t(data[at + 3]) << 8 | uint32_t(data[at + 4]) << 16 |
               uint32_t(data[at + 5]) << 24;
        return true;
    }
    return false;
}

void CheckReader(const std::string& path, const uint8_t* data, std::size_t size) {
    const uint8_t levels[] = {0, size > 0 ? data[0] : uint8_t(1), 255};
    for (const uint8_t level : levels) {
        for (const uint8_t kind : {Game::kKidDeathEvent, Game::kEnemyDeathEvent, uint8_t(0)}) {
            for (const std::size_t limit : {kSmallLimit, std::size_t(1000)}) {
                const auto read = Game::ReadHarvestedEvents(path, level, kind, limit);
                if (read.size() != CountRecords(data, size, level, kind, limit)) std::abort();
                uint32_t bits = 0;
                if (read.empty() || !FirstX(data, size, level, kind, bits)) continue;
                uint32_t read_bits = 0;
                std::memcpy(&read_bits, &read.front().x, sizeof read_bits);
                if (read_bits != bits) std::abort();
            }
        }
    }
}

// Clicks the deaths button, then shows the kid's cloud and the enemies', draws them and hides both.
void DeathsHand(int frame) {
    Engine::cMouseState& mouse = Engine::cMouseState::Instance();
    Engine::cKeyboardState& keys = Engine::cKeyboardState::Instance();
    if (frame == 0) {
        const auto& elements = Engine::cGUIManager::Instance().Elements();
        const auto button = elements.find(kDeathsButton);
        if (button == elements.end()) std::abort();
        const Engine::ScreenRect& viewport = Engine::cGUIManager::Instance().Viewport();
        const Engine::UIVector2 at = button->second->GetScreenPosition();
        mouse.Move(static_cast<int32_t>(at.x + viewport.left), static_cast<int32_t>(viewport.bottom - at.y));
    }
    if (frame == 1) mouse.ButtonDown(0);
    if (frame == 2) mouse.ButtonUp(0);
    for (const KeyStep& step : kKeySteps) {
        if (step.frame == frame && step.down) keys.KeyDown(step.key);
        if (step.frame == frame && !step.down) keys.KeyUp(step.key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame game("fuzz_harvested_events", {});
    const std::string path = game.folder.Write(kHarvestedName, data, size).string();
    CheckReader(path, data, size);
    game.Run<Game::cGameState_SceneEditor>(Game::StateSceneEditor, kEditorFrames, &DeathsHand);
    return 0;
}
