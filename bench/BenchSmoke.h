#pragma once
// Smoke runs: CI starts every benchmark once, with a minimal time, so that a
// benchmark that no longer runs or whose own checks fail turns CI red instead
// of waiting to be noticed (tools/scripts/bench-smoke). The environment
// variable BRAMBLEBY_BENCH_SMOKE asks the benchmarks that play for a long
// time (a level drawn frame by frame on a software renderer) to play a short
// piece of it: enough to run every path once, not to measure.

#include <cstdlib>

namespace Bench {

inline bool SmokeRun() { return std::getenv("BRAMBLEBY_BENCH_SMOKE") != nullptr; }

}  // namespace Bench
