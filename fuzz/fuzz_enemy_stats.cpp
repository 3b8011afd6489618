// Fuzz target: the enemy stats ("GameStats/EnemyStats.xml") as play reads
// them: the input replaces the shipped table, and the play level, which holds
// every kind of enemy and trap around the kid, runs for eight seconds of a
// fixed hand walking, slashing, grabbing and pausing (see HeadlessGame), so
// that every kind is set up from the table and fights with its numbers.
#include <cstddef>
#include <cstdint>

#include "fuzz/HeadlessGame.h"

namespace {

constexpr int kFrames = 240;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static FuzzSupport::HeadlessGame play("fuzz_enemy_stats", {"XML_Game/GameStats"});
    play.folder.Write("GameData/XML_Game/GameStats/EnemyStats.xml", data, size);
    play.Play(kFrames);
    return 0;
}
