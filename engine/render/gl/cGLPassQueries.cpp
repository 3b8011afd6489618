/*
 * Records per-pass GPU figures with OpenGL queries and hands them back frames later without
 * stalling. BeginFrame, BeginPass, EndPass and EndFrame bracket each pass with one query per
 * measured kind, and an ended frame joins a queue. Collect reads frames from its front once their
 * results are ready and delivers them, and each query name then returns to a spare list of its
 * kind for the next Take. Calls outside an open frame or pass are ignored.
 */
#include "engine/render/gl/cGLPassQueries.h"

namespace Engine {

namespace {

bool HasCounterBits(GLenum target) {
    GLint bits = 0;
    glGetQueryiv(target, GL_QUERY_COUNTER_BITS, &bits);
    return bits > 0;
}

constexpr double kNanosecondsPerMillisecond = 1e6;

}  // namespace

cGLPassQueries::cGLPassQueries() {
    measures.time = HasCounterBits(GL_TIME_ELAPSED);
    measures.samples_drawn = HasCounterBits(GL_SAMPLES_PASSED);
    // The extension is checked first so the statistics target is only asked about when the driver
    // knows it.
    measures.fragments_shaded = epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query") &&
                                HasCounterBits(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
}

cGLPassQueries::~cGLPassQueries() {
    // Discard returns every open and queued name to the spares, so the loop below deletes them
    // all.
    Discard();
    for (std::vector<GLuint>& names : spare) {
        if (!names.empty()) glDeleteQueries(static_cast<GLsizei>(names.size()), names.data());
        names.clear();
    }
}

bool cGLPassQueries::Measured(eKind kind) const {
    switch (kind) {
        case kTime: return measures.time;
        case kShaded: return measures.fragments_shaded;
        default: return measures.samples_drawn;
    }
}

GLuint cGLPassQueries::Take(eKind kind) {
    std::vector<GLuint>& names = spare[kind];
    GLuint name = 0;
    if (names.empty()) {
        glGenQueries(1, &name);
        return name;
    }
    name = names.back();
    names.pop_back();
    return name;
}

void cGLPassQueries::BeginFrame(uint64_t frame) {
    // A frame that was never ended is closed and its queries returned unread.
    if (frame_open) {
        EndPass();
        GiveBack(open);
    }
    open = FrameQueries{};
    open.frame = frame;
    frame_open = true;
    pass_open = false;
}

void cGLPassQueries::BeginPass(eRenderPass pass) {
    if (!frame_open) return;
    // Only one query per target can run at a time, so a new pass ends the one before it.
    if (pass_open) EndPass();
    PassQuery query;
    query.pass = pass;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!Measured(static_cast<eKind>(kind))) continue;
        query.names[kind] = Take(static_cast<eKind>(kind));
        glBeginQuery(targets[kind], query.names[kind]);
    }
    open.passes.push_back(query);
    pass_open = true;
}

void cGLPassQueries::EndPass() {
    if (!pass_open) return;
    for (int kind = 0; kind < kKinds; ++kind) {
        // glEndQuery names a target, not a query; the kinds begun for the last pass are the ones
        // ended.
        if (open.passes.back().names[kind] != 0) glEndQuery(targets[kind]);
    }
    pass_open = false;
}

void cGLPassQueries::EndFrame() {
    if (!frame_open) return;
    EndPass();
    ended.push_back(std::move(open));
    open = FrameQueries{};
    frame_open = false;
}

bool cGLPassQueries::Available(const FrameQueries& frame) const {
    // Queries finish in order: the last one of the frame answers for all.
    for (auto pass = frame.passes.rbegin(); pass != frame.passes.rend(); ++pass) {
        for (GLuint name : pass->names) {
            if (name == 0) continue;
            GLuint available = GL_FALSE;
            glGetQueryObjectuiv(name, GL_QUERY_RESULT_AVAILABLE, &available);
            if (available != GL_TRUE) return false;
        }
        // Only the last pass is checked; a frame with no passes, or whose last pass measured
        // nothing, counts as ready.
        return true;
    }
    return true;
}

iPassQueries::FrameFigures cGLPassQueries::Read(const FrameQueries& frame) const {
    FrameFigures figures{};
    for (const PassQuery& query : frame.passes) {
        GpuPassFigures part;
        GLuint64 value = 0;
        if (query.names[kTime] != 0) {
            glGetQueryObjectui64v(query.names[kTime], GL_QUERY_RESULT, &value);
            // Time comes in nanoseconds: 2,500,000 becomes 2.5 ms.
            part.milliseconds = static_cast<double>(value) / kNanosecondsPerMillisecond;
        }
        if (query.names[kShaded] != 0) {
            glGetQueryObjectui64v(query.names[kShaded], GL_QUERY_RESULT, &value);
            part.fragments_shaded = value;
        }
        if (query.names[kDrawn] != 0) {
            glGetQueryObjectui64v(query.names[kDrawn], GL_QUERY_RESULT, &value);
            part.samples_drawn = value;
        }
        // Several spans of one pass in a frame add into that pass's figures.
        figures[query.pass] += part;
    }
    // A pass never entered was measured as nothing: 0 where the driver measures, empty where it cannot.
    for (GpuPassFigures& pass : figures) {
        if (measures.time && !pass.milliseconds) pass.milliseconds = 0.0;
        if (measures.fragments_shaded && !pass.fragments_shaded) pass.fragments_shaded = 0;
        if (measures.samples_drawn && !pass.samples_drawn) pass.samples_drawn = 0;
    }
    return figures;
}

void cGLPassQueries::Collect(bool wait, const Delivery& deliver) {
    // Frames leave in the order they ended; the first one not ready stops the loop, so later
    // frames wait behind it. With wait, GL_QUERY_RESULT blocks until each answer is in.
    while (!ended.empty() && (wait || Available(ended.front()))) {
        FrameQueries frame = std::move(ended.front());
        ended.pop_front();
        const FrameFigures figures = Read(frame);
        // Names go back before delivery; GiveBack clears only the passes, so frame.frame is still
        // read afterwards.
        GiveBack(frame);
        if (deliver) deliver(frame.frame, figures);
    }
}

void cGLPassQueries::GiveBack(FrameQueries& frame) {
    for (const PassQuery& query : frame.passes) {
        for (int kind = 0; kind < kKinds; ++kind) {
            if (query.names[kind] != 0) spare[kind].push_back(query.names[kind]);
        }
    }
    frame.passes.clear();
}

void cGLPassQueries::Discard() {
    if (frame_open) {
        EndPass();
        GiveBack(open);
        frame_open = false;
    }
    for (FrameQueries& frame : ended) GiveBack(frame);
    ended.clear();
}

}  // namespace Engine
