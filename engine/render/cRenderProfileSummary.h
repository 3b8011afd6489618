#pragma once
// cRenderProfileSummary: the render profile of many frames, as one table.
//
// It keeps the figures of every frame it is given and reduces them, field by
// field, to their median: the cost of a typical frame, which one slow frame
// does not move. A GPU figure that some frames lack is the median of those
// that have it, and stays empty when none has. Table lays a frame profile
// out as text, one row per pass and a row for the whole frame, with "n/a"
// where the driver cannot measure a figure and "off" where GPU measuring was
// switched off. Brief gives the same frame in three lines, for an overlay
// too small for the table: the frame's counters, then the time and the
// fragments shaded of each pass that drew anything.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderProfileFigures.h"

namespace Engine {

class cRenderProfileSummary {
public:
    void Add(const FrameProfile& frame) { frames.push_back(frame); }
    std::size_t Frames() const { return frames.size(); }
    void Clear() { frames.clear(); }

    // Every figure of every pass as its median over the frames added (frame 0 when there are none).
    FrameProfile Median() const;

    // The table of a frame; measures say what the GPU figures could hold, and
    // measuring whether GPU measuring was on.
    static std::string Table(const FrameProfile& frame, const GpuMeasures& measures, bool measuring);
    // The frame in three lines: counters, times, fragments (the finished
    // time where it was measured, else the GPU time).
    static std::string Brief(const FrameProfile& frame, const GpuMeasures& measures, bool measuring);

private:
    std::vector<FrameProfile> frames;
};

}  // namespace Engine
