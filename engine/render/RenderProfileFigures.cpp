/*
 * Adds profile figures together pass by pass. The counters add plainly and the GPU figures go
 * through AddOptional, field by field. FrameProfile::Total folds every pass of a frame into one
 * PassFigures row.
 */
#include "engine/render/RenderProfileFigures.h"

namespace Engine {

namespace {

// Empty stays empty only when both are: a measured pass plus an unmeasured one is what was measured.
template <typename T>
void AddOptional(std::optional<T>& sum, const std::optional<T>& part) {
    if (part) sum = sum.value_or(T{}) + *part;
}

}  // namespace

PassCounters& PassCounters::operator+=(const PassCounters& other) {
    draw_calls += other.draw_calls;
    primitives += other.primitives;
    program_changes += other.program_changes;
    texture_changes += other.texture_changes;
    state_changes += other.state_changes;
    return *this;
}

GpuPassFigures& GpuPassFigures::operator+=(const GpuPassFigures& other) {
    AddOptional(milliseconds, other.milliseconds);
    AddOptional(finished_milliseconds, other.finished_milliseconds);
    AddOptional(fragments_shaded, other.fragments_shaded);
    AddOptional(samples_drawn, other.samples_drawn);
    return *this;
}

// The total starts from zero counters and empty GPU figures, so a frame with no measured pass
// totals to empty GPU figures, not 0.
PassFigures FrameProfile::Total() const {
    PassFigures total;
    for (const PassFigures& pass : passes) {
        total.counters += pass.counters;
        total.gpu += pass.gpu;
    }
    return total;
}

}  // namespace Engine
