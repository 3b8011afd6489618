/*
 * Tests SoakRounds on its own, driving Next and VisitOver as the driver does over an eleven-level
 * list. The tests check that every outcome moves the round on alike and how wins and openings
 * rotate across rounds. They also check when the memory baseline is taken and where the bound
 * check's edges fall in megabytes.
 */
#include "tests/support/SoakRounds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {
namespace {

using eOutcome = SoakRounds::eOutcome;
using eMemory = SoakRounds::eMemory;

const std::vector<int32_t> kElevenLevels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::size_t kMb = 1048576;

// Plays whole rounds, every visit ending with the outcome given; returns the visits in order.
std::vector<SoakRounds::Visit> PlayRounds(SoakRounds& rounds, int count, eOutcome outcome) {
    std::vector<SoakRounds::Visit> visits;
    // There are eleven visits per round, and Next is read before VisitOver, in the same order the
    // driver uses when a level starts and ends.
    for (std::size_t i = 0; i < kElevenLevels.size() * static_cast<std::size_t>(count); ++i) {
        visits.push_back(rounds.Next());
        rounds.VisitOver(outcome);
    }
    return visits;
}

class EveryOutcome : public testing::TestWithParam<eOutcome> {};

TEST_P(EveryOutcome, EndsTheVisitSoEachRoundVisitsEveryLevelOnceInOrder) {
    SoakRounds rounds(kElevenLevels);
    const std::vector<SoakRounds::Visit> visits = PlayRounds(rounds, 2, GetParam());
    for (std::size_t i = 0; i < visits.size(); ++i) {
        EXPECT_EQ(visits[i].level, kElevenLevels[i % kElevenLevels.size()]) << "visit " << i;
    }
    EXPECT_EQ(rounds.Rounds(), 2);
    EXPECT_EQ(rounds.Visits(), 22);
    // Only Won counts as a win, yet all three outcomes advance the round equally.
    EXPECT_EQ(rounds.Wins(), GetParam() == eOutcome::Won ? 22 : 0);
}

std::string OutcomeName(const testing::TestParamInfo<eOutcome>& info) {
    constexpr const char* kNames[] = {"Won", "Quit", "GivenUp"};
    // The names follow the order of eOutcome's enumerators, so reordering the enum must be
    // mirrored here.
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryOutcome, testing::Values(eOutcome::Won, eOutcome::Quit, eOutcome::GivenUp),
                         OutcomeName);

TEST(SoakRounds, AGivenUpLastLevelStillEndsTheRound) {
    SoakRounds rounds({4, 10});
    rounds.VisitOver(eOutcome::Won);
    EXPECT_EQ(rounds.Rounds(), 0);
    EXPECT_EQ(rounds.Next().level, 10);
    // Giving up the last of the two levels still wraps to the first level and counts the round.
    rounds.VisitOver(eOutcome::GivenUp);
    EXPECT_EQ(rounds.Rounds(), 1);
    EXPECT_EQ(rounds.Next().level, 4);
}

TEST(SoakRounds, PlaysSomeLevelsOfEveryRoundToAWinAndEveryLevelToAWinWithinAFewRounds) {
    SoakRounds rounds(kElevenLevels);
    const auto levels = static_cast<int>(kElevenLevels.size());
    std::set<int32_t> won_levels;
    for (int round = 0; round < SoakRounds::kWinEvery; ++round) {
        int to_win = 0;
        for (const SoakRounds::Visit& visit : PlayRounds(rounds, 1, eOutcome::Quit)) {
            to_win += visit.to_win ? 1 : 0;
            if (visit.to_win) won_levels.insert(visit.level);
        }
        // With 11 levels and kWinEvery 5, each round wins 2 or 3 levels. Round 0 wins indices 1
        // and 6, round 1 wins 0, 5 and 10, and rounds 2 to 4 win two each, which together cover
        // all eleven.
        EXPECT_GE(to_win, levels / SoakRounds::kWinEvery) << "round " << round;
        EXPECT_LE(to_win, levels / SoakRounds::kWinEvery + 1) << "round " << round;
    }
    EXPECT_EQ(won_levels.size(), kElevenLevels.size());
}

TEST(SoakRounds, PlaysLevelsToAWinAfterEveryOpeningInTime) {
    SoakRounds rounds(kElevenLevels);
    std::set<SoakRounds::eOpening> openings;
    for (const SoakRounds::Visit& visit : PlayRounds(rounds, SoakRounds::kWinEvery, eOutcome::Won)) {
        // The opening comes from a visit's overall index modulo four, while the won indices shift
        // by round, so over five rounds the won visits fall on every opening.
        if (visit.to_win) openings.insert(visit.opening);
    }
    EXPECT_EQ(openings.size(), static_cast<std::size_t>(SoakRounds::eOpening::kCount));
}

TEST(SoakRounds, LeavesTheLastLevelUnwonInTheFirstRoundSoThatItEndsSoon) {
    SoakRounds rounds(kElevenLevels);
    const std::vector<SoakRounds::Visit> first_round = PlayRounds(rounds, 1, eOutcome::Quit);
    // Index 10 gives (10 + 0) % 5 = 0, not 1, so the first round's last visit is quit.
    EXPECT_FALSE(first_round.back().to_win);
}

TEST(SoakRounds, TakesEachOpeningInTurnFromVisitToVisit) {
    SoakRounds rounds(kElevenLevels);
    const std::vector<SoakRounds::Visit> visits = PlayRounds(rounds, 1, eOutcome::Won);
    const int openings = static_cast<int>(SoakRounds::eOpening::kCount);
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // Visit i of the first round takes opening i % 4, so visit 4 is straight again.
        EXPECT_EQ(static_cast<int>(visits[i].opening), static_cast<int>(i) % openings) << "visit " << i;
    }
}

