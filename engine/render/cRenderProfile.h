#pragma once
// cRenderProfile: what each pass of a frame costs, one per process.
//
// The renderer brackets its frames and counts, per pass, the draw calls and
// the program, texture and render-state changes that reach the device; the
// scene renderer names the pass it is drawing (cRenderPassScope). Work
// outside every named pass counts as RP_Other, so the passes add up to the
// frame.
//
// While GPU measuring is switched on and the device layer has installed its
// queries (iPassQueries), each pass is also timed on the GPU and its shaded
// fragments and drawn samples counted, where the driver can. Those answers
// arrive a few frames late; a frame is complete once they are in, and only
// complete frames are shown. GPU measuring is off by default: on some drivers
// the queries cost time of their own. Finished timing (off by default) also
// waits for the device at each pass boundary: the true cost of a pass on a
// software rasterizer, at the price of the waits.
//
// The last kKeptFrames frames are kept; a listener sees every frame as it
// completes, in order (a benchmark sums them, the developer overlay shows the
// newest).

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/render/RenderProfileFigures.h"
#include "engine/render/eRenderPass.h"
#include "engine/render/iPassQueries.h"

namespace Engine {

class cRenderProfile : public Singleton<cRenderProfile> {
public:
    static constexpr std::size_t kKeptFrames = 8;
    using FrameListener = std::function<void(const FrameProfile&)>;

    // The device's queries, or null for counters only. Not owned: the device
    // takes them away again (null) before they go.
    void SetQueries(iPassQueries* device_queries);
    iPassQueries* Queries() const { return queries; }
    // Measures on the GPU from the next frame on, one frame in every `every`
    // (1: each frame; the frames between then cost nothing extra).
    void SetGpuMeasuring(bool on, uint32_t every = 1);
    bool GpuMeasuring() const { return gpu_measuring; }
    uint32_t MeasuredEvery() const { return measure_every; }
    // While on, a measured frame also waits for the device at every pass
    // boundary and times each pass by the wall clock (its finished time).
    void SetFinishedTiming(bool on) { finished_timing = on; }
    bool FinishedTiming() const { return finished_timing; }
    // The GPU figures frames carry now: none while measuring is off or there are no queries.
    GpuMeasures Measures() const;

    // From the renderer: a frame begins, and ends once drawn.
    void BeginFrame();
    void EndFrame();
    bool InFrame() const { return in_frame; }
    // Makes pass the one drawn from now on; returns the one it replaces.
    eRenderPass EnterPass(eRenderPass pass);
    eRenderPass CurrentPass() const { return pass; }

    // From the renderer, within a frame (outside one they are not counted).
    void CountDraw(uint32_t primitives);
    void CountProgramChange();
    void CountTextureChanges(uint32_t stages);
    void CountStateChange();

    // Waits for the GPU figures of every frame ended so far and completes them.
    void Flush();
    // The newest complete frame, or null before the first.
    const FrameProfile* Latest() const;
    // The newest complete frame as the table a developer overlay shows
    // (cRenderProfileSummary::Table), or a line saying there is none yet.
    std::string LatestTable() const;
    // The same in three lines (cRenderProfileSummary::Brief), or one saying there is none yet.
    std::string LatestBrief() const;
    // Sees every frame as it completes; an empty function stops it.
    void SetListener(FrameListener frame_listener) { listener = std::move(frame_listener); }
    uint64_t FramesEnded() const { return frames_ended; }

private:
    friend class Singleton<cRenderProfile>;
    cRenderProfile() = default;

    FrameProfile& Current() { return frames[frames_ended % kKeptFrames]; }
    PassCounters* Counting();
    void Collect(bool wait);
    // Waits for the device and adds the time since the last boundary to the pass being left.
    void FinishPass();
    void Deliver(uint64_t frame, const iPassQueries::FrameFigures& figures);
    void Complete(FrameProfile& frame);

    iPassQueries* queries = nullptr;
    bool gpu_measuring = false;
    uint32_t measure_every = 1;
    bool finished_timing = false;
    // The wall-clock moment of the last pass boundary, in seconds.
    double boundary_seconds = 0.0;
    // True when the frame being drawn is measured on the GPU.
    bool measuring_frame = false;
    bool in_frame = false;
    eRenderPass pass = RP_Other;
    uint64_t frames_ended = 0;
    std::array<FrameProfile, kKeptFrames> frames{};
    FrameProfile latest;
    FrameListener listener;
};

// Names the pass drawn while it lives and gives the pass before back when it goes.
class cRenderPassScope {
public:
    explicit cRenderPassScope(eRenderPass pass) : previous(cRenderProfile::Instance().EnterPass(pass)) {}
    ~cRenderPassScope() { cRenderProfile::Instance().EnterPass(previous); }
    cRenderPassScope(const cRenderPassScope&) = delete;
    cRenderPassScope& operator=(const cRenderPassScope&) = delete;

private:
    eRenderPass previous;
};

}  // namespace Engine
