/*
 * Tracks the soak's schedule: Next only reads the current visit, and VisitOver advances to the
 * following one. Each visit must therefore end with exactly one VisitOver before Next gives the
 * next visit. MenuVisit keeps one resident-memory reading as the baseline, and GrowthMb and
 * CheckMemory compare a later reading with it.
 */
#include "tests/support/SoakRounds.h"

#include <utility>

namespace TestSupport {

SoakRounds::SoakRounds(std::vector<int32_t> levels_) : levels(std::move(levels_)) {}

SoakRounds::Visit SoakRounds::Next() const {
    if (levels.empty()) return {};
    const auto openings = static_cast<int>(eOpening::kCount);
    // One past a multiple: the first round's wins are the second level and every kWinEvery-th after it.
    const bool to_win = (next_level + static_cast<std::size_t>(rounds)) % kWinEvery == 1;
    return {levels[next_level], static_cast<eOpening>(visits % openings), to_win};
}

void SoakRounds::VisitOver(eOutcome outcome) {
    if (levels.empty()) return;
    ++visits;
    if (outcome == eOutcome::Won) ++wins;
    if (++next_level == levels.size()) {
        next_level = 0;
        ++rounds;
    }
}

void SoakRounds::MenuVisit(std::size_t resident_bytes) {
    if (rounds > 0 && baseline == 0) baseline = resident_bytes;
}

double SoakRounds::GrowthMb(std::size_t resident_at_end) const {
    if (baseline == 0) return 0.0;
    return (static_cast<double>(resident_at_end) - static_cast<double>(baseline)) / 1048576.0;
}

SoakRounds::eMemory SoakRounds::CheckMemory(std::size_t resident_at_end, double bound_mb) const {
    if (baseline == 0) return eMemory::NoBaseline;
    // The test is strictly greater: with a 600 MB baseline and a 24 MB bound, an end of exactly
    // 624 MB is within the bound.
    return GrowthMb(resident_at_end) > bound_mb ? eMemory::BeyondBound : eMemory::WithinBound;
}

}  // namespace TestSupport
