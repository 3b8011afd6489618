#pragma once
// iPassQueries: the GPU side of the render profile, one implementation per
// device layer that can ask its driver (cGLPassQueries on OpenGL).
//
// The profile brackets every pass of a frame with BeginPass and EndPass,
// never two at once, and closes the frame with EndFrame. The GPU answers
// later: Collect hands over the figures of each frame whose answers have
// arrived, oldest first, without waiting unless asked to.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/render/RenderProfileFigures.h"
#include "engine/render/eRenderPass.h"

namespace Engine {

class iPassQueries {
public:
    using FrameFigures = std::array<GpuPassFigures, RP_Count>;
    using Delivery = std::function<void(uint64_t frame, const FrameFigures& figures)>;

    virtual ~iPassQueries() = default;

    // Which figures this driver can measure.
    virtual GpuMeasures Measures() const = 0;
    virtual void BeginFrame(uint64_t frame) = 0;
    virtual void BeginPass(eRenderPass pass) = 0;
    virtual void EndPass() = 0;
    virtual void EndFrame() = 0;
    // Delivers every finished frame, oldest first; with wait, every frame ended so far.
    virtual void Collect(bool wait, const Delivery& deliver) = 0;
    // Forgets the frames still waiting for their answers.
    virtual void Discard() = 0;
    // Waits until the device has finished everything asked of it so far.
    virtual void WaitForDevice() = 0;
};

}  // namespace Engine
