// Rating a won level: the time bands closed at their tops, the candy share
// at its single-precision edges, a level without candy, a skill outside the
// scale, and the overall rank as the mean with the fraction dropped.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "game/states/LevelRating.h"

namespace Game {

namespace {

constexpr Rank S = 4, A = 3, B = 2, C = 1, D = 0;

struct sTimeCase {
    float seconds;
    Rank rank;
};

TEST(LevelRating, TimeBandsAreClosedAtTheirTops) {
    const sRankTimes times{30, 40, 50, 60};
    const sTimeCase cases[] = {{0.0f, S},  {30.0f, S}, {30.001f, A}, {31.0f, A}, {40.0f, A},         {40.5f, B},
                               {50.0f, B}, {50.1f, C}, {60.0f, C},   {61.0f, D}, {1.0e6f, D},        {-1.0f, S},
                               {INFINITY, D}};
    for (const sTimeCase& c : cases) EXPECT_EQ(TimeRank(c.seconds, times), c.rank) << c.seconds << " s";
}

TEST(LevelRating, TimeUsesTheLevelsOwnRankTimes) {
    const sRankTimes level0{60, 90, 120, 150};
    EXPECT_EQ(TimeRank(60.0f, level0), S);
    EXPECT_EQ(TimeRank(61.0f, level0), A);
    EXPECT_EQ(TimeRank(150.0f, level0), C);
    EXPECT_EQ(TimeRank(151.0f, level0), D);
}

TEST(LevelRating, ANotANumberTimeRatesD) { EXPECT_EQ(TimeRank(NAN, sRankTimes{}), D); }

struct sCandyCase {
    int collected;
    unsigned total;
    Rank rank;
};

TEST(LevelRating, CandyBandsTheShareAtNinetySeventyFiftyAndThirtyPerCent) {
    const sCandyCase cases[] = {
        {100, 100, S}, {90, 100, S}, {89, 100, A}, {9, 10, S},  {70, 100, A}, {69, 100, B}, {50, 100, B},
        {49, 100, C},  {30, 100, C}, {29, 100, D}, {3, 10, C},  {0, 10, D},   {12, 10, S},  {1, 3, C},
        {2, 3, B},     {0, 1, D},    {1, 1, S},
    };
    for (const sCandyCase& c : cases) {
        EXPECT_EQ(CandyRank(c.collected, c.total), c.rank) << c.collected << " of " << c.total;
    }
}

// Nine of ten in single precision is 0.9f, a little under the double 0.9:
// a comparison in double precision against 0.9 would give it A.
TEST(LevelRating, TheTopCandyEdgeIsTheSinglePrecisionNinetyPerCent) {
    for (const auto& [collected, total] : {std::pair{9, 10u}, {27, 30u}, {90, 100u}, {63, 70u}}) {
        EXPECT_EQ(CandyRank(collected, total), S) << collected << " of " << total;
    }
}

TEST(LevelRating, ALevelWithoutCandyRatesD) { EXPECT_EQ(CandyRank(0, 0), D); }

TEST(LevelRating, ASkillOutsideTheScaleRatesD) {
    EXPECT_EQ(SkillRankOf(-1), D);
    EXPECT_EQ(SkillRankOf(5), D);
    for (Rank r = D; r <= S; ++r) EXPECT_EQ(SkillRankOf(r), r);
}

struct sOverallCase {
    Rank time, candy, skill, overall;
};

TEST(LevelRating, TheOverallRankIsTheMeanWithTheFractionDropped) {
    const sOverallCase cases[] = {{S, S, S, S}, {S, S, A, A}, {A, A, B, B}, {D, D, C, D},
                                  {D, D, D, D}, {S, D, D, C}, {S, S, D, B}, {C, B, A, B}};
    for (const sOverallCase& c : cases) {
        EXPECT_EQ(OverallRank(c.time, c.candy, c.skill), c.overall) << c.time << c.candy << c.skill;
    }
}

TEST(LevelRating, LettersNameTheRanks) {
    const char* letters[] = {"D", "C", "B", "A", "S"};
    for (Rank r = D; r <= S; ++r) EXPECT_STREQ(RankLetter(r), letters[r]);
    EXPECT_STREQ(RankLetter(-1), "?");
    EXPECT_STREQ(RankLetter(5), "?");
}

}  // namespace

}  // namespace Game
