#pragma once
// cRenderProfileRecorder: keeps the render profile of every frame of a run,
// for a benchmark or the --render-profile option.
//
// Start switches GPU measuring on (every frame, or one frame in every few so
// that the queries' own cost stays out of the frames between), with finished
// timing if asked, and keeps each frame as it completes; Stop waits for the
// frames still being measured, switches measuring back to what it was and
// hands over the summary.

#include <cstdint>

#include "engine/render/RenderProfileFigures.h"
#include "engine/render/cRenderProfileSummary.h"

namespace Engine {

class cRenderProfileRecorder {
public:
    cRenderProfileRecorder() = default;
    ~cRenderProfileRecorder();
    cRenderProfileRecorder(const cRenderProfileRecorder&) = delete;
    cRenderProfileRecorder& operator=(const cRenderProfileRecorder&) = delete;

    // Measures one frame in every `every` (1: all of them) from the next frame
    // on, waiting for the device at every pass boundary when finished is set.
    void Start(uint32_t every = 1, bool finished = false);
    // The frames kept, once every frame ended so far is in.
    const cRenderProfileSummary& Stop();
    bool Recording() const { return recording; }
    // What the GPU figures could hold while recording.
    const GpuMeasures& Measures() const { return measures; }
    const cRenderProfileSummary& Summary() const { return summary; }

private:
    void FrameCompleted(const FrameProfile& frame);

    cRenderProfileSummary summary;
    GpuMeasures measures;
    bool recording = false;
    bool was_measuring = false;
    uint32_t was_every = 1;
    bool was_finished = false;
};

}  // namespace Engine
