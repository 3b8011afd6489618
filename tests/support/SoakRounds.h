#pragma once
// SoakRounds: the soak's order of play and its memory check, apart from the
// game so that its rules can be tested alone.
//
// A round visits every level of the list once, in order. A visit opens with
// one of four openings, taken in turn from visit to visit: straight play;
// standing still until the kid dies (the level starts again by itself);
// pausing and resuming; restarting from the pause menu. Then it is either
// played to a win or quit to the main menu soon after the opening. In each
// round every kWinEvery-th level is played to a win, a different set each
// round, so every level is won once every kWinEvery rounds (and with every
// opening in time), and a round stays short enough for the two-minute soak to
// finish one. The first round does not play the last level, the slowest (the
// boss fight), to a win. A visit ends the same way whether it was won, quit on
// purpose or given up: the round moves on.
//
// The resident memory is read at each menu visit; the first visit after the
// first whole round is the baseline, and the memory at the end may exceed it
// by no more than a stated bound. A run that never finished a round has no
// baseline, which fails the check rather than passing it unmeasured.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

class SoakRounds {
public:
    static constexpr int kWinEvery = 5;

    enum class eOpening { Straight, Die, Pause, Restart, kCount };
    enum class eOutcome { Won, Quit, GivenUp };
    enum class eMemory { NoBaseline, WithinBound, BeyondBound };

    struct Visit {
        int32_t level = -1;
        eOpening opening = eOpening::Straight;
        bool to_win = false;
    };

    explicit SoakRounds(std::vector<int32_t> levels);

    bool Empty() const { return levels.empty(); }
    // The visit to play now.
    Visit Next() const;
    // The visit in play has ended; the round moves on to its next level.
    void VisitOver(eOutcome outcome);

    int Rounds() const { return rounds; }
    int Visits() const { return visits; }
    int Wins() const { return wins; }

    // A menu visit with this much resident memory: the baseline once the first round is whole.
    void MenuVisit(std::size_t resident_bytes);
    std::size_t Baseline() const { return baseline; }
    eMemory CheckMemory(std::size_t resident_at_end, double bound_mb) const;
    // The growth from the baseline in megabytes (0 without a baseline).
    double GrowthMb(std::size_t resident_at_end) const;

private:
    std::vector<int32_t> levels;
    std::size_t next_level = 0;
    int rounds = 0;
    int visits = 0;
    int wins = 0;
    std::size_t baseline = 0;
};

}  // namespace TestSupport
