#pragma once
// LevelRating: how a won level is rated. Each of the three counts (time,
// candy, skill) gets a rank on the same five-step scale, D = 0 up to S = 4,
// and the overall rank is their mean with the fraction dropped, so one weak
// count pulls a run down by a letter.
//
// Time compares the level time with the level's four rank times, each band
// closed at its top: a run of exactly the first time is still S. Candy bands
// the share of the level's candy collected at 90, 70, 50 and 30 per cent, the
// share taken in single precision; a level without candy rates D. A skill
// that fits no band rates D.

#include <cstdint>

#include "game/data/cLevelStats.h"

namespace Game {

using Rank = std::int32_t;

inline constexpr Rank kRankD = 0;
inline constexpr Rank kRankS = 4;

Rank TimeRank(float level_time, const sRankTimes& times);
Rank CandyRank(std::int32_t collected, std::uint32_t level_total);
// The stroke's skill rank as a rank: its own value, or D for one outside the scale.
Rank SkillRankOf(std::int32_t stroke_skill_rank);
Rank OverallRank(Rank time, Rank candy, Rank skill);
// "S", "A", "B", "C" or "D"; "?" for a value outside the scale.
const char* RankLetter(Rank rank);

}  // namespace Game
