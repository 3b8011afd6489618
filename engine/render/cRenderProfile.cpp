/*
 * Records the counters of each frame in a ring of kKeptFrames slots indexed by frames ended, and
 * GPU figures too when the frame is measured. BeginFrame resets the slot and opens the first query
 * pass, EnterPass closes one pass and opens the next, and EndFrame closes the frame. The queries
 * later hand figures back through Collect to Deliver, which fills the frame's slot and completes
 * it. A frame that is not measured completes in EndFrame itself. Complete keeps the newest frame
 * as latest and passes each frame to the listener.
 */
#include "engine/render/cRenderProfile.h"

#include <chrono>
#include <string>

#include "engine/render/cRenderProfileSummary.h"

namespace Engine {

namespace {

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

void cRenderProfile::SetQueries(iPassQueries* device_queries) {
    // Setting the same queries again discards nothing, so frames they still have pending can
    // arrive.
    if (queries != nullptr && queries != device_queries) queries->Discard();
    queries = device_queries;
    // A frame begun with the old queries cannot end with the new ones.
    measuring_frame = false;
}

void cRenderProfile::SetGpuMeasuring(bool on, uint32_t every) {
    gpu_measuring = on;
    // An every of 0 is taken as 1, because BeginFrame takes the frame number modulo it.
    measure_every = every > 0 ? every : 1;
}

GpuMeasures cRenderProfile::Measures() const {
    if (!gpu_measuring || queries == nullptr) return GpuMeasures{};
    GpuMeasures measures = queries->Measures();
    // Finished time is timed here by the wall clock rather than by the queries, so it follows this
    // profile's own flag.
    measures.finished_time = finished_timing;
    return measures;
}

void cRenderProfile::BeginFrame() {
    // Picks up whatever figures are ready, without waiting.
    Collect(false);
    // The GPU is a whole ring of frames behind: wait for it rather than lose a frame.
    if (Current().frame != 0 && !Current().complete) Collect(true);
    Current() = FrameProfile{};
    Current().frame = frames_ended + 1;
    in_frame = true;
    pass = RP_Other;
    // Frame numbers start at 1. With measure_every 3, frames 3, 6 and 9 are measured.
    measuring_frame = gpu_measuring && queries != nullptr && Current().frame % measure_every == 0;
    Current().gpu_measured = measuring_frame;
    if (!measuring_frame) return;
    // Waiting before the first boundary keeps work queued by earlier frames out of the first
    // pass's finished time.
    if (finished_timing) {
        queries->WaitForDevice();
        boundary_seconds = NowSeconds();
    }
    queries->BeginFrame(Current().frame);
    queries->BeginPass(pass);
}

void cRenderProfile::EndFrame() {
    if (!in_frame) return;
    FrameProfile& frame = Current();
    if (measuring_frame) FinishPass();
    in_frame = false;
    ++frames_ended;
    if (measuring_frame) {
        if (finished_timing) {
            // Passes the frame never entered get 0, so every pass carries a finished time rather
            // than an empty one.
            for (PassFigures& figures : frame.passes) {
                if (!figures.gpu.finished_milliseconds) figures.gpu.finished_milliseconds = 0.0;
            }
        }
        queries->EndPass();
        queries->EndFrame();
    } else {
        Complete(frame);
    }
    measuring_frame = false;
    pass = RP_Other;
    // Runs after frames_ended moves on, so figures ready for earlier frames reach their slots now.
    Collect(false);
}

eRenderPass cRenderProfile::EnterPass(eRenderPass next) {
    const eRenderPass previous = pass;
    // Entering the pass already current, or a value past the last pass, changes nothing. That lets
    // cRenderPassScope restore a pass onto itself harmlessly.
    if (next == pass || next >= RP_Count) return previous;
    if (in_frame && measuring_frame) FinishPass();
    pass = next;
    if (in_frame && measuring_frame) {
        queries->EndPass();
        queries->BeginPass(next);
    }
    return previous;
}

// Null between frames, so the Count methods drop what they are given.
PassCounters* cRenderProfile::Counting() { return in_frame ? &Current().passes[pass].counters : nullptr; }

void cRenderProfile::CountDraw(uint32_t primitives) {
    PassCounters* counters = Counting();
    if (counters == nullptr) return;
    ++counters->draw_calls;
    counters->primitives += primitives;
}

void cRenderProfile::CountProgramChange() {
    if (PassCounters* counters = Counting()) ++counters->program_changes;
}

void cRenderProfile::CountTextureChanges(uint32_t stages) {
    if (PassCounters* counters = Counting()) counters->texture_changes += stages;
}

void cRenderProfile::CountStateChange() {
    if (PassCounters* counters = Counting()) ++counters->state_changes;
}

void cRenderProfile::Flush() { Collect(true); }

const FrameProfile* cRenderProfile::Latest() const { return latest.frame != 0 ? &latest : nullptr; }

std::string cRenderProfile::LatestTable() const {
    if (Latest() == nullptr) return "render profile: no frame drawn yet\n";
    return "render profile of frame " + std::to_string(latest.frame) + "\n" +
           cRenderProfileSummary::Table(latest, Measures(), latest.gpu_measured);
}

std::string cRenderProfile::LatestBrief() const {
    if (Latest() == nullptr) return "Render: no frame drawn yet";
    return cRenderProfileSummary::Brief(latest, Measures(), latest.gpu_measured);
}

void cRenderProfile::Collect(bool wait) {
    if (queries == nullptr) return;
    queries->Collect(wait, [this](uint64_t frame, const iPassQueries::FrameFigures& figures) {
        Deliver(frame, figures);
    });
}

void cRenderProfile::FinishPass() {
    if (!finished_timing) return;
    queries->WaitForDevice();
    const double now = NowSeconds();
    std::optional<double>& spent = Current().passes[pass].gpu.finished_milliseconds;
    // A boundary at 10.000 s and now at 10.004 s adds 4.0 ms. A pass entered twice in one frame
    // sums both stretches.
    spent = spent.value_or(0.0) + (now - boundary_seconds) * kMillisecondsPerSecond;
    boundary_seconds = now;
}

void cRenderProfile::Deliver(uint64_t frame, const iPassQueries::FrameFigures& figures) {
    // Frame n lives in slot (n - 1) % kKeptFrames, the same slot Current gave it while
    // frames_ended was n - 1; frame 9 lands in slot 0. Figures for a slot since reused by a newer
    // frame, or for a frame already complete, are dropped.
    FrameProfile& slot = frames[(frame - 1) % kKeptFrames];
    if (slot.frame != frame || slot.complete) return;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        GpuPassFigures& gpu = slot.passes[i].gpu;
        gpu.milliseconds = figures[i].milliseconds;
        gpu.fragments_shaded = figures[i].fragments_shaded;
        gpu.samples_drawn = figures[i].samples_drawn;
    }
    Complete(slot);
}

void cRenderProfile::Complete(FrameProfile& frame) {
    frame.complete = true;
    // A frame completing late never replaces a newer latest.
    if (frame.frame > latest.frame) latest = frame;
    if (listener) listener(frame);
}

}  // namespace Engine
