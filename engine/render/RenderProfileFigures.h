#pragma once
// The figures of the render profile: what each pass of a frame cost.
//
// The counters come from the renderer itself and are always known: draw
// calls, and the program, texture and render-state changes that reached the
// device between draws. The GPU figures come from the device's queries and
// arrive a few frames late; each is empty where the driver cannot measure it,
// so that "not measured" is never mistaken for 0.
//
// Two times, because a software rasterizer's timer queries say little: it
// draws a frame tile by tile, and its query time lands in whichever pass a
// tile happens to be finishing. The finished time, measured with the device
// waited for at every pass boundary, is the pass's true cost there; on a GPU
// the waits themselves cost time, and the timer queries are the better measure.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/render/eRenderPass.h"

namespace Engine {

struct PassCounters {
    uint32_t draw_calls = 0;
    // Triangles, lines or points the draws submitted: the vertex work, which
    // a software rasterizer does on one thread.
    uint32_t primitives = 0;
    // Draws whose vertex or pixel program differed from the draw before.
    uint32_t program_changes = 0;
    // Texture stages whose texture differed from the draw before.
    uint32_t texture_changes = 0;
    // Render-state values that reached the device.
    uint32_t state_changes = 0;

    PassCounters& operator+=(const PassCounters& other);
};

struct GpuPassFigures {
    // The GPU's own time for the pass, from timer queries.
    std::optional<double> milliseconds;
    // Wall-clock time from the pass's start until the device finished it,
    // with the device waited for at every pass boundary (see cRenderProfile).
    std::optional<double> finished_milliseconds;
    // Fragments the pixel programs ran for, helpers and hidden ones included.
    std::optional<uint64_t> fragments_shaded;
    // Samples that passed the depth test and reached the picture.
    std::optional<uint64_t> samples_drawn;

    GpuPassFigures& operator+=(const GpuPassFigures& other);
};

// What the device's queries can measure.
struct GpuMeasures {
    bool time = false;
    bool finished_time = false;
    bool fragments_shaded = false;
    bool samples_drawn = false;
};

struct PassFigures {
    PassCounters counters;
    GpuPassFigures gpu;
};

struct FrameProfile {
    uint64_t frame = 0;
    std::array<PassFigures, RP_Count> passes{};
    // True when the frame was measured on the GPU.
    bool gpu_measured = false;
    // True once the GPU figures of the frame arrived (or none were asked for).
    bool complete = false;

    // Every pass added up.
    PassFigures Total() const;
};

}  // namespace Engine
