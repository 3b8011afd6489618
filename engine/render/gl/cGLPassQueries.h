#pragma once
// cGLPassQueries: the render profile's GPU figures from OpenGL queries.
//
// Each pass of a measured frame gets up to three queries: GL_TIME_ELAPSED
// for its GPU time, GL_FRAGMENT_SHADER_INVOCATIONS_ARB for the fragments
// shaded (with GL_ARB_pipeline_statistics_query) and GL_SAMPLES_PASSED for
// the samples drawn. A kind the driver reports with 0 counter bits, or does
// not have, is left out and its figure stays empty.
//
// Answers are read only once the last query of a frame is available, so
// collecting never stalls the pipeline unless asked to wait. Query objects
// are reused: a query object keeps the target it was first used with, so
// each kind has its own spares.
//
// Made and destroyed with the GL context current.

#include <epoxy/gl.h>

#include <array>
#include <deque>
#include <vector>

#include "engine/render/iPassQueries.h"

namespace Engine {

class cGLPassQueries : public iPassQueries {
public:
    // Reads which queries the current context's driver has.
    cGLPassQueries();
    ~cGLPassQueries() override;
    cGLPassQueries(const cGLPassQueries&) = delete;
    cGLPassQueries& operator=(const cGLPassQueries&) = delete;

    GpuMeasures Measures() const override { return measures; }
    void BeginFrame(uint64_t frame) override;
    void BeginPass(eRenderPass pass) override;
    void EndPass() override;
    void EndFrame() override;
    void Collect(bool wait, const Delivery& deliver) override;
    void Discard() override;
    void WaitForDevice() override { glFinish(); }

private:
    enum eKind { kTime, kShaded, kDrawn, kKinds };
    struct PassQuery {
        eRenderPass pass = RP_Other;
        std::array<GLuint, kKinds> names{};  // 0 where the kind is not measured
    };
    struct FrameQueries {
        uint64_t frame = 0;
        std::vector<PassQuery> passes;
    };

    bool Measured(eKind kind) const;
    GLuint Take(eKind kind);
    void GiveBack(FrameQueries& frame);
    bool Available(const FrameQueries& frame) const;
    FrameFigures Read(const FrameQueries& frame) const;

    GpuMeasures measures;
    std::array<GLenum, kKinds> targets{GL_TIME_ELAPSED, GL_FRAGMENT_SHADER_INVOCATIONS_ARB, GL_SAMPLES_PASSED};
    std::array<std::vector<GLuint>, kKinds> spare;
    FrameQueries open;
    bool frame_open = false;
    bool pass_open = false;
    std::deque<FrameQueries> ended;
};

}  // namespace Engine
