#pragma once
// PlayFigures: what the benchmarks that let the playthrough bot play a level
// through the real app share: the figures of one run (the gameplay step and
// the whole frame per frame of play, the level's load), the step's time read
// from the profiler's records, scripted key presses, and the counters a run
// reports.
//
// The step is timed by the wall clock, so on a busy machine its worst counts
// the moments the system gave the core to something else. The thread's own
// CPU time per frame does not: where a run takes it, the worst of it (frames
// that loaded a level left out, their load is reported as a load) shows
// whether the game's own work ever came near the step's goal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

#include "engine/platform/cInputScript.h"
#include "engine/platform/cProfileRegistry.h"

namespace Bench {

// The gameplay step's stages as the gameplay state samples them for the profiler.
inline constexpr const char* kStepProfiles[] = {"Gameplay logic", "Gameplay physics", "Gameplay animation",
                                                "Gameplay particles"};
inline constexpr const char* kLoadProfile = "Level load";
inline constexpr int kEscapeKey = 0x1B;

struct sRunFigures {
    std::vector<double> step_seconds;   // per frame with a gameplay step
    std::vector<double> frame_seconds;  // per frame, wall clock
    std::vector<double> cpu_seconds;    // per frame that loaded no level, the thread's CPU time; may stay empty
    double load_seconds = 0.0;
    bool won = false;
};

inline double Mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

// The value that share (0 to 1) of the values do not exceed.
inline double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

inline double Worst(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// Seconds the profiler's record name has taken so far (0 before its first sample).
inline double ProfileTotal(const char* name) {
    const Engine::cProfileRecord* record = Engine::cProfileRegistry::Instance().Find(name);
    return record == nullptr ? 0.0 : record->total_time;
}

// Seconds the gameplay step's stages have taken so far.
inline double StepTotal() {
    double total = 0.0;
    for (const char* name : kStepProfiles) total += ProfileTotal(name);
    return total;
}

// Seconds of CPU time the calling thread has used.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline void PushKey(Engine::cInputScript::eAction action, int key) {
    Engine::cInputScript::Event event;
    event.action = action;
    event.first = key;
    Engine::cInputScript::Push(event);
}

inline void Report(benchmark::State& state, const sRunFigures& figures) {
    state.counters["frames"] = static_cast<double>(figures.frame_seconds.size());
    state.counters["won"] = figures.won ? 1.0 : 0.0;
    state.counters["step_mean_us"] = Mean(figures.step_seconds) * 1e6;
    state.counters["step_p99_us"] = Percentile(figures.step_seconds, 0.99) * 1e6;
    state.counters["step_worst_us"] = Worst(figures.step_seconds) * 1e6;
    state.counters["frame_mean_ms"] = Mean(figures.frame_seconds) * 1e3;
    state.counters["frame_worst_ms"] = Worst(figures.frame_seconds) * 1e3;
    state.counters["load_ms"] = figures.load_seconds * 1e3;
    if (!figures.cpu_seconds.empty()) {
        state.counters["frame_cpu_mean_us"] = Mean(figures.cpu_seconds) * 1e6;
        state.counters["frame_cpu_worst_us"] = Worst(figures.cpu_seconds) * 1e6;
    }
}

}  // namespace Bench
