#include "game/states/LevelRating.h"

namespace Game {

Rank TimeRank(float level_time, const sRankTimes& times) {
    const float bounds[] = {static_cast<float>(times.rank_1_time), static_cast<float>(times.rank_2_time),
                            static_cast<float>(times.rank_3_time), static_cast<float>(times.rank_4_time)};
    Rank rank = kRankS;
    for (float bound : bounds) {
        if (level_time <= bound) return rank;
        --rank;
    }
    return kRankD;
}

// The share is compared in single precision: 0.9f widened, 0.7f, 0.5f and 0.3f.
// Nothing of nothing is not a number and fails every comparison, so D.
Rank CandyRank(std::int32_t collected, std::uint32_t level_total) {
    const float share = static_cast<float>(collected) / static_cast<float>(level_total);
    if (static_cast<double>(share) >= static_cast<double>(0.9f)) return kRankS;
    if (share >= 0.7f) return 3;
    if (share >= 0.5f) return 2;
    if (share >= 0.3f) return 1;
    return kRankD;
}

Rank SkillRankOf(std::int32_t stroke_skill_rank) {
    return stroke_skill_rank >= kRankD && stroke_skill_rank <= kRankS ? stroke_skill_rank : kRankD;
}

Rank OverallRank(Rank time, Rank candy, Rank skill) { return (time + candy + skill) / 3; }

const char* RankLetter(Rank rank) {
    constexpr const char* kLetters[] = {"D", "C", "B", "A", "S"};
    return rank >= kRankD && rank <= kRankS ? kLetters[rank] : "?";
}

}  // namespace Game
