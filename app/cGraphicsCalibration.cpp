/*
 * Steps down a ladder of graphics choices until one fits the frame budget. Start applies rung 0.
 * For each rung, Frame skips kSettleFrames scene frames, then collects kMeasuredFrames. Measured
 * takes their median, adds it to the report, and either stops with that choice or jumps to the
 * rung NextRung predicts. Measure then applies that rung and starts counting again.
 */
#include "app/cGraphicsCalibration.h"

#include <algorithm>
#include <cstdio>

namespace Game {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

float Median(std::vector<float> values) {
    // values is a copy, so frames keeps its order. For an even count this takes the upper of the
    // two middle values: 20 frames give element 10 in sorted order.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::string Milliseconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(seconds * kMillisecondsPerSecond));
    return text;
}

}  // namespace

cGraphicsCalibration::cGraphicsCalibration(std::function<void(const GraphicsChoice&)> apply_choice)
    : apply(std::move(apply_choice)) {}

void cGraphicsCalibration::Start() {
    chosen.reset();
    report = "first-run frame-time measurement:";
    running = true;
    Measure(0);
}

void cGraphicsCalibration::Measure(std::size_t next_rung) {
    rung = next_rung;
    settled = 0;
    frames.clear();
    if (apply) apply(GraphicsLadder()[rung].choice);
}

void cGraphicsCalibration::Frame(float seconds, bool drew_scene) {
    if (!running || !drew_scene) return;
    if (settled < kSettleFrames) {
        ++settled;
        return;
    }
    frames.push_back(seconds);
    if (frames.size() == kMeasuredFrames) Measured(Median(frames));
}

void cGraphicsCalibration::Measured(float median_seconds) {
    const std::vector<LadderRung>& ladder = GraphicsLadder();
    const GraphicsChoice& measured = ladder[rung].choice;
    report.append(" ").append(Describe(measured)).append(" ").append(Milliseconds(median_seconds)).append(" a frame;");
    const bool holds = median_seconds <= kBudgetSeconds;
    // The last rung is kept even when it is too slow, so the measurement ends there at the latest.
    if (holds || rung + 1 == ladder.size()) {
        running = false;
        chosen = measured;
        report.append(" chosen: ").append(Describe(measured));
        report.append(holds ? ", which holds 60 frames a second" : ", the cheapest, short of 60 frames a second");
        return;
    }
    Measure(NextRung(median_seconds));
}

std::size_t cGraphicsCalibration::NextRung(float median_seconds) const {
    const std::vector<LadderRung>& ladder = GraphicsLadder();
    // Converts the measured time into seconds per unit of expected cost. Example: 30 ms at a rung
    // of cost 1.5 gives 20 ms per unit, and a rung of cost 0.8 then predicts 16 ms, within the
    // 17.5 ms budget.
    const float top_cost = median_seconds / ladder[rung].expected_cost;
    for (std::size_t next = rung + 1; next < ladder.size(); ++next) {
        if (top_cost * ladder[next].expected_cost <= kBudgetSeconds) return next;
    }
    // When no lower rung is predicted to hold, the cheapest is measured next, and Measured ends
    // the calibration there.
    return ladder.size() - 1;
}

}  // namespace Game