TEST(SoakRounds, TakesTheBaselineAtTheFirstMenuVisitAfterTheFirstWholeRound) {
    SoakRounds rounds(kElevenLevels);
    // This reading is ignored because no round is whole yet.
    rounds.MenuVisit(100 * kMb);
    for (std::size_t i = 0; i + 1 < kElevenLevels.size(); ++i) {
        rounds.VisitOver(eOutcome::Quit);
        rounds.MenuVisit(200 * kMb);
    }
    EXPECT_EQ(rounds.Baseline(), 0u) << "taken before the round was whole";
    // Ending the eleventh visit, even by giving up, makes the round whole. The next reading (300
    // MB) therefore becomes the baseline, and the later 400 MB reading is not kept.
    rounds.VisitOver(eOutcome::GivenUp);
    rounds.MenuVisit(300 * kMb);
    PlayRounds(rounds, 1, eOutcome::Won);
    rounds.MenuVisit(400 * kMb);
    EXPECT_EQ(rounds.Baseline(), 300 * kMb);
}

struct MemoryCase {
    const char* name;
    bool whole_round;
    std::size_t at_end;
    eMemory expected;
};

// Lets gtest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class MemoryCheck : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryCheck, ComparesTheEndWithTheBaselineAndFailsWithoutOne) {
    const MemoryCase& c = GetParam();
    SoakRounds rounds(kElevenLevels);
    if (c.whole_round) PlayRounds(rounds, 1, eOutcome::Won);
    rounds.MenuVisit(600 * kMb);
    EXPECT_EQ(rounds.CheckMemory(c.at_end, 24.0), c.expected);
}

// Without a whole round, the 600 MB reading is dropped and the check reports no baseline. Growth
// of exactly 24 MB passes, while one byte more exceeds 24 by 1/1048576 MB and fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryCheck,
    testing::Values(MemoryCase{"NoRoundNoBaseline", false, 600 * kMb, eMemory::NoBaseline},
                    MemoryCase{"Shrunk", true, 590 * kMb, eMemory::WithinBound},
                    MemoryCase{"GrewToTheBound", true, 624 * kMb, eMemory::WithinBound},
                    MemoryCase{"GrewPastTheBound", true, 624 * kMb + 1, eMemory::BeyondBound},
                    MemoryCase{"GrewFar", true, 900 * kMb, eMemory::BeyondBound}),
    [](const testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

TEST(SoakRounds, MeasuresTheGrowthFromTheBaselineInMegabytes) {
    SoakRounds rounds({0});
    // With one level, a single visit completes the round, so the next menu visit sets the
    // baseline.
    rounds.VisitOver(eOutcome::Won);
    rounds.MenuVisit(600 * kMb);
    EXPECT_DOUBLE_EQ(rounds.GrowthMb(612 * kMb), 12.0);
    // Memory below the baseline gives a negative growth.
    EXPECT_DOUBLE_EQ(rounds.GrowthMb(598 * kMb), -2.0);
}

}  // namespace
}  // namespace TestSupport
