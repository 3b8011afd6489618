// Fuzz target: the player's data, "PlayerData/levelresult.xml" and
// "PlayerData/achievementresult.xml", both the input, read from the player's
// folder as start-up reads them. The game then records what play records (a
// level's result, an unlocked achievement, the candy count); the saved files
// must read back with those values. Last the main menu runs over the data for
// two seconds while the mouse passes over every button (the level badges,
// the achievement pictures).
#include <cstddef>
#include <cstdint>
#include <cstdlib>  // std::abort when a save does not read back

#include "engine/core/cBackgroundWriter.h"
#include "fuzz/HeadlessGame.h"
#include "game/data/cAchievementStore.h"
#include "game/data/cPlayerResults.h"
#include "game/states/cGameState_MainMenu.h"

namespace {

constexpr const char* kPlayerFolder = "player/";
constexpr const char* kShippedFolder = "GameData/XML_Game/";
constexpr int kMenuFrames = 60;

void LoadBoth() {
    Game::cPlayerResults::Destroy();
    Game::cAchievementStore::Destroy();
    Game::cPlayerResults::Instance().Load(kPlayerFolder, kShippedFolder);
    Game::cAchievementStore::Instance().Load(kPlayerFolder, kShippedFolder);
}

// What play writes, each where the file has room for it.
void Record() {
    Game::cPlayerResults& results = Game::cPlayerResults::Instance();
    if (results.LevelCount() > 0) results.SetResult(results.LevelCount() - 1, 3);
    Game::cAchievementStore& store = Game::cAchievementStore::Instance();
    store.Unlock(0);
    store.SetCandyCount(store.CandyCount() + 1);  // as a candy picked up in play counts
    store.SaveCandyCount();
    Engine::cBackgroundWriter::Instance().Flush();
    Engine::cBackgroundWriter::Instance().ReportFailures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame game("fuzz_player_data", {});
    game.folder.Write(std::string(kPlayerFolder) + Game::cPlayerResults::kFileName, data, size);
    game.folder.Write(std::string(kPlayerFolder) + Game::cAchievementStore::kFileName, data, size);
    LoadBoth();
    Record();
    const int32_t levels = Game::cPlayerResults::Instance().LevelCount();
    const int32_t last_result = Game::cPlayerResults::Instance().Result(levels - 1);
    const bool first_unlocked = Game::cAchievementStore::Instance().IsUnlocked(0);
    const int32_t candy = Game::cAchievementStore::Instance().CandyCount();

    LoadBoth();
    const Game::cPlayerResults& results = Game::cPlayerResults::Instance();
    const Game::cAchievementStore& store = Game::cAchievementStore::Instance();
    if (results.LevelCount() != levels || results.Result(levels - 1) != last_result) std::abort();
    if (store.IsUnlocked(0) != first_unlocked || store.CandyCount() != candy) std::abort();

    game.Run<Game::cGameState_MainMenu>(Game::StateMainMenu, kMenuFrames, &FuzzSupport::HeadlessGame::SweepHand);
    return 0;
}
