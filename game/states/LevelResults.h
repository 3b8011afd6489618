#pragma once
// LevelResults: what a won level hands to the results screen. The gameplay
// state rates the run once, when the kid reaches the win point, and the
// results screen shows the ranks and stores the overall one on its way in.
// The raw measures the ranks came from travel along for the log and for
// anyone who wants to check a rank against them.

#include <cstdint>

#include "game/states/LevelRating.h"

namespace Game {

struct LevelResults {
    Rank timeRank = kRankD;
    Rank skillRank = kRankD;
    Rank candyRank = kRankD;
    // The level manager's level number at the win: the index of the level's
    // entry in the player's results.
    std::int32_t levelId = 0;

    // Seconds of play from the start of the run to the win.
    float level_time = 0.0f;
    // Candy the kid holds at the win, and the candy the level holds in all.
    std::int32_t candy_taken = 0;
    std::uint32_t candy_total = 0;

    // Set by the rating: a results screen reached without a win (a developer
    // starting in it) shows the record but stores nothing.
    bool rated = false;
};

// The process-wide record of the last won level.
inline LevelResults& LastLevelResults() {
    static LevelResults results;
    return results;
}

}  // namespace Game
