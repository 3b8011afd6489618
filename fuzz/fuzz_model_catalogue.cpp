// Fuzz target: the game's model tables, "PrefabData.xml",
// "decorations.xml", "binaryTiles.xml" and "billboards.xml", and the rank
// times of "achievementStats.xml". The input is written in place of all
// five; each reader takes only its own elements, so an input fills whichever
// tables its elements belong to (the seeds are the shipped files). The
// tables are read as start-up reads them, over the shipped textures,
// materials and meshes, and the play level, which holds entities of every
// kind, decorations, billboards and a floor-tile layer, runs for two seconds,
// so that every entry is looked up and built the way the game builds it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/HeadlessGame.h"
#include "game/data/cLevelStats.h"

namespace {

constexpr const char* kTables[] = {"PrefabData.xml", "decorations.xml", "binaryTiles.xml", "billboards.xml",
                                   "achievementStats.xml"};
constexpr int kFrames = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame game("fuzz_model_catalogue", {});
    for (const char* table : kTables) game.folder.Write(std::string("tables/") + table, data, size);
    Game::cModelCatalogue::Destroy();
    Game::cModelCatalogue& models = Game::cModelCatalogue::Instance();
    models.LoadPrefabs("tables/PrefabData.xml");
    models.LoadDecorations("tables/decorations.xml");
    models.LoadTiles("tables/binaryTiles.xml");
    models.LoadBillboards("tables/billboards.xml");
    Game::cLevelStats::Instance().Load("tables/achievementStats.xml");
    game.Play(kFrames);
    return 0;
}
